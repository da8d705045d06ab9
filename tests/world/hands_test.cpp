// A desktop player's hands in the running game: the mouse's hover lights what a click would tap
// and names icon buttons; held pan keys glide the map with frame time; a touchpad's scroll pans
// and its pinch zooms while the wheel still zooms; a controller's triggers zoom.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "host/sdl/event_translator.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

using olvtest::GameFixture;

class Hands : public GameFixture {
 protected:
  eng::Camera& cam() { return engine().camera(); }
  // The mean brightness (0..255) of a screenshot's pixels inside rect.
  static double brightness(const std::string& png, const eng::RectF& r) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h) && y < s->h; ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w) && x < s->w; ++x) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        sum += (p[0] + p[1] + p[2]) / 3.0;
        ++n;
      }
    SDL_FreeSurface(s);
    return n ? sum / n : -1;
  }
};

TEST_F(Hands, HoverLightsWhatAClickWouldTapAndNamesIconButtonsInsideTheWindow) {
  boot();
  tap("btnSkip");
  wait(1.5);
  olvtest::TempDir shots;
  const std::string before = shots.path() + "/before.png", after = shots.path() + "/after.png";
  const eng::RectF shop = *engine().tapRectPx(*find("btnShop"));
  ASSERT_TRUE(run("screenshot " + before + "\nhover btnShop\nexpect-hovered btnShop"));
  EXPECT_FALSE(shown("Hands/Tooltip")) << "the name waits for the mouse to rest";
  wait(0.6);
  ASSERT_TRUE(run("screenshot " + after));
  EXPECT_GT(brightness(after, shop), brightness(before, shop) + 10) << "the shop's button is lit";
  ASSERT_TRUE(shown("Hands/Tooltip"));
  EXPECT_EQ(text("Hands/Tooltip/txt"), "Shop");
  // The settings' button sits at the window's edge: its name stays inside the window.
  ASSERT_TRUE(run("hover btnSetting"));
  wait(0.6);
  const eng::RectF tip = *engine().tapRectPx(*find("Hands/Tooltip"));
  const eng::Vec2 out = cam().outputSize();
  EXPECT_GE(tip.x, 0);
  EXPECT_GE(tip.y, 0);
  EXPECT_LE(tip.x + tip.w, out.x);
  EXPECT_LE(tip.y + tip.h, out.y);
  EXPECT_EQ(text("Hands/Tooltip/txt"), "Settings");
  // A map object is lit where it is seen, without a name, and stays lit while the mouse rests on
  // it (long enough for what holds still to be kept drawn); one under a dialog is not reached.
  const eng::RectF house = *engine().tapRectPx(*find("MainHouse"));
  const std::string plain = shots.path() + "/house.png", lit = shots.path() + "/house_lit.png",
                    still = shots.path() + "/house_still.png";
  ASSERT_TRUE(run("hover btnSetting\nwait 6\nscreenshot " + plain));
  ASSERT_TRUE(run("hover MainHouse\nexpect-hovered MainHouse"));
  wait(0.6);
  EXPECT_FALSE(shown("Hands/Tooltip"));
  ASSERT_TRUE(run("screenshot " + lit + "\nwait 6\nscreenshot " + still));
  EXPECT_GT(brightness(lit, house), brightness(plain, house) + 5) << "the house is lit";
  EXPECT_NEAR(brightness(still, house), brightness(lit, house), 1) << "and stays lit";
  ASSERT_TRUE(run("key b"));
  wait(0.5);
  ASSERT_TRUE(shown("DialogShop/window"));
  ASSERT_TRUE(run("hover MainHouse"));
  EXPECT_NE(engine().hovered(), find("MainHouse"));
}

