#pragma once
// A land parcel around the farm. Locked, its cells are taken; once it touches open land it can
// be bought (DialogMoROng), then it clears for 60 s and opens: its cells free up, its fences
// follow its neighbours and the parcels next to it become purchasable. Its state lives in the
// store under its authored name N: "time" + N and "timethoat" + N while it clears,
// "damoodat" + N once it is open.
//
// View parts by position: 0 locked cover, 1 clearing, 2 open land with four fence groups (the
// sides +x, +z, -z, -x, four fence sprites each), 3 for-sale marker.
#include <string>
#include <vector>

#include "buildings/named_operations.h"
#include "engine/behaviour.h"
#include "farm/land_rules.h"
#include "world/map_grid.h"

namespace olv {

class MoThemODat final : public eng::Behaviour, public NamedOperations {
 public:
  struct tiepGiap {
    int vitri = 0;   // fence group on that side
    std::string ob;  // the neighbouring parcel's object name
  };
  int sizeX = 4, sizeZ = 4, cellSize = 100;
  float W_H_RATE = 0.5f;
  std::vector<tiepGiap> tg;
  int timeGoc = kClearingSeconds;
  int time = kClearingSeconds;
  int unLock = 0;
  std::string hangRaoNangCap1 = "fence/new_ne";   // fence groups 0 and 3
  std::string haangRaoNangCap2 = "fence/new_nw";  // fence groups 1 and 2

  MoThemODat();
  ~MoThemODat() override;
  std::string typeName() const override { return "MoThemODat"; }
  void configure(eng::TemplateArgs& args) override;
  void start() override;
  void onPointerDown(const eng::PointerEvent& e) override;
  void onPointerUp(const eng::PointerEvent& e) override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  bool invoke(const std::string& op) override;

  // Starts (or resumes, with `time` already set) the clearing.
  void MoXayDung();
  // Finishes the clearing now, its end stored, inside the model's finish action (which takes the
  // coins): opens on the next second. False when no clearing runs.
  bool xaynhanh();
  // Opens the parcel.
  void hoanthanh();
  // Fences and purchasability from the neighbours.
  void checkUnLock();
  // A fence on the parcel's near sides (-z, -x) stands, in the picture, on the parcel's own first
  // row or column: while it shows on open land those cells are taken, so nothing is built on it.
  void holdFenceCells();
  // The upgraded fence look.
  void nangcap();

  ParcelState state() const { return static_cast<ParcelState>(unLock); }
  bool showsOpenLand() const;
  Footprint footprint() const { return {sizeX, sizeZ, {cellSize, W_H_RATE}}; }
  eng::Node* fence(int vitri) const;
  // Whether the cell is one of the parcel's own.
  bool covers(Cell c) const;

 private:
  eng::Routine DemNguoc();
  eng::Routine tutorialToPlot();
  void storeCountdown();
  void restore();
  void resyncCountdown();
  void refreshBubble();
  void openBubble();
  void onTap();
  std::string key(const char* prefix) const;

  double pressTime_ = 0;
  eng::TaskId countdown_ = 0;
  bool fenceCellsHeld_[2] = {false, false};
};

// Every land parcel of the farm scene.
std::vector<MoThemODat*> allParcels();

}  // namespace olv
