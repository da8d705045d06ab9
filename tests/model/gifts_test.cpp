// The farm's gifts through the model alone: the login calendar's claim, the online gift and a
// video offer's reward, each credited with its bookkeeping in one save, the money counted by the
// statistics; a refusal changes nothing.
#include "model/gifts.h"

#include <gtest/gtest.h>

#include "core/qen_system.h"
#include "model/model_env.h"
#include "model/statistics.h"
#include "state/player_document.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace {

using olv::Items;
namespace stats = olv::model::stats;

// Starts each test with 100 money, 10 coins and empty statistics, so a gift shows up as the same
// amount in the balance and in the earned totals.
struct GiftModel : olvtest::ModelEnv {
  void SetUp() override {
    // The store is emptied before the base class sets up, so that nothing saved by an earlier test
    // can be read back during that step.
    memory.deleteAll();
    ModelEnv::SetUp();
    // Statistics not yet written are held outside the store, so emptying the store alone would let
    // them leak into the next test's totals.
    stats::resetPending();
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Usd, 100);
    p.mmmItemSet(Items::Coin, 10);
    p.mmmItemSet(Items::Level, 5);
    p.mmmItemSet(Items::KinhNghiem, 0);
    p.mmmItemSet(Items::KinhNghiemMax, 1000);
  }
};

TEST_F(GiftModel, DailyClaimCases) {
  // Day d gives 10*d money; day 2 also a coin, day 7 five coins.
  std::vector<olv::DailyDay> rewards;
  for (int d = 1; d <= 7; ++d) {
    olv::DailyDay day{d, {{Items::Usd, 10 * d}}};
    if (d == 2) day.arrItems.push_back({Items::Coin, 1});
    if (d == 7) day.arrItems.push_back({Items::Coin, 5});
    rewards.push_back(day);
  }
  struct Case {
    const char* name;
    int counted, today, got, active;
    bool doubled, claims;
    int usd, coin, lastDay;  // lastDay: the last of the days claimed
  };
  // A claim covers the days after the last one taken. With none taken, one day active and a new
  // day begun, days 1 and 2 merge into 10 + 20 = 30 money and 1 coin. With six taken only day 7 is
  // left, 70 money and 5 coins. A video doubles the amount, 10 to 20.
  const Case cases[] = {
      {"the first day", -5, 100, 0, 0, false, true, 10, 0, 1},
      {"the first day after a video", -5, 100, 0, 0, true, true, 20, 0, 1},
      {"two days waiting, merged", 100, 101, 0, 1, false, true, 30, 1, 2},
      {"the last day of the cycle", 100, 101, 6, 6, false, true, 70, 5, 7},
      {"claimed twice the same day", 100, 100, 1, 1, false, false, 0, 0, 1},
      {"the clock moved back a day", 100, 99, 1, 1, true, false, 0, 0, 1},
      {"before the first clock sync", -5, -1, 0, 0, false, false, 0, 0, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver(first);
    first = false;
    olv::PlayerInfo& p = player();
    // The local day is a shared static value, so setting it decides what today is without waiting
    // for a clock. A value of -1 stands for a clock not yet synced, and no claim is given then.
    olv::QenSystem::mLocalDay = c.today;
    p.mDailyData.mDay = c.counted;
    p.mDailyData.mDayGet = c.got;
    p.mDailyData.mDayActive = c.active;
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::claimDaily(p, rewards, c.doubled);
    if (!c.claims) {
      expectRefused(done, "", before, saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 100 + c.usd);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), 10 + c.coin);
    EXPECT_EQ(done->lastDay, c.lastDay);
    EXPECT_EQ(p.mDailyData.mDayGet, c.lastDay % 7);  // the cycle starts over after its last day
    // The earned totals started at 0, so they must equal the gift alone, without the 100 money the
    // player already had.
    EXPECT_EQ(stats::read().usdEarned, c.usd);
    EXPECT_EQ(stats::read().coinEarned, c.coin);
    // The same day again gives nothing.
    const std::string after = olv::playerDocumentText(p);
    expectRefused(olv::model::claimDaily(p, rewards, c.doubled), "", after, saves());
    // The next day gives the next day of the cycle, the first after the last.
    olv::QenSystem::mLocalDay = c.today + 1;
    const auto next = olv::model::claimDaily(p, rewards, false);
    ASSERT_TRUE(next);
    // After day 2 this gives 2 % 7 + 1 = 3, and after day 7 it gives 7 % 7 + 1 = 1. First and last
    // are equal because one new day brings one gift.
    EXPECT_EQ(next->firstDay, c.lastDay % 7 + 1);
    EXPECT_EQ(next->lastDay, c.lastDay % 7 + 1);
  }
}

