#include <gtest/gtest.h>

#include <limits>

#include "state/player_info.h"
#include "support/game_env.h"

namespace {

using olv::Items;
using olv::PlayerInfo;

struct Ledger : olvtest::GameEnv {};

TEST_F(Ledger, SetAndAddRemoveEntriesAtZeroOrBelow) {
  PlayerInfo p;
  p.mmmItemSet(Items::Usd, 50);
  p.mmmItemSet(Items::Usd, 0);
  EXPECT_TRUE(p.arrItem.empty());
  EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 0);

  p.mmmItemAdd(Items::Coin, 10);
  p.mmmItemAdd(Items::Coin, -10);
  EXPECT_TRUE(p.arrItem.empty());
  p.mmmItemAdd(Items::Coin, -10);  // a missing kind gets an entry, but never a negative one
  EXPECT_EQ(p.arrItem, (std::vector<olv::PlayerItem>{{Items::Coin, 0}}));
  p.mmmItemAdd(olv::PlayerItem(Items::Level, 0));
  EXPECT_EQ(p.mmmItemGetAmount(Items::Level), 0);
  EXPECT_EQ(p.arrItem.size(), 2u);

  // Duplicate entries: the first is read and changed; removal takes all of the kind.
  p.arrItem = {{Items::Usd, 5}, {Items::Usd, 9}};
  EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 5);
  p.mmmItemAdd(Items::Usd, 2);
  EXPECT_EQ(p.arrItem, (std::vector<olv::PlayerItem>{{Items::Usd, 7}, {Items::Usd, 9}}));
  p.mmmItemAdd(Items::Usd, -7);
  EXPECT_TRUE(p.arrItem.empty());
}

TEST_F(Ledger, AmountsSaturateAtTheCeilingAndNeverWrap) {
  constexpr int kCeil = PlayerInfo::kItemCeiling;
  struct Case {
    int start;
    int delta;
    int expected;
  };
  for (const Case& c :
       {Case{kCeil - 5, 10, kCeil}, Case{kCeil, 1, kCeil}, Case{kCeil, INT32_MAX, kCeil},
        Case{INT32_MAX - 1, 100, kCeil}, Case{kCeil, -kCeil, 0}, Case{5, INT32_MIN, 0}}) {
    PlayerInfo p;
    p.arrItem = {{Items::Usd, c.start}};
    p.mmmItemAdd(Items::Usd, c.delta);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.expected) << c.start << " + " << c.delta;
  }
  PlayerInfo p;
  p.mmmItemSet(Items::Coin, INT32_MAX);
  EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), kCeil);
  p.mmmItemAdd(Items::Usd, INT32_MAX);  // a new entry too
  EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), kCeil);
}

