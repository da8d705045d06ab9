#include "host/sdl/event_translator.h"

#include <cmath>

#include "host/sdl/sdl_key_bindings.h"

namespace host::sdl {

using Type = eng::HostEvent::Type;

const char* keyMeaning(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod) {
  // Ctrl, Alt and the system key belong to the desktop's own shortcuts.
  if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return nullptr;
  // A key the player chose in the settings comes first; then the fixed keys; then the defaults
  // of the meanings the player left alone.
  const SdlKeyBindings& b = sdlKeyBindings();
  if (const char* chosen = b.chosenMeaning(sc)) return chosen;
  switch (sc) {
    case SDL_SCANCODE_LEFT:
      return eng::keys::kPanLeft;
    case SDL_SCANCODE_RIGHT:
      return eng::keys::kPanRight;
    case SDL_SCANCODE_UP:
      return eng::keys::kPanUp;
    case SDL_SCANCODE_DOWN:
      return eng::keys::kPanDown;
    case SDL_SCANCODE_HOME:
      return eng::keys::kHome;
    case SDL_SCANCODE_KP_PLUS:
      return eng::keys::kZoomIn;
    case SDL_SCANCODE_KP_MINUS:
      return eng::keys::kZoomOut;
    default:
      break;
  }
  const auto byDefault = [&](const char* meaning) {
    return b.usesDefault(meaning) ? meaning : nullptr;
  };
  // Shortcut letters follow the letter printed on the key (any layout); the panning keys
  // follow their place, so WASD sits under the left hand on AZERTY too.
  switch (kc) {
    case SDLK_b:
      return byDefault(eng::keys::kShop);
    case SDLK_i:
      return byDefault(eng::keys::kWarehouse);
    case SDLK_o:
      return byDefault(eng::keys::kOrders);
    case SDLK_m:
      return byDefault(eng::keys::kMissions);
    case SDLK_h:
      return byDefault(eng::keys::kHome);
    case SDLK_PLUS:
    case SDLK_EQUALS:  // + without Shift on most layouts
      return byDefault(eng::keys::kZoomIn);
    case SDLK_MINUS:
      return byDefault(eng::keys::kZoomOut);
    default:
      break;
  }
  switch (sc) {
    case SDL_SCANCODE_A:
      return byDefault(eng::keys::kPanLeft);
    case SDL_SCANCODE_D:
      return byDefault(eng::keys::kPanRight);
    case SDL_SCANCODE_W:
      return byDefault(eng::keys::kPanUp);
    case SDL_SCANCODE_S:
      return byDefault(eng::keys::kPanDown);
    default:
      return nullptr;
  }
}

bool keyEventNamed(const std::string& name, SDL_Event& out) {
  out = SDL_Event{};
  if (name == "right-click") {
    out.type = SDL_MOUSEBUTTONDOWN;
    out.button.button = SDL_BUTTON_RIGHT;
    out.button.state = SDL_PRESSED;
    return true;
  }
  struct Named {
    const char* name;
    SDL_Scancode sc;
    SDL_Keycode kc;
  };
  static const Named kKeys[] = {
      {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
      {"plus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS},
      {"minus", SDL_SCANCODE_MINUS, SDLK_MINUS},
      {"left", SDL_SCANCODE_LEFT, SDLK_LEFT},
      {"right", SDL_SCANCODE_RIGHT, SDLK_RIGHT},
      {"up", SDL_SCANCODE_UP, SDLK_UP},
      {"down", SDL_SCANCODE_DOWN, SDLK_DOWN},
      {"home", SDL_SCANCODE_HOME, SDLK_HOME},
      {"b", SDL_SCANCODE_B, SDLK_b},
      {"i", SDL_SCANCODE_I, SDLK_i},
      {"o", SDL_SCANCODE_O, SDLK_o},
      {"m", SDL_SCANCODE_M, SDLK_m},
      {"h", SDL_SCANCODE_H, SDLK_h},
      {"w", SDL_SCANCODE_W, SDLK_w},
      {"a", SDL_SCANCODE_A, SDLK_a},
      {"s", SDL_SCANCODE_S, SDLK_s},
      {"d", SDL_SCANCODE_D, SDLK_d},
  };
  for (const Named& k : kKeys) {
    if (name != k.name) continue;
    out.type = SDL_KEYDOWN;
    out.key.state = SDL_PRESSED;
    out.key.keysym.scancode = k.sc;
    out.key.keysym.sym = k.kc;
    return true;
  }
  // Any other letter or digit, as a US keyboard has it.
  if (name.size() == 1 &&
      ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
    out.type = SDL_KEYDOWN;
    out.key.state = SDL_PRESSED;
    out.key.keysym.sym = static_cast<SDL_Keycode>(name[0]);
    out.key.keysym.scancode =
        name[0] >= 'a'   ? static_cast<SDL_Scancode>(SDL_SCANCODE_A + (name[0] - 'a'))
        : name[0] == '0' ? SDL_SCANCODE_0
                         : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (name[0] - '1'));
    return true;
  }
  return false;
}

bool keyReleaseNamed(const std::string& name, SDL_Event& out) {
  if (name == "right-click" || !keyEventNamed(name, out)) return false;
  out.type = SDL_KEYUP;
  out.key.state = SDL_RELEASED;
  return true;
}

std::string padButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "a";
    case SDL_CONTROLLER_BUTTON_B:
      return "b";
    case SDL_CONTROLLER_BUTTON_START:
      return "start";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "right";
    default:
      return {};
  }
}

