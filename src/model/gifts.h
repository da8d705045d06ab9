#pragma once
// The farm's gifts: the seven-day login calendar's claim (doubled after a watched video), the
// online gift once its timer is over, and a video offer's reward. Each checks and applies in
// one transaction (the document and the store keys it touches in one save) and returns what it
// credited; the views only show it.
#include <optional>
#include <vector>

#include "model/experience.h"
#include "model/outcome.h"
#include "state/items.h"

namespace olv {
class PlayerInfo;

// A day of the login calendar and what it gives.
struct DailyDay {
  int mDay = 0;
  std::vector<PlayerItem> arrItems;
};
// The claim of days mDayGet+1 .. mDayActive: equal kinds merged, the calendar left untouched.
std::vector<PlayerItem> dailyClaim(const std::vector<DailyDay>& rewards, int mDayGet,
                                   int mDayActive);

// Seconds of game time from one online gift's claim to the next.
inline constexpr int kOnlineGiftSeconds = 180;
// The gift's money at game time `now` for a gift ready at `timeEnd`, one more unit per
// `timeMoney` seconds of waiting, within [50, 150] (any input, also out of range).
int onlineGiftAmount(double now, double timeEnd, int timeMoney);

// The video offers (money, coins, experience, energy), each with its own count of views left
// today in the store ("xem" + offer).
inline constexpr int kVideoOffers = 4;
inline constexpr int kVideoViewsPerDay = 5;

}  // namespace olv

namespace olv::model {

// The online gift's timer is still running.
inline constexpr const char* kNoticeOnlineGiftWaits = "onlinenoti";

struct DailyClaimed {
  int firstDay = 0, lastDay = 0;  // the calendar's days claimed
  bool doubled = false;
  std::vector<PlayerItem> items;  // credited
};
// Claims every played, unclaimed day of the calendar (today counted first), each amount doubled
// when `doubled` (after a watched video). Refused, changing nothing and showing nothing, when no
// day waits or the waiting days give nothing.
Outcome<DailyClaimed> claimDaily(PlayerInfo& p, const std::vector<DailyDay>& rewards, bool doubled);

struct OnlineGiftClaimed {
  int usd = 0;        // credited
  double nextAt = 0;  // game time the next gift is ready
};
// Claims the online gift at game time `now` (its money grows one unit per `timeMoney` seconds
// waited) and restarts its timer. Refused, changing nothing, while the timer runs.
Outcome<OnlineGiftClaimed> claimOnlineGift(PlayerInfo& p, double now, int timeMoney);

// Views left today of video offer `offer` as stored (a value no refill wrote counts as none).
int videoOfferViewsLeft(int offer);

struct VideoOfferReward {
  int offer = 0;
  int amount = 0;     // money, coins or experience credited; energy is only shown (none is kept)
  int viewsLeft = 0;  // after this view
  std::optional<LevelReached> levelUp;  // the experience offer reached a level
};
// Credits video offer `offer`'s reward after its video and uses one of its views, in one save.
// Refused, changing nothing and showing nothing, for an offer that does not exist or has no
// views left today.
Outcome<VideoOfferReward> claimVideoOffer(PlayerInfo& p, int offer);

}  // namespace olv::model
