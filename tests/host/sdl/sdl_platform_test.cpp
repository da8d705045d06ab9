/*
 * Feeds hand-built SDL events to the event translator and checks the host events that come out,
 * then tries the headless platform and a real SDL window platform. The small builders fill zeroed
 * SDL_Event structs, and run() passes them in order through one translator, whose state (sizes,
 * finger ids, minimised flag) carries from event to event, so the order inside each list is part
 * of the test. The window test works through SDL's process-wide hints and event queue, so it sets
 * the hints before building the platform and resets them once the platform is gone.
 */
#include "host/sdl/sdl_platform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "host/sdl/event_translator.h"
#include "host/sdl/headless_platform.h"
#include "sdl_test_util.h"

namespace {

using eng::HostEvent;
using host::sdl::EventTranslator;
using Type = HostEvent::Type;

// x and y are window points, not output pixels. The default which of 0 stands for an ordinary
// mouse; pass SDL_TOUCH_MOUSEID for the mouse event SDL makes out of a touch. The button is the
// left one, and tests needing another overwrite the field in the returned event.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Unlike mouse positions, x and y are fractions of the window from 0 to 1, as SDL reports touches.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event window(Uint8 ev) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = ev;
  return e;
}

// keysym.sym stays 0 here, so a test using this builder alone exercises keys told apart by
// scancode. Tests that depend on the printed character must set sym themselves.
SDL_Event key(SDL_Scancode sc, Uint16 mod = 0, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// Drops the HostAction that translate() returns, so checks of host actions call translate()
// directly. The translator comes in by reference and keeps its state after the call.
std::vector<HostEvent> run(EventTranslator& t, const std::vector<SDL_Event>& events) {
  std::vector<HostEvent> out;
  for (const SDL_Event& e : events) t.translate(e, out);
  return out;
}

// A 2x high-DPI window: 640 x 360 points drawn at 1280 x 720 pixels.
EventTranslator hiDpi() {
  EventTranslator t;
  t.setSizes({640, 360}, {1280, 720});
  return t;
}

TEST(EventTranslator, MouseAndTouchBecomePointersInOutputPixels) {
  EventTranslator t = hiDpi();
  // Pointer ids are handed out in order: the mouse holds 0, finger 77 gets 1, and the finger SDL
  // itself calls 0 gets 2, so raw SDL ids never clash with the mouse. Lifting 77 frees 1, which
  // finger 5 then takes.
  const auto out = run(
      t, {
             mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50),
             mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID),  // SDL's copy of a touch
             finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
             finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f),
             finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f),
             finger(SDL_FINGERUP, 77, 0.75f, 0.5f),
             finger(SDL_FINGERDOWN, 5, 0.f, 0.f),  // reuses the freed id
             mouseButton(SDL_MOUSEBUTTONUP, 101, 51),
         });
  struct Want {
    Type type;
    float x, y;
    int id;
  };
  // Mouse points are scaled by 1280 / 640 = 2, so (100, 50) becomes (200, 100). Touch fractions
  // are multiplied by the output size: 0.5 * 1280 = 640 and 0.25 * 720 = 180. Eight inputs give
  // seven events because the mouse copy of the touch is dropped.
  const std::vector<Want> want = {
      {Type::PointerDown, 200, 100, 0}, {Type::PointerDown, 640, 180, 1},
      {Type::PointerDown, 128, 72, 2},  {Type::PointerMove, 960, 360, 1},
      {Type::PointerUp, 960, 360, 1},   {Type::PointerDown, 0, 0, 1},
      {Type::PointerUp, 202, 102, 0},
  };
  // Must stop the test on a mismatch, since the loop below indexes both vectors by the same i.
  ASSERT_EQ(out.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(out[i].type, want[i].type) << i;
    EXPECT_FLOAT_EQ(out[i].x, want[i].x) << i;
    EXPECT_FLOAT_EQ(out[i].y, want[i].y) << i;
    EXPECT_EQ(out[i].pointerId, want[i].id) << i;
  }
}

