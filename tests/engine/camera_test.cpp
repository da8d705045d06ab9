/*
 * Checks the camera's arithmetic by calling it directly, with no engine and nothing drawn: fitting
 * a fixed aspect, mapping between world and screen, clamping position and zoom, and locking
 * against timed moves. Setters take effect at once, while a timed move advances only through
 * tick().
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

namespace {
using eng::Camera;
using eng::RectF;
using eng::Vec2;

TEST(CameraViewport, FixedAspectAddsBandsOnTheLongSide) {
  struct Case {
    float w, h;
    RectF expect;
  } cases[] = {
      {1280, 720, {0, 0, 1, 1}},
      {1440, 1080, {0, 0.125f, 1, 0.75f}},  // 4:3: bands above and below
      {2400, 1080, {0.1f, 0, 0.8f, 1}},     // 20:9: bands left and right
  };
  for (const Case& c : cases) {
    // The viewport is in fractions of the output. At 1440 x 1080 a 16:9 picture is 1440 / (16 / 9)
    // = 810 high, so h is 810 / 1080 = 0.75 and y is half of the remaining 0.25.
    RectF v = eng::fitAspectViewport(c.w, c.h, 16.0f / 9);
    EXPECT_NEAR(v.x, c.expect.x, 1e-5) << c.w << "x" << c.h;
    EXPECT_NEAR(v.y, c.expect.y, 1e-5) << c.w << "x" << c.h;
    EXPECT_NEAR(v.w, c.expect.w, 1e-5) << c.w << "x" << c.h;
    EXPECT_NEAR(v.h, c.expect.h, 1e-5) << c.w << "x" << c.h;
  }
}

TEST(CameraTest, WorldScreenRoundTripHonoursTheViewport) {
  Camera cam;
  cam.setFixedAspect(16.0f / 9);
  cam.setOutputSize({1440, 1080});  // picture 1440 x 810 from y = 135
  cam.setPosition({3, -2});
  cam.setOrthoSize(4);
  EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 810.0f / 8);
  Vec2 s = cam.worldToScreen({3, -2});
  EXPECT_FLOAT_EQ(s.x, 720);
  EXPECT_FLOAT_EQ(s.y, 540);
  Vec2 top = cam.worldToScreen({3, 2});  // the top edge of the picture
  EXPECT_FLOAT_EQ(top.y, 135);
  for (Vec2 p : {Vec2{0, 0}, Vec2{10.5f, -7.25f}, Vec2{-3, 8}}) {
    Vec2 back = cam.screenToWorld(cam.worldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
  }
}

TEST(CameraTest, BoundsAndZoomLimitsHoldForGesturesAndMoves) {
  Camera cam;
  cam.setOutputSize({1280, 720});
  cam.setZoomLimits(2, 8);
  cam.setBounds({-20, -10, 40, 20});
  cam.setOrthoSize(100);
  EXPECT_FLOAT_EQ(cam.orthoSize(), 8);
  cam.setOrthoSize(0.5f);
  EXPECT_FLOAT_EQ(cam.orthoSize(), 2);
  cam.setOrthoSize(5);  // view 17.8 x 10
  cam.setPosition({100, 100});
  // The bounds end at x = -20 + 40 = 20 and half the view is 8.89 wide, so the centre stops at
  // 11.11; likewise y stops at 10 - 5 = 5.
  EXPECT_NEAR(cam.position().x, 20 - 5 * 16.0f / 9, 1e-4);
  EXPECT_FLOAT_EQ(cam.position().y, 5);
  cam.panScreen({640, 360}, {0, 0});  // drag towards the top-left: view goes right and down
  EXPECT_NEAR(cam.position().x, 20 - 5 * 16.0f / 9, 1e-4);
  EXPECT_LT(cam.position().y, 5);
  // Bounds smaller than the allowed zoom cap it.
  cam.setBounds({0, 0, 16, 6});
  cam.setOrthoSize(8);
  // Half the bounds' height is 3; the width would allow 8 / (16 / 9) = 4.5, so the smaller value
  // wins.
  EXPECT_FLOAT_EQ(cam.orthoSize(), 3);
}

TEST(CameraTest, LockStopsGesturesButNotProgrammaticMoves) {
  Camera cam;
  cam.setLocked(true);
  cam.panScreen({0, 0}, {100, 100});
  cam.zoomAt({640, 360}, 2);
  EXPECT_EQ(cam.position(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(cam.orthoSize(), 5);
  bool done = false;
  cam.moveTo({2, 1.2f}, 0.5, eng::Ease::Linear, [&] { done = true; });
  cam.tick(0.25);
  EXPECT_NEAR(cam.position().x, 1, 1e-5);
  EXPECT_TRUE(cam.moving());
  cam.moveTo({4, 0}, 0.5);  // a new move replaces the running one
  cam.tick(0.5);
  // The replaced move was halfway, and its callback is dropped, not run late.
  EXPECT_FALSE(done);
  EXPECT_NEAR(cam.position().x, 4, 1e-5);
  EXPECT_FALSE(cam.moving());
}

}  // namespace