TEST_F(Ledger, IsItemEnough) {
  struct Case {
    Items kind;
    std::optional<int> have;
    int need;
    bool isSub, isNotice;
    bool answer;
    std::optional<int> after;  // the entry afterwards (nullopt: no entry)
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {Items::Coin, 5, 5, true, true, true, 0, {}},
      {Items::Coin, 4, 5, true, true, false, 4, {"Notenoughcoin"}},
      {Items::Usd, std::nullopt, 1, false, true, false, std::nullopt, {"Notenoughmoney"}},
      {Items::Level, 1, 3, false, true, false, 1, {"Notenoughlevel"}},
      {Items::Congnhan, 0, 1, false, true, false, 0, {"Notenoughworker"}},
      {Items::Usd, 4, 5, false, false, false, 4, {}},
      {Items::KinhNghiem, 1, 5, false, true, false, 1, {}},
      {Items::Coin, std::nullopt, 0, true, true, true, std::nullopt, {}},
      {Items::Usd, 9, 5, false, true, true, 9, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    PlayerInfo p;
    if (c.have) p.arrItem.emplace_back(c.kind, *c.have);
    notices.clear();
    EXPECT_EQ(p.isItemEnough(c.kind, c.need, c.isSub, c.isNotice), c.answer) << "case " << i;
    std::optional<int> after;
    for (const auto& e : p.arrItem)
      if (e.mItems == c.kind) after = e.mAmount;
    EXPECT_EQ(after, c.after) << "case " << i;
    EXPECT_EQ(notices, c.notices) << "case " << i;
  }
}

TEST_F(Ledger, NewPlayerDefaults) {
  olv::QenSystem::mTimeSystem = 50;
  PlayerInfo p;
  EXPECT_FALSE(p.isFirst);
  EXPECT_TRUE(p.isAudio);
  EXPECT_EQ(p.mDailyData, (olv::DailyData{-5, 0, 0}));
  EXPECT_EQ(p.mOnlineGift.mTimeEnd, 230);
  EXPECT_EQ(p.mDeviceID, "device-1");
  EXPECT_EQ(p.mmmUserIDGet(), "device-1");
  p.mID_Google = "g-1";
  EXPECT_EQ(p.mmmUserIDGet(), "g-1");
  p.mID_FB = "fb-1";
  EXPECT_EQ(p.mmmUserIDGet(), "fb-1");
}

TEST_F(Ledger, DailyCalendarCountsEachDayOnceAndRestartsAfterSevenClaims) {
  olv::DailyData d;
  const int first = 20810;  // a local calendar day number
  olv::QenSystem::mLocalDay = first;
  EXPECT_TRUE(d.isReward());
  EXPECT_TRUE(d.isReward());  // the same day counts once
  EXPECT_EQ(d.mDayActive, 1);
  d.mDayGet = d.mDayActive;  // claimed
  EXPECT_FALSE(d.isReward());
  for (int day = 2; day <= 7; ++day) {
    olv::QenSystem::mLocalDay = first + day - 1;
    EXPECT_TRUE(d.isReward()) << day;
    d.mDayGet = d.mDayActive;
  }
  EXPECT_EQ(d.mDayGet, 7);
  olv::QenSystem::mLocalDay = first + 7;
  EXPECT_FALSE(d.isReward());  // the completed cycle starts over
  EXPECT_EQ(d, (olv::DailyData{first + 7, 0, 0}));
  EXPECT_FALSE(olv::DailyData::isNotice());  // no player document
}

// The calendar counts local calendar days: the same day of a later month counts, a clock put
// back counts nothing, and no clock gives a negative or out-of-range day.
TEST_F(Ledger, DailyCalendarFollowsLocalDaysAndIgnoresAClockPutBack) {
  olv::DailyData d;
  olv::QenSystem::mLocalDay = -1;  // before the first clock sync
  EXPECT_FALSE(d.isReward());
  EXPECT_EQ(d.mDayActive, 0);
  olv::QenSystem::mLocalDay = 20810;
  EXPECT_TRUE(d.isReward());
  d.mDayGet = d.mDayActive;
  olv::QenSystem::mLocalDay = 20810 + 31;  // a month later, maybe the same day of the month
  EXPECT_TRUE(d.isReward());
  d.mDayGet = d.mDayActive;
  olv::QenSystem::mLocalDay = 20800;  // the clock put back
  EXPECT_FALSE(d.isReward());
  EXPECT_EQ(d.mDayActive, 2);
  // A saved day of the month from an older build counts once on the next sync.
  olv::DailyData old{23, 0, 0};
  olv::QenSystem::mLocalDay = 20810;
  EXPECT_TRUE(old.isReward());
  EXPECT_EQ(old.mDayActive, 1);

  struct Case {
    int64_t localMs;
    int day;
  };
  const Case cases[] = {{0, 0},
                        {-86400000LL * 5, 0},
                        {86400000LL * 20810 + 5, 20810},
                        {INT64_MAX / 2, std::numeric_limits<int>::max()}};
  for (const auto& c : cases) EXPECT_EQ(olv::QenSystem::localDayOf(c.localMs), c.day) << c.localMs;
  // A damaged document: counters out of range are brought back into the cycle.
  olv::DailyData bad{20000, -4, 99};
  olv::QenSystem::mLocalDay = 20810;
  EXPECT_TRUE(bad.isReward());
  EXPECT_EQ(bad.mDayGet, 0);
  EXPECT_EQ(bad.mDayActive, 7);
}

TEST_F(Ledger, ScoreRanks) {
  std::vector<olv::QenUserInfoScore> list;
  for (int s : {10, 30, 20, 30}) list.emplace_back(s);
  olv::QenUserInfoScore::SortListByScore(list);
  std::vector<int> scores;
  for (const auto& e : list) scores.push_back(e.mScore);
  EXPECT_EQ(scores, (std::vector<int>{30, 30, 20, 10}));
  EXPECT_EQ(olv::QenUserInfoScore::mmmSTTGet(20, &list), 3);
  EXPECT_EQ(olv::QenUserInfoScore::mmmSTTGet(99, &list), 1);
  const int r = olv::QenUserInfoScore::mmmSTTGet(5, nullptr);
  EXPECT_GE(r, 31);
  EXPECT_LT(r, 500);
}

TEST_F(Ledger, IdentityCopyAndSameness) {
  olv::QenUserInfo a, b;
  a.mDeviceID = "d1";
  a.mID_Apple = "apple";
  a.mIDVip = 3;
  a.mName = "Lan";
  b.mDeviceID = "d2";
  EXPECT_FALSE(olv::QenUserInfo::mmmIsSameData(a, b));
  b.mDeviceID = "d1";
  olv::QenUserInfo::mmmSynchronized(a, b);
  EXPECT_EQ(b.mName, "Lan");
  EXPECT_EQ(b.mID_Apple, "");  // not copied
  EXPECT_EQ(b.mIDVip, 0);
  a.mID_FB = "fb";
  b.mID_FB = "fb";
  b.mDeviceID = "other";
  EXPECT_TRUE(olv::QenUserInfo::mmmIsSameData(a, b));
}

}  // namespace
