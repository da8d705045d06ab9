#pragma once
// Animal pen. Placement and construction come from BaseBuild; the feed–produce–collect cycle is
// the pen's own: five of the animal's feed start a production on the game clock, and a ready
// pen gives its product and manure into the warehouse when they fit. Everything lives in the
// record (timeTrong 0: hungry), so production runs on while the game is closed.
//
// View parts beyond the shared ones: part 1 is a group whose first sub-part is the pen body
// sprite, 5 the animals (RandomAnim; each figure's first sub-part is its sprite, which plays
// "doi" hungry, "an" eating, "thuhoach" ready), 6 the product icon (IconSanPham), 7 the hunger
// marker.
#include <string>
#include <vector>

#include "buildings/base_build.h"

namespace cat {
struct VatNuoi;
}

namespace olv {

class ChuongVatNuoi : public BaseBuild {
 public:
  static constexpr size_t kAnimalsPart = 5, kProductPart = 6, kHungryPart = 7;
  static constexpr double kSoundSeconds = 3;

  ChuongVatNuoi() : BaseBuild(BuildKind::ChuongVatNuoi) {}
  std::string typeName() const override { return "ChuongVatNuoi"; }
  void awake() override;
  void SetOder() override;
  bool invoke(const std::string& op) override;
  void DestroyOb() override;
  void onPointerUp(const eng::PointerEvent& e) override;

  // Feeds the animals with five of their feed (the feeding dialog's button).
  void choVatNuoiAn();
  // Collects product and manure when they fit; the pen is hungry again.
  void thuHoach();
  // The time dialog took the coins: ready now.
  void Skip();
  // The upgrade dialog took the price: rebuild one level up (production runs on).
  void nangCap();
  // Sets the animals' looks, the markers and the production loop from the clock.
  void mmmChuongAniLoad();
  // Fills the time dialog when it shows this pen.
  void mmmDialogHienTime();
  // The animal's call, at most once per 3 s.
  void amthanh();

  int timegoc = 0;  // length of the running timer, for the dialog's bar
  bool sound = false;
  // The pen body sprite (the first sub-part of the main picture).
  eng::Node* body() const;
  // The animals' sprites, one per figure.
  std::vector<eng::Node*> animalSprites() const;
  bool hungry() const;
  bool producing() const;
  bool ready() const;
  bool productionRunning() const { return loop_ != 0; }

 protected:
  void onConstructionStart() override;
  void onXayDung() override;
  void onCompletionBegin() override;
  void onCompletionReveal() override;
  void onCompleted() override;
  void onRestored() override;
  void onMoveStart() override;
  void onPlacedAgain(bool cancelled) override;
  void onViewState(BuildState st) override;
  void onTapBuilt() override;

 private:
  eng::Routine ChoAn();
  eng::Routine soundRoutine();
  void startProduction();
  void playAll(const std::string& anim);
  void tutorialRelease(const eng::PointerEvent& e);
  // The hunger marker of a built pen: shown exactly while nothing is fed.
  void showHungerMarker();
  const cat::VatNuoi* row() const;

  eng::TaskId loop_ = 0;
};

// Idle variety on a group of figures: every 1 to 3 s one figure, chosen at random, plays the
// short animation "1" for 0.4 s.
class RandomAnim : public eng::Behaviour {
 public:
  static constexpr double kPlaySeconds = 0.4;
  std::string typeName() const override { return "RandomAnim"; }
  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine loop();
  eng::TaskId task_ = 0;
};

}  // namespace olv
