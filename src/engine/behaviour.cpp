/*
 * Switches a behaviour on and off, running awake() once and keeping onEnable() and onDisable()
 * paired while its node is live.
 */
#include "engine/behaviour.h"

#include "engine/templates.h"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Node* n = node();
  if (!n || !n->live()) return;
  if (enabled) {
    if (!awoken_) {
      awoken_ = true;
      awake();
    }
    // awake() may have disabled this behaviour or its node, so both are checked again.
    if (enabled_ && !enabledCalled_ && n->live()) {
      enabledCalled_ = true;
      onEnable();
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    onDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && node() && node()->live(); }

void Behaviour::configure(TemplateArgs&) {}

}  // namespace eng
