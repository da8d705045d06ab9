/*
 * Maps raw SDL input to the engine's events, and builds SDL events from short names. Mouse
 * positions are scaled to output pixels, touches get small ids, and key presses are looked up as
 * game keys before the host's own keys are tried. Finger ids, the last reported size and the
 * minimized and paused flags carry over between calls to translate. setSizes has to run before a
 * size change is translated, since the new size is read from output_.
 */
#include "host/sdl/event_translator.h"

namespace host::sdl {

using Type = eng::HostEvent::Type;

// The printed letter is tried before the key's place, so it wins where both apply: on a Dvorak
// layout the key in the S place prints O and opens the orders instead of panning down. Shift is
// not among the blocked modifiers, so + typed with Shift still zooms.
const char* keyMeaning(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod) {
  // Ctrl, Alt and the system key belong to the desktop's own shortcuts.
  if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return nullptr;
  // Shortcut letters follow the letter printed on the key (any layout); the panning keys
  // follow their place, so WASD sits under the left hand on AZERTY too.
  switch (kc) {
    case SDLK_b:
      return eng::keys::kShop;
    case SDLK_i:
      return eng::keys::kWarehouse;
    case SDLK_o:
      return eng::keys::kOrders;
    case SDLK_m:
      return eng::keys::kMissions;
    case SDLK_h:
    case SDLK_HOME:
      return eng::keys::kHome;
    case SDLK_PLUS:
    case SDLK_EQUALS:  // + without Shift on most layouts
    case SDLK_KP_PLUS:
      return eng::keys::kZoomIn;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return eng::keys::kZoomOut;
    default:
      break;
  }
  switch (sc) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return eng::keys::kPanLeft;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return eng::keys::kPanRight;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return eng::keys::kPanUp;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return eng::keys::kPanDown;
    default:
      return nullptr;
  }
}

bool keyEventNamed(const std::string& name, SDL_Event& out) {
  // Reset before the lookup, so after a false return out no longer holds the caller's earlier
  // event.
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
  return false;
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

// Adds at most one event per call; input with no meaning here leaves out as it was.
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
      out.push_back(pointer(Type::PointerMove, p.x, p.y, 0));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // preciseY keeps the fractions that smooth wheels and trackpads send. A purely sideways
      // scroll has 0 here and makes no event.
      float notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches == 0) break;
      const eng::Vec2 p =
          toOutput(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
      eng::HostEvent ev = pointer(Type::Wheel, p.x, p.y, 0);
      ev.wheel = notches;
      out.push_back(ev);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;  // a finger that went down before we looked
      const Type t = e.type == SDL_FINGERDOWN ? Type::PointerDown
                     : e.type == SDL_FINGERUP ? Type::PointerUp
                                              : Type::PointerMove;
      // SDL gives finger positions as fractions of the window, so they skip toOutput: 0.5 across a
      // 2560 pixel output is 1280.
      out.push_back(pointer(t, e.tfinger.x * output_.x, e.tfinger.y * output_.y, id));
      // Freed after the PointerUp has taken its id, so a later finger may use the number again.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Scancode sc = e.key.keysym.scancode;
      if (const char* meaning = keyMeaning(sc, e.key.keysym.sym, e.key.keysym.mod)) {
        // Held camera keys keep panning and zooming; a held shortcut opens its dialog once.
        const std::string k = meaning;
        // rfind at position 0 is a prefix test, so camera keys are known by how their names begin.
        const bool camera = k.rfind("pan-", 0) == 0 || k.rfind("zoom-", 0) == 0;
        if (e.key.repeat && !camera) break;
        eng::HostEvent ev;
        ev.type = Type::Key;
        ev.key = k;
        out.push_back(ev);
        break;
      }
      // Without this a held F11 would flip fullscreen back and forth.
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
    case SDL_TEXTINPUT: {
      eng::HostEvent ev;
      ev.type = Type::TextInput;
      ev.text = e.text.text;
      out.push_back(ev);
      break;
    }
    // Background and minimize share paused_. If both happen, Pause is sent once; returning to the
    // foreground while still minimized sends nothing and keeps paused_ true, and the restore then
    // sends the one Resume.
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
          // Maximized and shown also arrive for windows that were not minimized; the flag lets
          // through just the first of these events after a minimize.
          if (minimized_) {
            minimized_ = false;
            if (paused_) simple(Type::Resume);
            paused_ = false;
          }
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Compares with the size last reported, so a repeated size sends nothing.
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
