#include "buildings/dialog_move.h"

#include "engine/engine.h"
#include "engine/host_event.h"
#include "engine/node.h"
#include "ui/widgets.h"

namespace olv {

DialogMove* DialogMove::instance = nullptr;
bool DialogMove::isOpen = false;
eng::Vec3 DialogMove::posOld{};

namespace {
eng::Button* buttonAt(eng::Node* root, const char* name) {
  eng::Node* n = root->find(name);
  return n ? n->button() : nullptr;
}
// The main HUD, hidden while the bar is shown. It is a canvas root, which keeps no transform of
// its own, so it is hidden by its opacity.
eng::Node* gui() { return ui::find("HUD"); }
}  // namespace

void DialogMove::awake() {
  instance = this;
  isOpen = false;
  btnYes = buttonAt(node(), "btnYes");
  btnNo = buttonAt(node(), "btnNo");
  btnRotate = buttonAt(node(), "btnRotate");
  btnDelete = buttonAt(node(), "btnDelete");
  node()->setScale(0);
}

void DialogMove::onKey(const std::string& key) {
  if (!isOpen || key != eng::keys::kCancel || !btnNo) return;
  if (eng::Engine* e = eng::Engine::current()) e->clickIfReachable(*btnNo->node());
}

void DialogMove::onDestroy() {
  if (instance == this) {
    instance = nullptr;
    isOpen = false;
  }
}

void DialogMove::Open() {
  if (eng::Node* g = gui()) g->setAlpha(0);
  // With the HUD gone the player needs a word of what to do.
  showRefusal(SpotRefusal::None);
  for (eng::Button* b : {btnYes, btnNo, btnRotate, btnDelete})
    if (b) b->removeAllListeners();
  node()->setScale(1);
  isOpen = true;
}

const char* DialogMove::hintKey(SpotRefusal why) {
  switch (why) {
    case SpotRefusal::OffFarm:
      return "placeoff";
    case SpotRefusal::LockedLand:
      return "placelocked";
    case SpotRefusal::Taken:
      return "placetaken";
    case SpotRefusal::None:
      break;
  }
  return "placehint";
}

void DialogMove::showRefusal(SpotRefusal why) {
  eng::Node* hint = node()->findPath("hint/txtHint");
  eng::Label* l = hint ? hint->label() : nullptr;
  if (!l) return;
  l->setText(ui::tr(hintKey(why)));
  // The reason in the red of the refused footprint, the instruction in the bar's brown.
  l->setColor(why == SpotRefusal::None ? eng::Color{0x5a, 0x3a, 0x1e, 255}
                                       : eng::Color{0xc0, 0x1e, 0x1e, 255});
}

void DialogMove::Close() {
  isOpen = false;
  if (eng::Node* g = gui()) g->setAlpha(1);
  node()->setScale(0);
  if (btnNo) btnNo->setInteractable(true);
}

void DialogMove::CloseBar() {
  if (instance) instance->Close();
  isOpen = false;
}

}  // namespace olv
