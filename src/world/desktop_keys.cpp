#include "world/desktop_keys.h"

#include "engine/engine.h"
#include "engine/host_event.h"
#include "engine/scene.h"

namespace olv {

std::string shortcutTarget(const std::string& key) {
  namespace k = eng::keys;
  if (key == k::kShop) return "HUD/buttons/btnShop";
  if (key == k::kWarehouse) return "HUD/buttons/btnKho";  // the warehouse has a btnKho of its own
  if (key == k::kMissions) return "HUD/buttons/btnMisssion";
  if (key == k::kHome) return "HUD/buttons/btnHome";
  if (key == k::kSettings) return "HUD/side/btnSetting";  // a controller's Start
  if (key == k::kOrders) return "NhaCho";                 // the market house opens the order board
  return {};
}

bool runShortcut(const std::string& key) {
  eng::Engine* e = eng::Engine::current();
  const std::string target = shortcutTarget(key);
  if (!e || target.empty()) return false;
  eng::Node* n = e->find(target);
  return n && e->clickIfReachable(*n);
}

namespace {

// The buttons that dismiss what they sit on without choosing anything else: close, no, OK (a
// popup or notice that only tells), later, cancel.
bool dismisses(const std::string& name) {
  for (const char* d :
       {"btnClose", "btnCloseInfo", "btnNo", "btnOk", "btnKhong", "btnLater", "btnCancel"})
    if (name == d) return true;
  return false;
}

}  // namespace

bool closeTopDialog() {
  eng::Engine* e = eng::Engine::current();
  if (!e || !e->scene()) return false;
  // Later nodes draw over earlier ones, and a button under another dialog's backdrop cannot be
  // tapped: the last dismissing button free to tap is the top one's. The long-lived root (the
  // house ad's card) draws over the scene.
  eng::Node* top = nullptr;
  const auto look = [&](eng::Node& n) {
    if (dismisses(n.name()) && n.button() && n.activeInHierarchy() && e->canTap(n)) top = &n;
  };
  e->scene()->root().walk(look);
  e->persistentRoot().walk(look);
  return top && e->clickIfReachable(*top);
}

bool modalShown() {
  eng::Engine* e = eng::Engine::current();
  if (!e || !e->scene()) return false;
  bool shown = false;
  const auto look = [&](eng::Node& n) {
    if (!shown && n.coversScreen() && n.activeInHierarchy() && e->isShown(n)) shown = true;
  };
  e->scene()->root().walk(look);
  e->persistentRoot().walk(look);
  return shown;
}

}  // namespace olv
