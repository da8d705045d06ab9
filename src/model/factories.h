#pragma once
// Factories: an entry added to a factory's queue takes its ingredients (goods with their used
// space, or money) in the same action, saved once at its end.
#include "model/outcome.h"

namespace olv {
struct BuildingID;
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

}  // namespace olv::model
