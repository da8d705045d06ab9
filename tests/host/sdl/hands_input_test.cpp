// What the window's events mean for the desktop's hands: a mouse's wheel zooms and a touchpad's
// two fingers scroll, a touchpad's pinch zooms, a controller's buttons and sticks arrive as pad
// events, the pan keys report their release, and the keys dialog's wait takes the next key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdl/event_translator.h"
#include "host/sdl/sdl_key_bindings.h"

namespace {

using eng::HostEvent;
using host::sdl::EventTranslator;
using Type = HostEvent::Type;

SDL_Event wheel(float x, float y, Uint32 ms, bool flipped = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseX = x;
  e.wheel.preciseY = y;
  e.wheel.timestamp = ms;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  e.wheel.mouseX = 100;
  e.wheel.mouseY = 50;
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode sc, SDL_Keycode kc) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = kc;
  return e;
}

EventTranslator translator() {
  EventTranslator t;
  t.setSizes({640, 360}, {1280, 720});
  return t;
}

TEST(HandsInput, WheelNotchesZoomAndTouchpadFractionsScroll) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    Type type;
    float wheel, dx, dy;  // of the last event out
  };
  const std::vector<Case> cases = {
      {"a mouse's notch", {wheel(0, 1, 1000)}, Type::Wheel, 1, 0, 0},
      {"a flipped notch zooms the same way", {wheel(0, -1, 1000, true)}, Type::Wheel, 1, 0, 0},
      {"two fingers up, a fraction", {wheel(0, 0.4f, 1000)}, Type::Scroll, 0, 0, 0.4f},
      {"two fingers sideways", {wheel(1, 0, 1000)}, Type::Scroll, 0, -1, 0},
      {"a whole step within a touchpad's stroke",
       {wheel(0, 0.5f, 1000), wheel(0, 1, 1016)},
       Type::Scroll,
       0,
       0,
       1},
      {"a notch long after the stroke",
       {wheel(0, 0.5f, 1000), wheel(0, 1, 2000)},
       Type::Wheel,
       1,
       0,
       0},
  };
  for (const Case& c : cases) {
    EventTranslator t = translator();
    std::vector<HostEvent> out;
    for (const SDL_Event& e : c.events) t.translate(e, out);
    ASSERT_EQ(out.size(), c.events.size()) << c.what;
    const HostEvent& last = out.back();
    EXPECT_EQ(last.type, c.type) << c.what;
    EXPECT_FLOAT_EQ(last.wheel, c.wheel) << c.what;
    EXPECT_FLOAT_EQ(last.dx, c.dx) << c.what;
    EXPECT_FLOAT_EQ(last.dy, c.dy) << c.what;
    EXPECT_FLOAT_EQ(last.x, 200) << c.what << ": at the pointer, in output pixels";
  }
  // Ctrl with a touchpad's scroll is its pinch on many desktops: a zoom.
  SDL_Event fraction = wheel(0, 0.4f, 1000);
  EXPECT_EQ(host::sdl::wheelKind(fraction.wheel, KMOD_LCTRL, false), host::sdl::WheelKind::Zoom);
  // A touchpad's own pinch (fingers apart: in) zooms at the mouse.
  EventTranslator t = translator();
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 300;
  move.motion.y = 100;
  SDL_Event pinch{};
  pinch.type = SDL_MULTIGESTURE;
  pinch.mgesture.numFingers = 2;
  pinch.mgesture.dDist = 0.05f;
  std::vector<HostEvent> out;
  t.translate(move, out);
  t.translate(pinch, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].type, Type::Pinch);
  EXPECT_GT(out[1].wheel, 1);
  EXPECT_FLOAT_EQ(out[1].x, 600);
}

TEST(HandsInput, ControllerEventsBecomePadEventsWithoutTheirNoise) {
  EventTranslator t = translator();
  const auto axis = [](Uint8 a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = a;
    e.caxis.value = v;
    return e;
  };
  const auto button = [](Uint32 type, Uint8 b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 3;
    e.cbutton.button = b;
    return e;
  };
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = 3;
  std::vector<HostEvent> out;
  for (const SDL_Event& e :
       {added, axis(SDL_CONTROLLER_AXIS_LEFTX, 900),  // a resting stick's drift: nothing
        axis(SDL_CONTROLLER_AXIS_LEFTX, 16384), axis(SDL_CONTROLLER_AXIS_LEFTX, 16400),  // same
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
        button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
        button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
        button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y),  // not the game's
        button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START)})
    t.translate(e, out);
  struct Want {
    Type type;
    const char* key;
    float value;
  };
  const std::vector<Want> want = {
      {Type::PadAdded, "", 0},   {Type::PadAxis, "leftx", 0.5f}, {Type::PadAxis, "righttrigger", 1},
      {Type::PadButton, "a", 1}, {Type::PadButton, "a", 0},      {Type::PadButton, "start", 1}};
  ASSERT_EQ(out.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(out[i].type, want[i].type) << i;
    EXPECT_EQ(out[i].key, want[i].key) << i;
    EXPECT_FLOAT_EQ(out[i].wheel, want[i].value) << i;
  }
  EXPECT_EQ(out[0].pointerId, 3);
}

TEST(HandsInput, PanKeysReportTheirReleaseAndHeldOnesDoNotRepeat) {
  EventTranslator t = translator();
  SDL_Event down = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
  SDL_Event repeat = down;
  repeat.key.repeat = 1;
  std::vector<HostEvent> out;
  for (const SDL_Event& e :
       {down, repeat, keyEvent(SDL_KEYUP, SDL_SCANCODE_D, SDLK_d),
        keyEvent(SDL_KEYUP, SDL_SCANCODE_B, SDLK_b)})  // a shortcut's release means nothing
    t.translate(e, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, Type::Key);
  EXPECT_EQ(out[1].type, Type::KeyUp);
  EXPECT_EQ(out[1].key, "pan-right");
}

TEST(HandsInput, TheKeysDialogsWaitTakesTheNextKeyButNotTheGamesOwn) {
  auto& b = host::sdl::sdlKeyBindings();
  b.resetAll();
  EventTranslator t = translator();
  std::vector<HostEvent> out;
  b.capture("shop");
  t.translate(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, SDLK_F11), out);  // the window's
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(b.capturing(), "shop");
  t.translate(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_K, SDLK_k), out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, host::sdl::kKeyBound);
  EXPECT_EQ(out[0].text, "shop");
  EXPECT_EQ(b.boundName("shop"), "K");
  // K opens the shop now; B does nothing; the warehouse's I still works.
  EXPECT_STREQ(host::sdl::keyMeaning(SDL_SCANCODE_K, SDLK_k, 0), "shop");
  EXPECT_EQ(host::sdl::keyMeaning(SDL_SCANCODE_B, SDLK_b, 0), nullptr);
  EXPECT_STREQ(host::sdl::keyMeaning(SDL_SCANCODE_I, SDLK_i, 0), "warehouse");
  // Escape gives up a wait and changes nothing.
  b.capture("orders");
  out.clear();
  t.translate(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(b.capturing(), "");
  EXPECT_STREQ(host::sdl::keyMeaning(SDL_SCANCODE_O, SDLK_o, 0), "orders");
  // Names that are no key, or keys the game keeps, are refused.
  for (const char* bad : {"", "NoSuchKey", "Escape", "F11", "Left Shift"})
    EXPECT_FALSE(b.bind("home", bad)) << bad;
  EXPECT_FALSE(b.bind("no-such-meaning", "K"));
  b.resetAll();
}

}  // namespace
