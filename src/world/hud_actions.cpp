/*
 * Holds one table from button name to action; registering a name again replaces its action.
 */
#include "world/hud_actions.h"

#include <map>

namespace olv {
namespace {

std::map<std::string, std::function<void()>>& hudActions() {
  static std::map<std::string, std::function<void()>> actions;
  return actions;
}

}  // namespace

void setHudAction(const std::string& button, std::function<void()> action) {
  hudActions()[button] = std::move(action);
}

void clearHudAction(const std::string& button) { hudActions().erase(button); }

bool runHudAction(const std::string& button) {
  auto it = hudActions().find(button);
  // A name registered with an empty function counts as unregistered, since calling an empty
  // std::function would throw.
  if (it == hudActions().end() || !it->second) return false;
  auto action = it->second;  // an action may re-register itself
  action();
  return true;
}

}  // namespace olv
