#pragma once
// Named procedural animations ("ClickOb" squash, "sway", "pop", "pulse"; game code registers
// more) played by an Animator on a node. An animation works relative to the node's pose when it
// started and restores that pose when it ends or is stopped. A looping one is ambient (and any
// marked so): it moves on the engine's ambient clock (Engine::kAmbientHz) and stands still out
// of sight, its time running on.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace eng {

struct Pose {
  Vec3 position;
  Vec2 scale;
  float rotation = 0;
  float alpha = 1;
};

struct ProceduralAnimation {
  double duration = 0.3;  // one cycle, seconds
  bool loop = false;
  // t: 0..1 within the cycle.
  std::function<void(Node&, const Pose& base, float t)> apply;
  // Idle life (an animal's flourish) rather than an answer to the player: moves on the ambient
  // clock and not while out of sight, as every loop does.
  bool ambient = false;
  bool isAmbient() const { return loop || ambient; }
};

class AnimationRegistry {
 public:
  // Holds the built-in animations from the start.
  static AnimationRegistry& global();
  void add(std::string name, ProceduralAnimation anim);
  const ProceduralAnimation* find(std::string_view name) const;

 private:
  AnimationRegistry();
  std::map<std::string, ProceduralAnimation, std::less<>> anims_;
};

class Animator : public Behaviour {
 public:
  // Returns false for an unknown name. Playing again restarts from the saved pose.
  bool play(const std::string& name, std::function<void()> onDone = {});
  void stop();
  bool playing() const { return anim_ != nullptr; }
  const std::string& current() const { return name_; }
  std::string autoplay;  // played when the node starts

  std::string typeName() const override { return "Animator"; }
  void configure(TemplateArgs& args) override;
  void start() override;
  void update(double dt) override;
  void onDisable() override;

 private:
  void restore();
  const ProceduralAnimation* anim_ = nullptr;
  std::string name_;
  Pose base_{};
  double t_ = 0;
  std::function<void()> done_;
};

// Whether this frame is one of the running engine's ambient steps (true without an engine): idle
// life played from routines starts and ends on them.
bool onAmbientStep();

// Plays a named animation on n, adding an Animator if it has none. nullptr for unknown names.
Animator* playAnimation(Node* n, const std::string& name, std::function<void()> onDone = {});

}  // namespace eng
