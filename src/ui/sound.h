#pragma once
// One-shot sounds of the interface and the farm.
#include <string>

namespace olv::ui {

// Plays "sfx/<name>" once on the effects channel, unless the player turned sounds off.
void playSfx(const std::string& name);
// What the player hears, 0..100: 0 while the sound is switched off (keys::kMusic, kSound);
// otherwise its own volume key (absent, unreadable or 0: full, as before the sliders).
int musicVolume();
int soundVolume();
// A volume chosen on a slider: at 0 the sound is switched off; above, switched on at that volume
// (the volume key keeps the last audible one, so switching on again brings it back).
void setMusicVolume(int percent);
void setSoundVolume(int percent);

}  // namespace olv::ui
