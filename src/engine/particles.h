#pragma once
// A small particle emitter for sparkles and fireworks: sprites with velocity, gravity,
// lifetime, size and colour over life. Particles live in the emitter's local units; the engine
// ticks every live emitter once per frame.
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/components.h"

namespace eng {

struct ParticleSettings {
  std::string texture;  // empty: flat-coloured squares
  float rate = 0;       // particles per second while emitting
  int burst = 0;        // emitted at once when play() starts
  double duration = 1;  // emission time; loop repeats it (bursts too)
  bool loop = false;
  bool playOnAwake = true;
  float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
  float speedMin = 1, speedMax = 2;
  float angleMin = 0, angleMax = 360;  // degrees, 90 is up
  Vec2 gravity{0, -3};
  Vec2 spawnHalfExtent{0, 0};
  float sizeStart = 0.2f, sizeEnd = 0.05f;
  Color colorStart{255, 255, 255, 255};
  Color colorEnd{255, 255, 255, 0};  // alpha 0: fades out
  float spinMin = 0, spinMax = 0;    // degrees per second
  int maxParticles = 256;
};

class ParticleEmitter : public Drawable {
 public:
  ParticleEmitter() {
    setRaycastTarget(false);
    setKind(Kind::Emitter);
  }
  explicit ParticleEmitter(ParticleSettings s) : settings(std::move(s)) {
    setRaycastTarget(false);
    setKind(Kind::Emitter);
  }
  ParticleSettings settings;

  void play();   // restarts emission (keeps live particles)
  void stop();   // stops emitting; live particles finish
  void clear();  // removes live particles
  bool isPlaying() const { return playing_; }
  size_t aliveCount() const { return particles_.size(); }
  // Still emitting or showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }

  void tick(double dt);
  bool localBounds(RenderBackend& r, RectF& out) const override;
  // A spinning particle's corners reach past its upright square.
  bool paintBounds(RenderBackend& r, const Affine& toPx, RectF& out) const override;
  void draw(DrawContext& ctx) override;

 protected:
  void onAttached() override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age, life, rot, spin;
  };
  friend class Engine;
  void emit(int n);
  std::vector<Particle> particles_;
  double ambientDt_ = 0;  // time owed to a looping emitter since its last step
  bool playing_ = false;
  double emitTime_ = 0;
  double carry_ = 0;
  base::Random rng_{0x5eed};
};

}  // namespace eng
