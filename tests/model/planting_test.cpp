// Crop plots through the model alone: planting for money, the crop fertiliser and a cycle
// finished now for coins. Each is one change of the document, held for the next save; a
// refusal changes nothing.
#include "model/planting.h"

#include <gtest/gtest.h>

#include "model/growth.h"
#include "model/model_env.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::Items;

// Plants, fertilises and finishes crops on a plot that each test builds itself, with wheat as crop
// 0 and corn as crop 1. The plot is passed beside the player, and timeTrong carries its state: 0
// means nothing is planted, otherwise it is the moment the crop is ripe. Planting sets that
// moment, fertilising leaves the plot marked, and finishing early pulls the moment back to the
// clock. Refusals are checked on the player's document and on the plot.
struct PlantingModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    olv::cat::NongSan wheat;
    wheat.giamua = 2;
    wheat.time = 60;
    olv::cat::NongSan corn;
    corn.giamua = 5;
    corn.time = 300;
    catalog.ns.data = {wheat, corn};
  }
  // A complete, empty level-1 plot.
  static olv::BuildingID emptyPlot() {
    olv::BuildingID b;
    // Cleared by hand because a plot with this flag set refuses planting, as the unconfirmed case
    // shows.
    b.checkXayDung = false;
    b.mLv = 1;
    return b;
  }
};

TEST_F(PlantingModel, PlantingCases) {
  struct Case {
    const char* name;
    int crop, usd;
    double timeTrong, mTimeXayDung;  // the plot before
    bool unconfirmed;
    const char* notice;  // nullptr: planted
  };
  const Case cases[] = {
      {"wheat with money to spare", 0, 10, 0, 0, false, nullptr},
      {"corn with its price exactly", 1, 5, 0, 0, false, nullptr},
      {"one money short", 1, 4, 0, 0, false, "Notenoughmoney"},
      {"a crop still growing", 0, 10, 150, 0, false, ""},
      {"a ripe crop not yet harvested", 0, 10, 50, 0, false, ""},
      {"a plot being upgraded", 0, 10, 0, 400, false, ""},
      {"a plot not yet confirmed", 0, 10, 0, 0, true, ""},
      {"a crop the catalog lacks", 7, 10, 0, 0, false, ""},
      {"a negative crop id", -1, 10, 0, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Usd, c.usd);
    olv::BuildingID plot = emptyPlot();
    // An old crop id stays on an empty plot and does not block planting: timeTrong decides whether
    // something grows there.
    plot.idCay = 1;
    plot.isPhanbon = true;  // a fertiliser of the crop before never carries over
    plot.timeTrong = c.timeTrong;
    plot.mTimeXayDung = c.mTimeXayDung;
    plot.checkXayDung = c.unconfirmed;
    // plantCrop changes the plot in place, so a copy is needed to prove that a refusal left it
    // alone.
    const olv::BuildingID before = plot;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();

    // The clock reads 100, so 150 is a growing crop, 50 a ripe one and 400 an upgrade still
    // running.
    const auto done = olv::model::plantCrop(p, plot, catalog, c.crop, 100);
    // Checked ahead of the branch, so it holds for bought and refused cases alike: planting itself
    // does not write to the store.
    EXPECT_EQ(saves(), saved) << "held for the next save";
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(plot.idCay, before.idCay);
      EXPECT_EQ(plot.timeTrong, before.timeTrong);
      continue;
    }
    ASSERT_TRUE(done);
    // Reached only by planted cases, whose ids are 0 and 1. The id of -1 has already left the loop
    // as a refusal, so the cast cannot turn it into a huge index.
    const auto& row = catalog.ns.data[static_cast<size_t>(c.crop)];
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd - row.giamua);
    EXPECT_EQ(done->price, row.giamua);
    EXPECT_EQ(plot.idCay, c.crop);
    EXPECT_EQ(plot.timeTrongXong, row.time);
    // The plot keeps both the length of the cycle and its end: wheat has 60 and 100 + 60 = 160,
    // corn 300 and 400.
    EXPECT_DOUBLE_EQ(plot.timeTrong, 100 + row.time);
    EXPECT_DOUBLE_EQ(done->ripeAt, plot.timeTrong);
    EXPECT_FALSE(plot.isPhanbon);
  }
}

TEST_F(PlantingModel, CropFertiliserCases) {
  struct Case {
    const char* name;
    int held;
    double timeTrong;
    bool fertilised;
    const char* notice;
  };
  const Case cases[] = {
      {"a growing crop", 2, 150, false, nullptr},
      {"a ripe crop still takes it", 1, 50, false, nullptr},
      {"none held", 0, 150, false, "notenoughdungfertilizer"},
      {"nothing planted", 1, 0, false, ""},
      {"fertilised already", 1, 150, true, "usedfertilizer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBaseItemNhamay.arrItemNode = {{olv::cat::kCropFertiliser, c.held}};
    p.succhua = c.held;
    olv::BuildingID plot = emptyPlot();
    plot.timeTrong = c.timeTrong;
    plot.isPhanbon = c.fertilised;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();

    // No clock is passed, so the call cannot tell a growing crop from a ripe one, and both take
    // the fertiliser. Only a timeTrong of 0 counts as nothing planted.
    const auto done = olv::model::fertiliseCrop(p, plot);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(plot.isPhanbon, c.fertilised);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(plot.isPhanbon);
    // One unit goes per plot, and the used space set above falls with it: 2 held leaves 1 in both.
    EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(olv::cat::kCropFertiliser), c.held - 1);
    EXPECT_EQ(p.succhua, c.held - 1) << "used space follows the goods";
  }
}

TEST_F(PlantingModel, FinishingACycleNowForCoins) {
  struct Case {
    const char* name;
    double timeTrong;  // the clock reads 1000
    int coins;
    const char* notice;
    int price;
  };
  const Case cases[] = {
      {"under a minute left", 1030, 5, nullptr, 2},
      {"exactly one minute left", 1060, 3, nullptr, 3},
      {"an hour left, coins exactly", 4600, 62, nullptr, 62},
      {"an hour left, one coin short", 4600, 61, "Notenoughcoin", 0},
      {"ripe already", 1000, 5, "", 0},
      {"nothing growing", 0, 5, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Coin, c.coins);
    olv::BuildingID b = emptyPlot();
    b.timeTrong = c.timeTrong;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    // The price in these cases is the whole minutes left plus 2: 30 seconds cost 0 + 2, 60 seconds
    // 1 + 2 and 3600 seconds 60 + 2 = 62. A crop whose time equals the clock is already ripe and
    // is refused, so no coins go for nothing.
    const auto done = olv::model::skipCycle(p, b, 1000);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(b.timeTrong, c.timeTrong);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->coins, c.price);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coins - c.price);
    // The time becomes the clock's, not 0, because 0 would mean an empty plot and lose the crop.
    EXPECT_EQ(b.timeTrong, 1000) << "ripe now";
  }
}

}  // namespace
