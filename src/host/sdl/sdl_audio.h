#pragma once
// The engine's audio on SDL_mixer: music through Mix_PlayMusic, ambience and effects on their
// own channel groups. Clips are found by sound id under <root>/sounds/<id>.ogg or .wav. Where
// no sound device opens it falls back to SDL's dummy driver, and failing that runs silent:
// start-up never fails for want of audio.
#include <SDL_mixer.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace host::sdl {

class SdlAudio final : public eng::AudioBackend {
 public:
  explicit SdlAudio(std::vector<std::string> assetRoots);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(eng::AudioChannel channel, const std::string& clipId, bool loop) override;
  void stop(eng::AudioChannel channel) override;
  // Music and ambience change at once; the effects volume applies to effects started after
  // it, so overlapping one-shots each keep the level they were started with.
  void setVolume(eng::AudioChannel channel, float volume01) override;
  void setMuted(eng::AudioChannel channel, bool muted) override;
  bool isMuted(eng::AudioChannel channel) const override;
  // The last clip asked for, whether or not it could be played (muted, missing, silent run).
  std::string lastClip(eng::AudioChannel channel) const override;

  bool isOpen() const { return open_; }
  const std::string& driver() const { return driver_; }  // "" when silent
  bool isPlaying(eng::AudioChannel channel) const;

 private:
  static constexpr int kChannels = 16;
  static constexpr int kAmbienceChannels = 2;  // channels [0, 2); effects use the rest
  static int index(eng::AudioChannel c) { return static_cast<int>(c); }
  bool openDevice();
  std::string findClip(const std::string& id) const;
  Mix_Chunk* chunk(const std::string& id);
  Mix_Music* music(const std::string& id);
  int mixVolume(eng::AudioChannel c, float volume) const;

  std::vector<std::string> roots_;
  bool open_ = false;
  std::string driver_;
  std::array<float, 3> volume_{1, 1, 1};
  std::array<bool, 3> muted_{false, false, false};
  std::array<std::string, 3> last_;
  std::array<float, kChannels> shotVolume_{};
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: missing, reported once
  std::unordered_map<std::string, Mix_Music*> music_;
};

}  // namespace host::sdl
