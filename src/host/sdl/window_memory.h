#pragma once
// The window's last size and place, kept in a small file of the data folder so the game opens
// where the player left it. The file is outside text: anything unreadable, of the wrong type or
// out of range is dropped field by field, and the window then opens at its defaults.
#include <optional>
#include <string>

namespace host::sdl {

inline constexpr const char* kWindowFile = "window.json";
inline constexpr int kMinWindowWidth = 960;  // the HUD's layout fits from here on
inline constexpr int kMinWindowHeight = 600;
inline constexpr int kMaxWindowSide = 16384;

struct WindowPlacement {
  int width = 1280, height = 720;  // the restored (not maximised) size, in points
  std::optional<int> x, y;         // top-left in desktop points; unset: centred
  bool maximized = false;
  bool fullscreen = false;  // left in (desktop) fullscreen: it opens so again
};

// Reads the file's text; fields that do not parse or are out of range keep their defaults.
WindowPlacement parseWindowPlacement(const std::string& text);
std::string formatWindowPlacement(const WindowPlacement& p);
// A missing or unreadable file gives the defaults.
WindowPlacement readWindowPlacement(const std::string& file);
// Written beside and renamed; false (with why in error) when it could not be.
bool writeWindowPlacement(const std::string& file, const WindowPlacement& p, std::string& error);

}  // namespace host::sdl
