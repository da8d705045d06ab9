// The settings switches mute what they name, at once and after a restart.
#include "engine/audio.h"
#include "support/game_fixture.h"

namespace {

using eng::AudioChannel;

// Reads the mute state straight from the engine's audio, so the test checks the channels
// themselves and not the On/Off text on the buttons.
class SettingsAudio : public olvtest::GameFixture {
 protected:
  bool muted(AudioChannel c) { return engine().audio()->isMuted(c); }
};

TEST_F(SettingsAudio, TheSwitchesMuteTheirPlayersAndKeepItAfterARestart) {
  boot();
  wait(5);
  tap("btnSkip");
  wait(1.5);
  EXPECT_FALSE(muted(AudioChannel::Music));
  EXPECT_EQ(engine().audio()->lastClip(AudioChannel::Music), "music/farm");
  tap("btnSetting");
  tap("btnMusic");
  EXPECT_TRUE(muted(AudioChannel::Music));
  // btnMusic covers two channels, Music and Ambience; Effects stays audible until btnSound is
  // tapped.
  EXPECT_TRUE(muted(AudioChannel::Ambience));
  EXPECT_FALSE(muted(AudioChannel::Effects));
  tap("btnSound");
  EXPECT_TRUE(muted(AudioChannel::Effects));
  // Boots again without touching a switch, so the mutes found below must have been kept.
  boot();
  wait(1);
  EXPECT_TRUE(muted(AudioChannel::Music));
  EXPECT_TRUE(muted(AudioChannel::Effects));
}

}  // namespace
