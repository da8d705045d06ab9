// Constructions through the model alone: a start takes its price and workers (a house brings
// its people), gives its experience, sets the deadline and counts the build missions in one
// save; a finish now takes its coins with the building's step in one save; the tap on the
// finished sign completes it. A refusal changes nothing.
#include "model/construction.h"

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "model/missions.h"
#include "model/model_env.h"
#include "model/placement_undo.h"
#include "state/building_records.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::BuildKind;
using olv::EmBuildType;
using olv::Items;
namespace missions = olv::model::missions;

// Prices a plot, a house and a pen and opens one mission for plots and one for pens. Each test
// then starts from a small farm whose balances are known exactly, so results can be compared as
// plain numbers.
struct ConstructionModel : olvtest::ModelEnv {
  // These are positions in the mission list filled by SetUp, and also the index in the stored
  // progress key, so the list order and these constants must change together.
  static constexpr int kPlotMission = 0, kPenMission = 1;

  void SetUp() override {
    ModelEnv::SetUp();
    catalog.ct.data.resize(2);
    auto& plot = catalog.ct.data[0];
    plot.giamuausd = 50;
    plot.giamuacoin = 4;
    plot.congnhan = 1;
    plot.timexay = 60;
    // The house sets no worker need, and the table below starts one with 0 workers and ends with
    // 8, the people it brings.
    auto& house = catalog.ct.data[1];
    house.giamuausd = 150;
    house.timexay = 300;
    catalog.vn.data.resize(1);
    catalog.vn.data[0].giamuacoin = 8;
    catalog.vn.data[0].congnhan = 2;
    catalog.vn.data[0].timexay = 90;
    auto mission = [](const char* loai, int id) {
      olv::cat::mangNhiemVu m;
      m.loainv = "nvxaydung";
      m.loai = loai;
      m.id = id;
      m.soluong = 1;
      m.capmo = 1;
      m.usd = 40;
      return m;
    };
    catalog.missions.listNV = {mission("congtrinh", 0), mission("vatnuoi", 0)};
    // The content is set by address. TearDown puts it back to null before the base class tears
    // down, so the global does not keep pointing at this test's catalog.
    olv::setContent(&catalog);
    fresh(500, 20, 3);
  }
  // A level-3 farm far from its next level, with no building and both missions open at 0.
  void fresh(int usd, int coin, int workers) {
    // Mission progress is kept under its own keys in the store, so resetting the player's fields
    // would not clear it.
    for (int n = 0; n < 2; ++n) memory.setInt(olv::keys::withIndex("nhiemvu", n), 0);
    olv::PlayerInfo& p = player();
    p.mBuildingData.arrBuildingID.clear();
    p.mmmItemSet(Items::Level, 3);
    p.mmmItemSet(Items::KinhNghiem, 0);
    // A start gives 5 experience at most in these tests, far below 100, so no level-up disturbs
    // the values compared.
    p.mmmItemSet(Items::KinhNghiemMax, 100);
    p.mmmItemSet(Items::Usd, usd);
    p.mmmItemSet(Items::Coin, coin);
    p.mmmItemSet(Items::Congnhan, workers);
  }
  void TearDown() override {
    olv::setContent(nullptr);
    ModelEnv::TearDown();
  }
  // A building just placed (waiting for Confirm), among the player's.
  olv::BuildingID& placed(EmBuildType type, int id) {
    // The player's list shares ownership, which keeps the returned reference valid after this
    // function ends. The next fresh() clears that list, so a reference must not be used across it.
    auto b = std::make_shared<olv::BuildingID>();
    b->emBuildType = type;
    b->mID = id;
    b->checkXayDung = true;
    player().mBuildingData.arrBuildingID.push_back(b);
    return *b;
  }
};

