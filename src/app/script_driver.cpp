/*
 * Plays script commands on the running game: they become pointer input, host events, checks of
 * what the engine holds, or files written out. run takes the commands in order and hands each to
 * execute, which queues the input and then steps the game so that the next command meets the
 * result. Keys, mouse and controller go in as SDL events through sendSdl, while touches are
 * injected into the engine directly. The held finger, the mouse position, the plugged-in
 * controller and whether the script has quit the game are remembered from one command to the next.
 */
#include "app/script_driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/game_app.h"
#include "base/log.h"
#include "core/enum_names.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "host/store_json.h"
#include "host/termination.h"
#include "state/game_data.h"
#include "state/player_document.h"

namespace olv {
namespace {

eng::HostEvent event(eng::HostEvent::Type t) {
  eng::HostEvent e;
  e.type = t;
  return e;
}

std::string fmt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string rectText(const eng::RectF& r) {
  return "(" + fmt(std::round(r.x)) + ", " + fmt(std::round(r.y)) + ", " + fmt(std::round(r.w)) +
         " x " + fmt(std::round(r.h)) + ")";
}

// Where the text of the label at n (or of its first label below) is drawn, in output pixels:
// the fitted text's extent placed in its box as the label aligns it.
std::optional<eng::RectF> textRectPx(eng::Engine& e, const eng::Node& n) {
  eng::Label* l = n.label() ? n.label() : n.getInChildren<eng::Label>();
  if (!l || !l->node() || l->text().empty()) return std::nullopt;
  const eng::Label::Fitted f = l->fitted(e.renderer(), e.nodeToPx(*l->node()));
  // Text larger than its box counts only up to the box. A text 80 wide in a box at x 100 and 200
  // wide starts at 100 when left aligned, at 220 when right aligned and at 160 when centred.
  const float w = std::min(f.fit.extent.x, f.boxPx.w), h = std::min(f.fit.extent.y, f.boxPx.h);
  if (!(w > 0) || !(h > 0)) return std::nullopt;
  const float x = l->halign() == eng::HAlign::Left    ? f.boxPx.x
                  : l->halign() == eng::HAlign::Right ? f.boxPx.x + f.boxPx.w - w
                                                      : f.boxPx.x + (f.boxPx.w - w) / 2;
  const float y = l->valign() == eng::VAlign::Top      ? f.boxPx.y
                  : l->valign() == eng::VAlign::Bottom ? f.boxPx.y + f.boxPx.h - h
                                                       : f.boxPx.y + (f.boxPx.h - h) / 2;
  return eng::RectF{x, y, w, h};
}

// The picture n draws itself (not its children), in output pixels.
std::optional<eng::RectF> pictureRectPx(eng::Engine& e, const eng::Node& n) {
  eng::Drawable* d = n.sprite();
  eng::RectF r;
  if (!d || !d->screenBounds(e.renderer(), e.nodeToPx(n), r)) return std::nullopt;
  return r;
}

}  // namespace

// Stops at the first command that fails. A request to end the process also stops it, but with
// true, terminated_ set and no error, so the caller has to ask terminated() before it takes true
// for a finished script.
bool ScriptDriver::run(const std::vector<ScriptCommand>& commands, std::string& error) {
  for (const auto& c : commands) {
    if (host::terminationRequested()) {
      terminated_ = true;
      return true;
    }
    // A command after the game quit cannot run: the script did not do what it says.
    if (quit_ || app_.quitRequested()) {
      error = "line " + std::to_string(c.line) + ": " + c.source + ": the game has already quit";
      return false;
    }
    std::string why;
    if (!execute(c, why)) {
      error = "line " + std::to_string(c.line) + ": " + c.source + ": " + why;
      return false;
    }
  }
  return true;
}

// Sends Quit as a host event and runs one frame for the game to act on it; main asks only
// afterwards whether the last save failed. After app quit in the script nothing is sent again.
void ScriptDriver::finish() {
  if (quit_) return;
  app_.engine().pushEvent(event(eng::HostEvent::Type::Quit));
  app_.step(GameApp::kHeadlessFrame);
  quit_ = true;
}

// May run fewer than n frames: a quit or a request to end stops the loop. The calling command can
// still succeed, and run finds out before the next one.
void ScriptDriver::frames(int n) {
  for (int i = 0; i < n && !app_.quitRequested() && !host::terminationRequested(); ++i)
    app_.step(GameApp::kHeadlessFrame);
}

// At 60 frames a second, 1.1 s gives 66 frames and 0.02 s gives 2, as part of a frame is rounded
// up. 0 s runs none.
void ScriptDriver::seconds(double s) {
  // Whole frames covering S (a tiny epsilon keeps 1.0 s at 60 frames, not 61).
  frames(static_cast<int>(std::ceil(s / GameApp::kHeadlessFrame - 1e-6)));
}

// Gives the middle of the node's tap area in output pixels: an area at x 100 and 50 wide gives
// 125. x and y are written only on success, so a failed press leaves the remembered point as it
// was. The refusals differ in why, to tell a wrong path from a node that is switched off or has no
// area.
bool ScriptDriver::pointAt(const std::string& path, float& x, float& y, std::string& why) {
  auto& e = app_.engine();
  eng::Node* n = e.find(path);
  if (!n) {
    why = "no node '" + path + "'";
    return false;
  }
  if (!n->activeInHierarchy()) {
    why = "node '" + path + "' is inactive";
    return false;
  }
  auto rect = e.tapRectPx(*n);
  if (!rect || rect->w <= 0 || rect->h <= 0) {
    why = "node '" + path + "' has nothing to tap";
    return false;
  }
  x = rect->x + rect->w / 2;
  y = rect->y + rect->h / 2;
  return true;
}

bool ScriptDriver::handPoint(float& x, float& y, bool& dragging, std::string& why) {
  // The tutorial hand points with its origin: tap there.
  auto& e = app_.engine();
  for (const char* name : {"BanTay", "BanTaykeo"}) {
    eng::Node* hand = e.find(name);
    if (hand && hand->activeInHierarchy() && e.isShown(*hand)) {
      eng::Vec2 p = e.nodeToPx(*hand).apply({0, 0});
      x = p.x;
      y = p.y;
      dragging = std::string(name) == "BanTaykeo";
      return true;
    }
  }
  why = "no tutorial hand is shown";
  return false;
}

bool ScriptDriver::writeFile(const std::string& path, const std::string& text, std::string& why) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    why = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

void ScriptDriver::sendSdl(const SDL_Event& ev) {
  auto& e = app_.engine();
  keys_.setSizes(e.camera().outputSize(), e.camera().outputSize());
  std::vector<eng::HostEvent> out;
  // One SDL event may become several host events or none. They are only queued here: the caller
  // runs the frame that handles them, and events sent with no frame between reach the same one.
  keys_.translate(ev, out);
  for (const auto& h : out) e.pushEvent(h);
}

bool ScriptDriver::pad(const ScriptCommand& c, std::string& why) {
  // A made-up controller: its SDL events take the same way as a real one's.
  constexpr SDL_JoystickID kPad = 1;
  if (c.path == "connect" || c.path == "disconnect") {
    if ((c.path == "connect") == padConnected_) {
      why = padConnected_ ? "a controller is already plugged in" : "no controller is plugged in";
      return false;
    }
    padConnected_ = c.path == "connect";
    SDL_Event ev{};
    ev.type = padConnected_ ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
    ev.cdevice.which = kPad;
    sendSdl(ev);
    frames(1);
    return true;
  }
  if (!padConnected_) {
    why = "no controller is plugged in (pad connect)";
    return false;
  }
  if (c.path == "button" || c.path == "press" || c.path == "release") {
    const Uint8 button = c.text == "a"       ? SDL_CONTROLLER_BUTTON_A
                         : c.text == "b"     ? SDL_CONTROLLER_BUTTON_B
                         : c.text == "up"    ? SDL_CONTROLLER_BUTTON_DPAD_UP
                         : c.text == "down"  ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
                         : c.text == "left"  ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                         : c.text == "right" ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                             : SDL_CONTROLLER_BUTTON_START;
    SDL_Event ev{};
    ev.cbutton.which = kPad;
    ev.cbutton.button = button;
    // press skips the second half and release the first, so a button can be held across other
    // commands; button does both, a frame apart.
    if (c.path != "release") {
      ev.type = SDL_CONTROLLERBUTTONDOWN;
      sendSdl(ev);
      frames(1);
    }
    if (c.path != "press") {
      ev.type = SDL_CONTROLLERBUTTONUP;
      sendSdl(ev);
      frames(1);
    }
    return true;
  }
  // A stick tilted (or a trigger pulled) for S seconds, then let go.
  const bool left = c.text == "left";
  // Maps -1..1 to SDL's axis range: 0.5 becomes 16384 and -1 becomes -32767. The parser's limits
  // keep the result within Sint16.
  const auto raw = [](double v) { return static_cast<Sint16>(std::lround(v * 32767)); };
  const auto axis = [&](Uint8 a, Sint16 value) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERAXISMOTION;
    ev.caxis.which = kPad;
    ev.caxis.axis = a;
    ev.caxis.value = value;
    sendSdl(ev);
  };
  if (c.path == "stick") {
    const Uint8 ax = left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const Uint8 ay = left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY;
    // Both axes are sent before any frame runs, so the game gets one slanted tilt and not first X
    // and then Y. With 0 seconds the return to zero below joins the same frame.
    axis(ax, raw(c.number));
    axis(ay, raw(c.number2));
    seconds(c.number3);
    axis(ax, 0);
    axis(ay, 0);
  } else {
    const Uint8 a = left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis(a, raw(c.number));
    seconds(c.number3);
    axis(a, 0);
  }
  frames(2);
  return true;
}

