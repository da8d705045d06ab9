/*
 * Simulates and draws short-lived squares or sprites in local units. Playing emits a burst, then
 * tick ages and moves the live particles, drops the expired ones and adds new ones at the set
 * rate. Drawing changes nothing: it derives size and colour from each particle's age. Stopping
 * only ends emission, so tick keeps working until the list is empty.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
  // The difference is an int, so fading down works: 255 to 0 at t 0.5 gives 127.5, rounded to 128.
  // t must stay within 0..1 to fit a byte.
  return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}
}  // namespace

void ParticleEmitter::onAttached() {
  if (settings.playOnAwake) play();
}

void ParticleEmitter::play() {
  playing_ = true;
  emitTime_ = 0;
  carry_ = 0;
  emit(settings.burst);
  markChanged();
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::clear() {
  if (!particles_.empty()) markChanged();
  particles_.clear();
}

void ParticleEmitter::emit(int n) {
  constexpr float kDeg = 3.14159265f / 180.0f;
  // Particles over the cap are dropped, not owed: tick has already taken them off carry_.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    const ParticleSettings& s = settings;
    float ang = rng_.range(s.angleMin, s.angleMax) * kDeg;
    float spd = rng_.range(s.speedMin, s.speedMax);
    Particle p;
    p.pos = {rng_.range(-s.spawnHalfExtent.x, s.spawnHalfExtent.x),
             rng_.range(-s.spawnHalfExtent.y, s.spawnHalfExtent.y)};
    p.vel = {std::cos(ang) * spd, std::sin(ang) * spd};
    p.age = 0;
    // The floor keeps life above zero, since draw divides age by it.
    p.life = std::max(0.01f, rng_.range(s.lifetimeMin, s.lifetimeMax));
    p.rot = 0;
    p.spin = rng_.range(s.spinMin, s.spinMax);
    particles_.push_back(p);
  }
}

void ParticleEmitter::tick(double dt) {
  if (!playing_ && particles_.empty()) return;
  float fdt = static_cast<float>(dt);
  for (Particle& p : particles_) {
    p.age += fdt;
    p.vel = p.vel + settings.gravity * fdt;
    p.pos = p.pos + p.vel * fdt;
    p.rot += p.spin * fdt;
  }
  // Expired particles go before new ones are emitted, which frees room under maxParticles. When
  // the last one goes, markChanged below is still reached.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  if (playing_) {
    emitTime_ += dt;
    // The fraction carries over between ticks: at rate 30 and dt 0.016 it grows 0.48, 0.96, 1.44,
    // so the third tick emits one and keeps 0.44.
    carry_ += settings.rate * dt;
    int n = static_cast<int>(carry_);
    carry_ -= n;
    emit(n);
    // A duration of zero or less never ends emission by itself.
    if (settings.duration > 0 && emitTime_ >= settings.duration) {
      if (settings.loop) {
        emitTime_ = 0;
        emit(settings.burst);
      } else {
        playing_ = false;
      }
    }
  }
  markChanged();
}

bool ParticleEmitter::localBounds(RenderBackend&, RectF& out) const {
  if (particles_.empty()) return false;
  RectF r{};
  float h = std::max(settings.sizeStart, settings.sizeEnd) / 2;
  for (const Particle& p : particles_) r = unite(r, {p.pos.x - h, p.pos.y - h, 2 * h, 2 * h});
  out = r;
  return true;
}

bool ParticleEmitter::paintBounds(RenderBackend&, const Affine& toPx, RectF& out) const {
  if (particles_.empty()) return false;
  RectF r{};
  // Half a diagonal covers the square at any rotation, and the larger of the two sizes covers
  // every age.
  const float h = std::max(settings.sizeStart, settings.sizeEnd) * 0.7072f;  // half a diagonal
  for (const Particle& p : particles_) r = unite(r, {p.pos.x - h, p.pos.y - h, 2 * h, 2 * h});
  out = transformRect(toPx, r);
  return true;
}

void ParticleEmitter::draw(DrawContext& ctx) {
  constexpr float kDeg = 3.14159265f / 180.0f;
  const Affine& m = ctx.toPx;
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    float size = settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t;
    const Color& a = settings.colorStart;
    const Color& b = settings.colorEnd;
    Color c{lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t),
            lerpByte(a.a, b.a, t)};
    c = withAlpha(c, ctx.alpha);
    if (c.a == 0 || size <= 0) continue;
    float h = size / 2, cr = std::cos(p.rot * kDeg), sr = std::sin(p.rot * kDeg);
    auto corner = [&](float x, float y) {
      return m.apply({p.pos.x + x * cr - y * sr, p.pos.y + x * sr + y * cr});
    };
    // Local y points up, so the top-left corner, which the renderer expects first, has +h.
    Vec2 quad[4] = {corner(-h, h), corner(h, h), corner(h, -h), corner(-h, -h)};
    if (ctx.cull && !intersects(*ctx.cull, quadBounds(quad))) continue;
    if (settings.texture.empty())
      ctx.renderer.drawQuad(quad, c);
    else
      ctx.renderer.drawSprite(settings.texture, {}, quad, c);
  }
}

}  // namespace eng
