#pragma once
// A tool dragged out of a farm dialog over the map: a seed or the sickle of the planting
// dialog, a feed of the feeding dialog, the basket of the orchard dialog. The press starts on
// the dialog's button; once the finger leaves the click slop the dialog hides, the tool's icon
// follows the finger and every building the finger passes over that wants the tool gets it once,
// through the very rule a tap runs. The release ends it. A press that starts on the map pans and
// never reaches here, so a pan cannot plant. The whole drag is one action: what each building's
// rule changes joins one transaction, written once at the release.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/behaviour.h"
#include "engine/geometry.h"
#include "model/transaction.h"
#include "world/game_context.h"

namespace olv {

class BaseBuild;

struct DragToolHooks {
  // The press became a drag: false refuses it (a locked seed, the tutorial). Shows the notice
  // itself when it refuses.
  std::function<bool()> begin;
  // The icon that follows the finger.
  std::function<std::string()> icon;
  // The building under the finger takes the tool now (an empty plot for a seed).
  std::function<bool(BaseBuild&)> wants;
  // Runs the tap's rule on it; false when the rule refused (money, feed or room ran out): the
  // drag then gives nothing more.
  std::function<bool(BaseBuild&)> apply;
  // The dialog hides (true) while the finger drags, and comes back (false) at the release.
  std::function<void(bool)> hideDialog;
  // The release: used counts the buildings that took the tool.
  std::function<void(int used)> end;
};

class DragTool : public eng::Behaviour {
 public:
  std::string typeName() const override { return "DragTool"; }
  DragToolHooks hooks;

  bool dragging() const { return dragging_; }
  void onPointerDown(const eng::PointerEvent& e) override;
  void onPointerDrag(const eng::PointerEvent& e) override;
  void onPointerUp(const eng::PointerEvent& e) override;
  void onDisable() override;

 private:
  void beginDrag();
  void sweep(eng::Vec2 fromPx, eng::Vec2 toPx);
  void visit(eng::Vec2 px);
  void moveIcon(eng::Vec2 px);
  void finish();

  bool dragging_ = false, refused_ = false, stopped_ = false;
  int used_ = 0;
  eng::Vec2 lastPx_{};
  std::set<std::string> visited_;
  eng::NodeRef icon_;                         // the scene may go before the tool does
  std::optional<model::Transaction> action_;  // from the drag's start to its end
};

// A dialog while one of its tools is out: its parts stay alive but out of sight (the pressed
// button keeps receiving the finger), and a close asked for meanwhile (a plot closes the planting
// dialog when it plants) waits for the release.
class DialogDuringDrag {
 public:
  bool dragging() const { return dragging_; }
  // At the top of the dialog's close: true when the close has to wait.
  bool deferClose() {
    if (dragging_) closeAfter_ = true;
    return dragging_;
  }
  // Hides (on) or shows the first `parts` children of dialog; the release runs a waiting close.
  void hide(eng::Node* dialog, size_t parts, bool on, const std::function<void()>& close);

 private:
  bool dragging_ = false, closeAfter_ = false;
};

// The building at a screen point among those `wants` accepts: the one the map's hit test sees
// there, else the one whose footprint holds the point, front-most first (the lower on the map,
// the more in front); nullptr when none.
BaseBuild* buildingUnderFootprint(eng::Vec2 px, const std::function<bool(BaseBuild&)>& wants);

// Built and standing: construction done and its effect over, not being moved. Only such a
// building takes a tool.
bool standsBuilt(const BaseBuild& b);

// A tool that harvests what is ripe (the sickle over plots, the basket over orchards): the kind's
// own harvest rule runs on each. One still ripe after it did not fit the warehouse (the rule's
// notice said so), so the rest stay ripe. The dialog closes after a drag that harvested.
template <typename Kind>
DragToolHooks harvestTool(std::string icon, void (Kind::*harvest)(),
                          std::function<void(bool)> hideDialog, std::function<void()> close) {
  DragToolHooks h;
  h.begin = [] { return !ctx::tutorialRuns(); };
  h.icon = [icon] { return icon; };
  h.wants = [](BaseBuild& b) {
    auto* k = dynamic_cast<Kind*>(&b);
    return k && standsBuilt(*k) && k->ripe();
  };
  h.apply = [harvest](BaseBuild& b) {
    auto& k = static_cast<Kind&>(b);
    (k.*harvest)();
    return !k.ripe();
  };
  h.hideDialog = std::move(hideDialog);
  h.end = [close](int used) {
    if (used > 0 && close) close();
  };
  return h;
}

// Puts a drag tool on a dialog's button (the node that receives the press).
DragTool* attachDragTool(eng::Node* button, DragToolHooks hooks);

}  // namespace olv
