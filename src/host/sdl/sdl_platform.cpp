/*
 * Starts SDL video, opens the window and builds the renderer and the audio on top; the destructor
 * undoes this in reverse. A pumped event first refreshes the window sizes and the remembered
 * placement where it concerns them, then goes through the translator, which appends engine events
 * or asks for a fullscreen switch. The remembered placement is the restored geometry, so a
 * maximised or fullscreen session does not overwrite it.
 */
#include "host/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <stdexcept>

#include "base/log.h"

namespace host::sdl {

// A 1280x720 window at x = -1216, on a display starting at 0, still shows 64 points of its strip
// and passes; at -1217 it fails. At least 32 points of the strip's height must show on that same
// display.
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

SdlPlatform::SdlPlatform(WindowConfig window, RendererConfig renderer) {
  // A touch is a touch: no fake touches from the mouse, and SDL's mouse copies of touches are
  // dropped by the translator.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (window.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (window.maximized) flags |= SDL_WINDOW_MAXIMIZED;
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
  if (!window_) {
    // Copied before the shutdown call, which could replace SDL's current error text.
    const std::string err = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("SDL window: " + err);
  }
  try {
    renderer_ = std::make_unique<SdlRenderer>(window_, renderer, window.vsync);
  } catch (...) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw;
  }
  audio_ = std::make_unique<SdlAudio>(renderer.assetRoots);
  SDL_SetWindowMinimumSize(window_, window.minWidth, window.minHeight);
  if (!window.iconFile.empty()) {
    if (SDL_Surface* icon = IMG_Load(window.iconFile.c_str())) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  // Seeds the record with the requested geometry, because notePlacement returns early when the
  // window opens maximised or fullscreen.
  placement_.width = window.width;
  placement_.height = window.height;
  placement_.x = window.x;
  placement_.y = window.y;
  notePlacement();
  updateSizes();
}

SdlPlatform::~SdlPlatform() {
  // The renderer must go before the window it draws on, and both before the video subsystem shuts
  // down.
  audio_.reset();
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On a high-DPI display the two sizes differ, for example 1280 points against 2560 pixels, so the
// translator gets both.
void SdlPlatform::updateSizes() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  translator_.setSizes({static_cast<float>(ww), static_cast<float>(wh)}, renderer_->outputSize());
}

void SdlPlatform::notePlacement() {
  const Uint32 f = SDL_GetWindowFlags(window_);
  if (f & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) {
    placement_.width = w;
    placement_.height = h;
  }
  placement_.x = x;
  placement_.y = y;
}

WindowPlacement SdlPlatform::placement() const {
  WindowPlacement p = placement_;
  p.maximized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  return p;
}

void SdlPlatform::pollEvents(std::vector<eng::HostEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The sizes are refreshed before the same event is translated, so the translator already holds
    // the new ones.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes();
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED))
      notePlacement();
    if (translator_.translate(e, out) == EventTranslator::HostAction::ToggleFullscreen)
      toggleFullscreen();
  }
}

// The null event pointer leaves the arrived event in the queue for pollEvents.
bool SdlPlatform::waitForEvents(int timeoutMs) {
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

bool SdlPlatform::isFullscreen() const {
  // The desktop fullscreen flag includes this bit, so one test covers both kinds of fullscreen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::toggleFullscreen() {
  const Uint32 mode = isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, mode) != 0)
    base::logWarning(std::string("SdlPlatform fullscreen: ") + SDL_GetError());
  // The size change arrives as a window event and becomes Resized.
}

}  // namespace host::sdl
