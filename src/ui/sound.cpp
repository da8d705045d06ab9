/*
 * Plays a named effect through the current engine's audio and stays silent without an engine or
 * audio, or when the stored sound setting is 0.
 */
#include "ui/sound.h"

#include "engine/engine.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/store_keys.h"

namespace olv::ui {

void playSfx(const std::string& name) {
  auto* e = eng::Engine::current();
  if (!e || !e->audio()) return;
  // The key is looked up first, so a player who never touched the setting hears sounds.
  if (host::services().store && host::store().hasKey(keys::kSound) &&
      host::store().getInt(keys::kSound) == 0)
    return;
  e->audio()->play(eng::AudioChannel::Effects, "sfx/" + name, false);
}

}  // namespace olv::ui
