#pragma once
// Behaviours: game logic attached to nodes, with the usual lifecycle hooks. A behaviour owns
// routines; they stop when its node is deactivated or destroyed.
#include <string>

#include "engine/node.h"
#include "engine/routine.h"

namespace eng {

class TemplateArgs;

// What a pointer did, as delivered to behaviours. Positions in output pixels and world units.
struct PointerEvent {
  int pointerId = 0;
  Vec2 screen{};  // now
  Vec2 world{};
  Vec2 pressScreen{};  // where the press began
  Vec2 pressWorld{};
  double pressTime = 0;  // engine frame time at the press
  double duration = 0;   // seconds since the press
  float movedPx = 0;     // largest distance from the press point so far, in output pixels
  float movedWorld = 0;  // distance between the press point and now, in world units
  bool overUI = false;   // the pointer is over a UI control now
  bool panned = false;   // the press moved the camera: it is a pan, never a tap
};

class Behaviour : public Component, public RoutineOwner {
 public:
  Behaviour() { behaviourSelf_ = this; }
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its node live: the check before starting routines on it.
  bool isActiveAndEnabled() const;

  // Template fields (see assets/templates/README.md). Read what you need from args; fields
  // nobody reads are reported as errors.
  virtual void configure(TemplateArgs& args);
  // The type name it was registered under (templates, error messages).
  virtual std::string typeName() const { return "Behaviour"; }

  // Lifecycle, as the engine calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update(double /*dt*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Pointer, on the node it was pressed on (map object with a TapArea, or UI control).
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  // A release on the same node within the click limits (small movement, short press).
  virtual void onClick(const PointerEvent&) {}
  // Held past the long-press time without moving beyond the click slop.
  virtual void onLongPress(const PointerEvent&) {}

  // Application events, delivered to every live behaviour.
  virtual void onBack() {}
  // A desktop key's meaning (eng::keys), after the engine served the camera keys.
  virtual void onKey(const std::string& /*key*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}

  bool started() const { return started_; }

 private:
  friend class Node;
  friend class Engine;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  bool destroyCalled_ = false;
  uint32_t listIndex_ = UINT32_MAX;  // position in the engine's list of live behaviours
};

// One instance per class: T derives from Behaviour and SingleInstance<T>. Call
// claimInstance(this) first thing in awake(); when another instance exists already, the newcomer
// destroys its own node and gets false. The slot clears when the holder is destroyed.
template <typename T>
class SingleInstance {
 public:
  static inline T* mIns = nullptr;

 protected:
  bool claimInstance(T* self) {
    if (mIns && mIns != self) {
      if (Node* n = static_cast<Behaviour*>(self)->node()) n->destroy();
      return false;
    }
    mIns = self;
    holder_ = this;
    return true;
  }
  ~SingleInstance() {
    if (holder_ == this) {
      mIns = nullptr;
      holder_ = nullptr;
    }
  }

 private:
  static inline SingleInstance* holder_ = nullptr;
};

}  // namespace eng
