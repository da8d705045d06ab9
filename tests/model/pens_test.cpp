// Animal pens through the model alone: a meal of feed starts the cycle; the collection brings
// the product and manure with the animals' experience in one write.
#include "model/pens.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "model/yield_rules.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::Items;

// Sets up one kind of animal, then feeds and collects pens with the clock at 1000. A pen's state
// is read from timeTrong: 0 is hungry, a time after the clock is still producing, and a time
// already reached means produce is waiting. Feeding moves a pen from the first state to the
// second, and collecting returns it from the third to the first. The pen is a separate object from
// the player, so tests check both.
struct PenModel : olvtest::ModelEnv {
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so the base's work is skipped unless it is
    // called here.
    ModelEnv::SetUp();
    olv::cat::VatNuoi hens;  // animal 0: eats good 12
    hens.time = 1200;
    hens.sanluong = 2;
    hens.sanluongphan = 1;
    hens.exp = 3;
    catalog.vn.data = {hens};
  }
  static olv::BuildingID pen(double timeTrong, int level = 1) {
    olv::BuildingID b;
    b.checkXayDung = false;
    b.mID = 0;
    b.mLv = level;
    b.timeTrong = timeTrong;
    return b;
  }
};

TEST_F(PenModel, FeedingCases) {
  struct Case {
    const char* name;
    int feedHeld;
    double timeTrong, mTimeXayDung;
    int animal;
    const char* notice;
  };
  const Case cases[] = {
      {"a hungry pen, one meal held", 5, 0, 0, 0, nullptr},
      {"a hungry pen, more held", 12, 0, 0, 0, nullptr},
      {"one feed short", 4, 0, 0, 0, "notenoughfood"},
      {"fed already", 5, 1500, 0, 0, ""},
      {"produce waiting", 5, 900, 0, 0, ""},
      {"being upgraded", 5, 0, 2000, 0, ""},
      {"an animal the catalog lacks", 5, 0, 0, 4, ""},
  };
  // The feed is that of animal 0 even in the case that puts animal 4 in the pen, so that refusal
  // comes with a full meal at hand.
  const int feed = olv::feedOf(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBaseItemNhamay.arrItemNode = {{feed, c.feedHeld}};
    // Used space equals the feed held, so both must fall by the same meal: 12 held leaves 7 in
    // each.
    p.succhua = c.feedHeld;
    olv::BuildingID b = pen(c.timeTrong);
    b.mID = c.animal;
    b.mTimeXayDung = c.mTimeXayDung;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    // At clock 1000, a timeTrong of 1500 is mid-cycle and 900 is finished but not collected. Both
    // refuse a new meal, which would otherwise overwrite the cycle.
    const auto done = olv::model::feedPen(p, b, catalog, 1000);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(b.timeTrong, c.timeTrong);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(feed), c.feedHeld - olv::kFeedPerMeal);
    EXPECT_EQ(p.succhua, c.feedHeld - olv::kFeedPerMeal);
    // The end of the cycle is stored, not its start: 1000 + 1200 = 2200.
    EXPECT_DOUBLE_EQ(b.timeTrong, 2200);
    EXPECT_EQ(done->seconds, 1200);
  }
}

TEST_F(PenModel, CollectionCases) {
  struct Case {
    const char* name;
    int level;
    double timeTrong;
    int used, capacity;
    const char* notice;
    int product, manure;
  };
  // A level-1 collection stores 2 + 1 and asks for one more unit of room (the manure's base).
  const Case cases[] = {
      {"ready on level 1", 1, 900, 10, 50, nullptr, 2, 1},
      {"ready on level 3", 3, 900, 10, 50, nullptr, 4, 3},
      {"room for the collection and its margin", 1, 900, 46, 50, nullptr, 2, 1},
      {"room for the goods but not the margin", 1, 900, 47, 50, "nespaceindepot", 0, 0},
      {"still producing", 1, 1001, 10, 50, "", 0, 0},
      {"hungry", 1, 0, 10, 50, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    emptyWarehouse(c.used, c.capacity);
    p.mmmItemSet(Items::KinhNghiem, 0);
    // The limit is far above the 3 experience gained, so no level is reached and the total reads
    // back as 3.
    p.mmmItemSet(Items::KinhNghiemMax, 1000);
    olv::BuildingID b = pen(c.timeTrong, c.level);
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    // The margin decides the two tight cases: 46 + 2 + 1 + 1 = 50 just fits, while 47 gives 51 and
    // is refused, though the goods alone would fill exactly 50.
    const auto done = olv::model::collectPen(p, b, catalog, 1000);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(b.timeTrong, c.timeTrong);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(p.mBaseItemVatNuoi.mmmItemNodeAmount(0), c.product);
    EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(olv::cat::kManure), c.manure);
    // Only the goods take space, not the margin. On level 3 that is 10 + 4 + 3 = 17.
    EXPECT_EQ(p.succhua, c.used + c.product + c.manure);
    EXPECT_EQ(b.timeTrong, 0) << "hungry again";
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), 3);
    EXPECT_EQ(saves(), saved + 1);
  }
}

}  // namespace
