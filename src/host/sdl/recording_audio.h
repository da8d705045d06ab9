#pragma once
// Audio for headless runs: plays nothing, remembers every call so tests and the script driver
// can check which sounds the game asked for.
#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace host::sdl {

class RecordingAudio final : public eng::AudioBackend {
 public:
  struct Play {
    eng::AudioChannel channel;
    std::string clip;
    bool loop;
    float volume;  // the channel's volume when it was asked for
    bool muted;
  };

  void play(eng::AudioChannel channel, const std::string& clipId, bool loop) override {
    const int i = static_cast<int>(channel);
    plays_.push_back({channel, clipId, loop, volume_[i], muted_[i]});
    last_[i] = clipId;
    playing_[i] = clipId;
  }
  void stop(eng::AudioChannel channel) override { playing_[static_cast<int>(channel)].clear(); }
  void setVolume(eng::AudioChannel channel, float volume01) override {
    volume_[static_cast<int>(channel)] = volume01 < 0 ? 0 : volume01 > 1 ? 1 : volume01;
  }
  void setMuted(eng::AudioChannel channel, bool muted) override {
    muted_[static_cast<int>(channel)] = muted;
  }
  bool isMuted(eng::AudioChannel channel) const override {
    return muted_[static_cast<int>(channel)];
  }
  std::string lastClip(eng::AudioChannel channel) const override {
    return last_[static_cast<int>(channel)];
  }

  const std::vector<Play>& plays() const { return plays_; }
  float volume(eng::AudioChannel channel) const { return volume_[static_cast<int>(channel)]; }
  // The clip started last and not stopped since (one-shots are not timed: they stay here).
  const std::string& current(eng::AudioChannel channel) const {
    return playing_[static_cast<int>(channel)];
  }
  void clearPlays() { plays_.clear(); }

 private:
  std::vector<Play> plays_;
  std::array<float, 3> volume_{1, 1, 1};
  std::array<bool, 3> muted_{false, false, false};
  std::array<std::string, 3> last_, playing_;
};

}  // namespace host::sdl
