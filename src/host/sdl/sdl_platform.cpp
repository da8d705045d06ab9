/*
 * Opens the game window at a size and place the connected displays can show, owns the renderer and
 * audio, and feeds SDL's event queue to the translator. The constructor settles the geometry
 * first, then creates the window and builds the renderer on it; the destructor takes things down
 * in the opposite direction. During play pollEvents is the hub: it brings the translator's sizes,
 * the remembered placement and the open controllers up to date before an event is translated. A
 * fullscreen toggle comes back through the same loop as a size event.
 */
#include "host/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "base/log.h"

namespace host::sdl {

// Each display is tested alone. On a display 1920 wide starting at 0, a window at x = 1900 shows
// 20 columns and fails, one at x = 1800 shows 120 and passes if 32 rows are visible too. An empty
// list gives false.
bool placeIsOnAScreen(int x, int y, int w, int h, const std::vector<SDL_Rect>& displays) {
  // The title bar must be reachable: a strip along the top, wide enough to grab.
  constexpr int kGrip = 64;
  const SDL_Rect top{x, y, w, h < kGrip ? h : kGrip};
  for (const SDL_Rect& d : displays) {
    SDL_Rect seen;
    if (SDL_IntersectRect(&top, &d, &seen) && seen.w >= kGrip && seen.h >= kGrip / 2) return true;
  }
  return false;
}

// Width and height are clamped separately: cut to the largest usable extent, then raised to the
// minimum, which itself may not exceed the screen. Asking for 2560 with a minimum of 960 gives
// 1920 on a 1920 wide screen and 800 on an 800 wide one. With no displays the size comes back
// unchanged.
SDL_Point clampSizeToScreens(int w, int h, int minW, int minH,
                             const std::vector<SDL_Rect>& usable) {
  int maxW = 0, maxH = 0;
  for (const SDL_Rect& d : usable) {
    maxW = std::max(maxW, d.w);
    maxH = std::max(maxH, d.h);
  }
  if (maxW > 0) w = std::max(std::min(w, maxW), std::min(minW, maxW));
  if (maxH > 0) h = std::max(std::min(h, maxH), std::min(minH, maxH));
  return {w, h};
}

SdlPlatform::SdlPlatform(WindowConfig window, RendererConfig renderer) {
  // A touch is a touch: no fake touches from the mouse, and SDL's mouse copies of touches are
  // dropped by the translator.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A game left open must not keep the screen awake (SDL blocks the screensaver by default).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The screensaver hint is read while video starts, so it has to be set before this call.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  // The offscreen driver's one fixed display mode is no screen the window must fit.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver && std::string(driver) != "offscreen") {
    std::vector<SDL_Rect> usable;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r;
      if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) usable.push_back(r);
    }
    const SDL_Point fit =
        clampSizeToScreens(window.width, window.height, window.minWidth, window.minHeight, usable);
    if (fit.x != window.width || fit.y != window.height)
      base::logLine("SdlPlatform: the window is " + std::to_string(fit.x) + "x" +
                    std::to_string(fit.y) + " to fit the screen (asked " +
                    std::to_string(window.width) + "x" + std::to_string(window.height) + ")");
    // Written back into the config copy, so the place check, the window and the first remembered
    // placement all use the fitted size.
    window.width = fit.x;
    window.height = fit.y;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (window.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (window.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  // Stays centred unless both coordinates are known and the place passes the check.
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (window.x && window.y) {
    std::vector<SDL_Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r;
      if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back(r);
    }
    if (placeIsOnAScreen(*window.x, *window.y, window.width, window.height, displays)) {
      x = *window.x;
      y = *window.y;
    }
  }
  window_ = SDL_CreateWindow("Olvarin", x, y, window.width, window.height, flags);
  base::logDebug("SdlPlatform: the window opens at " + std::to_string(window.width) + "x" +
                 std::to_string(window.height) +
                 (window.fullscreen  ? " fullscreen"
                  : window.maximized ? " maximised"
                                     : ""));
  if (!window_) {
    // Copied before the cleanup, since further SDL calls may change the error text.
    const std::string err = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("SDL window: " + err);
  }
  // The destructor does not run for an object whose constructor throws, so the window and the
  // video subsystem are given back here.
  try {
    renderer_ = std::make_unique<SdlRenderer>(window_, renderer, window.vsync);
  } catch (...) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw;
  }
  audio_ = std::make_unique<SdlAudio>(renderer.assetRoots);
  // Controllers are optional: without the subsystem the game plays on with mouse and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    base::logWarning(std::string("SdlPlatform controllers: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, window.minWidth, window.minHeight);
  if (!window.iconFile.empty()) {
    if (SDL_Surface* icon = IMG_Load(window.iconFile.c_str())) {
      // SDL keeps its own copy of the icon, so the surface can be freed at once.
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  // Seeded from the config because notePlacement returns early for a window that starts maximised
  // or fullscreen, and the restored geometry would otherwise be lost.
  placement_.width = window.width;
  placement_.height = window.height;
  placement_.x = window.x;
  placement_.y = window.y;
  notePlacement();
  updateSizes();
}

// The renderer is reset by hand because members are destroyed only after this body, when the
// window it draws to would already be gone.
SdlPlatform::~SdlPlatform() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  audio_.reset();
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The two sizes differ on a high-DPI display: at a scale of 2, a window of 1280x720 points has
// 2560x1440 pixels of output.
void SdlPlatform::updateSizes() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  translator_.setSizes({static_cast<float>(ww), static_cast<float>(wh)}, renderer_->outputSize());
}

