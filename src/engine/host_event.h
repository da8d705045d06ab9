#pragma once
// Events the host delivers to the engine on the main loop, once per frame, in arrival order.
#include <string>

namespace eng {

struct HostEvent {
  enum class Type {
    PointerDown,  // x, y: output pixels; pointerId: 0 mouse, else a finger
    PointerMove,
    PointerUp,
    Wheel,  // x, y: pointer position; wheel: +1 per notch away from the user (zoom in)
    Back,   // Escape or the Android back key
    FocusLost,
    FocusGained,
    Pause,  // minimised / sent to the background
    Resume,
    Quit,
    Resized,    // x, y: new output size in pixels
    TextInput,  // text: UTF-8
  };
  Type type = Type::PointerMove;
  float x = 0, y = 0;
  float wheel = 0;
  int pointerId = 0;
  std::string text;
};

}  // namespace eng
