#pragma once
// Selling from the warehouse: goods sold at their sale price leave with their used space, the
// money comes in, and selling is locked for ten minutes of game time, which coins or a watched
// video end early.
#include <string>

#include "model/outcome.h"

namespace olv {
struct Catalog;
class PlayerInfo;

// Seconds selling stays locked after a sale, and the coins that end the lock at once.
inline constexpr int kSaleCooldownSeconds = 600;
inline constexpr int kSaleSpeedupCoins = 5;
}  // namespace olv

namespace olv::model {

// Nothing (left) to sell of the chosen good.
inline constexpr const char* kNoticeNothingToSell = "notenouprotosell";

// Whether selling is locked at game time `now`.
bool saleLocked(const PlayerInfo& p, double now);

struct GoodsSold {
  int units = 0;  // sold: at most what is held
  int pay = 0;    // money credited
  int left = 0;   // units of the good still held
  double lockedUntil = 0;
};

// Sells up to `units` of good `id` of inventory `loai` at game time `now`, saved once at the
// end. Refused, changing nothing, when none would be sold (an amount of 0, a category or good
// the warehouse or the catalog lacks, none held) or while selling is locked (no notice).
Outcome<GoodsSold> sellGoods(PlayerInfo& p, const Catalog& c, const std::string& loai, int id,
                             int units, double now);

struct SaleUnlocked {
  int coins = 0;  // paid; 0 when a video ended the lock
};
// Ends the lock at once for kSaleSpeedupCoins (`withVideo`: for a watched video), saved once.
// Refused, changing nothing, when selling is not locked (no notice) or the coins are short.
Outcome<SaleUnlocked> unlockSale(PlayerInfo& p, double now, bool withVideo);

}  // namespace olv::model
