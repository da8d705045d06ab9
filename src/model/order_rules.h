#pragma once
// The order board's fixed rules: how many slots a level opens and which orders a fresh board
// starts with, the draw of a new order, and the waits kept as seconds-of-year moments. The
// content validator checks the authored order table against the first two.
#include <cstdint>
#include <vector>

#include "model/boats.h"

namespace base {
class Random;
}

namespace olv {

// Order slots open at a player level (1 at level 1, 2 at 2-3, ... 8 from 12).
int orderSlots(int level);

// The first orders put on the eight slots of a fresh board, slot by slot.
inline constexpr int kFirstOrders[8] = {0, 2, 15, 22, 28, 29, 36, 39};

// Seconds a discarded slot waits, and the coins that end the wait at once.
inline constexpr int kDiscardWaitSeconds = 360;
inline constexpr int kSkipWaitCoins = 5;

// A new order for a slot: uniform among ids 0 .. limit-1 that no active slot shows (`shown`,
// the slot's own order included). With no candidate left the slot keeps `current`.
int drawOrder(int limit, const std::vector<int>& shown, int current, base::Random& r);

// A local wall-clock moment (Unix ms with the device's offset applied) as seconds since the
// start of its year: day-of-year (from 1) x 86400 + hour x 3600 + minute x 60 + second.
int secondsOfYear(int64_t localMs);
// Days of the year before the one `localMs` falls in (365 or 366).
int daysOfPreviousYear(int64_t localMs);
// Seconds between two seconds-of-year moments, `last` before `now`. A `now` below `last` is the
// turn of the year when they lie more than half a year apart (the previous year's length is
// added); a smaller step back is the clock set back (summer time), which counts as no time.
int64_t secondsSince(int last, int now, int daysPrevYear);
// Seconds still to wait of `left` stored at `last`; 0 or below means the wait is over.
int64_t waitLeft(int left, int last, int now, int daysPrevYear);

// Past any catalog id.
inline constexpr int kMaxStoredId = 100000;

}  // namespace olv
