/*
 * Keeps each volume as two store keys, a switch and a level, and plays effects at the level they
 * give. Music and effects share one pair of helpers, so both follow the same rules. An effect
 * reads its volume from the store each time it is played.
 */
#include "ui/sound.h"

#include "engine/engine.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/store_keys.h"

namespace olv::ui {

namespace {
int volumeOf(const char* onKey, const char* volumeKey) {
  if (!host::services().store) return 100;
  host::KeyValueStore& s = host::store();
  if (keys::readIntKey(s, onKey) == 0) return 0;
  // A volume of 0 is stored as the switch's "off" (above): a stored 0 is no volume.
  const int64_t v = keys::readIntKey(s, volumeKey);
  return v > 0 ? static_cast<int>(v) : 100;
}
void storeVolume(const char* onKey, const char* volumeKey, int percent) {
  if (!host::services().store) return;
  host::KeyValueStore& s = host::store();
  keys::setIntKey(s, onKey, percent > 0 ? 1 : 0);
  // Choosing 0 leaves the level alone: after 60 and then 0, the switch holds 0 and the level still
  // 60.
  if (percent > 0) keys::setIntKey(s, volumeKey, percent > 100 ? 100 : percent);
}
}  // namespace

int musicVolume() { return volumeOf(keys::kMusic, keys::kMusicVolume); }
int soundVolume() { return volumeOf(keys::kSound, keys::kSoundVolume); }
void setMusicVolume(int percent) { storeVolume(keys::kMusic, keys::kMusicVolume, percent); }
void setSoundVolume(int percent) { storeVolume(keys::kSound, keys::kSoundVolume, percent); }

void playSfx(const std::string& name) {
  auto* e = eng::Engine::current();
  if (!e || !e->audio()) return;
  const int v = soundVolume();
  if (v == 0) return;
  // Set before play, as a fraction: 60 becomes 0.6.
  e->audio()->setVolume(eng::AudioChannel::Effects, static_cast<float>(v) / 100.0f);
  e->audio()->play(eng::AudioChannel::Effects, "sfx/" + name, false);
}

}  // namespace olv::ui