std::string padAxisName(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return "leftx";
    case SDL_CONTROLLER_AXIS_LEFTY:
      return "lefty";
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return "rightx";
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return "righty";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return "lefttrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return "righttrigger";
    default:
      return {};
  }
}

float padAxisValue(Uint8 axis, Sint16 raw) {
  // A resting stick is never quite centred, and a held one trembles: small values read 0 and
  // the rest in steps of 2 %, so noise sends no events. The stick's own dead zone is the
  // engine's (round, so a slanted push keeps its direction).
  (void)axis;
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  if (std::abs(v) < 0.08f) return 0;
  return std::round(v * 50) / 50;
}

namespace {
// What kind of touch device sent an event; unknown (made-up events, SDL's video not started)
// counts as neither a screen nor a touchpad.
SDL_TouchDeviceType touchKind(SDL_TouchID id) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return SDL_TOUCH_DEVICE_INVALID;
  return SDL_GetTouchDeviceType(id);
}
}  // namespace

WheelKind wheelKind(const SDL_MouseWheelEvent& w, Uint16 mod, bool strokeGoingOn) {
  // A mouse's wheel turns in whole notches, up and down only. A touchpad's two fingers scroll
  // in fractions, sideways too; one fraction marks the whole stroke as the touchpad's. Ctrl
  // with either zooms (how touchpads report a pinch on many desktops).
  if (mod & KMOD_CTRL) return WheelKind::Zoom;
  const bool notches = w.preciseX == 0 && w.preciseY == std::round(w.preciseY);
  return notches && !strokeGoingOn ? WheelKind::Zoom : WheelKind::Scroll;
}

// A zero or negative window size becomes 1, because toOutput divides by it. The first output size
// counts as already reported, so it raises no Resized event.
void EventTranslator::setSizes(eng::Vec2 windowPoints, eng::Vec2 outputPixels) {
  window_ = {windowPoints.x > 0 ? windowPoints.x : 1, windowPoints.y > 0 ? windowPoints.y : 1};
  output_ = outputPixels;
  if (lastResize_.x == 0 && lastResize_.y == 0) lastResize_ = outputPixels;  // the start size
}

// With a 1280 by 720 window and a 2560 by 1440 output, point (100, 50) becomes pixel (200, 100).
eng::Vec2 EventTranslator::toOutput(float wx, float wy) const {
  return {wx * output_.x / window_.x, wy * output_.y / window_.y};
}

