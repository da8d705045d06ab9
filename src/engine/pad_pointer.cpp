/*
 * Turns stick and trigger readings into speeds and picks the rectangle a pointer should land on.
 * The public functions keep no state, so calls may come in any order. Both target searches rely on
 * distanceTo, where zero means the point is on the rectangle, and return an index into the
 * caller's vector.
 */
#include "engine/pad_pointer.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec2 stickResponse(Vec2 tilt) {
  const float len = std::hypot(tilt.x, tilt.y);
  if (len <= kStickDeadZone) return {0, 0};
  // Rescaling starts the speed from 0 at the dead zone's edge: a tilt of 0.61 gives past 0.5 and
  // speed 0.25.
  const float past = (std::min(1.0f, len) - kStickDeadZone) / (1 - kStickDeadZone);
  const float speed = past * past;
  return {tilt.x / len * speed, tilt.y / len * speed};
}

float triggerResponse(float pull) {
  if (pull <= kTriggerDeadZone) return 0;
  return (std::min(1.0f, pull) - kTriggerDeadZone) / (1 - kTriggerDeadZone);
}

namespace {
float distanceTo(Vec2 p, const RectF& r) {
  const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
  const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
  return std::hypot(dx, dy);
}
}  // namespace

int snapTarget(Vec2 p, const std::vector<RectF>& rects, float radius) {
  int inside = -1, nearest = -1;
  float insideArea = 0, nearestDist = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    const RectF& r = rects[i];
    // The negated test also skips NaN sizes.
    if (!(r.w > 0) || !(r.h > 0)) continue;
    const float d = distanceTo(p, r);
    if (d == 0) {
      if (inside < 0 || r.w * r.h < insideArea) {
        inside = static_cast<int>(i);
        insideArea = r.w * r.h;
      }
    } else if (nearest < 0 ? d <= radius : d < nearestDist) {  // a tie keeps the first
      nearest = static_cast<int>(i);
      nearestDist = d;
    }
  }
  return inside >= 0 ? inside : nearest;
}

int stepTarget(Vec2 p, Vec2 dir, const std::vector<RectF>& rects) {
  // Off to the side counts twice its distance: the next button in a row beats a nearer one in
  // the row below.
  constexpr float kSideWeight = 2, kCone = 1.7320508f;  // tan(60 degrees)
  int best = -1;
  float bestScore = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    const RectF& r = rects[i];
    if (!(r.w > 0) || !(r.h > 0) || distanceTo(p, r) == 0) continue;
    const Vec2 d{r.x + r.w / 2 - p.x, r.y + r.h / 2 - p.y};
    const float ahead = d.x * dir.x + d.y * dir.y;
    const float aside = std::fabs(d.x * dir.y - d.y * dir.x);
    if (!(ahead > 0) || aside > ahead * kCone) continue;
    // With dir (1, 0), a middle at offset (100, 0) scores 100 and one at (40, 40) scores 40 + 80 =
    // 120, so the farther one wins.
    const float score = ahead + kSideWeight * aside;
    if (best < 0 || score < bestScore) {
      best = static_cast<int>(i);
      bestScore = score;
    }
  }
  return best;
}

}  // namespace eng