void SdlPlatform::notePlacement() {
  const Uint32 f = SDL_GetWindowFlags(window_);
  // Desktop fullscreen includes the SDL_WINDOW_FULLSCREEN bit, so this test catches it as well.
  if (f & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  // A zero size keeps the last good one. Negative positions are ordinary, as on a monitor left of
  // the main one.
  if (w > 0 && h > 0) {
    placement_.width = w;
    placement_.height = h;
  }
  placement_.x = x;
  placement_.y = y;
}

WindowPlacement SdlPlatform::placement() const {
  WindowPlacement p = placement_;
  const Uint32 f = SDL_GetWindowFlags(window_);
  p.maximized = (f & SDL_WINDOW_MAXIMIZED) != 0;
  p.fullscreen = (f & SDL_WINDOW_FULLSCREEN) != 0;
  return p;
}

void SdlPlatform::setScreensaverBlocked(bool blocked) {
  if (blocked)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlPlatform::pollEvents(std::vector<eng::HostEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Done before translating, so the translator already holds the new sizes when it gets this
    // same event.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes();
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED))
      notePlacement();
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
      // Hot-plugged (and those plugged in before the start): opened so its events come, and
      // reported by the instance id its removal will name.
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) continue;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // Opening a controller twice only raises SDL's reference count; the extra close balances it,
      // and the repeated event is not passed on.
      if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        continue;
      }
      pads_[id] = pad;
      base::logLine(std::string("SdlPlatform: controller ") +
                    (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?") +
                    " plugged in");
      e.cdevice.which = id;
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      auto it = pads_.find(e.cdevice.which);
      // A controller that was never opened was never reported as added, so its removal is dropped
      // too.
      if (it == pads_.end()) continue;
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
      base::logLine("SdlPlatform: a controller was unplugged");
    }
    if (translator_.translate(e, out) == EventTranslator::HostAction::ToggleFullscreen)
      toggleFullscreen();
  }
}

// With a null event pointer SDL leaves the event in the queue, where the next pollEvents finds it.
bool SdlPlatform::waitForEvents(int timeoutMs) {
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

// Read from the window's flags instead of a field, so there is no second copy of the state to keep
// in step.
bool SdlPlatform::isFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::toggleFullscreen() {
  const Uint32 mode = isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, mode) != 0)
    base::logWarning(std::string("SdlPlatform fullscreen: ") + SDL_GetError());
  // The size change arrives as a window event and becomes Resized.
}

}  // namespace host::sdl
