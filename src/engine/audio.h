#pragma once
// What the engine asks of the audio device: three players, clips named by sound id (the path
// under assets/sounds without extension).
#include <string>

namespace eng {

enum class AudioChannel { Music, Ambience, Effects };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // One-shot playback (loop false) or looping; music and ambience replace what they played.
  virtual void play(AudioChannel channel, const std::string& clipId, bool loop) = 0;
  virtual void stop(AudioChannel channel) = 0;
  virtual void setVolume(AudioChannel channel, float volume01) = 0;
  virtual void setMuted(AudioChannel channel, bool muted) = 0;
  virtual bool isMuted(AudioChannel channel) const = 0;
  // The last clip started on a channel (tests and the script driver check sounds with it).
  virtual std::string lastClip(AudioChannel channel) const = 0;
};

}  // namespace eng
