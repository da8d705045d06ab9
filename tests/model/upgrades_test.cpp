// Upgrades through the model alone: the building's step, its price, a worker and the experience
// in one action saved once, and the fence once from level 10; a refusal changes nothing and
// never asks the building for its step.
#include "model/upgrades.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::Items;
using olv::UpgradeLoai;

// Checks what upgradeBuilding and upgradeFence charge, and that a refusal leaves the player's
// document and the save count as they were. A building upgrade gets a loose record and a callback
// that raises its level, so the tests can count how often the step is asked for. The fence keeps
// its state under a key of its own in the store, which is therefore checked beside the document.
struct UpgradeModel : olvtest::ModelEnv {
  void SetUp() override {
    // Only the override is run by the test framework, so the base's preparation has to be called
    // here.
    ModelEnv::SetUp();
    // A single row: id 0 has prices, while id 4 in the table below has none and is refused.
    catalog.ct.data.resize(1);
    catalog.ct.data[0].giamuacoin = 7;
    catalog.ct.data[0].giamuausd = 70;
  }
};

TEST_F(UpgradeModel, BuildingCases) {
  struct Case {
    const char* name;
    UpgradeLoai loai;
    int id, lv, lvNeeded, workers, coin, usd;
    bool withCoin, buildingTakesIt;
    // An empty text is a refusal too, one without a message; only a null pointer means success.
    const char* notice;  // nullptr: upgraded
    int paid;
  };
  // Each refused row meets every condition but the one it names. The factory's coin price grows
  // from the base of 7: 11 at level 2, and 9 at level 1, where 8 coins fall one short.
  const Case cases[] = {
      {"the barn for money", UpgradeLoai::kho, 0, 1, 1, 3, 0, 5000, false, true, nullptr, 210},
      {"a factory for coins", UpgradeLoai::congtrinh, 0, 2, 1, 1, 11, 0, true, true, nullptr, 11},
      {"no free worker", UpgradeLoai::kho, 0, 1, 1, 0, 99, 5000, false, true, "Notenoughworker", 0},
      {"money one short", UpgradeLoai::kho, 0, 1, 1, 1, 0, 209, false, true, "Notenoughmoney", 0},
      {"coins one short", UpgradeLoai::congtrinh, 0, 1, 1, 1, 8, 0, true, true, "Notenoughcoin", 0},
      {"at the top level", UpgradeLoai::kho, 0, 5, 1, 3, 99, 5000, false, true, "", 0},
      {"the player's level too low", UpgradeLoai::kho, 0, 1, 9, 3, 99, 5000, false, true, "", 0},
      {"no catalog row", UpgradeLoai::congtrinh, 4, 1, 1, 3, 99, 5000, false, true, "", 0},
      {"the building takes no step", UpgradeLoai::kho, 0, 1, 1, 3, 99, 5000, false, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Level, 5);
    p.mmmItemSet(Items::KinhNghiem, 0);
    // High enough that the upgrade's experience does not reach a level, so the counters below show
    // the upgrade alone.
    p.mmmItemSet(Items::KinhNghiemMax, 100);
    p.mmmItemSet(Items::Congnhan, c.workers);
    p.mmmItemSet(Items::Coin, c.coin);
    p.mmmItemSet(Items::Usd, c.usd);
    // The record is not in the player's list, so comparing documents would miss a change to it;
    // the count of steps covers that.
    olv::BuildingID rec;
    rec.mLv = c.lv;
    rec.mLvupgrade = c.lvNeeded;
    int steps = 0;
    // Plays the building: it raises its own level, or returns false to decline, and the upgrade
    // must then take nothing.
    auto raise = [&] {
      ++steps;
      if (c.buildingTakesIt) rec.mLv += 1;
      return c.buildingTakesIt;
    };
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    const auto done = olv::model::upgradeBuilding(p, rec, catalog, static_cast<int>(c.loai), c.id,
                                                  c.withCoin, raise);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(saves(), saved);
      // The step comes after all the other checks, so a failed check leaves it at 0. A building
      // that declines was asked once, and still nothing was paid.
      EXPECT_EQ(steps, c.buildingTakesIt ? 0 : 1);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(done->level, c.lv + 1);
    // Only the chosen currency is charged; the next two lines check that the other is untouched.
    EXPECT_EQ(c.withCoin ? done->coin : done->usd, c.paid);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coin - (c.withCoin ? c.paid : 0));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd - (c.withCoin ? 0 : c.paid));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Congnhan), c.workers - 1);
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), olv::kUpgradeExp);
    EXPECT_EQ(saves(), saved + 1);
    // The saved text equals the final document, so the save came after the last change.
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

TEST_F(UpgradeModel, FenceCases) {
  struct Case {
    const char* name;
    int level;
    bool upgraded, withCoin;
    int coin, usd;
    const char* notice;  // nullptr: upgraded
  };
  // The price is 300 coins or 5000 money. The paying rows hold exactly that, the short ones 1
  // less, and the last two could pay but are refused for another reason.
  const Case cases[] = {
      {"coins at level 10", 10, false, true, 300, 0, nullptr},
      {"money at level 12", 12, false, false, 0, 5000, nullptr},
      {"coins one short", 10, false, true, 299, 0, "Notenoughcoin"},
      {"money one short", 10, false, false, 0, 4999, "Notenoughmoney"},
      {"below level 10", 9, false, true, 300, 5000, ""},
      {"upgraded already", 10, true, true, 300, 5000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Level, c.level);
    p.mmmItemSet(Items::Coin, c.coin);
    p.mmmItemSet(Items::Usd, c.usd);
    // Set for every case, because a successful upgrade before it leaves the key marked.
    memory.setInt("hangrao", c.upgraded ? 1 : 0);
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    const auto done = olv::model::upgradeFence(p, c.withCoin);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(memory.getInt("hangrao"), c.upgraded ? 1 : 0);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.withCoin ? 0 : c.coin);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.withCoin ? c.usd : 0);
    EXPECT_TRUE(olv::model::fenceUpgraded());
    EXPECT_EQ(saves(), saved + 1);
    // Once only.
    p.mmmItemSet(Items::Coin, 1000);
    // With 1000 coins in hand, the second refusal can only come from the fence being upgraded
    // already.
    EXPECT_FALSE(olv::model::upgradeFence(p, true));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), 1000);
  }
}

}  // namespace
