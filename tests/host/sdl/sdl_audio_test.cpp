/*
 * Runs the SDL audio player on fixture clips and on the game's own sound list, and checks the
 * recording player that keeps a list of what was asked of it. Both are driven by channel, so the
 * tests play, stop or mute one channel and then look at that one or its neighbours. Failures to
 * load a clip show up only in the log, so some tests attach a listener and remove it before the
 * locals it captures go away.
 */
#include "host/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "base/log.h"
#include "host/sdl/recording_audio.h"
#include "sdl_test_util.h"

namespace {

using eng::AudioChannel;
using host::sdl::RecordingAudio;
using host::sdl::SdlAudio;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied at once, because the setenv below may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { base::logToStderr(false); }
  // The stderr switch is shared by the whole process, so it is turned back on for the tests that
  // follow.
  void TearDown() override { base::logToStderr(true); }
  std::vector<std::string> roots{sdltest::fixtures() + "/first"};
};

TEST_F(SdlAudioTest, AnUnusableDriverFallsBackToDummy) {
  // Declared before the audio, so the driver name is in place when the audio opens and is put back
  // only after it is destroyed.
  ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudio audio(roots);
  ASSERT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.driver(), "dummy");
  audio.play(AudioChannel::Effects, "test/beep", false);
  EXPECT_TRUE(audio.isPlaying(AudioChannel::Effects));
}

TEST_F(SdlAudioTest, PlayersStartStopAndRememberTheirClips) {
  SdlAudio audio(roots);
  ASSERT_TRUE(audio.isOpen());
  // One clip runs on three channels at once, so stopping a channel has to act on the channel and
  // not on the clip.
  audio.play(AudioChannel::Music, "test/beep", true);
  audio.play(AudioChannel::Ambience, "test/beep", true);
  audio.play(AudioChannel::Effects, "test/beep", false);
  for (AudioChannel c : {AudioChannel::Music, AudioChannel::Ambience, AudioChannel::Effects}) {
    EXPECT_TRUE(audio.isPlaying(c)) << static_cast<int>(c);
    EXPECT_EQ(audio.lastClip(c), "test/beep");
  }
  audio.stop(AudioChannel::Ambience);
  EXPECT_FALSE(audio.isPlaying(AudioChannel::Ambience));
  EXPECT_TRUE(audio.isPlaying(AudioChannel::Music));
  audio.stop(AudioChannel::Music);
  audio.stop(AudioChannel::Effects);
  EXPECT_FALSE(audio.isPlaying(AudioChannel::Music));
  EXPECT_FALSE(audio.isPlaying(AudioChannel::Effects));
}

TEST_F(SdlAudioTest, MutedMusicKeepsPlayingAndMissingClipsAreReportedOnce) {
  SdlAudio audio(roots);
  int reports = 0;
  const int id = base::logListen([&](std::string_view line, base::LogLevel) {
    if (line.find("sfx/none") != std::string_view::npos) ++reports;
  });
  audio.setMuted(AudioChannel::Music, true);
  EXPECT_TRUE(audio.isMuted(AudioChannel::Music));
  EXPECT_FALSE(audio.isMuted(AudioChannel::Effects));
  audio.play(AudioChannel::Music, "test/beep", true);
  EXPECT_TRUE(audio.isPlaying(AudioChannel::Music));
  // Passing -1 reads the mixer's volume without changing it. Muting turns the volume to 0 instead
  // of stopping the music, which is why it still counts as playing.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  // A volume set while muted is remembered and reaches the mixer on unmuting: 0.5 then reads as
  // half of MIX_MAX_VOLUME.
  audio.setVolume(AudioChannel::Music, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio.setMuted(AudioChannel::Music, false);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio.play(AudioChannel::Effects, "sfx/none", false);
  audio.play(AudioChannel::Effects, "sfx/none", false);
  base::logUnlisten(id);
  EXPECT_EQ(reports, 1);
  // The last clip is the one asked for, even if it could not be loaded.
  EXPECT_EQ(audio.lastClip(AudioChannel::Effects), "sfx/none");
}

TEST(RecordingAudio, RemembersWhatWasAskedWithItsSettings) {
  RecordingAudio audio;
  audio.setVolume(AudioChannel::Effects, 0.7f);
  audio.setMuted(AudioChannel::Music, true);
  audio.play(AudioChannel::Effects, "sfx/click", false);
  audio.play(AudioChannel::Music, "music/farm", true);
  audio.stop(AudioChannel::Music);
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[0].clip, "sfx/click");
  EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.7f);
  EXPECT_TRUE(audio.plays()[1].muted);
  EXPECT_TRUE(audio.plays()[1].loop);
  EXPECT_EQ(audio.lastClip(AudioChannel::Music), "music/farm");
  // Stopping clears the current clip but not the last one; a channel that never played has an
  // empty last clip.
  EXPECT_EQ(audio.current(AudioChannel::Music), "");
  EXPECT_EQ(audio.lastClip(AudioChannel::Ambience), "");
}

}  // namespace

namespace {

// Every sound the game names loads and starts on its player (the dummy driver plays silently).
TEST(ShippedSounds, EverySoundIdPlaysThroughItsPlayer) {
  base::logToStderr(false);
  std::vector<std::string> problems;
  const int id = base::logListen([&](std::string_view line, base::LogLevel level) {
    if (level == base::LogLevel::Warning && line.find("SdlAudio") != std::string_view::npos &&
        line.find("running silent") == std::string_view::npos)
      problems.emplace_back(line);
  });
  {
    // The block destroys the audio before the listener is removed, so warnings logged while it
    // closes are collected as well.
    host::sdl::SdlAudio audio({OLV_BUILD_ASSET_DIR, OLV_ASSET_DIR});
    std::ifstream in(std::string(OLV_ASSET_DIR) + "/sound-ids.txt");
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      // The id ends at the first tab; without one, find returns npos and substr keeps the whole
      // line.
      const std::string sid = line.substr(0, line.find('\t'));
      // rfind from position 0 can match only at the start, which makes it a prefix test.
      const auto channel = sid.rfind("music/", 0) == 0 ? eng::AudioChannel::Music
                           : sid.rfind("amb/", 0) == 0 ? eng::AudioChannel::Ambience
                                                       : eng::AudioChannel::Effects;
      audio.play(channel, sid, channel == eng::AudioChannel::Music);
      EXPECT_EQ(audio.lastClip(channel), sid);
      ++count;
    }
    // Without this, a missing or nearly empty list would pass with hardly a sound checked.
    EXPECT_GT(count, 20);
  }
  base::logUnlisten(id);
  base::logToStderr(true);
  // front() is evaluated only when the check fails, so it is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