TEST_F(ConstructionModel, AStartTakesItsPriceGivesItsExperienceAndCountsItsMission) {
  struct Case {
    const char* name;
    BuildKind kind;
    int row;
    bool usd;
    int usdBefore, coinBefore, workersBefore;
    int usdAfter, coinAfter, workersAfter, expAfter;
    int mission;         // the one counted, or -1
    const char* notice;  // nullptr: started
  };
  // The successful rows include exact limits: the pen spends 8 of 8 coins and 2 of 2 workers, and
  // the house 150 of 150 money. The plot takes 500 to 450 and 3 workers to 2. In refused rows the
  // After columns are not read, because the unchanged document is compared instead.
  const Case cases[] = {
      {"a plot in money", BuildKind::Odat, 0, true, 500, 20, 3, 450, 20, 2, 5, kPlotMission,
       nullptr},
      {"a plot in coins", BuildKind::Odat, 0, false, 500, 20, 3, 500, 16, 2, 5, kPlotMission,
       nullptr},
      {"a pen in coins", BuildKind::ChuongVatNuoi, 0, false, 500, 8, 2, 500, 0, 0, 5, kPenMission,
       nullptr},
      {"a house brings its people", BuildKind::SmallHouse, 1, true, 150, 0, 0, 0, 0, 8, 0, -1,
       nullptr},
      {"money short", BuildKind::SmallHouse, 1, true, 149, 20, 3, 0, 0, 0, 0, -1, "Notenoughmoney"},
      {"coins short", BuildKind::ChuongVatNuoi, 0, false, 500, 7, 3, 0, 0, 0, 0, -1,
       "Notenoughcoin"},
      {"workers short", BuildKind::ChuongVatNuoi, 0, false, 500, 20, 1, 0, 0, 0, 0, -1,
       "Notenoughworker"},
      {"no row prices it", BuildKind::ChuongVatNuoi, 5, false, 500, 20, 3, 0, 0, 0, 0, -1, ""},
      {"the barn is never bought", BuildKind::Barn, 0, true, 500, 20, 3, 0, 0, 0, 0, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.usdBefore, c.coinBefore, c.workersBefore);
    olv::PlayerInfo& p = player();
    olv::BuildingID& b = placed(olv::recordTypeOf(c.kind), c.row);
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    // Counts runs of the callback passed to the start. A refusal must leave it at 0, since
    // whatever the kind does there could not be taken back by the caller.
    int own = 0;
    const auto done =
        olv::model::startConstruction(p, catalog, b, c.kind, c.row, c.usd, 1000, [&] { ++own; });
    if (c.notice) {
      expectRefused(done, c.notice, before, saved);
      EXPECT_EQ(own, 0);
      // Progress lies under its own store keys, so the refusal is checked here as well as in the
      // document text.
      EXPECT_EQ(missions::progress(kPlotMission) + missions::progress(kPenMission), 0);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(own, 1) << "the kind's own step runs inside";
    EXPECT_FALSE(b.checkXayDung);
    EXPECT_EQ(b.mTimeXayDung, done->deadline);
    EXPECT_GT(done->deadline, 1000);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usdAfter);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coinAfter);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Congnhan), c.workersAfter);
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), c.expAfter);
    // The receipt lists the missions this start counted. undoPurchase relies on that list to take
    // back the right counts, so a kind without a mission must give an empty one.
    EXPECT_EQ(done->receipt.missions,
              c.mission < 0 ? std::vector<int>{} : std::vector<int>{c.mission});
    for (int n : {kPlotMission, kPenMission})
      EXPECT_EQ(missions::progress(n), n == c.mission ? 1 : 0) << n;
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p))
        << "the stored farm is the farm after the start";
    // Started once: a second Confirm finds nothing to start.
    EXPECT_FALSE(olv::model::startConstruction(p, catalog, b, c.kind, c.row, c.usd, 1000));
  }
}

