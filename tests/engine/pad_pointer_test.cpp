// The controller pointer's geometry: the stick's round dead zone and curve, and the snap to the
// nearest thing that can be tapped.
#include "engine/pad_pointer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PadPointer, SnapsToTheSmallestTargetHoldingItElseTheNearestInReach) {
  // A panel with a button on it, a button beside, a map object far off; a zero rect is a
  // target that cannot be tapped now.
  const std::vector<eng::RectF> rects = {
      {0, 0, 400, 300},     // 0: a big target (a dialog's list row, a building)
      {50, 50, 80, 40},     // 1: a button on it
      {500, 100, 60, 60},   // 2: a button beside
      {1000, 600, 90, 90},  // 3: far away
      {0, 0, 0, 0},         // 4: not tappable now
  };
  struct Case {
    eng::Vec2 p;
    float radius;
    int want;
  };
  for (const Case& c : std::vector<Case>{
           {{60, 60}, 100, 1},     // inside both: the button, the more specific
           {{300, 200}, 100, 0},   // inside the big one only
           {{450, 120}, 100, 0},   // 50 from the big one, 50 from the button: the first nearest
           {{470, 130}, 100, 2},   // nearer the button beside
           {{700, 400}, 100, -1},  // nothing in reach
           {{700, 400}, 400, 2},   // a wider reach finds the nearest
           {{1, 1}, 0, 0},         // inside counts whatever the reach
       }) {
    EXPECT_EQ(eng::snapTarget(c.p, rects, c.radius), c.want) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(eng::snapTarget({5, 5}, {{0, 0, 0, 0}}, 100), -1);
}

TEST(PadPointer, TheDpadStepsToTheNextTargetThatWay) {
  // The pointer on a button in the middle of a row; a button above a little aside, the next
  // one right in the same row, one nearer but off to the lower right, and one behind.
  const std::vector<eng::RectF> rects = {
      {90, 90, 20, 20},    // 0: where the pointer is
      {120, 20, 20, 20},   // 1: up, 30 aside
      {220, 90, 20, 20},   // 2: right, in the row
      {150, 150, 20, 20},  // 3: nearer right but 60 below
      {10, 95, 20, 20},    // 4: left
      {0, 0, 0, 0},        // 5: not tappable now
  };
  struct Case {
    eng::Vec2 dir;
    int want;
  };
  for (const Case& c : std::vector<Case>{
           {{0, -1}, 1},  // up (y down on the screen)
           {{1, 0}, 2},   // right: the row's next before the nearer one below it
           {{0, 1}, 3},   // down: only the one below is within the cone
           {{-1, 0}, 4},  // left
       }) {
    EXPECT_EQ(eng::stepTarget({100, 100}, c.dir, rects), c.want) << c.dir.x << "," << c.dir.y;
  }
  // Nothing that way (only the one the pointer is on, and one beyond 60 degrees).
  EXPECT_EQ(eng::stepTarget({100, 100}, {0, -1}, {{90, 90, 20, 20}, {300, 80, 20, 20}}), -1);
}

TEST(PadPointer, StickHasARoundDeadZoneAndKeepsItsDirection) {
  EXPECT_EQ(eng::stickResponse({0.15f, 0.15f}).x, 0);  // resting drift: nothing
  const eng::Vec2 full = eng::stickResponse({1, 0});
  EXPECT_FLOAT_EQ(full.x, 1);
  // A slanted push past the dead zone on both axes keeps its slant (a per-axis dead zone
  // would bend it toward the larger axis).
  const eng::Vec2 slant = eng::stickResponse({0.8f, 0.4f});
  EXPECT_NEAR(slant.y / slant.x, 0.5f, 1e-4);
  // Half the travel past the dead zone moves at a quarter of the speed: fine aiming.
  const float half = eng::kStickDeadZone + (1 - eng::kStickDeadZone) / 2;
  EXPECT_NEAR(eng::stickResponse({half, 0}).x, 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(eng::stickResponse({2, 0}).x, 1);  // never faster than a full tilt
  EXPECT_EQ(eng::triggerResponse(0.05f), 0);
  EXPECT_FLOAT_EQ(eng::triggerResponse(1), 1);
}

}  // namespace
