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
    Resized,      // x, y: new output size in pixels
    TextInput,    // text: UTF-8
    Key,          // key: what a desktop key means (the names below)
    KeyUp,        // key: the same meaning, let go (the camera keys pan while held)
    Scroll,       // x, y: pointer; dx, dy: output pixels the map moves (two-finger scroll)
    Pinch,        // x, y: where it zooms; wheel: the zoom factor (a touchpad's pinch)
    PointerLeft,  // the mouse left the window: nothing is hovered
    PadAdded,     // a game controller was plugged in (pointerId: its instance id)
    PadRemoved,
    PadButton,  // key: "a", "b", "start", ...; wheel: 1 pressed, 0 let go
    PadAxis,    // key: "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger";
                // wheel: -1..1 (triggers 0..1), dead zone already applied
  };
  Type type = Type::PointerMove;
  float x = 0, y = 0;
  float wheel = 0;
  float dx = 0, dy = 0;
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
inline constexpr const char* kSettings = "settings";  // the controller's Start
}  // namespace keys

}  // namespace eng