TEST(EventTranslator, WheelKeysAndLifecycle) {
  EventTranslator t = hiDpi();
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // One notch up with the flipped direction must come out as -1, and the cursor at (10, 20) points
  // as (20, 40) pixels.
  wheel.wheel.preciseY = 1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.mouseX = 10;
  wheel.wheel.mouseY = 20;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Ten inputs give eight events: the repeated Escape adds no further Back, and the second
  // RESTORED adds no second Resume because the window is no longer minimised.
  const auto out =
      run(t, {wheel, key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE, 0, 1),
              key(SDL_SCANCODE_AC_BACK), window(SDL_WINDOWEVENT_FOCUS_LOST),
              window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
              window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_RESTORED), quit});
  std::vector<Type> types;
  for (const HostEvent& e : out) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<Type>{Type::Wheel, Type::Back, Type::Back, Type::FocusLost,
                                      Type::Pause, Type::FocusGained, Type::Resume, Type::Quit}));
  EXPECT_FLOAT_EQ(out[0].wheel, -1);
  EXPECT_FLOAT_EQ(out[0].x, 20);
  EXPECT_FLOAT_EQ(out[0].y, 40);
  EXPECT_FALSE(t.minimized());

  std::vector<HostEvent> none;
  // Fullscreen requests come back as the return value and leave the event list untouched, which is
  // why one vector serves all three calls and must still be empty at the end.
  EXPECT_EQ(t.translate(key(SDL_SCANCODE_F11), none),
            EventTranslator::HostAction::ToggleFullscreen);
  EXPECT_EQ(t.translate(key(SDL_SCANCODE_RETURN, KMOD_LALT), none),
            EventTranslator::HostAction::ToggleFullscreen);
  EXPECT_EQ(t.translate(key(SDL_SCANCODE_RETURN), none), EventTranslator::HostAction::None);
  EXPECT_TRUE(none.empty());
}

TEST(EventTranslator, KeysBecomeTheirMeanings) {
  struct Case {
    SDL_Scancode sc;
    SDL_Keycode kc;
    Uint16 mod;
    Uint8 repeat;
    const char* meaning;  // nullptr: no key event
  };
  // Letters such as B carry a scancode and a keycode that agree, while the WASD rows pair a
  // scancode with a different keycode to show that panning goes by the physical key. The repeat
  // column separates shortcuts and panning, which ignore repeats, from zooming, which accepts
  // them.
  const std::vector<Case> cases = {
      {SDL_SCANCODE_B, SDLK_b, 0, 0, "shop"},
      {SDL_SCANCODE_B, SDLK_b, 0, 1, nullptr},  // a held shortcut opens once
      {SDL_SCANCODE_B, SDLK_b, KMOD_LCTRL, 0, nullptr},
      {SDL_SCANCODE_I, SDLK_i, 0, 0, "warehouse"},
      {SDL_SCANCODE_O, SDLK_o, 0, 0, "orders"},
      {SDL_SCANCODE_M, SDLK_m, 0, 0, "missions"},
      {SDL_SCANCODE_HOME, SDLK_HOME, 0, 0, "home"},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LSHIFT, 0, "zoom-in"},  // + on a US keyboard
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0, 1, "zoom-out"},       // held: keeps zooming
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 0, "pan-left"},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 1, nullptr},  // held: the map glides until the release
      // WASD by place: on AZERTY the key left of S prints Q and still pans left.
      {SDL_SCANCODE_A, SDLK_q, 0, 0, "pan-left"},
      {SDL_SCANCODE_W, SDLK_z, 0, 0, "pan-up"},
      {SDL_SCANCODE_D, SDLK_d, 0, 0, "pan-right"},
      {SDL_SCANCODE_S, SDLK_s, 0, 0, "pan-down"},
      {SDL_SCANCODE_Q, SDLK_a, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh translator for each row keeps a key pressed in one case from affecting the next.
    EventTranslator t = hiDpi();
    SDL_Event e = key(c.sc, c.mod, c.repeat);
    e.key.keysym.sym = c.kc;
    const auto out = run(t, {e});
    if (!c.meaning) {
      EXPECT_TRUE(out.empty()) << SDL_GetScancodeName(c.sc);
      continue;
    }
    ASSERT_EQ(out.size(), 1u) << SDL_GetScancodeName(c.sc);
    EXPECT_EQ(out[0].type, Type::Key);
    EXPECT_EQ(out[0].key, c.meaning) << SDL_GetScancodeName(c.sc);
  }
  // A right click lets go of a drag; its release and other buttons mean nothing.
  EventTranslator t = hiDpi();
  // The right press arrives as a Key event meaning "cancel", not as a pointer event, so the three
  // inputs leave exactly one output.
  SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  SDL_Event rightUp = right;
  rightUp.type = SDL_MOUSEBUTTONUP;
  SDL_Event middle = right;
  middle.button.button = SDL_BUTTON_MIDDLE;
  const auto out = run(t, {right, rightUp, middle});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, "cancel");
}

