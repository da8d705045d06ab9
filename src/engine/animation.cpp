#include "engine/animation.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/templates.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
}

AnimationRegistry& AnimationRegistry::global() {
  static AnimationRegistry r;
  return r;
}

AnimationRegistry::AnimationRegistry() {
  // A quick squash and stretch when something on the map is tapped.
  add("ClickOb", {0.3, false, [](Node& n, const Pose& b, float t) {
                    // The wave fades out through (1 - t), so the last frame is close to the base
                    // pose. At t = 0.25, k is 0.75: about 11% wider and 11% flatter.
                    float k = std::sin(t * kPi * 2) * (1 - t);
                    n.setScale({b.scale.x * (1 + 0.15f * k), b.scale.y * (1 - 0.15f * k)});
                  }});
  // A gentle side-to-side rock (trees, signs, waiting icons).
  add("sway", {2.0, true, [](Node& n, const Pose& b, float t) {
                 n.setRotation(b.rotation + 4.0f * std::sin(t * kPi * 2));
               }});
  // Appears from nothing with a small overshoot.
  add("pop", {0.35, false, [](Node& n, const Pose& b, float t) {
                // Grows to 1.15 times the size at t = 0.7, then settles to 1. At t = 0.35 the
                // scale is 0.575.
                float k = t < 0.7f ? (t / 0.7f) * 1.15f : 1.15f - 0.15f * ((t - 0.7f) / 0.3f);
                n.setScale({b.scale.x * k, b.scale.y * k});
              }});
  // A soft heartbeat (buttons asking for attention).
  add("pulse", {1.0, true, [](Node& n, const Pose& b, float t) {
                  float k = 1 + 0.08f * std::sin(t * kPi * 2);
                  n.setScale({b.scale.x * k, b.scale.y * k});
                }});
}

void AnimationRegistry::add(std::string name, ProceduralAnimation anim) {
  anims_[std::move(name)] = std::move(anim);
}

const ProceduralAnimation* AnimationRegistry::find(std::string_view name) const {
  auto it = anims_.find(name);
  return it == anims_.end() ? nullptr : &it->second;
}

bool Animator::play(const std::string& name, std::function<void()> onDone) {
  const ProceduralAnimation* a = AnimationRegistry::global().find(name);
  if (!a || !node()) return false;
  // Restoring first keeps a half-played pose from being recorded as the new base.
  if (anim_) restore();
  Node& n = *node();
  base_ = {n.position(), n.scale(), n.rotation(), n.alpha()};
  anim_ = a;
  name_ = name;
  t_ = 0;
  done_ = std::move(onDone);
  if (anim_->apply) anim_->apply(n, base_, 0);
  return true;
}

void Animator::restore() {
  if (!node()) return;
  Node& n = *node();
  n.setPosition(base_.position);
  n.setScale(base_.scale);
  n.setRotation(base_.rotation);
  n.setAlpha(base_.alpha);
}

void Animator::stop() {
  if (!anim_) return;
  restore();
  anim_ = nullptr;
  name_.clear();
  done_ = nullptr;
}

void Animator::configure(TemplateArgs& args) { autoplay = args.getString("autoplay", ""); }

void Animator::start() {
  if (!autoplay.empty() && !anim_) play(autoplay);
}

void Animator::update(double dt) {
  if (!anim_) return;
  t_ += dt;
  // Ambient motion steps on the engine's ambient clock (its end too), and does not move at all
  // while its node is out of sight. Its time runs on, so it comes back into view in phase.
  Engine* e = anim_->isAmbient() ? Engine::current() : nullptr;
  if (e && !e->ambientStep()) return;
  double d = anim_->duration > 0 ? anim_->duration : 1e-6;
  if (!anim_->loop && t_ >= d) {
    auto done = std::move(done_);
    stop();
    if (done) done();
    return;
  }
  if (e && !e->nearView(*node())) return;
  float phase = static_cast<float>(std::fmod(t_, d) / d);
  if (anim_->apply) anim_->apply(*node(), base_, phase);
}

void Animator::onDisable() { stop(); }

bool onAmbientStep() {
  const Engine* e = Engine::current();
  return !e || e->ambientStep();
}

Animator* playAnimation(Node* n, const std::string& name, std::function<void()> onDone) {
  if (!n || !AnimationRegistry::global().find(name)) return nullptr;
  Animator* a = n->get<Animator>();
  if (!a) a = n->add<Animator>();
  a->play(name, std::move(onDone));
  return a;
}

}  // namespace eng
