/*
 * Keeps one pending undo at a time and carries it out when the button is tapped. The static offer
 * functions reach the live object through instance and do nothing without one; each stores the
 * kind, the building's name and whatever its reversal needs. update() then ends the offer or
 * toggles the bar each frame, while undo() looks the building up by name and reverses the step
 * according to the kind.
 */
#include "buildings/undo_placement.h"

#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "buildings/info_dialogs.h"
#include "core/localization.h"
#include "model/missions.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {

UndoPlacement* UndoPlacement::instance = nullptr;

void UndoPlacement::awake() {
  instance = this;
  ui::onClick(node(), "btnUndo", [this] { undo(); });
  hide();
}

// Clears the pointer only if it is still this object, so a newer one that took over in awake()
// stays reachable.
void UndoPlacement::onDestroy() {
  if (instance == this) instance = nullptr;
}

// Replaces any pending offer and restarts the time: one made at frame time 50 ends at 60.
void UndoPlacement::offer(What what, const std::string& name) {
  hide();
  what_ = what;
  name_ = name;
  until_ = ui::frameTime() + kSeconds;
  ui::show(ui::child(node(), "bar"), true);
}

void UndoPlacement::hide() {
  what_ = What::None;
  name_.clear();
  ui::show(ui::child(node(), "bar"), false);
}

void UndoPlacement::offerMoved(const std::string& name, eng::Vec3 from, bool rotated) {
  if (!instance) return;
  instance->offer(What::Moved, name);
  instance->from_ = from;
  instance->rotated_ = rotated;
}

void UndoPlacement::offerBought(const std::string& name, const model::ConstructionReceipt& r) {
  if (!instance) return;
  instance->offer(What::Bought, name);
  instance->receipt_ = r;
}

void UndoPlacement::offerFromBox(const std::string& name) {
  if (instance) instance->offer(What::FromBox, name);
}

void UndoPlacement::forget(const std::string& name) {
  if (instance && instance->offered() && instance->name_ == name) instance->hide();
}

void UndoPlacement::forgetPurchase(const std::string& name) {
  if (instance && instance->what_ == What::Bought && instance->name_ == name) instance->hide();
}

// Time spent hidden under the detail bar still counts toward until_.
void UndoPlacement::update(double) {
  if (!offered()) return;
  // Another move takes the place of the one this would undo; a mission's reward claimed for the
  // purchase keeps the building (the model would refuse the undo).
  if (ui::frameTime() >= until_ || DialogMove::isOpen || rewardClaimed()) {
    hide();
    return;
  }
  // The detail bar stands where the button does: the button waits under it.
  ui::show(ui::child(node(), "bar"), !(Detail::instance && Detail::instance->isShown()));
}

bool UndoPlacement::rewardClaimed() const {
  if (what_ != What::Bought) return false;
  for (int n : receipt_.missions)
    if (model::missions::claimed(n)) return true;
  return false;
}

void UndoPlacement::undo() {
  if (!offered()) return;
  // hide() wipes what_ and name_, so both are used before it; from_, rotated_ and receipt_ survive
  // it for the switch. A refused undo therefore cannot be tapped again.
  const What what = what_;
  BaseBuild* b = findBuilding(name_);
  hide();
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!b || !b->mBuildingID || !p) return;
  switch (what) {
    case What::Moved:
      if (!b->returnTo(from_, rotated_) && m) m->ThongBaoCanvas(ui::tr("undotaken"));
      break;
    case What::Bought:
      // A refusal without a notice leaves the building standing and shows no message.
      if (const auto done = model::undoPurchase(*p, *b->mBuildingID, receipt_); done)
        b->leaveFarm();
      else if (m && !done.notice().empty())
        m->ThongBaoCanvas(ui::tr(done.notice()));
      break;
    case What::FromBox:
      b->putAwayNow();
      break;
    case What::None:
      break;
  }
}

}  // namespace olv
