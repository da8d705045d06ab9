// The harvest and level-up rules through the model alone: no scene, no views. Each case is one
// action on a fresh farm; a refusal changes nothing and writes nothing, a harvest writes the
// document once, level-up included.
#include "model/harvest.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "model/transaction.h"
#include "state/building_records.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::Items;

// Runs harvestCrop and gainExperience on table-driven farms and checks the player document, the
// plot and the store after each call. The fixture supplies a two-row catalog in which a plot's
// idCay picks the row by position: 0 yields 2 units and 1 point, 1 yields 3 units and 3 points.
// One player serves a whole table, so each loop resets the values it depends on and compares the
// others as differences. The last test hooks the level reaction to see when it runs.
struct ModelTest : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    olv::cat::NongSan wheat;
    wheat.sanluong = 2;
    wheat.exp = 1;
    olv::cat::NongSan corn;
    corn.sanluong = 3;
    corn.exp = 3;
    catalog.ns.data = {wheat, corn};
  }
};

// One row sets up the plot, the warehouse and the player's experience, then states the outcome. A
// non-null refusal sends the row down the branch that expects nothing to have changed.
struct HarvestCase {
  const char* name;
  int crop, plotLevel;
  bool fertilised;
  double ripeAt;  // the plot's timeTrong; the clock reads 100
  int used, capacity;
  int level, exp, expMax;
  // Expected: the notice of a refusal (nullptr: harvested), units stored, level after.
  const char* refusal;
  int stored, levelAfter;
};

// The rows sit on both sides of each limit. With 2 units of wheat, 48 used of 50 ends at exactly
// 50 and passes, while 49 would need 51 and is refused. A ripe time of 100 equals the clock and
// passes, 101 does not. Experience 84 plus 1 meets the 85 needed for level 6, but the last row has
// no room, so it must not gain the level either.
const HarvestCase kHarvests[] = {
    {"plain wheat", 0, 1, false, 50, 10, 50, 5, 10, 85, nullptr, 2, 5},
    {"ripe this very second", 0, 1, false, 100, 10, 50, 5, 10, 85, nullptr, 2, 5},
    {"fertilised on a level-3 plot", 1, 3, true, 50, 10, 50, 5, 10, 85, nullptr, 7, 5},
    {"fills the warehouse to the brim", 0, 1, false, 50, 48, 50, 5, 10, 85, nullptr, 2, 5},
    {"one unit too many", 0, 1, false, 50, 49, 50, 5, 10, 85, "nespaceindepot", 0, 5},
    {"still growing", 0, 1, false, 101, 10, 50, 5, 10, 85, "", 0, 5},
    {"nothing planted", 0, 1, false, 0, 10, 50, 5, 10, 85, "", 0, 5},
    {"a crop the catalog lacks", 7, 1, false, 50, 10, 50, 5, 10, 85, "", 0, 5},
    {"reaches level 6 (a gift level)", 0, 1, false, 50, 10, 50, 5, 84, 85, nullptr, 2, 6},
    {"reaches level 5 (no gift)", 0, 1, false, 50, 10, 50, 4, 69, 70, nullptr, 2, 5},
    {"full warehouse at the level's edge", 0, 1, false, 50, 50, 50, 5, 84, 85, "nespaceindepot", 0,
     5},
};

