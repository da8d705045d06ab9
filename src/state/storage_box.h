#pragma once
// The storage box as the store keeps it: the buildings put away, under their own key (the
// player's document never holds them, so a farm that never used the box saves as before).
#include <vector>

#include "state/building_records.h"

namespace olv::storagebox {

// What the box holds, read from the game's store. Text the game cannot fully read is kept first
// as a copy of its own (once: what was read is written back), and the buildings it could read
// are returned; no box yet reads empty.
std::vector<StoredBuilding> read();
// Writes the box into the game's store (inside the caller's transaction when there is one).
void write(const std::vector<StoredBuilding>& box);

}  // namespace olv::storagebox