eng::HostEvent EventTranslator::pointer(Type type, float x, float y, int id) const {
  eng::HostEvent ev;
  ev.type = type;
  ev.x = x;
  ev.y = y;
  ev.pointerId = id;
  return ev;
}

// A finger keeps one id from touch to lift. With create false an unknown finger gives -1 and
// nothing is stored.
int EventTranslator::fingerId(SDL_FingerID id, bool create) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest free id from 1 up: 0 is the mouse.
  int next = 1;
  // Counts up until no finger holds the number: with 1 and 3 in use, next stops at 2.
  for (bool taken = true; taken; ++next) {
    taken = false;
    for (const auto& [f, n] : fingers_) taken |= n == next;
    if (!taken) break;
  }
  fingers_[id] = next;
  return next;
}

EventTranslator::HostAction EventTranslator::translate(const SDL_Event& e,
                                                       std::vector<eng::HostEvent>& out) {
  const auto simple = [&](Type t) {
    eng::HostEvent ev;
    ev.type = t;
    out.push_back(ev);
  };
  switch (e.type) {
    case SDL_QUIT:
      simple(Type::Quit);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's copies of them as mouse clicks are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN) {
        eng::HostEvent ev;
        ev.type = Type::Key;
        ev.key = eng::keys::kCancel;
        out.push_back(ev);
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const eng::Vec2 p = toOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      out.push_back(pointer(e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                            p.x, p.y, 0));
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const eng::Vec2 p = toOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      mouse_ = p;
      out.push_back(pointer(Type::PointerMove, p.x, p.y, 0));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      const bool fraction = e.wheel.preciseX != std::round(e.wheel.preciseX) ||
                            e.wheel.preciseX != 0 ||
                            e.wheel.preciseY != std::round(e.wheel.preciseY);
      const bool stroke = lastScrollMs_ != 0 && e.wheel.timestamp - lastScrollMs_ < kStrokeGapMs;
      const eng::Vec2 p =
          toOutput(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
      if (wheelKind(e.wheel, SDL_GetModState(), stroke) == WheelKind::Scroll) {
        if (fraction || stroke) lastScrollMs_ = e.wheel.timestamp ? e.wheel.timestamp : 1;
        // The map follows the fingers as the desktop's scrolling direction has it (natural or
        // not: SDL's values already are): scrolling up shows what is above.
        eng::HostEvent ev = pointer(Type::Scroll, p.x, p.y, 0);
        ev.dx = -e.wheel.preciseX;
        ev.dy = e.wheel.preciseY;
        if (ev.dx != 0 || ev.dy != 0) out.push_back(ev);
        break;
      }
      float notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches == 0) break;
      eng::HostEvent ev = pointer(Type::Wheel, p.x, p.y, 0);
      ev.wheel = notches;
      out.push_back(ev);
      break;
    }
    case SDL_MULTIGESTURE: {
      // Fingers on a touchpad (not on the screen): their spreading apart zooms in at the mouse.
      const SDL_TouchDeviceType kind = touchKind(e.mgesture.touchId);
      if (kind == SDL_TOUCH_DEVICE_DIRECT || e.mgesture.numFingers != 2) break;
      if (e.mgesture.dDist == 0) break;
      eng::HostEvent ev = pointer(Type::Pinch, mouse_.x, mouse_.y, 0);
      ev.wheel = std::exp(e.mgesture.dDist * kTouchpadPinchGain);
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      eng::HostEvent ev;
      ev.type = e.type == SDL_CONTROLLERDEVICEADDED ? Type::PadAdded : Type::PadRemoved;
      ev.pointerId = e.cdevice.which;
      // A controller plugged in again starts from rest.
      for (auto it = axes_.begin(); it != axes_.end();)
        it = it->first.first == e.cdevice.which ? axes_.erase(it) : std::next(it);
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const std::string name = padButtonName(e.cbutton.button);
      if (name.empty()) break;
      eng::HostEvent ev;
      ev.type = Type::PadButton;
      ev.key = name;
      ev.wheel = e.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0;
      ev.pointerId = e.cbutton.which;
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const std::string name = padAxisName(e.caxis.axis);
      if (name.empty()) break;
      const float v = padAxisValue(e.caxis.axis, e.caxis.value);
      auto& last = axes_[{e.caxis.which, e.caxis.axis}];
      if (v == last) break;
      last = v;
      eng::HostEvent ev;
      ev.type = Type::PadAxis;
      ev.key = name;
      ev.wheel = v;
      ev.pointerId = e.caxis.which;
      out.push_back(ev);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touchpad's fingers are not on the screen: only its gestures count (above).
      const SDL_TouchDeviceType kind = touchKind(e.tfinger.touchId);
      if (kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        break;
      const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;  // a finger that went down before we looked
      const Type t = e.type == SDL_FINGERDOWN ? Type::PointerDown
                     : e.type == SDL_FINGERUP ? Type::PointerUp
                                              : Type::PointerMove;
      out.push_back(pointer(t, e.tfinger.x * output_.x, e.tfinger.y * output_.y, id));
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Scancode sc = e.key.keysym.scancode;
      SdlKeyBindings& bindings = sdlKeyBindings();
      if (const std::string meaning = bindings.capturing(); !meaning.empty() && !e.key.repeat) {
        // The settings wait for the key of a shortcut: this one is it (Escape gives up).
        if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) {
          bindings.cancelCapture();
        } else if (!bindings.bind(meaning, SDL_GetScancodeName(sc))) {
          break;  // a key kept for the game: still waiting
        } else {
          bindings.cancelCapture();
        }
        eng::HostEvent ev;
        ev.type = Type::Key;
        ev.key = kKeyBound;
        ev.text = meaning;
        out.push_back(ev);
        break;
      }
      if (const char* meaning = keyMeaning(sc, e.key.keysym.sym, e.key.keysym.mod)) {
        // Held zoom keys keep zooming; the pan keys glide while held (the engine moves the map
        // each frame until their release); a held shortcut opens its dialog once.
        const std::string k = meaning;
        const bool zoom = k.rfind("zoom-", 0) == 0;
        if (e.key.repeat && !zoom) break;
        eng::HostEvent ev;
        ev.type = Type::Key;
        ev.key = k;
        out.push_back(ev);
        break;
      }
      if (e.key.repeat) break;
      if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) {
        simple(Type::Back);
      } else if (sc == SDL_SCANCODE_F11 ||
                 ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) &&
                  (e.key.keysym.mod & KMOD_ALT))) {
        return HostAction::ToggleFullscreen;
      }
      break;
    }
    case SDL_KEYUP: {
      // Only the pan keys care about their release; a modifier pressed meanwhile changes
      // nothing about which key was let go.
      const char* meaning = keyMeaning(e.key.keysym.scancode, e.key.keysym.sym, 0);
      if (!meaning || std::string(meaning).rfind("pan-", 0) != 0) break;
      eng::HostEvent ev;
      ev.type = Type::KeyUp;
      ev.key = meaning;
      out.push_back(ev);
      break;
    }
    case SDL_TEXTINPUT: {
      eng::HostEvent ev;
      ev.type = Type::TextInput;
      ev.text = e.text.text;
      out.push_back(ev);
      break;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      if (!paused_) simple(Type::Pause);
      paused_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (paused_ && !minimized_) simple(Type::Resume);
      paused_ = minimized_;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          simple(Type::FocusLost);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          simple(Type::PointerLeft);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          simple(Type::FocusGained);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          if (!paused_) simple(Type::Pause);
          paused_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimized_) {
            minimized_ = false;
            if (paused_) simple(Type::Resume);
            paused_ = false;
          }
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (output_.x != lastResize_.x || output_.y != lastResize_.y) {
            lastResize_ = output_;
            eng::HostEvent ev;
            ev.type = Type::Resized;
            ev.x = output_.x;
            ev.y = output_.y;
            out.push_back(ev);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return HostAction::None;
}

}  // namespace host::sdl
