/*
 * Animates node properties and plain values over time. A starting call queues a tween and returns
 * its id; tick then uses up the delay, lets begin record the start value and writes eased values
 * through step. Finished or killed tweens are only marked dead, and tick erases them after its
 * loop, so the list keeps its order while callbacks run. A tween tied to a node ends without its
 * callback once that node is gone.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Maps time progress, clamped to 0..1, to value progress. The curves start at 0 and end at 1, but
// OutBack passes the target on the way: at t = 0.5 it gives about 1.09.
float applyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutSine:
      return -(std::cos(3.14159265f * t) - 1) / 2;
  }
  return t;
}

namespace {
TweenManager* g_current = nullptr;
}

// Clears the shared pointer so current() does not hand out a destroyed manager.
TweenManager::~TweenManager() {
  if (g_current == this) g_current = nullptr;
}

// Without a current manager the fallback takes the tweens, but they advance only if someone ticks
// it.
TweenManager& TweenManager::current() {
  static TweenManager fallback;
  return g_current ? *g_current : fallback;
}
// Does not take ownership; nullptr goes back to the fallback.
void TweenManager::setCurrent(TweenManager* m) { g_current = m; }

TweenId TweenManager::add(Kind k, Node* n, const float* to, double seconds, TweenOptions o) {
  auto t = std::make_unique<Tween>();
  t->id = nextId_++;
  t->kind = k;
  t->node = n;
  // Remembers that a node was given, so an empty handle later means the node has gone, not that
  // there never was one.
  t->hasNode = n != nullptr;
  // Copies three floats whatever the kind, which is why callers pad their arrays with zeros.
  if (to) std::copy(to, to + 3, t->to);
  t->duration = std::max(0.0, seconds);
  t->delay = std::max(0.0, o.delay);
  t->ease = o.ease;
  t->onComplete = std::move(o.onComplete);
  TweenId id = t->id;
  tweens_.push_back(std::move(t));
  // What it changes marks its own node as it goes; a node's tween starts drawing it anew.
  if (n) changes::markVisual(*n);
  return id;
}

// A null node queues nothing and returns 0, and onComplete is not called. The other node tweens do
// the same.
TweenId TweenManager::move(Node* n, Vec3 to, double s, TweenOptions o) {
  float v[3] = {to.x, to.y, to.z};
  return n ? add(Kind::Move, n, v, s, std::move(o)) : 0;
}
TweenId TweenManager::moveWorld(Node* n, Vec3 to, double s, TweenOptions o) {
  float v[3] = {to.x, to.y, to.z};
  return n ? add(Kind::MoveWorld, n, v, s, std::move(o)) : 0;
}
TweenId TweenManager::scale(Node* n, Vec2 to, double s, TweenOptions o) {
  float v[3] = {to.x, to.y, 0};
  return n ? add(Kind::Scale, n, v, s, std::move(o)) : 0;
}
TweenId TweenManager::fade(Node* n, float a, double s, TweenOptions o) {
  float v[3] = {a, 0, 0};
  return n ? add(Kind::Fade, n, v, s, std::move(o)) : 0;
}
TweenId TweenManager::rotate(Node* n, float deg, double s, TweenOptions o) {
  float v[3] = {deg, 0, 0};
  return n ? add(Kind::Rotate, n, v, s, std::move(o)) : 0;
}
// Unlike the node tweens, this accepts a null owner and then runs unattached. With an owner, it
// stops when the owner goes.
TweenId TweenManager::value(Node* owner, float from, float to, double s,
                            std::function<void(float)> apply, TweenOptions o) {
  float v[3] = {to, 0, 0};
  TweenId id = add(Kind::Value, owner, v, s, std::move(o));
  // add has just put the new tween at the back. Its start value is known already, so begin leaves
  // it alone.
  Tween& t = *tweens_.back();
  t.from[0] = from;
  t.apply = std::move(apply);
  return id;
}

// Runs at the first step, not at creation, so a delayed tween starts from wherever the node is
// once the delay is over.
void TweenManager::begin(Tween& t) {
  t.begun = true;
  Node* n = t.node.get();
  if (!n) return;
  switch (t.kind) {
    case Kind::Move: {
      Vec3 p = n->position();
      t.from[0] = p.x, t.from[1] = p.y, t.from[2] = p.z;
      break;
    }
    case Kind::MoveWorld: {
      Vec3 p = n->worldPosition();
      t.from[0] = p.x, t.from[1] = p.y, t.from[2] = p.z;
      break;
    }
    case Kind::Scale:
      t.from[0] = n->scale().x, t.from[1] = n->scale().y;
      break;
    case Kind::Fade:
      t.from[0] = n->alpha();
      break;
    case Kind::Rotate:
      t.from[0] = n->rotation();
      break;
    case Kind::Value:
      break;
  }
}

// p is the share of time passed. Needs begin to have run and, for node kinds, a live node; tick
// and kill check both first. From 0 to 100 with OutBack, p = 0.5 writes about 109.
void TweenManager::step(Tween& t, float p) {
  float e = applyEase(t.ease, p);
  auto lerp = [&](int i) { return t.from[i] + (t.to[i] - t.from[i]) * e; };
  Node* n = t.node.get();
  switch (t.kind) {
    case Kind::Move:
      n->setPosition({lerp(0), lerp(1), lerp(2)});
      break;
    case Kind::MoveWorld:
      n->setWorldPosition({lerp(0), lerp(1), lerp(2)});
      break;
    case Kind::Scale:
      n->setScale({lerp(0), lerp(1)});
      break;
    case Kind::Fade:
      n->setAlpha(lerp(0));
      break;
    case Kind::Rotate:
      n->setRotation(lerp(0));
      break;
    case Kind::Value:
      if (t.apply) t.apply(lerp(0));
      break;
  }
}

void TweenManager::kill(TweenId id, bool complete) {
  for (auto& t : tweens_) {
    if (t->id != id || t->dead) continue;
    // Set before the callback, so inside it the id already counts as ended and killing it again
    // does nothing.
    t->dead = true;
    // Completing jumps to the end value and fires the callback, but is skipped when the node is
    // gone. A tween still in its delay has to record its start first.
    if (complete && (!t->hasNode || t->node)) {
      if (!t->begun) begin(*t);
      step(*t, 1);
      if (auto cb = std::move(t->onComplete)) cb();
    }
    return;
  }
}

void TweenManager::killAll(const Node* n, bool complete) {
  // Ids are gathered first because kill may run callbacks that add tweens, which would upset a
  // loop over the list.
  std::vector<TweenId> ids;
  for (auto& t : tweens_)
    if (!t->dead && t->hasNode && t->node.get() == n) ids.push_back(t->id);
  for (TweenId id : ids) kill(id, complete);
}

bool TweenManager::running(TweenId id) const {
  for (auto& t : tweens_)
    if (t->id == id) return !t->dead;
  return false;
}

void TweenManager::tick(double dt) {
  const size_t n = tweens_.size();  // tweens started during this tick wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->dead) continue;
    if (t->hasNode && !t->node) {
      t->dead = true;
      continue;
    }
    double left = dt;
    // Time beyond the delay counts towards the animation: with a delay of 0.25 and dt of 0.4, the
    // tween advances by 0.15 in this tick.
    if (t->delay > 0) {
      double used = std::min(t->delay, left);
      t->delay -= used;
      left -= used;
      if (t->delay > 0) continue;
    }
    if (!t->begun) begin(*t);
    t->elapsed += left;
    bool done = t->elapsed >= t->duration;
    // A zero duration is done at once, so the division never sees zero, and the last step lands on
    // exactly 1.
    step(*t, done ? 1.0f : static_cast<float>(t->elapsed / t->duration));
    if (done) {
      t->dead = true;
      if (auto cb = std::move(t->onComplete)) cb();  // may add tweens: t stays valid (unique_ptr)
    }
  }
  // Erasing waits until the loop is over so that its indexes stay valid; tweens added by callbacks
  // are kept.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const std::unique_ptr<Tween>& t) { return t->dead; }),
                tweens_.end());
}

}  // namespace eng
