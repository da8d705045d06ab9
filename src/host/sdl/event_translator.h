#pragma once
// Turns SDL events into the engine's host events: pointers in output pixels (high-DPI windows
// report mouse positions in window points), touches with small stable pointer ids, the back
// key, focus and lifecycle. Keeps no SDL state of its own, so tests feed it made-up events.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/host_event.h"
#include "engine/render.h"
#include "host/key_bindings.h"

namespace host::sdl {

// What a key means to the game (eng::keys), nullptr for none: B shop, I warehouse, O order
// board, M missions, H or Home the main house, + and - zoom, the arrows and WASD pan.
const char* keyMeaning(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod);
// The SDL event a player's key or click makes, by a short name (scripts and tests): "escape",
// "right-click", "plus", "minus", "left", "right", "up", "down", "home" and the letters b, i, o,
// m, h, w, a, s, d. False for any other name.
// Any other single letter or digit names its key as on a US keyboard.
bool keyEventNamed(const std::string& name, SDL_Event& out);
// The release of the same key (false for right-click and unknown names).
bool keyReleaseNamed(const std::string& name, SDL_Event& out);

using host::kKeyBound;

// A touchpad pinch: the fingers' normalised distance change to a zoom factor's logarithm.
inline constexpr float kTouchpadPinchGain = 4.0f;

// What a wheel event means: the zoom of a mouse's wheel or the scroll of a touchpad's two
// fingers. strokeGoingOn: a touchpad's scroll came a moment ago.
enum class WheelKind { Zoom, Scroll };
WheelKind wheelKind(const SDL_MouseWheelEvent& w, Uint16 mod, bool strokeGoingOn);

// A controller's buttons and axes by the engine's names ("a", "b", "start"; "leftx", ...,
// "righttrigger"), empty for the ones the game leaves alone; an axis's value -1..1 (a trigger
// 0..1), its noise left out.
std::string padButtonName(Uint8 button);
std::string padAxisName(Uint8 axis);
float padAxisValue(Uint8 axis, Sint16 raw);

class EventTranslator {
 public:
  enum class HostAction { None, ToggleFullscreen };

  // Window size in points and the renderer's output size in pixels.
  void setSizes(eng::Vec2 windowPoints, eng::Vec2 outputPixels);
  eng::Vec2 outputSize() const { return output_; }

  // Appends what the event means to the engine; keys the host handles itself come back as an
  // action instead.
  HostAction translate(const SDL_Event& e, std::vector<eng::HostEvent>& out);

  bool minimized() const { return minimized_; }

 private:
  eng::HostEvent pointer(eng::HostEvent::Type type, float x, float y, int id) const;
  eng::Vec2 toOutput(float wx, float wy) const;
  int fingerId(SDL_FingerID id, bool create);

  eng::Vec2 window_{1, 1}, output_{1, 1};
  eng::Vec2 lastResize_{0, 0};
  // A touchpad's scroll stroke: events this close together belong to it.
  static constexpr Uint32 kStrokeGapMs = 300;
  Uint32 lastScrollMs_ = 0;
  eng::Vec2 mouse_{0, 0};  // the mouse's last place, output pixels (a touchpad pinch zooms there)
  std::map<std::pair<SDL_JoystickID, Uint8>, float> axes_;
  bool minimized_ = false;
  bool paused_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace host::sdl
