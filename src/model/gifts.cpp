/*
 * Works out and credits three kinds of gift: calendar days, a timed money gift and video offers.
 * Each claim checks first, then opens a Transaction, credits the reward, moves the state that
 * limits further claims, and commits. That state is the calendar's day counters, the timer in
 * mOnlineGift, or a count of views in the store.
 */
#include "model/gifts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/statistics.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv {

std::vector<PlayerItem> dailyClaim(const std::vector<DailyDay>& rewards, int mDayGet,
                                   int mDayActive) {
  std::vector<PlayerItem> claim;
  // With mDayGet 2 and mDayActive 4 this takes days 3 and 4; 100 and 50 of one kind come back as a
  // single 150. Equal counters give an empty claim.
  for (int d = mDayGet + 1; d <= mDayActive; ++d)
    for (const auto& r : rewards) {
      if (r.mDay != d) continue;
      for (const auto& item : r.arrItems) {
        auto it = std::find_if(claim.begin(), claim.end(),
                               [&](const PlayerItem& e) { return e.mItems == item.mItems; });
        if (it != claim.end())
          it->mAmount += item.mAmount;
        else
          claim.push_back(item);
      }
      // Only the first row for a day counts, so a repeated mDay in the table pays once.
      break;
    }
  return claim;
}

int onlineGiftAmount(double now, double timeEnd, int timeMoney) {
  const double rate = timeMoney > 0 ? timeMoney : kOnlineGiftSeconds;
  double n = 1;
  // With timeMoney 60, a wait of 6000 s gives 101, and 600 s gives 11, raised to 50. The bounds
  // apply before the cast, since converting an out-of-range double to int is undefined.
  if (now > timeEnd) n = std::trunc((now - timeEnd) / rate + 1);
  if (!(n >= 50)) n = 50;  // also NaN
  if (n > 150) n = 150;
  return static_cast<int>(n);
}

}  // namespace olv

namespace olv::model {

Outcome<DailyClaimed> claimDaily(PlayerInfo& p, const std::vector<DailyDay>& rewards,
                                 bool doubled) {
  // Worked out on a copy: a refusal leaves even today's count to the next look at the calendar.
  DailyData d = p.mDailyData;
  if (!d.isReward()) return Outcome<DailyClaimed>::refused("");
  DailyClaimed c;
  c.items = dailyClaim(rewards, d.mDayGet, d.mDayActive);
  if (c.items.empty()) return Outcome<DailyClaimed>::refused("");
  c.firstDay = d.mDayGet + 1;
  c.lastDay = d.mDayActive;
  c.doubled = doubled;

  Transaction t;
  for (PlayerItem& e : c.items) {
    // Changed in place so the returned items show what was credited; the doubling runs in 64 bits
    // and stops at INT_MAX.
    if (doubled) e.mAmount = static_cast<int>(std::min<int64_t>(int64_t{e.mAmount} * 2, INT_MAX));
    stats::changeLedger(p, e.mItems, e.mAmount);
  }
  d.mDayGet = d.mDayActive;
  // The cycle's last day claimed, the next one starts now: left for the next look at the
  // calendar, a farm closed before any other save would spend its next day starting over.
  if (d.mDayGet >= 7) d.mDayGet = d.mDayActive = 0;
  p.mDailyData = d;
  t.commit();
  return c;
}

Outcome<OnlineGiftClaimed> claimOnlineGift(PlayerInfo& p, double now, int timeMoney) {
  // Written as a negated comparison so that a NaN end time is refused as well.
  if (!(p.mOnlineGift.mTimeEnd <= now))
    return Outcome<OnlineGiftClaimed>::refused(kNoticeOnlineGiftWaits);
  Transaction t;
  OnlineGiftClaimed g;
  g.usd = onlineGiftAmount(now, p.mOnlineGift.mTimeEnd, timeMoney);
  stats::changeLedger(p, Items::Usd, g.usd);
  // Counted from now, not from the old end, so a long wait does not store up a second gift. The
  // amount above needs the old end and is therefore worked out first.
  g.nextAt = p.mOnlineGift.mTimeEnd = now + kOnlineGiftSeconds;
  t.commit();
  return g;
}

namespace {
std::string viewsKey(int offer) { return std::string(keys::kXemPrefix) + std::to_string(offer); }
// What each video offer gives, by offer.
constexpr int kOfferAmounts[kVideoOffers] = {200, 10, 10, 10};
}  // namespace

int videoOfferViewsLeft(int offer) {
  if (offer < 0 || offer >= kVideoOffers) return 0;
  const int64_t left = keys::readIntKey(viewsKey(offer));
  return static_cast<int>(std::clamp<int64_t>(left, 0, kVideoViewsPerDay));
}

Outcome<VideoOfferReward> claimVideoOffer(PlayerInfo& p, int offer) {
  // Also guards the kOfferAmounts index: an offer outside 0 to 3 reads as no views left.
  if (videoOfferViewsLeft(offer) <= 0) return Outcome<VideoOfferReward>::refused("");
  Transaction t;
  VideoOfferReward r;
  r.offer = offer;
  r.amount = kOfferAmounts[offer];
  switch (offer) {
    case 0:
      stats::changeLedger(p, Items::Usd, r.amount);
      break;
    case 1:
      stats::changeLedger(p, Items::Coin, r.amount);
      break;
    case 2:
      r.levelUp = gainExperience(p, r.amount).levelUp;
      break;
    default:
      break;  // energy: shown only
  }
  r.viewsLeft = videoOfferViewsLeft(offer) - 1;
  // The count written back starts from the clamped one, so a stored 9 reads as 5 and becomes 4.
  keys::setIntKey(viewsKey(offer), r.viewsLeft);
  t.commit();
  return r;
}

}  // namespace olv::model
