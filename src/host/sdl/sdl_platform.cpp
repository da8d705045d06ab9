#include "host/sdl/sdl_platform.h"

#include <stdexcept>

#include "base/log.h"

namespace host::sdl {

SdlPlatform::SdlPlatform(WindowConfig window, RendererConfig renderer) {
  // A touch is a touch: no fake touches from the mouse, and SDL's mouse copies of touches are
  // dropped by the translator.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (window.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Olvarin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             window.width, window.height, flags);
  if (!window_) {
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
  updateSizes();
}

SdlPlatform::~SdlPlatform() {
  audio_.reset();
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::updateSizes() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  translator_.setSizes({static_cast<float>(ww), static_cast<float>(wh)}, renderer_->outputSize());
}

void SdlPlatform::pollEvents(std::vector<eng::HostEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes();
    if (translator_.translate(e, out) == EventTranslator::HostAction::ToggleFullscreen)
      toggleFullscreen();
  }
}

bool SdlPlatform::waitForEvents(int timeoutMs) {
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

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
