#pragma once
// Factories: an entry added to a factory's queue takes its ingredients (goods with their used
// space, or money) in the same action, saved once at its end; the front entry, once due, moves
// to the factory's tray of finished goods; collecting the tray brings it into the warehouse with
// its experience.
#include <vector>

#include "model/experience.h"
#include "model/outcome.h"
#include "state/building_records.h"

namespace olv {
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// Every bought slot works (more can be bought / all three are bought), no such product, and an
// ingredient short.
inline constexpr const char* kNoticeSlotsBusyBuy = "slotsbusybuy";
inline constexpr const char* kNoticeSlotsBusy = "slotsbusy";
inline constexpr const char* kNoticeNoProduct = "notenoughprocell";
inline constexpr const char* kNoticeNotEnoughMaterial = "notenoughmaterial";
// The tray does not fit in the warehouse.
inline constexpr const char* kNoticeTrayWarehouseFull = "thewarehousefull";

struct FactoryEntryAdded {
  int product = 0;
  int units = 0;       // the batch it makes
  double endsAt = 0;   // game time
  bool first = false;  // the queue was empty: the factory starts on it now
};

// Adds product `product` of construction row `factoryRow` to `factory`'s queue at game time
// `now` and takes its ingredients. Refused, changing nothing, when every open slot is busy, the
// row has no such product, or an ingredient is short.
Outcome<FactoryEntryAdded> addFactoryEntry(PlayerInfo& p, BuildingID& factory, const Catalog& c,
                                           int factoryRow, int product, double now);

struct FactoryEntryFinished {
  int good = 0;   // the factory good made (a product the catalog lacks makes none)
  int units = 0;  // 0 when nothing was made
  bool made = false;
};

// Moves the front entry of `factory`'s queue, when due at game time `now`, to its tray, and
// counts it toward the farm's (GameData's player) production missions. Refused (no notice) when
// the queue is empty or the front entry is not due. A timer's step, not a player's action: it
// writes nothing (a restart finishes the same entry again from the clock) unless a mission
// counted it, and then the counter and the document are saved together.
Outcome<FactoryEntryFinished> finishFactoryEntry(BuildingID& factory, const Catalog& c, double now);

struct TrayCollected {
  std::vector<ItemNode> batches;  // each batch's good and the units stored
  ExperienceGain experience;
};

// Collects `factory`'s tray into the warehouse with the collection's experience (and the level
// it may reach) and counts each batch toward the loaded catalog's collection missions, saved
// once at the end. Refused, changing nothing, when the tray is empty (no
// notice) or does not fit.
Outcome<TrayCollected> collectFactoryTray(PlayerInfo& p, BuildingID& factory);

struct FactorySlotBought {
  int slots = 0;  // open slots now
  int coins = 0;
};

// Opens `factory`'s next slot for its price in coins (the second and the third, in order),
// held for the next save (model/growth.h). Refused, changing nothing: "" when every slot is
// open, the coin notice when they are short.
Outcome<FactorySlotBought> buyFactorySlot(PlayerInfo& p, BuildingID& factory);

struct FactorySpedUp {
  double shift = 0;  // seconds every queued entry moved forward
};

// Brings the front entry of `factory`'s queue to its end now for coins, and every entry behind
// it by as much, held for the next save; `paid` false: a rewarded video paid instead. Refused,
// changing nothing: "" when the queue is empty, the coin notice when they are short.
Outcome<FactorySpedUp> speedUpFactory(PlayerInfo& p, BuildingID& factory, double now, bool paid);

}  // namespace olv::model
