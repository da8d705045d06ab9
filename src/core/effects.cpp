/*
 * Stateless helpers for nodes, particles and touches come first, then small behaviours that the
 * engine drives through awake, enable, update and disable. Settings arrive through configure,
 * where a key that is absent leaves the member's present value as the default, and update then
 * advances the effect by dt. The blink and the timed removal each keep a flag that must be set
 * before update does anything. registerCoreBehaviours ties the classes to their type names.
 */
#include "core/effects.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/templates.h"

namespace olv {

using namespace eng;

void mmmUpdateRotated(bool isRotated, Node* t) {
  if (!t) return;
  Vec2 s = t->scale();
  // Repeating a call with the same flag changes nothing, because the sign already matches; a scale
  // of 0 is left alone.
  if ((isRotated && s.x > 0) || (!isRotated && s.x < 0)) t->setScale({-s.x, s.y});
}

void mmmRemoveAllChildFromTranform(Node* parent) {
  if (!parent) return;
  // Walking down keeps the remaining indexes valid even if destroy takes the child out of the
  // list.
  for (size_t i = parent->childCount(); i-- > 0;)
    if (Node* c = parent->child(i)) c->destroy();
}

void mmmScrollViewChild(Node* content, Node* item, Vec2 offset) {
  if (!content || !item) return;
  Vec3 p = content->position();
  // With offset.x 100 and the item at x 30, the content goes to 70, and 70 + 30 puts an item in
  // unscaled content at 100.
  if (offset.x != 0) p.x = offset.x - item->position().x;
  if (offset.y != 0) p.y = offset.y - item->position().y;
  content->setPosition(p);
}

TaskId mmmCorotineStart(TaskId previous, Routine routine, Behaviour* runner) {
  // Tested before the stop, so an inactive runner leaves previous untouched and the caller gets 0.
  if (!runner || !runner->isActiveAndEnabled()) return 0;
  if (previous) runner->stopRoutine(previous);
  return runner->startRoutine(std::move(routine));
}

void mmmParticleStop(ParticleEmitter* p) {
  if (p) p->stop();
}
void mmmParticlePlay(ParticleEmitter* p) {
  if (!p) return;
  p->clear();
  p->play();
}
void mmmParticleStop(const std::vector<ParticleEmitter*>& ps) {
  for (auto* p : ps) mmmParticleStop(p);
}
void mmmParticlePlay(const std::vector<ParticleEmitter*>& ps) {
  for (auto* p : ps) mmmParticlePlay(p);
}

TouchEdgeBand TouchEdgeBand::forScreen(int w, int h) {
  TouchEdgeBand b;
  // A 1920 x 1080 screen gives 240 and 1680 across, 270 and 810 up.
  b.mXLeft = w / 8;
  b.mXRight = w - b.mXLeft;
  b.mYBottom = h / 4;
  b.mYTop = h - b.mYBottom;
  return b;
}

bool isTouchSpam(Vec2 p, const TouchEdgeBand& b) {
  // The comparisons are strict, so a touch exactly on a limit is not in the band.
  return p.y < b.mYBottom || p.y > b.mYTop || p.x < b.mXLeft || p.x > b.mXRight;
}

bool isTouchSpam(Vec2 p, Vec2 screen) {
  return isTouchSpam(
      p, TouchEdgeBand::forScreen(static_cast<int>(screen.x), static_cast<int>(screen.y)));
}

void EffRotation::configure(TemplateArgs& a) { mType = a.getInt("mType", mType); }

void EffRotation::update(double dt) {
  Node* n = node();
  if (mType == 0) {
    // fmod keeps the angle between -360 and 360, so it never grows until a float loses the small
    // steps.
    n->setRotation(std::fmod(n->rotation() - 360.0f * static_cast<float>(dt), 360.0f));
  } else if (mType == 1) {
    n->setRotationY(std::fmod(n->rotationY() + 180.0f * static_cast<float>(dt), 360.0f));
  }
}

void DotTwinkEffect::configure(TemplateArgs& a) {
  blinkDuration = a.getFloat("blinkDuration", blinkDuration);
  minAlpha = a.getFloat("minAlpha", minAlpha);
  maxAlpha = a.getFloat("maxAlpha", maxAlpha);
}

Sprite* DotTwinkEffect::target() const { return targetImage ? targetImage : node()->sprite(); }

void DotTwinkEffect::onEnable() {
  Sprite* s = target();
  if (!s) return;
  // Each frame's colour is computed from this copy, not from the tint already faded, so the blink
  // does not drift.
  original_ = s->tint();
  t_ = 0;
  blinking_ = true;
}

void DotTwinkEffect::update(double dt) {
  Sprite* s = target();
  if (!s || !blinking_ || blinkDuration <= 0) return;
  t_ += dt;
  double d = blinkDuration;
  double phase = std::fmod(t_, 2 * d);
  // With d 0.5, t_ 0.25 gives k 0.5 on the way down and t_ 0.75 gives 2 - 1.5 = 0.5 on the way
  // back.
  float k = static_cast<float>(phase < d ? phase / d : 2 - phase / d);  // 0 -> 1 -> 0
  float a0 = original_.a / 255.0f;
  float a = a0 + (minAlpha - a0) * k;
  Color c = original_;
  // minAlpha comes from a template and may lie outside 0 to 1, so the value is clamped before it
  // is narrowed to a byte.
  c.a = static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, a)) * 255));
  s->setTint(c);
}

void DotTwinkEffect::onDisable() {
  // If no sprite was found on enabling, original_ was never captured and must not be written.
  if (!blinking_) return;
  blinking_ = false;
  if (Sprite* s = target()) s->setTint(original_);
}

void VpTha::configure(TemplateArgs& a) { mTimeDestroy = a.getFloat("mTimeDestroy", mTimeDestroy); }

void VpTha::update(double dt) {
  if (!armed_) return;
  mTimeDestroy -= static_cast<float>(dt);
  if (mTimeDestroy <= 0) {
    // Cleared first, so a further update before the node is gone does not destroy it again.
    armed_ = false;
    node()->destroy();
  }
}

void TestResolustion::awake() {
  if (Engine* e = Engine::current()) e->camera().setFixedAspect(16.0f / 9.0f);
}

void registerCoreBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<EffRotation>("EffRotation");
  r.addOnce<DotTwinkEffect>("DotTwinkEffect");
  r.addOnce<VpTha>("VpTha");
  r.addOnce<TestResolustion>("TestResolustion");
}

}  // namespace olv
