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
  if (key == k::kOrders) return "NhaCho";  // the market house opens the order board
  return {};
}

bool runShortcut(const std::string& key) {
  eng::Engine* e = eng::Engine::current();
  const std::string target = shortcutTarget(key);
  if (!e || target.empty()) return false;
  eng::Node* n = e->find(target);
  return n && e->clickIfReachable(*n);
}

bool closeTopDialog() {
  eng::Engine* e = eng::Engine::current();
  if (!e || !e->scene()) return false;
  // Later nodes draw over earlier ones: the last close button free to tap is the top one. The
  // long-lived root (the house ad's card) draws over the scene.
  eng::Node* top = nullptr;
  const auto look = [&](eng::Node& n) {
    const std::string& name = n.name();
    if ((name == "btnClose" || name == "btnCloseInfo" || name == "btnNo") && n.button() &&
        n.activeInHierarchy() && e->canTap(n))
      top = &n;
  };
  e->scene()->root().walk(look);
  e->persistentRoot().walk(look);
  return top && e->clickIfReachable(*top);
}

}  // namespace olv
