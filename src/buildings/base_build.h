#pragma once
// BaseBuild: what every building on the farm shares. Placement (footprint in the grid, the
// overlap test with its red tint, long press to move, drag node by node, mirror, confirm,
// cancel, delete, depth order, restore at start-up) and construction (start, the one-second
// loop, the timer bubble, finish now, the completion effect). Each class differs only through
// its row of the traits table (building_rules.h) and the virtual hooks below.
//
// View parts by position: 0 footprint marker, 1 main picture, then construction site, finished
// sign and completion icon (2, 3, 4; the orchard has them at 3, 4, 5).
#include <memory>
#include <string>
#include <vector>

#include "buildings/building_rules.h"
#include "buildings/dialog_move.h"
#include "engine/behaviour.h"
#include "model/placement_undo.h"
#include "state/building_records.h"
#include "world/building_record_holder.h"
#include "world/map_grid.h"

namespace olv {

class BaseBuild : public eng::Behaviour, public BuildingRecordHolder {
 public:
  explicit BaseBuild(BuildKind kind) : kind_(kind) {}

  // --- Record and identity -------------------------------------------------------------------
  std::shared_ptr<BuildingID> mBuildingID;
  bool isRotatedMoveBegin = false;
  BuildKind kind() const { return kind_; }
  const KindTraits& traits() const { return traitsOf(kind_); }
  std::string objectName() const;
  // The catalog row that prices and times it: mID (the manufactory: idcongtrinh).
  virtual int catalogRow() const;
  BuildCosts costs() const;
  // Set before the object joins the scene (shops, restore); otherwise awake() finds the record
  // by the object's name.
  void attachRecord(std::shared_ptr<BuildingID> record);
  void mmmSetBuildingID(std::shared_ptr<BuildingID> record) override {
    attachRecord(std::move(record));
  }

  // --- Placement fields -------------------------------------------------------------------------
  int sizeX = 1, sizeZ = 1, cellSize = 100;
  float W_H_RATE = 0.5f;
  bool checkDiChuyen = false;
  bool usd = false;
  Vec2f posNew;
  double downTime = 0;
  std::string phaoHoa = "effects/firework";

  // --- Placement operations (the move bar's buttons call these) -------------------------------
  void BeginMove();
  void checkTrung();
  // Whether any cell under the footprint here is taken by something else, and why.
  bool footprintTaken() const { return spotRefusal() != SpotRefusal::None; }
  SpotRefusal spotRefusal() const;
  void ChuyenMauDo();
  void maubt();
  // Confirm; refused (the bar stays open) on a taken place, and for a new building when its
  // price or workers are missing now.
  void ButtonYes();
  // Moves a building being placed to a snapped point; re-tests the overlap when the node
  // changed (returns whether it did). A building not being moved holds its cells: it stays.
  bool dragTo(eng::Vec3 p);
  void ButtonNo();
  void ButtonRotate();
  void ButtonDelete();
  void checkUsd(bool check);
  virtual void SetOder();
  virtual void SetOderBuild();
  bool overlapFound() const { return overlap_; }
  bool longPressPending() const { return move_ != 0; }

  // --- Storage box and undo -------------------------------------------------------------------
  // This object places the building at `slot` of the storage box: Confirm takes it out of the
  // box, Cancel and Delete leave it there.
  void placeFromBox(size_t slot) { boxSlot_ = static_cast<long>(slot); }
  bool fromBox() const { return boxSlot_ >= 0; }
  // Puts the building into the storage box (or says why not) and removes it from the farm.
  bool putAwayNow();
  // Takes the building off the farm (its record already gone): its footprint, its bubble, its
  // own store keys and the object.
  void leaveFarm();
  // Puts a placed building back at `pos`, mirrored as `rotated`, when that spot is free now;
  // false (and it stays) when it is not.
  bool returnTo(eng::Vec3 pos, bool rotated);

  // --- Construction ---------------------------------------------------------------------------
  void xayDung();
  void mmmDialogTimeXay();
  // The view's step of a finish now (the bubble's coin and video buttons), run inside
  // model::finishConstructionNow, which moves the deadline: the sparkle and the loop that shows
  // the finished sign (a crop plot completes at once).
  virtual void xaynhanh();
  void HoanThanhXay();
  bool completing() const { return completing_; }
  // Demolition (confirmed in the demolition dialog).
  virtual void DestroyOb();
  // Removes the record, its store keys and the object; closes the move bar and the grid overlay.
  void mmmDestroyFarm();
  // The store keys this building writes of its own (they go with it).
  virtual std::vector<std::string> storeKeys() const { return {}; }
  // Applies the view parts for the construction state (the factory: its mmmUIXayCheck).
  virtual void applyBuildView();

