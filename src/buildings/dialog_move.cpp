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
  if (eng::Node* hint = node()->findPath("hint/txtHint"))
    if (eng::Label* l = hint->label()) l->setText(ui::tr("placehint"));
  for (eng::Button* b : {btnYes, btnNo, btnRotate, btnDelete})
    if (b) b->removeAllListeners();
  node()->setScale(1);
  isOpen = true;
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
