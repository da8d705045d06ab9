#pragma once
// Tweens: moves, scales, fades and rotations of nodes (and plain values) over time, linear or
// eased, with completion callbacks. A tween on a node ends silently when the node is freed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  InOutSine
};
float applyEase(Ease e, float t);

using TweenId = uint64_t;

struct TweenOptions {
  Ease ease = Ease::Linear;
  double delay = 0;
  std::function<void()> onComplete;
};

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The engine's manager while it exists, else a default one.
  static TweenManager& current();
  static void setCurrent(TweenManager* m);

  // Start values are taken when the tween begins (after its delay).
  TweenId move(Node* n, Vec3 to, double seconds, TweenOptions o = {});  // local position
  TweenId moveWorld(Node* n, Vec3 to, double seconds, TweenOptions o = {});
  TweenId scale(Node* n, Vec2 to, double seconds, TweenOptions o = {});
  TweenId fade(Node* n, float toAlpha, double seconds, TweenOptions o = {});  // group alpha
  TweenId rotate(Node* n, float toDegrees, double seconds, TweenOptions o = {});
  // apply(v) each tick; owner (may be null) ends the tween when freed.
  TweenId value(Node* owner, float from, float to, double seconds, std::function<void(float)> apply,
                TweenOptions o = {});

  // Stops a tween; complete = jump to the end and run its callback.
  void kill(TweenId id, bool complete = false);
  void killAll(const Node* n, bool complete = false);
  bool running(TweenId id) const;
  size_t count() const { return tweens_.size(); }

  void tick(double dt);

 private:
  enum class Kind { Move, MoveWorld, Scale, Fade, Rotate, Value };
  struct Tween {
    TweenId id;
    Kind kind;
    NodeRef node;
    bool hasNode;
    float from[3]{}, to[3]{};
    double duration, elapsed = 0, delay;
    Ease ease;
    bool begun = false, dead = false;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
  };
  TweenId add(Kind k, Node* n, const float* to, double seconds, TweenOptions o);
  void begin(Tween& t);
  void step(Tween& t, float progress);

  TweenId nextId_ = 1;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace eng