  // --- View parts -------------------------------------------------------------------------------
  eng::Node* part(size_t i) const;
  eng::Node* picture() const { return part(1); }
  eng::Node* site() const { return part(static_cast<size_t>(traits().sitePart)); }
  eng::Node* sign() const { return part(static_cast<size_t>(traits().sitePart) + 1); }
  eng::Node* completeIcon() const { return part(static_cast<size_t>(traits().sitePart) + 2); }
  Vec2f pictureMapPos() const;
  // Where a pointing hand shows the building: the middle of its ground, which placement keeps
  // in sight (a tall neighbour may hide the top of its picture).
  Vec2f groundMiddle() const;
  Vec2f mapPos() const;

  // --- Footprint ------------------------------------------------------------------------------
  Footprint footprint() const;
  Placement placement() const;
  void markFootprint();
  void clearFootprint();
  // The cells it holds in the grid (none while it is being moved).
  const std::vector<Cell>& markedCells() const { return markedCells_; }

  // An operation invoked by name by a dialog; false when this kind has no such operation.
  virtual bool invoke(const std::string& op);

  // --- Engine hooks ---------------------------------------------------------------------------
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onPointerDown(const eng::PointerEvent& e) override;
  void onPointerDrag(const eng::PointerEvent& e) override;
  void onPointerUp(const eng::PointerEvent& e) override;

 protected:
  // What a tap does on a complete building that is not moving: each kind has its own.
  virtual void onTapBuilt() {}
  // Clicks of the kinds without the tap test (manufactory, barn).
  virtual void onBuildingClick() {}
  // Extra steps when a move starts / after a confirm of a placed building (cancelled false) or
  // a cancel (cancelled true).
  virtual void onMoveStart() {}
  virtual void onPlacedAgain(bool /*cancelled*/) {}
  // After a drag changed the node and the overlap test ran (tutorial hooks).
  virtual void onDragTested() {}
  // The end of a confirm; wasNew: the confirm started construction.
  virtual void onConfirmed(bool /*wasNew*/) {}
  // Inside the construction start's action, before the construction view (record fields of the
  // kind).
  virtual void onConstructionStart() {}
  // Inside xayDung, after the construction view was applied (kind-specific parts).
  virtual void onXayDung() {}
  // The completion effect: its first visible step (default: the new-building sound) and the
  // reveal after the fireworks (default: finished sign hidden, main picture shown).
  virtual void onCompletionBegin();
  virtual void onCompletionReveal();
  // A tap started the completion effect (the orchard starts its first growth with it).
  virtual void onCompletionTap() {}
  // The loop saw the deadline pass.
  virtual void onConstructionEnded() {}
  // The completion effect ended.
  virtual void onCompleted() {}
  // The start-up restore ended.
  virtual void onRestored() {}
  // The view parts were set for a state (kind-specific parts).
  virtual void onViewState(BuildState) {}
  // Length of the running construction for the bubble's bar (shortened in the tutorial).
  virtual int totalBuildSeconds() const;

  void onClick(const eng::PointerEvent& e) override;
  // Opens the construction bubble above the main picture and fills it.
  void openBubble();
  void moveCamHere();
  void applyRotation();
  void startLoop();
  // The construction start through the model (false: refused, the notice shown), and then its
  // view: the experience's flight, the site, the loop and the sound.
  bool startConstruction();
  void showConstructionStarted();
  // The construction state the view shows (the construction site while xayDung applies it).
  BuildState viewState() const;
  // The building's draw order: its footprint's depth (one rule with the scenery, world/map_grid.h).
  int pictureOrder() const;
  void orderCompletionIcon();
  // Cancel / delete of an unconfirmed building: nothing was paid, so only the record goes.
  void discardUnconfirmed();
  // Confirm of a building taken out of the storage box.
  void confirmFromBox();
  // The tutorial hand disappears for a moment (a tap completes a construction under it).
  eng::Routine hideHandFor(double seconds);
  // A release ends a pending long press (kinds with their own release handling).
  void cancelLongPress() {
    if (!checkDiChuyen && move_) {
      stopRoutine(move_);
      move_ = 0;
    }
  }

  int idcongtrinh = -1;                 // manufactory: its catalog row
  long boxSlot_ = -1;                   // the storage box's slot this object places, or -1
  model::ConstructionReceipt receipt_;  // what the construction start changed

 private:
  eng::Routine diChuyen();
  eng::Routine xay();
  eng::Routine completionSequence();  // the routine HoanThanhXay starts
  eng::Routine startUp();
  void setPictureLayer(const std::string& layer, int order);

  BuildKind kind_;
  eng::TaskId move_ = 0;
  eng::TaskId loop_ = 0;
  bool overlap_ = false;
  bool completing_ = false;
  bool restored_ = false;
  bool forceSite_ = false;
  eng::Vec3 iconHome_{};
  std::vector<Cell> markedCells_;  // the cells it holds in the grid
};

// The building object named `name` in the farm scene (nullptr: none).
BaseBuild* findBuilding(const std::string& name);
// Invokes op by name on the building named `name`; a building without that operation (or no
// building of that name) ignores the call and false is returned.
bool invokeOnBuilding(const std::string& name, const std::string& op);
// Seconds as the dialogs show a countdown (mm:ss, hh:mm:ss, dd:hh:mm:ss).
std::string timeText(double seconds);

}  // namespace olv
