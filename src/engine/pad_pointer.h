#pragma once
// The geometry of the controller's pointer: the stick's response and the snap to what can be
// tapped. Kept apart from the engine so that tests can check it with made-up rects.
#include <vector>

#include "engine/geometry.h"

namespace eng {

struct PadConfig {
  float pointerSpeed = 1100;   // canvas reference pixels per second, the stick fully tilted
  float panSpeed = 1.2f;       // the visible map's heights per second (right stick, held keys)
  float zoomPerSecond = 2.5f;  // zoom factor per second of a fully pulled trigger
  float snapRadius = 120;      // canvas reference pixels around the pointer
};

// A tilt of the stick (each axis -1..1) as a speed, -1..1: nothing inside the round dead zone,
// then squared, so that a small tilt moves finely and a full one fast, the direction kept.
inline constexpr float kStickDeadZone = 0.22f;
inline constexpr float kTriggerDeadZone = 0.1f;
Vec2 stickResponse(Vec2 tilt);
// A trigger's pull (0..1) past its dead zone, 0..1.
float triggerResponse(float pull);

// Which of the targets' rects the pointer at p snaps to: one that holds p (the smallest, the
// most specific: a button on a panel), else the one nearest to p within radius; -1 for none.
int snapTarget(Vec2 p, const std::vector<RectF>& rects, float radius);

// Where a press of the d-pad takes the pointer at p: to the target whose middle lies nearest
// that way (dir: a unit step, y down), within 60 degrees either side of it, a target straight
// ahead before one off to the side; the one the pointer is on is left out. -1 for none.
int stepTarget(Vec2 p, Vec2 dir, const std::vector<RectF>& rects);

}  // namespace eng
