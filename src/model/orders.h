#pragma once
// The order board's actions: a slot's order shipped (its goods taken and its reward loaded onto
// the truck, the slot's next order drawn, in one action), a slot's order discarded for a wait,
// the wait ended by the clock or by coins, and the board's slots and first orders. A slot's
// order lives in the store (dh<slot>), its wait under timedh<slot>/timethoatdh<slot>.
#include <cstdint>

#include "content/catalog.h"
#include "model/outcome.h"
#include "model/truck.h"

namespace base {
class Random;
}

namespace olv {
class PlayerInfo;

// The inventory category string of an order line's kind ("nongsan", "caylaunam", ...).
const char* loaiString(cat::Loai loai);
}  // namespace olv

namespace olv::model {

// The order's goods are not all held.
inline constexpr const char* kNoticeOrderNotComplete = "torderhncomyet";

// A fresh board (no order stored yet) puts every slot's first order; a board in play is left.
void setUpOrderBoard();
// Stores and returns how many slots `level` opens.
int openOrderSlots(int level);
// The order template slot `slot` shows (a stored value beyond any id reads 0).
int slotOrder(int slot);
// The template of order `iddh`, or nullptr.
const cat::mangDonHang* orderTemplate(const Catalog& c, int iddh);
// Units of an order line's good held.
int lineHeld(PlayerInfo& p, const cat::Item& line);
// Whether every line of the order is held.
bool orderFillable(PlayerInfo& p, const cat::mangDonHang& o);
// Adds what order `o` lacks to the warehouse, stored like any good (its used space too), so the
// order can be shipped: the tutorial's order always can. Nothing is written: the shipping that
// follows saves it.
void stockOrder(PlayerInfo& p, const cat::mangDonHang& o);
// Draws and stores slot `slot`'s next order among those `level` offers that no open slot shows.
int drawSlotOrder(const Catalog& c, int level, int slot, base::Random& r);

// Whether slot `slot` waits after a discard.
bool slotWaiting(int slot);
// Stores the wait of `slot`: `left` seconds, at the local moment `localMs`.
void storeOrderWait(int slot, int left, int64_t localMs);
// Seconds slot `slot`'s stored wait has left at `localMs` after a restart (the stamp has no
// year: the time since the last save is its floor). 0 or below: the wait is over.
int64_t storedOrderWaitLeft(int slot, int64_t localMs);
// Brings slot `slot`'s stored wait to `localMs` (the seconds left, stamped now, at most
// kDiscardWaitSeconds) and returns what is left: 0 or below, the wait is over and stays stored
// for endOrderWait. A clock set back counts as no time.
int64_t countOrderWait(int slot, int64_t localMs);

struct OrderShipped {
  int slot = 0;
  int order = 0;      // the template shipped
  TruckTrip trip;     // the truck's trip, loaded with the order's reward
  int nextOrder = 0;  // the slot's next order, stored
};

// Ships slot `slot`'s order: its goods leave the warehouse, the truck sets out with the order's
// money, coins and experience, and the slot draws its next order, saved once at the end.
// Refused, changing nothing, when the slot waits or shows no order of the catalog (no notice),
// a good is short, or the truck has a trip under way.
Outcome<OrderShipped> shipOrder(PlayerInfo& p, const Catalog& c, int slot, base::Random& r);

struct OrderDiscarded {
  int slot = 0;
  int wait = 0;  // seconds
};
// Discards slot `slot`'s order: the slot waits kDiscardWaitSeconds from the local moment
// `localMs`. Refused (no notice) while the slot already waits.
Outcome<OrderDiscarded> discardOrder(int slot, int64_t localMs);

struct OrderWaitEnded {
  int slot = 0;
  int nextOrder = 0;  // the slot's new order, stored
  int coins = 0;      // paid to end it early
};
// The wait of slot `slot` is over: its stored wait goes and a new order is drawn (a step of the
// clock: the document is not written).
OrderWaitEnded endOrderWait(const Catalog& c, int level, int slot, base::Random& r);
// Ends slot `slot`'s wait at once for kSkipWaitCoins, with its new order, saved once. Refused,
// changing nothing, when the slot does not wait (no notice) or the coins are short.
Outcome<OrderWaitEnded> skipOrderWait(PlayerInfo& p, const Catalog& c, int slot, base::Random& r);

}  // namespace olv::model
