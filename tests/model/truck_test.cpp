// The truck through the model alone: a trip loaded once, its stages stored, and its pay
// collected in one action, saved once, whatever the stored trip holds.
#include "model/truck.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "state/player_document.h"

namespace {

using olv::Items;
using olv::model::TruckPhase;

using TruckModel = olvtest::ModelEnv;

TEST_F(TruckModel, ATripIsLoadedOnceAndFollowsItsDrive) {
  EXPECT_FALSE(olv::model::truckTrip().underWay());
  // No trip: a stage reached stores nothing.
  olv::model::truckReached(TruckPhase::returned);
  EXPECT_FALSE(memory.hasKey("xechuyen"));

  ASSERT_TRUE(olv::model::startTruckTrip({25, 1, 3}));
  const auto again = olv::model::startTruckTrip({99, 9, 9});
  ASSERT_FALSE(again);
  EXPECT_EQ(again.notice(), "tcarinotback");
  EXPECT_EQ(memory.getInt("xeusd"), 25);
  for (TruckPhase ph : {TruckPhase::returning, TruckPhase::returned}) {
    olv::model::truckReached(ph);
    EXPECT_EQ(olv::model::truckTrip().phase, ph);
  }
  EXPECT_EQ(olv::model::truckTrip().load, (olv::model::TruckLoad{25, 1, 3}));
}

TEST_F(TruckModel, CollectionCases) {
  struct Case {
    const char* name;
    int64_t phase, usd, coin, exp;  // as stored; phase 0: no trip
    olv::model::TruckLoad paid;     // nothing paid when all 0 and no trip
    bool levelUp;
  };
  const Case cases[] = {
      {"back at the depot", 3, 25, 0, 3, {25, 0, 3}, false},
      {"out when the game closed", 1, 40, 2, 5, {40, 2, 5}, false},
      {"its experience reaches a level", 2, 10, 0, 12, {10, 0, 12}, true},
      // A damaged value reads 0 (and is kept aside); the rest is paid.
      {"a negative money", 3, -50, 1, 2, {0, 1, 2}, false},
      {"a phase beyond the known ones", 7, 5, 0, 1, {5, 0, 1}, false},
      {"no trip", 0, 0, 0, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Usd, 100);
    p.mmmItemSet(Items::Coin, 10);
    p.mmmItemSet(Items::Level, 3);
    p.mmmItemSet(Items::KinhNghiem, 0);
    p.mmmItemSet(Items::KinhNghiemMax, 10);
    for (const char* k : {"xechuyen", "xeusd", "xecoin", "xeexp"}) memory.deleteKey(k);
    if (c.phase) {
      memory.setInt("xechuyen", c.phase);
      memory.setInt("xeusd", c.usd);
      memory.setInt("xecoin", c.coin);
      memory.setInt("xeexp", c.exp);
    }
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    const auto done = olv::model::collectTruck(p);
    if (!c.phase) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), "");
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->paid, c.paid);
    EXPECT_EQ(done->experience.levelUp.has_value(), c.levelUp);
    const int levelUsd = c.levelUp ? olv::model::kLevelUpUsd : 0;
    const int levelCoins = c.levelUp ? olv::model::kLevelUpCoins : 0;
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 100 + c.paid.usd + levelUsd);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), 10 + c.paid.coin + levelCoins);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Level), c.levelUp ? 4 : 3);
    for (const char* k : {"xechuyen", "xeusd", "xecoin", "xeexp"}) EXPECT_FALSE(memory.hasKey(k));
    // One write with the document, the level's too; a second collection pays nothing.
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
    EXPECT_FALSE(olv::model::collectTruck(p));
  }
}

}  // namespace