TEST_F(GiftModel, OnlineGiftCases) {
  struct Case {
    const char* name;
    double readyAt, now;
    bool claims;
    int usd;
  };
  // The gift grows with the rounds of 180 seconds waited, between a floor of 50 and a ceiling of
  // 150: no wait gives 50, 59 rounds give 60 and 400 rounds give 150. The moment of readiness
  // counts as ready, one second earlier does not.
  const Case cases[] = {
      {"just ready", 1000, 1000, true, 50},
      {"waited long: the most", 1000, 1000 + 180 * 400, true, 150},
      {"waited 60 rounds", 1000, 1000 + 180 * 59, true, 60},
      {"the timer runs", 1000, 999, false, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver(first);
    first = false;
    olv::PlayerInfo& p = player();
    p.mOnlineGift.mTimeEnd = c.readyAt;
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::claimOnlineGift(p, c.now, 180);
    if (!c.claims) {
      expectRefused(done, "onlinenoti", before, saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->usd, c.usd);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 100 + c.usd);
    EXPECT_EQ(stats::read().usdEarned, c.usd);
    // The new wait runs from the time of the claim, not from the old end time, so a long absence
    // does not leave several gifts ready in a row.
    EXPECT_DOUBLE_EQ(p.mOnlineGift.mTimeEnd, c.now + olv::kOnlineGiftSeconds);
    // Claimed, the timer starts over: the next tap is refused.
    expectRefused(olv::model::claimOnlineGift(p, c.now + 1, 180), "onlinenoti",
                  olv::playerDocumentText(p), saves());
  }
}

TEST_F(GiftModel, VideoOfferCases) {
  struct Case {
    const char* name;
    int offer;
    int64_t left;  // stored views left
    bool claims;
    int usd, coin, exp;
  };
  // The offer number picks the reward: 0 gives 200 money, 1 gives 10 coins and 2 gives 10
  // experience. Offer 3 credits nothing here but still uses up a view and saves.
  const Case cases[] = {
      {"money", 0, 5, true, 200, 0, 0},
      {"coins, the last view", 1, 1, true, 0, 10, 0},
      {"experience", 2, 3, true, 0, 0, 10},
      {"energy is shown only", 3, 2, true, 0, 0, 0},
      {"views used up", 0, 0, false, 0, 0, 0},
      {"no such offer", 4, 5, false, 0, 0, 0},
      {"a negative offer", -1, 5, false, 0, 0, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver(first);
    first = false;
    const std::string key = std::string(olv::keys::kXemPrefix) + std::to_string(c.offer);
    // Views are stored only for offers in range. For 4 and -1 the number in the row is never
    // written, and the refusal must come from the offer itself.
    if (c.offer >= 0 && c.offer < olv::kVideoOffers) olv::keys::setIntKey(key, c.left);
    olv::PlayerInfo& p = player();
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::claimVideoOffer(p, c.offer);
    if (!c.claims) {
      expectRefused(done, "", before, saved);
      // Of the refused rows only offer 0 has a stored count to read back. It must stay at 0 and
      // not drop below it.
      if (c.offer == 0) {
        EXPECT_EQ(olv::keys::readIntKey(key), c.left);
      }
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(done->viewsLeft, c.left - 1);
    // The count is read from the store as well as from the result, because a view lowered only in
    // the returned value could be claimed again.
    EXPECT_EQ(olv::keys::readIntKey(key), c.left - 1);
    EXPECT_EQ(olv::model::videoOfferViewsLeft(c.offer), c.left - 1);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 100 + c.usd);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), 10 + c.coin);
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), c.exp);
    EXPECT_EQ(stats::read().usdEarned, c.usd);
    EXPECT_EQ(stats::read().coinEarned, c.coin);
  }
}

}  // namespace
