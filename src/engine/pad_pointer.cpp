#include "engine/pad_pointer.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec2 stickResponse(Vec2 tilt) {
  const float len = std::hypot(tilt.x, tilt.y);
  if (len <= kStickDeadZone) return {0, 0};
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

}  // namespace eng
