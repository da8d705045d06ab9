#pragma once
// The arithmetic of factory queues, kept apart from the scene objects so the rules can be read
// and tested on their own: how long a product takes at a factory level, when a new entry ends,
// what finishing early shifts, and whether a recipe is at hand.
#include <vector>

#include "content/catalog.h"
#include "state/building_records.h"

namespace olv {

class PlayerInfo;

// Queue slots a factory can open, and what the second and third cost in coins.
inline constexpr int kFactorySlotsMax = 3;
inline constexpr int kSlotCoins2 = 10, kSlotCoins3 = 20;
// Coins that finish the running entry; experience flown per collection, whatever was collected.
inline constexpr int kFactorySpeedupCoins = 5;
inline constexpr int kFactoryCollectExp = 5;

// Seconds one entry takes at a factory level: 10 s less per level above 1, never under 1 s.
int productSeconds(int timesanxuat, int mLv);
// When an entry appended now ends: right after the last one, or from now on an empty queue.
double queueEntryEnd(const std::vector<NhamaySX>& queue, double now, int seconds);
// Queue slots a record has opened (1 to 3, whatever a damaged document says).
int openSlots(const BuildingID& b);
// Product idVp of construction row mID (nullptr when either is out of range).
const cat::VatPham* factoryProduct(const Catalog& c, int mID, int idVp);
// Units of one finished batch and of the whole tray (a negative amount counts as none).
inline int batchUnits(const ItemNode& n) { return n.mAmount > 0 ? n.mAmount : 0; }
int finishedUnits(const BaseItem& tray);
// Seconds every entry moves earlier when the running one is finished now: the front entry ends
// 2 s ago. Never negative: an entry that is already due is not put back.
double speedupShift(double frontEnd, double now);
// Repairs what a damaged document could hold: deadlines that are not numbers end now.
void repairQueue(BuildingID& b, double now);

// The inventory an ingredient kind is taken from; nullptr for money.
BaseItem* goodsOf(PlayerInfo& p, cat::LoaiNL loai);
// How much of an ingredient the player holds (money for `tien`).
int ingredientHeld(PlayerInfo& p, const cat::NguyenLieu& n);
bool ingredientsAtHand(PlayerInfo& p, const cat::VatPham& vp);

}  // namespace olv
