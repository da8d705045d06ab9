#pragma once
// The storage box: a building put away instead of demolished keeps its record (level, crop,
// factory queue and tray) off the farm, and is placed again at no cost. Its timers stand still
// while it is stored: a field put away two minutes before it ripens ripens two minutes after it
// is placed again, and a factory's entries resume where they stood (the player put it away to
// keep it, not to let it work unseen). What cannot be paused is a construction or an upgrade:
// their workers and deadline belong to the farm, so putting away refuses while one runs.
#include <cstddef>
#include <memory>
#include <vector>

#include "model/outcome.h"
#include "state/building_records.h"

namespace olv {
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// A construction or an upgrade is running (or finished and not yet looked at).
inline constexpr const char* kNoticeStoreBusy = "storebusy";
// Not a building the box takes (the main house, the barn, one still being placed).
inline constexpr const char* kNoticeStoreFixed = "storefixed";

// Whether a building of this kind may go into the box at all (the main house and the barn stand
// where the farm was laid out).
bool storable(EmBuildType type);

struct PutAway {
  size_t slot = 0;  // its place in the box
  StoredBuilding stored;
  int finishedEntries = 0;  // factory entries that were due and went to the tray first
};

// Puts `b`, one of the player's placed buildings, into the box at game time `now`: its record
// leaves the farm and joins the box, saved as one. A factory's due entries go to its tray first.
// Refused, changing nothing, for a kind the box does not take, an unplaced building, or while
// a construction or an upgrade runs.
Outcome<PutAway> putAway(PlayerInfo& p, const Catalog& c, BuildingID& b, double now);

// What the box holds now.
std::vector<StoredBuilding> storedBuildings();

// The stored record as it stands at game time `now` once placed: its timers resumed by the time
// it spent in the box (a placement's preview shows it so).
BuildingID resumed(const StoredBuilding& stored, double now);

struct TakenOut {
  std::shared_ptr<BuildingID> record;  // now among the player's buildings
};

// Places the building at `slot` of the box at map point `at`, mirrored or not, at game time
// `now`: its timers resume from where they stood, it takes the lowest free index of its kind and
// row, and it leaves the box, saved as one. Refused (no notice) for a slot the box lacks.
Outcome<TakenOut> takeOut(PlayerInfo& p, size_t slot, MapPoint at, bool rotated, double now);

}  // namespace olv::model