TEST_F(Hands, HeldPanKeysGlideWithFrameTimeAndATapStillStepsAside) {
  boot();
  tap("btnSkip");
  wait(1.5);
  cam().setOrthoSize(6);
  const auto glide = [&](double seconds) {
    cam().setPosition({0, 24});
    frame();
    const eng::Vec2 start = cam().position();
    EXPECT_TRUE(run("key-hold right " + std::to_string(seconds)));
    return cam().position().x - start.x;
  };
  const float half = glide(0.5), whole = glide(1.0);
  EXPECT_GT(half, 0);
  // Smooth: the distance grows with the time held (not in key-repeat steps).
  EXPECT_NEAR(whole / half, 2.0, 0.15);
  // The same second held at 30 frames a second goes as far as at 60.
  cam().setPosition({0, 24});
  frame();
  const eng::Vec2 start = cam().position();
  SDL_Event press;
  ASSERT_TRUE(host::sdl::keyEventNamed("right", press));
  eng::HostEvent held;
  held.type = eng::HostEvent::Type::Key;
  held.key = eng::keys::kPanRight;
  engine().pushEvent(held);
  for (int i = 0; i < 30; ++i) app->step(1.0 / 30);
  eng::HostEvent up = held;
  up.type = eng::HostEvent::Type::KeyUp;
  engine().pushEvent(up);
  frame();
  EXPECT_NEAR((cam().position().x - start.x) / whole, 1.0, 0.1);
  // A tap (press and release) still moves the map a step.
  cam().setPosition({0, 24});
  frame();
  const eng::Vec2 tapStart = cam().position();
  ASSERT_TRUE(run("key right"));
  wait(0.3);
  EXPECT_GT(cam().position().x - tapStart.x, 0.5f);
}

TEST_F(Hands, TouchpadScrollPansBothWaysPinchAndWheelZoom) {
  boot();
  tap("btnSkip");
  wait(1.5);
  cam().setOrthoSize(6);
  struct Case {
    const char* scroll;
    float dx, dy;  // the sign of the view's move (world y points up)
  };
  // Fingers moving up show what is below (the scroll's values as the desktop gives them).
  for (const Case& c : {Case{"scroll 3 0", 1, 0}, Case{"scroll -3 0", -1, 0},
                        Case{"scroll 0 3", 0, 1}, Case{"scroll 0 -3", 0, -1}}) {
    cam().setPosition({0, 24});
    frame();
    const eng::Vec2 before = cam().position();
    const float ortho = cam().orthoSize();
    ASSERT_TRUE(run(c.scroll));
    const eng::Vec2 d = cam().position() - before;
    EXPECT_GT(d.x * c.dx + d.y * c.dy, 0.3f) << c.scroll;
    EXPECT_NEAR(d.x * c.dy + d.y * c.dx, 0, 1e-3) << c.scroll;
    EXPECT_FLOAT_EQ(cam().orthoSize(), ortho) << c.scroll << ": a scroll never zooms";
  }
  cam().setPosition({0, 24});
  frame();
  const float ortho = cam().orthoSize();
  ASSERT_TRUE(run("pinch 1.25"));
  EXPECT_NEAR(cam().orthoSize(), ortho / 1.25f, 0.05f);
  const eng::Vec2 still = cam().position();
  ASSERT_TRUE(run("wheel -1"));
  EXPECT_NEAR(cam().orthoSize(), ortho / 1.25f * 1.1f, 0.05f) << "a wheel's notch zooms out";
  ASSERT_TRUE(run("wheel 1"));
  EXPECT_NEAR(cam().position().x, still.x, 1e-3) << "toward the mouse in the middle: no pan";
}

TEST_F(Hands, ControllerTriggersZoomWithTheirPullAndTime) {
  boot();
  tap("btnSkip");
  wait(1.5);
  cam().setOrthoSize(8);
  frame();
  const float ortho = cam().orthoSize();
  ASSERT_TRUE(run("pad connect\npad trigger right 1 0.5"));
  const float in = cam().orthoSize();
  EXPECT_LT(in, ortho);
  // Half a second at a full pull: the zoom per second's square root (within a frame's step).
  const float expected = ortho / std::sqrt(engine().padConfig().zoomPerSecond);
  EXPECT_NEAR(in, expected, expected * 0.05f);
  ASSERT_TRUE(run("pad connect\npad trigger left 1 0.5"));
  EXPECT_NEAR(cam().orthoSize(), ortho, ortho * 0.05f);
}

}  // namespace