TEST_F(ModelTest, HarvestCases) {
  for (const HarvestCase& c : kHarvests) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    // Goods and gifts of the row before would otherwise add to the amounts checked below, which
    // are compared as totals.
    p.mBaseItemNongSan.arrItemNode.clear();
    p.mBaseItemNhamay.arrItemNode.clear();
    p.succhua = c.used;
    p.succhuamax = c.capacity;
    p.mmmItemSet(Items::Level, c.level);
    p.mmmItemSet(Items::KinhNghiem, c.exp);
    p.mmmItemSet(Items::KinhNghiemMax, c.expMax);
    olv::BuildingID plot;
    plot.idCay = c.crop;
    plot.mLv = c.plotLevel;
    plot.isPhanbon = c.fertilised;
    plot.timeTrong = c.ripeAt;
    const std::string before = olv::playerDocumentText(p);
    const int savesBefore = saves();
    // The allowed land is not reset between rows and grows with each level reached, so only its
    // difference is meaningful.
    const int64_t landBefore = memory.getInt(olv::keys::kMothemdatmax);

    const auto done = olv::model::harvestCrop(p, plot, catalog, 100);
    // Worked out from the expected level, not from the result. A negative value means that no gift
    // is due, as for level 5.
    const int gift = c.levelAfter > c.level ? olv::model::levelGift(c.levelAfter) : -1;
    if (c.refusal) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.refusal);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      // The plot is not part of the document text compared above, so its ripe time is checked
      // apart: a refused crop has to stay on the plot.
      EXPECT_EQ(plot.timeTrong, c.ripeAt);
      EXPECT_EQ(saves(), savesBefore);
      continue;
    }
    // A fatal assertion, because the lines below read the result through done, which holds a value
    // only after a harvest.
    ASSERT_TRUE(done);
    EXPECT_EQ(done->good, c.crop);
    EXPECT_EQ(done->amount, c.stored);
    EXPECT_EQ(done->fertilised, c.fertilised);
    EXPECT_EQ(p.mBaseItemNongSan.mmmItemNodeAmount(c.crop), c.stored);
    const int giftUnits = gift >= 0 ? olv::model::kLevelGiftAmount : 0;
    // A level gift takes warehouse space too: wheat reaching level 6 from 10 used units ends at 10
    // + 2 + kLevelGiftAmount.
    EXPECT_EQ(p.succhua, c.used + c.stored + giftUnits) << "used space counts every good";
    // Zero marks an empty plot, the same state the "nothing planted" row is refused for, so one
    // crop cannot be harvested twice.
    EXPECT_EQ(plot.timeTrong, 0);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Level), c.levelAfter);
    EXPECT_EQ(done->experience.levelUp.has_value(), c.levelAfter > c.level);
    // Each level reached lets the player buy one more parcel.
    EXPECT_EQ(memory.getInt(olv::keys::kMothemdatmax) - landBefore, c.levelAfter - c.level);
    if (gift >= 0) {
      EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(gift), giftUnits);
    }
    EXPECT_EQ(saves(), savesBefore + 1) << "one write, at the end of the action";
    // The stored document is the farm after the whole harvest.
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

// The state before a gain, the points gained, and the state after it. expMax is the requirement of
// the current level, and reaching it is enough.
struct LevelCase {
  int level, exp, expMax, gain;
  int levelAfter, expAfter, expMaxAfter, coinsGained;
};

// Reaching a level subtracts the old requirement and sets a larger one. From 50 of 60, a gain of
// 200 makes 250, which leaves 190 at level 5. That is already above the new 75, yet the level
// stays 5 until another gain.
TEST_F(ModelTest, ExperienceReachesOneLevelPerGainAtMost) {
  const LevelCase cases[] = {
      {1, 0, 15, 5, 1, 5, 15, 0},        // below the requirement
      {1, 10, 15, 5, 2, 0, 30, 5},       // exactly the requirement
      {4, 50, 60, 200, 5, 190, 75, 5},   // the excess waits for the next gain
      {9, 0, 100, 100, 10, 0, 200, 5},   // the step of the level completed
      {10, 0, 200, 200, 11, 0, 400, 5},  // steps grow with the levels
      {20, 0, 1000, 1000, 21, 0, 1500, 5},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.level);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Level, c.level);
    p.mmmItemSet(Items::KinhNghiem, c.exp);
    p.mmmItemSet(Items::KinhNghiemMax, c.expMax);
    // Coins and writes carry over from row to row, so both are compared with their values just
    // before the gain.
    const int coins = p.mmmItemGetAmount(Items::Coin), saved = saves();
    const auto gain = olv::model::gainExperience(p, c.gain);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Level), c.levelAfter);
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), c.expAfter);
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiemMax), c.expMaxAfter);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin) - coins, c.coinsGained);
    EXPECT_EQ(gain.levelUp.has_value(), c.levelAfter > c.level);
    // A gain alone saves only with the level it reaches.
    EXPECT_EQ(saves() - saved, c.levelAfter > c.level ? 1 : 0);
  }
}

TEST_F(ModelTest, TheLevelReactionsRunInsideTheHarvestsTransaction) {
  olv::PlayerInfo& p = player();
  p.succhua = 0;
  p.succhuamax = 50;
  p.mmmItemSet(Items::Level, 5);
  // One point short of the requirement, so this harvest is certain to trigger the level reaction.
  p.mmmItemSet(Items::KinhNghiem, 84);
  p.mmmItemSet(Items::KinhNghiemMax, 85);
  olv::BuildingID plot;
  plot.timeTrong = 50;
  int reached = 0;
  bool inside = false;
  // The hook is global and the lambda refers to locals of this test, so it is cleared after the
  // harvest, before those locals go away.
  olv::model::onLevelReached() = [&](const olv::model::LevelReached& r) {
    reached = r.level;
    // Sampled inside the reaction, since the transaction has ended by the time harvestCrop
    // returns.
    inside = olv::model::Transaction::running();
    memory.setInt("nhiemvu0", 0);  // a reaction's own key, written with the level
  };
  ASSERT_TRUE(olv::model::harvestCrop(p, plot, catalog, 100));
  olv::model::onLevelReached() = nullptr;
  EXPECT_EQ(reached, 6);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(olv::model::Transaction::running());
}

}  // namespace
