#include "buildings/undo_placement.h"

#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "core/localization.h"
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

void UndoPlacement::onDestroy() {
  hide();
  if (instance == this) instance = nullptr;
}

void UndoPlacement::onApplicationPause(bool paused) {
  if (paused) hide();
}

void UndoPlacement::onApplicationQuit() { hide(); }

void UndoPlacement::offer(What what, const std::string& name) {
  hide();
  what_ = what;
  name_ = name;
  until_ = ui::frameTime() + kSeconds;
  ui::show(ui::child(node(), "bar"), true);
}

void UndoPlacement::hide(bool undone) {
  what_ = What::None;
  name_.clear();
  if (auto owed = std::move(kept_)) {
    kept_ = nullptr;
    if (!undone) owed();
  }
  if (node()) ui::show(ui::child(node(), "bar"), false);
}

void UndoPlacement::offerMoved(const std::string& name, eng::Vec3 from, bool rotated) {
  if (!instance) return;
  instance->offer(What::Moved, name);
  instance->from_ = from;
  instance->rotated_ = rotated;
}

void UndoPlacement::offerBought(const std::string& name, const model::ConstructionReceipt& r,
                                std::function<void()> kept) {
  if (!instance) {
    if (kept) kept();
    return;
  }
  instance->offer(What::Bought, name);
  instance->receipt_ = r;
  instance->kept_ = std::move(kept);
}

void UndoPlacement::offerFromBox(const std::string& name) {
  if (instance) instance->offer(What::FromBox, name);
}

void UndoPlacement::forget(const std::string& name) {
  if (instance && instance->offered() && instance->name_ == name) instance->hide();
}

void UndoPlacement::update(double) {
  if (!offered()) return;
  // Another move takes the place of the one this would undo.
  if (ui::frameTime() >= until_ || DialogMove::isOpen) hide();
}

void UndoPlacement::undo() {
  if (!offered()) return;
  const What what = what_;
  BaseBuild* b = findBuilding(name_);
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!b || !b->mBuildingID || !p) {
    hide();
    return;
  }
  if (what == What::Bought) {
    const auto done = model::undoPurchase(*p, *b->mBuildingID, receipt_);
    hide(static_cast<bool>(done));
    if (!done) {
      if (m && !done.notice().empty()) m->ThongBaoCanvas(ui::tr(done.notice()));
      return;
    }
    b->leaveFarm();
    return;
  }
  hide();
  switch (what) {
    case What::Moved:
      if (!b->returnTo(from_, rotated_) && m) m->ThongBaoCanvas(ui::tr("undotaken"));
      break;
    case What::FromBox:
      b->putAwayNow();
      break;
    default:
      break;
  }
}

}  // namespace olv