// Carries out one command; on false, why holds the reason that run puts behind the line. Input
// commands step the frames they need themselves, while the expect commands step none and judge the
// game as the previous command left it.
bool ScriptDriver::execute(const ScriptCommand& c, std::string& why) {
  using V = ScriptCommand::Verb;
  auto& e = app_.engine();
  switch (c.verb) {
    case V::Wait:
      seconds(c.number);
      return true;
    case V::Frames:
      frames(static_cast<int>(c.number));
      return true;
    case V::Clock: {
      auto* vc = app_.virtualClock();
      if (!vc) {
        why = "the device clock is real here (run headless or with --clock)";
        return false;
      }
      // The clock jumps while the game is paused, so it meets the new time on resuming, as after a
      // spell in the background. The frame after Pause has to come before the jump, or the pause
      // would be handled at the new time already.
      e.pushEvent(event(eng::HostEvent::Type::Pause));
      frames(1);
      vc->advanceSeconds(c.number);
      e.pushEvent(event(eng::HostEvent::Type::Resume));
      frames(1);
      return true;
    }
    case V::Tap: {
      float x, y;
      // Local coordinates keep a tap from moving the point of a held press. The node is looked up
      // once, so the finger lifts where it went down even if the node has moved meanwhile.
      if (!pointAt(c.path, x, y, why)) return false;
      e.injectPointerDown({x, y});
      frames(1);
      e.injectPointerUp({x, y});
      frames(1);
      return true;
    }
    case V::Press: {
      if (!pointAt(c.path, px_, py_, why)) return false;
      e.injectPointerDown({px_, py_});
      pressed_ = true;
      frames(1);
      return true;
    }
    case V::Drag: {
      if (!pressed_) {
        why = "drag without a press";
        return false;
      }
      // World units to pixels; world y points up, the screen's down. Ten small moves, as a
      // finger would.
      const float ppu = e.camera().pixelsPerUnit();
      // At 100 pixels per unit, drag 1 2 moves 100 pixels right and 200 up, which is -200 on the
      // screen.
      const float dx = static_cast<float>(c.number) * ppu,
                  dy = -static_cast<float>(c.number2) * ppu;
      const float x0 = px_, y0 = py_;
      for (int i = 1; i <= 10; ++i) {
        px_ = x0 + dx * i / 10.0f;
        py_ = y0 + dy * i / 10.0f;
        e.injectPointerMove({px_, py_});
        frames(1);
      }
      return true;
    }
    case V::DragTo: {
      if (!pressed_) {
        why = "drag without a press";
        return false;
      }
      float tx, ty;
      if (!pointAt(c.path, tx, ty, why)) return false;
      // Small steps (a tenth of a world unit, at least ten), so the finger passes over
      // everything between, as a real one would.
      const float step = std::max(1.0f, 0.1f * e.camera().pixelsPerUnit());
      const float x0 = px_, y0 = py_;
      // At 50 pixels per unit a step is 5 pixels: a distance of 200 takes 40 moves, while 30 would
      // take 6 and gets the minimum of 10. The target is located once, before the first move, and
      // is not followed if it shifts.
      const int n = std::max(10, static_cast<int>(std::ceil(std::hypot(tx - x0, ty - y0) / step)));
      for (int i = 1; i <= n; ++i) {
        px_ = x0 + (tx - x0) * static_cast<float>(i) / static_cast<float>(n);
        py_ = y0 + (ty - y0) * static_cast<float>(i) / static_cast<float>(n);
        e.injectPointerMove({px_, py_});
        frames(1);
      }
      return true;
    }
    case V::Release: {
      if (!pressed_) {
        why = "release without a press";
        return false;
      }
      e.injectPointerUp({px_, py_});
      pressed_ = false;
      frames(1);
      return true;
    }
    case V::LongPress: {
      float x, y;
      if (!pointAt(c.path, x, y, why)) return false;
      e.injectPointerDown({x, y});
      seconds(1.1);
      e.injectPointerUp({x, y});
      frames(1);
      return true;
    }
    case V::TapHand: {
      float x, y;
      bool dragging = false;
      if (!handPoint(x, y, dragging, why)) return false;
      e.injectPointerDown({x, y});
      frames(1);
      if (dragging) {
        // The dragging hand asks for a drag: the building follows the finger a cell and a half
        // aside and back to where it stood (a dragged building stands where the finger is).
        eng::Node* hand = e.find("BanTaykeo");
        eng::Node* building = hand ? hand->parent() : nullptr;
        if (building) {
          // The finger went down at the hand, but the moves are measured from the building's
          // origin, since the building stands where the finger is. Without a parent the hand's own
          // point serves.
          const eng::Vec2 at = e.nodeToPx(*building).apply({0, 0});
          x = at.x;
          y = at.y;
        }
        const float step = 1.5f * e.camera().pixelsPerUnit();
        // At 100 pixels per unit the offsets are 75, 150, 75 and 0. The closing 0 puts the finger
        // back before it is lifted, so the building is dropped where it stood.
        for (float dx : {step * 0.5f, step, step * 0.5f, 0.0f}) {
          e.injectPointerMove({x + dx, y});
          frames(2);
        }
      }
      e.injectPointerUp({x, y});
      frames(1);
      return true;
    }
    case V::Key: {
      if (c.path == "back") {
        e.injectBack();
        frames(1);
        return true;
      }
      // Other keys take the window's way in: an SDL event through the host's translator, a
      // press and, a frame later, its release (a tap of a pan key moves the map a step).
      SDL_Event ev;
      host::sdl::keyEventNamed(c.path, ev);
      sendSdl(ev);
      frames(1);
      if (host::sdl::keyReleaseNamed(c.path, ev)) sendSdl(ev);
      frames(1);
      return true;
    }
    case V::KeyHold: {
      SDL_Event ev;
      host::sdl::keyEventNamed(c.path, ev);
      sendSdl(ev);
      seconds(c.number);
      host::sdl::keyReleaseNamed(c.path, ev);
      sendSdl(ev);
      frames(1);
      return true;
    }
    case V::Hover: {
      float x, y;
      if (!pointAt(c.path, x, y, why)) return false;
      SDL_Event ev{};
      ev.type = SDL_MOUSEMOTION;
      ev.motion.x = static_cast<Sint32>(std::lround(x));
      ev.motion.y = static_cast<Sint32>(std::lround(y));
      // Remembered for scroll, wheel and pinch, which act where the mouse was last put; while it
      // is negative they use the middle of the output.
      mouseX_ = x;
      mouseY_ = y;
      sendSdl(ev);
      frames(1);
      return true;
    }
    case V::ExpectHovered: {
      eng::Node* n = e.find(c.path);
      eng::Node* h = e.hovered();
      // The node itself has to be the hovered one; a child of it does not count. Testing n first
      // keeps a wrong path from matching when the pointer is on nothing, as both would be null.
      if (!n || h != n) {
        const std::string on =
            h ? "'" + (h->parent() ? h->parent()->name() + "/" : "") + h->name() + "'"
              : std::string("nothing");
        why = (n ? std::string() : "no node '" + c.path + "'; ") + "the pointer is on " + on;
        return false;
      }
      return true;
    }
    case V::Scroll:
    case V::Wheel:
    case V::Pinch: {
      const eng::Vec2 out = e.camera().outputSize();
      const Sint32 mx = static_cast<Sint32>(std::lround(mouseX_ >= 0 ? mouseX_ : out.x / 2));
      const Sint32 my = static_cast<Sint32>(std::lround(mouseY_ >= 0 ? mouseY_ : out.y / 2));
      if (mouseX_ < 0) {
        // The mouse comes to the middle first, as a player's hand would be there.
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = mx;
        move.motion.y = my;
        sendSdl(move);
      }
      // A touchpad's scroll and pinch arrive as many small steps, in fractions (what tells
      // them from a wheel's whole notches); a wheel as whole notches.
      int steps = c.verb == V::Wheel ? static_cast<int>(std::abs(c.number)) : 10;
      // Tells whether a step would come out as a whole number, which would look like a wheel's
      // notch. scroll 0 20 gives 2 in ten steps, so the loop below goes on to eleven steps of
      // about 1.82. Zero must not count as whole: it stays whole at any number of steps, and the
      // loop would never end.
      const auto whole = [&](double v) { return v != 0 && v / steps == std::floor(v / steps); };
      while (c.verb == V::Scroll && (whole(c.number) || whole(c.number2))) ++steps;
      for (int i = 0; i < steps; ++i) {
        SDL_Event ev{};
        if (c.verb == V::Pinch) {
          ev.type = SDL_MULTIGESTURE;
          ev.mgesture.numFingers = 2;
          // Zoom factors multiply, so the logarithm is what can be split evenly. For pinch 2 each
          // of the ten steps carries ln 2 / 10, about 0.069, before the gain is divided out;
          // factors below 1 give negative distances.
          ev.mgesture.dDist =
              static_cast<float>(std::log(c.number) / steps / host::sdl::kTouchpadPinchGain);
        } else {
          ev.type = SDL_MOUSEWHEEL;
          ev.wheel.mouseX = mx;
          ev.wheel.mouseY = my;
          // Made-up times 16 ms apart, about a frame, so the events are evenly spaced however fast
          // the script really runs.
          ev.wheel.timestamp = static_cast<Uint32>(1000 + i * 16);
          if (c.verb == V::Wheel) {
            // One notch for each step, the sign giving the direction: wheel -3 sends three events
            // of -1, and wheel 0 sends none.
            ev.wheel.y = c.number > 0 ? 1 : -1;
            ev.wheel.preciseY = static_cast<float>(ev.wheel.y);
          } else {
            ev.wheel.preciseX = static_cast<float>(c.number / steps);
            ev.wheel.preciseY = static_cast<float>(c.number2 / steps);
          }
        }
        sendSdl(ev);
        frames(1);
      }
      frames(1);
      return true;
    }
    case V::Pad:
      return pad(c, why);
    case V::App: {
      using T = eng::HostEvent::Type;
      T t = c.path == "pause"          ? T::Pause
            : c.path == "resume"       ? T::Resume
            : c.path == "focus-lost"   ? T::FocusLost
            : c.path == "focus-gained" ? T::FocusGained
                                       : T::Quit;
      e.pushEvent(event(t));
      frames(1);
      // Makes run refuse any later command and keeps finish from sending a second Quit.
      if (t == T::Quit) quit_ = true;
      return true;
    }
    case V::ExpectText: {
      eng::Node* n = e.find(c.path);
      if (!n) {
        why = "no node '" + c.path + "'";
        return false;
      }
      // No label and an empty label are different answers: the first fails here, the second can
      // match an empty TEXT. Whether the node is shown is not asked.
      auto text = e.labelText(*n);
      if (!text) {
        why = "node '" + c.path + "' has no label";
        return false;
      }
      if (*text != c.text) {
        why = "shows \"" + *text + "\", expected \"" + c.text + "\"";
        return false;
      }
      return true;
    }
    case V::ExpectVisible:
    case V::ExpectHidden: {
      eng::Node* n = e.find(c.path);
      // A path that finds nothing counts as not shown, so expect-hidden also passes for a node
      // that does not exist.
      const bool shown = n && e.isShown(*n);
      const bool want = c.verb == V::ExpectVisible;
      if (shown != want) {
        why = !n ? "no node '" + c.path + "'" : std::string(shown ? "is shown" : "is hidden");
        return false;
      }
      return true;
    }
    case V::ExpectUncovered: {
      eng::Node* n = e.find(c.path);
      eng::Node* by = e.find(c.text);
      if (!n || !by) {
        why = "no node '" + (n ? c.text : c.path) + "'";
        return false;
      }
      if (!e.isShown(*n) || !e.isShown(*by)) {
        why = "'" + (e.isShown(*n) ? c.text : c.path) + "' is hidden";
        return false;
      }
      const auto text = textRectPx(e, *n);
      const auto picture = pictureRectPx(e, *by);
      if (!text || !picture) {
        why = !text ? "'" + c.path + "' shows no text" : "'" + c.text + "' draws no picture";
        return false;
      }
      // Compares the drawn text with the picture of the other node alone, without its children.
      // Any overlap fails, whichever of the two is drawn on top.
      if (eng::intersects(*text, *picture)) {
        why = "its text " + rectText(*text) + " is under '" + c.text + "' " + rectText(*picture);
        return false;
      }
      return true;
    }
    case V::ExpectSize:
    case V::ExpectInside: {
      eng::Node* n = e.find(c.path);
      if (!n || !e.isShown(*n)) {
        why = !n ? "no node '" + c.path + "'" : "'" + c.path + "' is hidden";
        return false;
      }
      const auto picture = pictureRectPx(e, *n);
      if (!picture) {
        why = "'" + c.path + "' draws no picture";
        return false;
      }
      const eng::Vec2 out = e.renderer().outputSize();
      const eng::RectF& r = *picture;
      // Leaves room for rounding: expect-size 100 40 accepts widths from 99 to 101, and
      // expect-inside lets each edge stand out by one pixel.
      constexpr float kPixel = 1;
      if (c.verb == V::ExpectSize &&
          (std::abs(r.w - c.number) > kPixel || std::abs(r.h - c.number2) > kPixel)) {
        why = "is drawn " + rectText(r);
        return false;
      }
      if (c.verb == V::ExpectInside && (r.x < -kPixel || r.y < -kPixel ||
                                        r.x + r.w > out.x + kPixel || r.y + r.h > out.y + kPixel)) {
        why = "is drawn " + rectText(r) + ", outside the " + fmt(out.x) + "x" + fmt(out.y) +
              " window";
        return false;
      }
      return true;
    }
    case V::ExpectItem: {
      // -1 stands for no match, so an unknown name is reported and not taken for an item the
      // player has none of.
      const Items none = static_cast<Items>(-1);
      const Items kind = mmmEnumGet<Items>(c.path, none);
      if (kind == none) {
        why = "no item kind '" + c.path + "'";
        return false;
      }
      PlayerInfo* p = GameData::mPlayer();
      if (!p) {
        why = "no player document yet";
        return false;
      }
      const int have = p->mmmItemGetAmount(kind);
      if (have != static_cast<int>(c.number)) {
        why = "is " + std::to_string(have) + ", expected " + fmt(c.number);
        return false;
      }
      return true;
    }
    case V::Screenshot: {
      std::error_code ec;
      auto parent = std::filesystem::path(c.path).parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      e.render();
      if (!app_.renderer().saveScreenshot(c.path)) {
        why = "cannot write the screenshot '" + c.path + "'";
        return false;
      }
      return true;
    }
    case V::Dump: {
      nlohmann::ordered_json out;
      PlayerInfo* p = GameData::mPlayer();
      // The document text is parsed again so that it is nested as JSON and not as one quoted
      // string; before there is a player it is null. The ordered type keeps the keys in the order
      // they were added.
      out["player"] = p ? nlohmann::ordered_json::parse(playerDocumentText(*p)) : nullptr;
      out["store"] = host::storeToJsonValue(app_.store());
      // Bytes that are not valid UTF-8 are replaced, as the default handler would throw.
      return writeFile(
          c.path, out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", why);
    }
    case V::Ad: {
      // The house ad on screen: close it as its close button would, or run until its countdown
      // is over (the reward earned, or the interstitial closable).
      host::HouseAdNetwork* ads = app_.houseAds();
      if (!ads || !ads->showing()) {
        why = "no ad is shown";
        return false;
      }
      if (c.path == "close") {
        if (!ads->closeShown()) {
          why = "the ad cannot be closed yet";
          return false;
        }
        frames(2);
        return true;
      }
      // showing() is asked again for each frame, as the ad can go away while the game runs. The
      // count ends the wait after 7200 frames, two minutes at 60 a second.
      for (int i = 0; i < 60 * 120 && ads->showing() && ads->showing()->secondsLeft() > 0; ++i)
        frames(1);
      frames(1);
      return true;
    }
  }
  // The verbs return from their own cases, so this is reached only by a value that has none, such
  // as a newly added verb.
  why = "unknown command";
  return false;
}

}  // namespace olv
