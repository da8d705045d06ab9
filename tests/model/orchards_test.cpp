// Orchards through the model alone: a harvest brings fruit and leaves with the tree's experience
// and starts the next cycle in one write (a level reached included); the orchard fertiliser.
#include "model/orchards.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "model/yield_rules.h"
#include "state/building_records.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::Items;

// Covers harvestOrchard, fertiliseOrchard and startOrchardCycle on a single fruit tree whose times
// are plain seconds on a clock reading 1000. The catalog row gives 3 fruit, 1 leaf, 4 points and a
// cycle of 600. The tree helper builds a finished tree, where timeTrong is the moment it ripens
// and timeTrongXong the cycle length kept in the record. The tree is a local record outside the
// player document, so the tests check it separately.
struct OrchardModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    olv::cat::CayLauNam apple;
    apple.time = 600;
    apple.sanluong = 3;
    apple.slLaKho = 1;
    apple.exp = 4;
    catalog.cln.data = {apple};
  }
  static olv::BuildingID tree(double timeTrong, int level = 1, bool fertilised = false) {
    olv::BuildingID b;
    b.checkXayDung = false;
    b.mID = 0;
    b.mLv = level;
    b.timeTrong = timeTrong;
    b.timeTrongXong = 600;
    b.isPhanbon = fertilised;
    return b;
  }
};

TEST_F(OrchardModel, HarvestCases) {
  struct Case {
    const char* name;
    int level;
    bool fertilised;
    double timeTrong, mTimeXayDung;  // the clock reads 1000
    int used, capacity, exp, expMax;
    const char* notice;  // nullptr: harvested
    int fruit, leaves;
  };
  // Fruit and leaves need room together: 46 + 3 + 1 fills the 50 exactly, while 47 would make 51
  // and is refused whole. Level 3 with fertiliser raises 3 fruit to 7 and 1 leaf to 3. A ripe tree
  // whose mTimeXayDung of 1500 is still ahead of the clock cannot be harvested.
  const Case cases[] = {
      {"a ripe level-1 tree", 1, false, 900, 0, 10, 50, 0, 100, nullptr, 3, 1},
      {"fertilised on level 3", 3, true, 900, 0, 10, 50, 0, 100, nullptr, 7, 3},
      {"ripe this very second", 1, false, 1000, 0, 10, 50, 0, 100, nullptr, 3, 1},
      {"to the brim", 1, false, 900, 0, 46, 50, 0, 100, nullptr, 3, 1},
      {"one unit too many", 1, false, 900, 0, 47, 50, 0, 100, "nespaceindepot", 0, 0},
      {"still growing", 1, false, 1001, 0, 10, 50, 0, 100, "", 0, 0},
      {"never started", 1, false, 0, 0, 10, 50, 0, 100, "", 0, 0},
      {"being upgraded", 1, false, 900, 1500, 10, 50, 0, 100, "", 0, 0},
      {"reaches a level", 1, false, 900, 0, 10, 50, 97, 100, nullptr, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    emptyWarehouse(c.used, c.capacity);
    // Reaching level 5 brings no gift, so the used space checked below grows by fruit and leaves
    // alone.
    p.mmmItemSet(Items::Level, 4);
    p.mmmItemSet(Items::KinhNghiem, c.exp);
    p.mmmItemSet(Items::KinhNghiemMax, c.expMax);
    olv::BuildingID b = tree(c.timeTrong, c.level, c.fertilised);
    b.mTimeXayDung = c.mTimeXayDung;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();

    // The next cycle counts from the harvest, not from the moment of ripening: a tree ripe at 900
    // and harvested at 1000 ripens again at 1600.
    const auto done = olv::model::harvestOrchard(p, b, catalog, 1000);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      // A refusal must not restart the cycle, or fruit waiting on the tree would be lost.
      EXPECT_EQ(b.timeTrong, c.timeTrong);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->fruit, c.fruit);
    EXPECT_EQ(done->leaves, c.leaves);
    EXPECT_EQ(p.mBaseItemQua.mmmItemNodeAmount(0), c.fruit);
    // Leaves are kept with the factory goods, apart from the fruit.
    EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(olv::cat::kOrchardLeaves), c.leaves);
    EXPECT_EQ(p.succhua, c.used + c.fruit + c.leaves);
    // The next cycle runs, unfertilised, in the same action.
    EXPECT_DOUBLE_EQ(b.timeTrong, 1600);
    EXPECT_FALSE(b.isPhanbon);
    // The tree gives 4 points: 97 + 4 passes the 100 required, while rows starting from 0 stay far
    // below.
    EXPECT_EQ(done->experience.levelUp.has_value(), c.exp + 4 >= c.expMax);
    EXPECT_EQ(saves(), saved + 1) << "one write, at the end of the harvest";
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

TEST_F(OrchardModel, FertiliserCases) {
  struct Case {
    const char* name;
    int held;
    double timeTrong;
    bool fertilised;
    double mTimeXayDung;
    const char* notice;
  };
  // A ripe time of 1500 is still growing at 1000, and 900 is already ripe. Having none, repeated
  // use, a ripe tree and a running upgrade are each refused on their own.
  const Case cases[] = {
      {"a growing tree", 1, 1500, false, 0, nullptr},
      {"none held", 0, 1500, false, 0, "notenoughfertilizer"},
      {"fertilised already", 1, 1500, true, 0, "usedfertilizer"},
      {"ripe: it would be lost", 1, 900, false, 0, ""},
      {"being upgraded", 1, 1500, false, 2000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    // Replaces the whole list and sets the used space to match, so nothing carries over from the
    // row before.
    p.mBaseItemNhamay.arrItemNode = {{olv::cat::kOrchardFertiliser, c.held}};
    p.succhua = c.held;
    olv::BuildingID b = tree(c.timeTrong, 1, c.fertilised);
    b.mTimeXayDung = c.mTimeXayDung;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::fertiliseOrchard(p, b, 1000);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(b.timeTrong, c.timeTrong);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(b.isPhanbon);
    // Fertiliser moves the ripe time closer by a fixed number of seconds as well as marking the
    // tree for a larger harvest.
    EXPECT_DOUBLE_EQ(b.timeTrong, c.timeTrong - olv::kFertiliserSeconds);
    // The unit spent also frees its place in the warehouse.
    EXPECT_EQ(p.succhua, c.held - 1);
    EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(olv::cat::kOrchardFertiliser), c.held - 1);
  }
}

TEST_F(OrchardModel, ACycleStartsFromTheRowOrTheRecord) {
  olv::BuildingID b = tree(0, 1, true);
  EXPECT_DOUBLE_EQ(olv::model::startOrchardCycle(b, catalog, 1000).ripeAt, 1600);
  EXPECT_FALSE(b.isPhanbon);
  // A tree the catalog lacks keeps the length it was planted with.
  olv::BuildingID lost = tree(0);
  // The catalog holds only row 0, so the length comes from the record: 1000 + 120 gives 1120.
  lost.mID = 9;
  lost.timeTrongXong = 120;
  EXPECT_DOUBLE_EQ(olv::model::startOrchardCycle(lost, catalog, 1000).ripeAt, 1120);
}

}  // namespace
