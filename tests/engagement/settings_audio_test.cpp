// The settings switches mute what they name, at once and after a restart.
#include "engine/audio.h"
#include "host/kv_store.h"
#include "host/sdl/recording_audio.h"
#include "host/services.h"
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

TEST_F(SettingsAudio, TheSlidersSetWhatIsHeardAndZeroIsTheOldSwitchOff) {
  boot();
  wait(5);
  tap("btnSkip");
  wait(1.5);
  auto* rec = dynamic_cast<host::sdl::RecordingAudio*>(engine().audio());
  ASSERT_NE(rec, nullptr);
  EXPECT_FLOAT_EQ(rec->volume(AudioChannel::Music), 1.0f);
  tap("btnSetting");
  tap("sliderMusic");
  EXPECT_FLOAT_EQ(rec->volume(AudioChannel::Music), 0.5f);
  EXPECT_EQ(host::store().getInt("musicvolume"), 50);
  EXPECT_EQ(host::store().getInt("music"), 1);
  // The sound at half: a click is asked for at half the volume it had at full.
  rec->clearPlays();
  tap("btnConfirmSpend");
  ASSERT_FALSE(rec->plays().empty());
  const float full = rec->plays().back().volume;
  tap("sliderSound");
  rec->clearPlays();
  tap("btnConfirmSpend");
  ASSERT_FALSE(rec->plays().empty());
  EXPECT_FLOAT_EQ(rec->plays().back().volume, full * 0.5f);
  // A volume key that cannot be used reads as full, and is kept aside by the guarded reader.
  host::store().setString("musicvolume", "loud");
  boot();
  wait(1);
  rec = dynamic_cast<host::sdl::RecordingAudio*>(engine().audio());  // a new game, a new backend
  ASSERT_NE(rec, nullptr);
  EXPECT_FLOAT_EQ(rec->volume(AudioChannel::Music), 1.0f);
  EXPECT_FALSE(muted(AudioChannel::Music));
}

}  // namespace
