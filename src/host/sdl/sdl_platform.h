#pragma once
// The desktop host: one resizable high-DPI window titled "Olvarin" with its renderer (vsync),
// the SDL_mixer audio and the event pump. F11 and Alt+Enter toggle fullscreen here; the rest
// of the input reaches the engine as HostEvents.
#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host_event.h"
#include "host/sdl/event_translator.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_renderer.h"
#include "host/sdl/window_memory.h"

namespace host::sdl {

struct WindowConfig {
  int width = 1280;  // window size in points
  int height = 720;
  bool fullscreen = false;  // desktop fullscreen
  bool vsync = true;
  // Where it stood last time (unset or off every display: centred) and whether maximised.
  std::optional<int> x, y;
  bool maximized = false;
  int minWidth = kMinWindowWidth, minHeight = kMinWindowHeight;
  std::string iconFile;  // a PNG; none or unreadable: the desktop's default icon
};

// Whether a window at x, y of w by h points shows at least a grip's worth on one of the displays
// (each given as x, y, w, h); a place remembered from an unplugged monitor does not.
bool placeIsOnAScreen(int x, int y, int w, int h, const std::vector<SDL_Rect>& displays);
// A window size that fits the largest of the displays' usable areas (a size remembered from a
// bigger monitor, or asked for on the command line, is shrunk to it, keeping the minimum).
SDL_Point clampSizeToScreens(int w, int h, int minW, int minH, const std::vector<SDL_Rect>& usable);

class SdlPlatform {
 public:
  // Throws std::runtime_error when SDL video or the window cannot start; audio never fails.
  SdlPlatform(WindowConfig window, RendererConfig renderer);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  SdlAudio& audio() { return *audio_; }
  SDL_Window* window() const { return window_; }

  // Appends the events waiting since the last call.
  void pollEvents(std::vector<eng::HostEvent>& out);
  // Sleeps until an event arrives or timeoutMs pass; true if one is waiting.
  bool waitForEvents(int timeoutMs);
  // Nothing should be drawn while minimised.
  bool isMinimized() const { return translator_.minimized(); }
  bool isFullscreen() const;
  void toggleFullscreen();
  // The desktop's screensaver may start unless blocked (the game blocks it while a full-screen
  // ad with its countdown plays).
  void setScreensaverBlocked(bool blocked);
  // The size and place to remember: the last restored (neither maximised, fullscreen nor
  // minimised) geometry, and whether the window is maximised now.
  WindowPlacement placement() const;

 private:
  void updateSizes();
  void notePlacement();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  EventTranslator translator_;
  // The controllers plugged in, by instance id (opened as they come, closed as they go).
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  WindowPlacement placement_;
};

}  // namespace host::sdl