TEST(EventTranslator, ResizeReportsTheNewOutputSizeOnce) {
  EventTranslator t = hiDpi();
  std::vector<HostEvent> out;
  // hiDpi() has already set 1280 x 720, so this notification brings no new size.
  t.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED), out);
  EXPECT_TRUE(out.empty());  // nothing changed
  // setSizes() reports nothing by itself; the next SIZE_CHANGED does, and the one after it finds
  // the size already reported.
  t.setSizes({800, 600}, {1600, 1200});
  t.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED), out);
  t.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED), out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, Type::Resized);
  EXPECT_FLOAT_EQ(out[0].x, 1600);
  EXPECT_FLOAT_EQ(out[0].y, 1200);
  // The new sizes also change the pointer scale: 400 * 1600 / 800 = 800. The event lands at index
  // 1 because out still holds the Resized one.
  t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300), out);
  EXPECT_FLOAT_EQ(out[1].x, 800);
}

TEST(HeadlessPlatform, SizeArgument) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> want;
  };
  // Both sides must be positive numbers around an x of either case, with nothing after the second:
  // "12x7px" fails as a whole instead of being read as 12x7.
  for (const Case& c : std::vector<Case>{{"1280x720", std::make_pair(1280, 720)},
                                         {"640X480", std::make_pair(640, 480)},
                                         {"1280", std::nullopt},
                                         {"0x720", std::nullopt},
                                         {"-5x7", std::nullopt},
                                         {"12x7px", std::nullopt},
                                         {"x", std::nullopt}})
    EXPECT_EQ(host::sdl::parseSize(c.text), c.want) << c.text;
  host::sdl::HeadlessPlatform p(320, 200, sdltest::config());
  EXPECT_EQ(p.renderer().outputSize(), (eng::Vec2{320, 200}));
  p.audio().play(eng::AudioChannel::Effects, "sfx/click", false);
  EXPECT_EQ(p.audio().lastClip(eng::AudioChannel::Effects), "sfx/click");
}

// The desktop host on SDL's offscreen video driver: window, renderer, events, screenshot.
// The renderer is SDL's software one presenting without GL, as on a machine without GPU
// drivers; GL on Mesa's software rasterizer works too but leaks inside the driver, which would
// hide leaks of our own from the sanitizer build.
TEST(SdlPlatform, WindowDrawsAndPumpsEvents) {
  base::logToStderr(false);
  // SDL reads these hints while the window's renderer and surface are being set up, so they have
  // to be in place before the platform is constructed.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  {
    // The inner block ends the platform's life before the hints are reset and logging is turned
    // back on.
    host::sdl::WindowConfig wc;
    wc.width = 320;
    wc.height = 240;
    wc.minWidth = 320;  // small on purpose: below the game's own minimum
    wc.minHeight = 240;
    host::sdl::SdlPlatform p(wc, sdltest::config());
    EXPECT_STREQ(SDL_GetWindowTitle(p.window()), "Olvarin");
    // An open game lets the screensaver start; the game holds it off only when it asks to.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    p.setScreensaverBlocked(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    p.setScreensaverBlocked(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    EXPECT_GT(p.renderer().outputSize().x, 0);
    std::vector<HostEvent> out;
    // Takes out the events that opening the window queued, so they don't mix with the ones checked
    // later.
    p.pollEvents(out);
    out.clear();
    p.renderer().beginFrame({0, 0, 255, 255});
    // The 8 x 8 texture is stretched over 100 pixels, so probe (20, 20) falls on texel 1, in the
    // red quarter, while (200, 200) lies outside the quad and shows the blue background.
    const auto q = sdltest::rect(0, 0, 100, 100);
    p.renderer().drawSprite("test/quad", {}, q.p, {255, 255, 255, 255});
    p.renderer().endFrame();
    const std::string path = ::testing::TempDir() + "olv_window_shot.png";
    ASSERT_TRUE(p.renderer().saveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // pixel() reads the surface as 32-bit words, so whatever layout the PNG loads in has to be
    // converted first.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    EXPECT_TRUE(sdltest::near(sdltest::pixel(img, 20, 20), {255, 0, 0, 255}))
        << sdltest::str(sdltest::pixel(img, 20, 20));
    EXPECT_TRUE(sdltest::near(sdltest::pixel(img, 200, 200), {0, 0, 255, 255}));
    SDL_FreeSurface(img);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Waiting reports the pending event without consuming it: the pollEvents() call after it still
    // has to deliver the Quit. With the queue drained, the 1 ms wait further down runs out and
    // returns false.
    EXPECT_TRUE(p.waitForEvents(100));
    p.pollEvents(out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().type, Type::Quit);
    EXPECT_FALSE(p.waitForEvents(1));
    EXPECT_FALSE(p.isMinimized());
    EXPECT_TRUE(p.renderer().isSoftware());
  }
  // Hints belong to the whole process and would otherwise reach tests that run later.
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  base::logToStderr(true);
}

}  // namespace
