/*
 * Keeps the order board in the store and moves goods between it, the warehouse and the truck. A
 * slot shows the order under its dh key until it is shipped or discarded; shipping draws the next
 * order at once, while a discard only stores a wait, and endOrderWait draws when that is over. The
 * presence of the timedh key is what marks a slot as waiting. The slot count stored by
 * openOrderSlots decides which slots a draw looks at.
 */
#include "model/orders.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

#include "core/year_clock.h"
#include "model/order_rules.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv {

const char* loaiString(cat::Loai loai) {
  switch (loai) {
    case cat::Loai::nongsan:
      return kLoaiNongSan;
    case cat::Loai::cayanqua:
      return kLoaiCayLauNam;
    case cat::Loai::spvatnuoi:
      return kLoaiVatNuoi;
    case cat::Loai::spnhamay:
      return kLoaiNhaMay;
  }
  return kLoaiNongSan;
}

}  // namespace olv

namespace olv::model {
namespace {

std::string dhKey(int slot) { return keys::withIndex(keys::kDhPrefix, slot); }
std::string timedhKey(int slot) { return keys::withIndex(keys::kTimedhPrefix, slot); }
std::string timethoatdhKey(int slot) { return keys::withIndex(keys::kTimethoatdhPrefix, slot); }

// The units an order takes of each good, its lines of the same good added up.
std::map<std::pair<std::string, int>, int64_t> goodsOf(const cat::mangDonHang& o) {
  std::map<std::pair<std::string, int>, int64_t> need;
  // Two lines of 3 and 4 of one good become a need of 7. Checked line by line, 4 held units would
  // seem to satisfy both.
  for (const cat::Item& line : o.item) need[{loaiString(line.loai), line.idItem}] += line.soluong;
  return need;
}

}  // namespace

void setUpOrderBoard() {
  // Slot 0's key stands for the whole board, since the first eight orders are written together,
  // even for slots the level has not opened.
  if (keys::isMarked(dhKey(0))) return;
  keys::GameStoreBatch batch;
  for (int s = 0; s < 8; ++s) keys::setIntKey(dhKey(s), kFirstOrders[s]);
  keys::flush();
}

int openOrderSlots(int level) {
  const int n = orderSlots(level);
  // drawSlotOrder reads this count, so a new level must store it before the next draw, or orders
  // on the newly opened slots could be drawn twice.
  keys::setIntKey(keys::kSodonhang, n);
  return n;
}

int slotOrder(int slot) { return static_cast<int>(keys::readIntKey(dhKey(slot))); }

const cat::mangDonHang* orderTemplate(const Catalog& c, int iddh) {
  // The sign is tested first, because a negative id cast to size_t would turn into a huge index.
  if (iddh < 0 || static_cast<size_t>(iddh) >= c.manager.mangDH.size()) return nullptr;
  return &c.manager.mangDH[static_cast<size_t>(iddh)];
}

int lineHeld(PlayerInfo& p, const cat::Item& line) {
  const BaseItem* inv = inventoryOf(p, loaiString(line.loai));
  return inv ? unitsHeld(*inv, line.idItem) : 0;
}

bool orderFillable(PlayerInfo& p, const cat::mangDonHang& o) {
  for (const auto& [good, units] : goodsOf(o)) {
    const BaseItem* inv = inventoryOf(p, good.first);
    if (!inv || unitsHeld(*inv, good.second) < units) return false;
  }
  return true;
}

void stockOrder(PlayerInfo& p, const cat::mangDonHang& o) {
  for (const auto& [good, units] : goodsOf(o)) {
    BaseItem* inv = inventoryOf(p, good.first);
    // Needing 7 with 4 held adds 3, to the inventory and the used space alike. A good without an
    // inventory is skipped here, but orderFillable still refuses its order.
    const int64_t lacks = inv ? units - unitsHeld(*inv, good.second) : 0;
    if (lacks <= 0) continue;
    inv->mmmItemNodeAdd(good.second, static_cast<int>(lacks));
    addToWarehouse(p, static_cast<int>(lacks));
  }
}

int drawSlotOrder(const Catalog& c, int level, int slot, base::Random& r) {
  const int limit = c.manager.ordersDrawable(level);
  const int active = static_cast<int>(keys::readIntKey(keys::kSodonhang));
  std::vector<int> shown;
  // A waiting slot still holds its discarded order under its dh key, so that order is excluded
  // from draws as well.
  for (int s = 0; s < active && s < 8; ++s) shown.push_back(slotOrder(s));
  const int next = drawOrder(limit, shown, slotOrder(slot), r);
  keys::setIntKey(dhKey(slot), next);
  return next;
}

bool slotWaiting(int slot) { return keys::isMarked(timedhKey(slot)); }

void storeOrderWait(int slot, int left, int64_t localMs) {
  keys::setIntKey(timedhKey(slot), left);
  // The seconds left and their stamp are only meaningful as a pair: a new count with an old stamp
  // would subtract the same time twice.
  keys::setIntKey(timethoatdhKey(slot), secondsOfYear(localMs));
}

int64_t storedOrderWaitLeft(int slot, int64_t localMs) {
  const int left = static_cast<int>(keys::readIntKey(timedhKey(slot)));
  const int at = static_cast<int>(keys::readIntKey(timethoatdhKey(slot)));
  return left -
         atLeastSinceSave(secondsSince(at, secondsOfYear(localMs), daysOfPreviousYear(localMs)),
                          GameData::secondsSinceSave());
}

int64_t countOrderWait(int slot, int64_t localMs) {
  const int64_t left = storedOrderWaitLeft(slot, localMs);
  // An ended wait is returned without a write, so the slot still counts as waiting until
  // endOrderWait clears it.
  if (left <= 0) return left;
  // A stored value above 360 is brought down to 360 here.
  const int shown = static_cast<int>(std::min<int64_t>(left, kDiscardWaitSeconds));
  // The stamp is renewed even when the seconds left are unchanged. After the clock is set back an
  // hour, the old stamp would lie ahead and the wait would stand still until the clock caught up.
  if (shown != keys::readIntKey(timedhKey(slot)) ||
      secondsOfYear(localMs) != keys::readIntKey(timethoatdhKey(slot)))
    storeOrderWait(slot, shown, localMs);
  return shown;
}

Outcome<OrderShipped> shipOrder(PlayerInfo& p, const Catalog& c, int slot, base::Random& r) {
  const int iddh = slotOrder(slot);
  const cat::mangDonHang* o = orderTemplate(c, iddh);
  if (!o || slotWaiting(slot)) return Outcome<OrderShipped>::refused("");
  if (!orderFillable(p, *o)) return Outcome<OrderShipped>::refused(kNoticeOrderNotComplete);
  if (truckTrip().underWay()) return Outcome<OrderShipped>::refused(kNoticeTruckNotBack);

  Transaction t;
  OrderShipped s;
  s.slot = slot;
  s.order = iddh;
  // Read without a test, relying on the truck check above, so that check must stay before this
  // step.
  s.trip = *startTruckTrip({o->usd, o->coin, o->exp});
  for (const auto& [good, units] : goodsOf(*o)) {
    inventoryOf(p, good.first)->mmmItemNodeAdd(good.second, static_cast<int>(-units));
    addToWarehouse(p, static_cast<int>(-units));
  }
  // Drawn while the shipped order is still stored in the slot, so the same order does not come
  // straight back unless no other is left.
  s.nextOrder = drawSlotOrder(c, p.mmmItemGetAmount(Items::Level), slot, r);
  stats::countOrderDelivered();
  t.commit();
  return s;
}

Outcome<OrderDiscarded> discardOrder(int slot, int64_t localMs) {
  if (slotWaiting(slot)) return Outcome<OrderDiscarded>::refused("");
  Transaction t;
  // The dh key is left alone; the replacement is drawn only when the wait ends.
  storeOrderWait(slot, kDiscardWaitSeconds, localMs);
  t.commit();
  return OrderDiscarded{slot, kDiscardWaitSeconds};
}

OrderWaitEnded endOrderWait(const Catalog& c, int level, int slot, base::Random& r) {
  OrderWaitEnded e;
  e.slot = slot;
  e.nextOrder = drawSlotOrder(c, level, slot, r);
  keys::deleteKey(timedhKey(slot));
  keys::deleteKey(timethoatdhKey(slot));
  return e;
}

Outcome<OrderWaitEnded> skipOrderWait(PlayerInfo& p, const Catalog& c, int slot, base::Random& r) {
  if (!slotWaiting(slot)) return Outcome<OrderWaitEnded>::refused("");
  if (p.mmmItemGetAmount(Items::Coin) < kSkipWaitCoins)
    return Outcome<OrderWaitEnded>::refused(kNoticeNotEnoughCoin);
  Transaction t;
  // The payment and endOrderWait's store writes share this transaction, so the coins are saved
  // together with the new order.
  stats::changeLedger(p, Items::Coin, -kSkipWaitCoins);
  OrderWaitEnded e = endOrderWait(c, p.mmmItemGetAmount(Items::Level), slot, r);
  e.coins = kSkipWaitCoins;
  t.commit();
  return e;
}

}  // namespace olv::model
