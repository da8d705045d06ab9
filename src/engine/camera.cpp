/*
 * Converts between world units and output pixels for an orthographic view and keeps that view
 * inside its zoom limits and bounds. Position, size, limits, bounds and viewport changes go
 * through clamp(), which settles the size before the centre because the centre's range depends on
 * it. Glides started by moveTo() advance in tick() and pass through setPosition(), so they obey
 * the same limits.
 */
#include "engine/camera.h"

#include <algorithm>

namespace eng {

RectF fitAspectViewport(float w, float h, float aspect) {
  if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, 1, 1};
  // For a 1000 by 1000 output and aspect 2, r is 0.5: full width, half height, starting at 0.25.
  float r = (w / h) / aspect;
  if (r < 1) return {0, (1 - r) / 2, 1, r};
  return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void Camera::setPosition(Vec2 p) {
  const Vec2 was = pos_;
  const float wasOrtho = ortho_;
  pos_ = p;
  clamp();
  // Held where it is (a glide's last step, a clamped pan): the frame stays as drawn.
  if (pos_ != was || ortho_ != wasOrtho) changes::markVisual();
}

void Camera::setOrthoSize(float size) {
  const Vec2 was = pos_;
  const float wasOrtho = ortho_;
  ortho_ = size;
  clamp();
  if (pos_ != was || ortho_ != wasOrtho) changes::markVisual();
}

void Camera::setZoomLimits(float minOrtho, float maxOrtho) {
  // Limits given in the wrong order are swapped: (8, 3) stores 3 and 8.
  minOrtho_ = std::max(0.01f, std::min(minOrtho, maxOrtho));
  maxOrtho_ = std::max(minOrtho, maxOrtho);
  clamp();
}

float Camera::maxOrtho() const {
  float m = maxOrtho_;
  if (bounds_) {
    m = std::min(m, bounds_->h / 2);
    float a = aspect();
    if (a > 0) m = std::min(m, bounds_->w / (2 * a));
  }
  // Staying at or above minOrtho_ gives std::clamp a valid range, even when tiny bounds ask for
  // less.
  return std::max(m, minOrtho_);
}

void Camera::setBounds(RectF b) {
  bounds_ = b;
  clamp();
}

void Camera::setViewport(RectF n) {
  viewport_ = n;
  clamp();
  changes::markVisual();
}

void Camera::setFixedAspect(float aspect) {
  fixedAspect_ = aspect;
  setOutputSize(output_);
}

void Camera::setOutputSize(Vec2 px) {
  output_ = px;
  viewport_ = fixedAspect_ > 0 ? fitAspectViewport(px.x, px.y, fixedAspect_) : RectF{0, 0, 1, 1};
  clamp();
  changes::markVisual();
}

RectF Camera::viewportPx() const {
  return {viewport_.x * output_.x, viewport_.y * output_.y, viewport_.w * output_.x,
          viewport_.h * output_.y};
}

float Camera::pixelsPerUnit() const {
  RectF v = viewportPx();
  return ortho_ > 0 ? v.h / (2 * ortho_) : 0;
}

float Camera::aspect() const {
  RectF v = viewportPx();
  return v.h > 0 ? v.w / v.h : 1;
}

Affine Camera::worldToScreenMatrix() const {
  RectF v = viewportPx();
  float k = pixelsPerUnit();
  Vec2 c = center(v);
  // The minus sign turns world y up into pixel y down. With size 5 at the origin of a 1280x720
  // output, k is 72 and (1, 1) lands on (712, 288).
  return {k, 0, 0, -k, c.x - pos_.x * k, c.y + pos_.y * k};
}

Vec2 Camera::worldToScreen(Vec2 w) const { return worldToScreenMatrix().apply(w); }
Vec2 Camera::screenToWorld(Vec2 p) const { return worldToScreenMatrix().inverse().apply(p); }

RectF Camera::visibleWorld() const {
  float hh = ortho_, hw = ortho_ * aspect();
  return {pos_.x - hw, pos_.y - hh, 2 * hw, 2 * hh};
}

void Camera::clamp() {
  ortho_ = std::clamp(ortho_, minOrtho_, maxOrtho());
  if (!bounds_) return;
  const RectF& b = *bounds_;
  float hh = ortho_, hw = ortho_ * aspect();
  // A view wider than the bounds is centred, which also keeps std::clamp from getting a reversed
  // range.
  pos_.x = (b.w <= 2 * hw) ? b.x + b.w / 2 : std::clamp(pos_.x, b.x + hw, b.x + b.w - hw);
  pos_.y = (b.h <= 2 * hh) ? b.y + b.h / 2 : std::clamp(pos_.y, b.y + hh, b.y + b.h - hh);
}

void Camera::panScreen(Vec2 fromPx, Vec2 toPx) {
  if (locked_) return;
  Vec2 d = screenToWorld(toPx) - screenToWorld(fromPx);
  if (d.x == 0 && d.y == 0) return;
  stopMove();
  setPosition(pos_ - d);
}

void Camera::zoomAt(Vec2 screenPx, float factor) {
  if (locked_ || factor <= 0) return;
  Vec2 before = screenToWorld(screenPx);
  float old = ortho_;
  ortho_ = std::clamp(ortho_ / factor, minOrtho_, maxOrtho());
  if (ortho_ == old) return;
  Vec2 after = screenToWorld(screenPx);
  // Shifts the centre by however far the zoom moved the world point under screenPx.
  pos_ = pos_ + (before - after);
  clamp();
  changes::markVisual();
}

void Camera::moveTo(Vec2 target, double seconds, Ease ease, std::function<void()> onDone) {
  // A glide cut short here drops its onDone without running it.
  stopMove();
  if (seconds <= 0) {
    setPosition(target);
    if (onDone) onDone();
    return;
  }
  move_ = Move{true, pos_, target, 0, seconds, ease, std::move(onDone)};
}

void Camera::stopMove() { move_ = Move{}; }

void Camera::tick(double dt) {
  if (!move_.active) return;
  move_.t += dt;
  float k = applyEase(move_.ease, static_cast<float>(std::min(1.0, move_.t / move_.duration)));
  setPosition(move_.from + (move_.to - move_.from) * k);
  if (move_.t >= move_.duration) {
    // The callback is taken out and the move cleared first, so onDone can start another moveTo()
    // without it being wiped.
    auto done = std::move(move_.done);
    move_ = Move{};
    if (done) done();
  }
}

}  // namespace eng
