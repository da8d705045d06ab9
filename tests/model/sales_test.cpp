// Selling from the warehouse through the model alone: the goods leave with their used space,
// the money comes in and selling locks, in one action saved once; the lock's early end for coins
// or a video; a refusal changes nothing.
#include "model/sales.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::Items;

// Prices one crop at 3 and one factory good at 20, then sells from the warehouse and lifts the
// lock that a sale leaves behind. mTimeKho holds the moment that lock ends. sellGoods refuses
// while it lies ahead, and otherwise moves goods, space and money together and sets a new one.
// unlockSale works the other way round: it needs a running lock and ends it for coins or a video.
struct SaleModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    olv::cat::NongSan wheat;
    wheat.giaban = 3;
    catalog.ns.data = {wheat};
    // The list needs an element before its first one can be given a price.
    catalog.manager.mangTenSPNhaMay.resize(1);
    catalog.manager.mangTenSPNhaMay[0].giaban = 20;  // bread
  }
};

TEST_F(SaleModel, SaleCases) {
  constexpr double kNow = 1000;
  struct Case {
    const char* name;
    const char* loai;
    int id, units;
    double lockedUntil;
    const char* notice;  // nullptr: sold
    int sold, pay;
  };
  const Case cases[] = {
      {"three wheat of five", olv::kLoaiNongSan, 0, 3, 0, nullptr, 3, 9},
      {"more than is held sells what is held", olv::kLoaiNongSan, 0, 9, 0, nullptr, 5, 15},
      {"factory goods at their price", olv::kLoaiNhaMay, 0, 2, 0, nullptr, 2, 40},
      {"the lock just over", olv::kLoaiNongSan, 0, 1, kNow, nullptr, 1, 3},
      {"none chosen", olv::kLoaiNongSan, 0, 0, 0, "notenouprotosell", 0, 0},
      {"a good not held", olv::kLoaiVatNuoi, 0, 2, 0, "notenouprotosell", 0, 0},
      {"a good the catalog lacks", olv::kLoaiNongSan, 4, 2, 0, "notenouprotosell", 0, 0},
      {"no such category", "gold", 0, 2, 0, "notenouprotosell", 0, 0},
      {"selling locked", olv::kLoaiNongSan, 0, 2, kNow + 1, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    // Good 4 is held but has no catalog row, so that case is refused for want of a price and not
    // for want of stock. The units add up to the used space below: 5 + 2 + 2 = 9.
    p.mBaseItemNongSan.arrItemNode = {{0, 5}, {4, 2}};
    p.mBaseItemNhamay.arrItemNode = {{0, 2}};
    p.mBaseItemVatNuoi.arrItemNode.clear();
    p.succhua = 9;
    p.mmmItemSet(Items::Usd, 100);
    p.mTimeKho = c.lockedUntil;
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    // The amount is cut to what is held: 9 wheat wanted with 5 in stock sells 5 for 15, leaving
    // 115 money and 4 used space. The lock's last moment already counts as open, so kNow sells and
    // kNow + 1 does not.
    const auto done = olv::model::sellGoods(p, catalog, c.loai, c.id, c.units, kNow);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->units, c.sold);
    EXPECT_EQ(done->pay, c.pay);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 100 + c.pay);
    EXPECT_EQ(p.succhua, 9 - c.sold);
    // inventoryOf returns a pointer, followed here only for sold cases, whose categories exist.
    // The unknown category has already left the loop as a refusal.
    EXPECT_EQ(olv::unitsHeld(*olv::inventoryOf(p, c.loai), c.id), done->left);
    // The new lock is counted from the sale's clock, even for a single unit.
    EXPECT_DOUBLE_EQ(p.mTimeKho, kNow + olv::kSaleCooldownSeconds);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

TEST_F(SaleModel, UnlockCases) {
  constexpr double kNow = 1000;
  struct Case {
    const char* name;
    bool withVideo;
    int coins;
    double lockedUntil;
    const char* notice;  // nullptr: unlocked
    int paid;
  };
  const Case cases[] = {
      {"coins", false, 5, kNow + 300, nullptr, 5},
      {"a video", true, 0, kNow + 300, nullptr, 0},
      {"one coin short", false, 4, kNow + 300, "Notenoughcoin", 0},
      // The lock ran out while the question was open: nothing is charged.
      {"not locked", false, 50, kNow, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Coin, c.coins);
    p.mTimeKho = c.lockedUntil;
    const int saved = saves();
    // The lock is checked before any payment, so 50 coins stay untouched when it has already
    // ended. With a video the balance does not matter: that case holds 0 coins and succeeds.
    const auto done = olv::model::unlockSale(p, kNow, c.withVideo);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coins);
      // A refused unlock must leave the lock running to its old end as well as keep the coins.
      EXPECT_DOUBLE_EQ(p.mTimeKho, c.lockedUntil);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->coins, c.paid);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coins - c.paid);
    // Asked at the same clock as the unlock, so selling is open at once, without waiting for time
    // to pass.
    EXPECT_FALSE(olv::model::saleLocked(p, kNow));
    EXPECT_EQ(saves(), saved + 1);
  }
}

}  // namespace