// The start's receipt is handed to undoPurchase, which returns the price and lowers the mission
// count in one save. A claimed reward closes that way back.
TEST_F(ConstructionModel, UndoingThePurchaseTakesBackItsMissionCount) {
  olv::PlayerInfo& p = player();
  olv::BuildingID& b = placed(EmBuildType::Congtrinh, 0);
  const auto started = olv::model::startConstruction(p, catalog, b, BuildKind::Odat, 0, true, 10);
  ASSERT_TRUE(started);
  ASSERT_EQ(missions::progress(kPlotMission), 1);
  // One build is all the mission asks for, so it is already claimable here. That makes an undo
  // without the count taken back worth guarding against.
  ASSERT_TRUE(missions::reached(p, catalog, kPlotMission));
  const int saved = saves();
  ASSERT_TRUE(olv::model::undoPurchase(p, b, started->receipt));
  EXPECT_EQ(missions::progress(kPlotMission), 0) << "buy and undo would complete the mission";
  EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 500);
  EXPECT_EQ(saves(), saved + 1);

  // Its reward claimed in between, the purchase stays: the reward was paid for it.
  olv::BuildingID& again = placed(EmBuildType::Congtrinh, 0);
  const auto second =
      olv::model::startConstruction(p, catalog, again, BuildKind::Odat, 0, true, 10);
  ASSERT_TRUE(second);
  ASSERT_TRUE(missions::claim(p, catalog, kPlotMission));
  // Taken after the claim, so the comparison includes the reward already credited and shows only
  // what the refused undo might change.
  const std::string before = olv::playerDocumentText(p);
  expectRefused(olv::model::undoPurchase(p, again, second->receipt), "", before, saves());
  EXPECT_EQ(missions::progress(kPlotMission), 1);
}

// Finishing now does not complete the construction. It pulls the deadline back to the present, and
// completeConstruction later clears it when the sign is tapped. The price applies only while time
// is left: at 1000, a deadline of 1060 costs 5 coins, while 990 costs nothing even when coins were
// chosen.
TEST_F(ConstructionModel, FinishingNowTakesTheCoinsWithTheBuildingsStep) {
  struct Case {
    const char* name;
    double deadline;  // of the construction (0: none)
    bool withCoins, buildingTakesIt;
    int coins;
    int paid;
    const char* notice;  // nullptr: finished
  };
  const Case cases[] = {
      {"running, for coins", 1060, true, true, 20, 5, nullptr},
      {"running, after a video", 1060, false, true, 20, 0, nullptr},
      {"already due: free", 990, true, true, 20, 0, nullptr},
      {"already due with no coins", 990, true, true, 0, 0, nullptr},
      {"coins one short", 1060, true, true, 4, 0, "Notenoughcoin"},
      {"no construction", 0, true, true, 20, 0, ""},
      {"the building takes no step", 1060, true, false, 20, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Coin, c.coins);
    // This building is not in the player's list, so the document text cannot show a change to it.
    // The refusal branch therefore checks its deadline separately.
    olv::BuildingID b;
    b.checkXayDung = false;  // placed
    b.mTimeXayDung = c.deadline;
    int steps = 0;
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    // The callback's answer decides the outcome: when it returns false the whole action is refused
    // and the coins stay, as the last row shows with 20 coins and a running deadline.
    const auto done = olv::model::finishConstructionNow(p, b, 1000, c.withCoins, [&] {
      ++steps;
      return c.buildingTakesIt;
    });
    if (c.notice) {
      expectRefused(done, c.notice, before, saved);
      EXPECT_EQ(b.mTimeXayDung, c.deadline);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(done->coin, c.paid);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coins - c.paid);
    // For 1060 the smaller value is 1000, so the construction is due at once. For 990 it is 990,
    // so finishing never moves a deadline later.
    EXPECT_EQ(b.mTimeXayDung, std::min(c.deadline, 1000.0)) << "a due deadline stays as it was";
    EXPECT_EQ(saves(), saved + 1);
  }
}

// The limit is inclusive: at 1000 a deadline of 1000 completes and 1001 does not. A deadline of 0
// means no construction, so it is refused although it lies before the present.
TEST_F(ConstructionModel, TheFinishedSignCompletesAConstructionOnlyOnceItIsDue) {
  const struct {
    const char* name;
    double deadline;
    bool completes;
  } cases[] = {
      {"due", 990, true},
      {"due this second", 1000, true},
      {"still running", 1001, false},
      {"none", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    olv::BuildingID b;
    b.mTimeXayDung = c.deadline;
    const int saved = saves();
    EXPECT_EQ(static_cast<bool>(olv::model::completeConstruction(b, 1000)), c.completes);
    // Completing resets the deadline to 0, the same value that means none, so a second tap would
    // find nothing to complete and save nothing.
    EXPECT_EQ(b.mTimeXayDung, c.completes ? 0 : c.deadline);
    EXPECT_EQ(saves(), saved + (c.completes ? 1 : 0));
  }
}

}  // namespace
