#pragma once
// The headless host: the same renderer on a software surface of a chosen size, no window, no
// event pump and no audio device (audio calls are recorded).
#include <optional>
#include <string_view>
#include <utility>

#include "host/sdl/recording_audio.h"
#include "host/sdl/sdl_renderer.h"

namespace host::sdl {

// "WxH" as given to --size, e.g. "1280x720"; nullopt when malformed or not positive.
std::optional<std::pair<int, int>> parseSize(std::string_view text);

class HeadlessPlatform {
 public:
  static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;

  HeadlessPlatform(int width, int height, RendererConfig renderer)
      : renderer_(width, height, std::move(renderer)) {}

  SdlRenderer& renderer() { return renderer_; }
  RecordingAudio& audio() { return audio_; }
  bool isMinimized() const { return false; }

 private:
  SdlRenderer renderer_;
  RecordingAudio audio_;
};

}  // namespace host::sdl
