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
    Key,        // key: what a desktop key means (the names below)
  };
  Type type = Type::PointerMove;
  float x = 0, y = 0;
  float wheel = 0;
  int pointerId = 0;
  std::string text;
  std::string key;
};

// The keys' meanings: the host maps physical keys to them, the engine serves the camera ones,
// the game the rest.
namespace keys {
inline constexpr const char* kZoomIn = "zoom-in";
inline constexpr const char* kZoomOut = "zoom-out";
inline constexpr const char* kPanLeft = "pan-left";
inline constexpr const char* kPanRight = "pan-right";
inline constexpr const char* kPanUp = "pan-up";
inline constexpr const char* kPanDown = "pan-down";
inline constexpr const char* kCancel = "cancel";  // a right click: let go of a drag, undo a move
inline constexpr const char* kShop = "shop";
inline constexpr const char* kWarehouse = "warehouse";
inline constexpr const char* kOrders = "orders";
inline constexpr const char* kMissions = "missions";
inline constexpr const char* kHome = "home";
}  // namespace keys

}  // namespace eng
