#pragma once
// The farm's statistics: running totals kept in store keys of their own, counted where each
// thing happens (a harvest, a batch collected, a delivery, every money and coin change), so they
// land in the same transaction as the action that caused them; a change made outside an action
// (a view that still moves money itself) waits in memory for the next save of the document. Time
// played is gathered in memory too and written with the next save, never a save of its own.
#include <cstdint>

#include "state/items.h"

namespace olv {
class PlayerInfo;
}

namespace olv::model::stats {

// Totals stop here: far above any farm, far below where an int64 would wrap.
inline constexpr int64_t kMaxTotal = 1'000'000'000'000'000;

struct Totals {
  int64_t days = 0;       // local calendar days the farm was played on
  int64_t seconds = 0;    // time played in the foreground
  int64_t harvested = 0;  // goods harvested from plots, trees and pens
  int64_t made = 0;       // goods made by factories (collected)
  int64_t orders = 0;     // orders delivered
  int64_t boats = 0;      // boats loaded and sent
  int64_t usdEarned = 0, usdSpent = 0;
  int64_t coinEarned = 0, coinSpent = 0;
  // The best day is the one with the most money earned; its amount and local calendar day
  // (days since 1970-01-01, -1 before any).
  int64_t bestDayUsd = 0;
  int64_t bestDay = -1;
};

// The totals as stored (a value the game cannot use reads 0, its text kept aside), with the
// time played not yet written included.
Totals read();

void countHarvested(int units);
void countMade(int units);
void countOrderDelivered();
void countBoatDelivered();
// A money or coin change of the ledger, counted as earned (delta > 0) or spent (delta < 0);
// other kinds are not counted.
void countLedger(Items kind, int delta);
// Changes the ledger by `delta` and counts it: the one way the farm's rules move money and coins.
void changeLedger(PlayerInfo& p, Items kind, int delta);

// Foreground play time: added every frame (at most a second a frame).
void addPlayTime(double seconds);
// Writes what waits for a save: the time played and the totals changed outside an action. Every
// save of the document runs it inside its transaction.
void flush();
// For tests and a new run: forget what was not written.
void resetPending();

}  // namespace olv::model::stats
