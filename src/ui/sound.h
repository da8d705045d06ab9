#pragma once
// One-shot sounds of the interface and the farm.
#include <string>

namespace olv::ui {

// Plays "sfx/<name>" once on the effects channel, unless the player turned sounds off.
void playSfx(const std::string& name);

}  // namespace olv::ui
