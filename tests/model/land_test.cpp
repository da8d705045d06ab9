// Buying land through the model alone: the price, the rise of both prices and the count with
// the parcel's start, in one action saved once; a refusal changes nothing and pays for nothing.
#include "model/land.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "state/player_document.h"

namespace {

using olv::Items;

using LandModel = olvtest::ModelEnv;

// Drives buyParcel through the limits of level, money and coins, then reads landOffer on damaged
// store values. The count, the allowance and both prices live in the store under their own keys,
// apart from the player document, so both places are checked. Each row writes all of them again
// because a purchase raises the count and the prices.
TEST_F(LandModel, PurchaseCases) {
  struct Case {
    const char* name;
    int bought, allowed;
    bool withUsd;
    int usd, coin;  // held; the prices are 300 money or 20 coins
    bool parcelStarts;
    const char* notice;  // nullptr: bought
  };
  // Holding exactly the price is enough: 300 of 300 leaves 0. The rows one short hold plenty of
  // the other currency, which must not be used instead. Two parcels bought of 3 allowed still
  // permits one, three does not.
  const Case cases[] = {
      {"with money", 1, 3, true, 300, 0, true, nullptr},
      {"with coins, the last one the level allows", 2, 3, false, 0, 20, true, nullptr},
      {"every parcel the level allows bought", 3, 3, true, 9999, 99, true, "notenoughlevel"},
      {"money one short", 1, 3, true, 299, 99, true, "Notenoughmoney"},
      {"coins one short", 1, 3, false, 9999, 19, true, "Notenoughcoin"},
      {"the parcel cannot start clearing", 1, 3, true, 9999, 99, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Usd, c.usd);
    p.mmmItemSet(Items::Coin, c.coin);
    memory.setInt("mothemdat", c.bought);
    memory.setInt("mothemdatmax", c.allowed);
    memory.setInt("giamothemdatusd", 300);
    memory.setInt("giamothemdatcoin", 20);
    int starts = 0;
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    // The callback starts the parcel and reports whether it could. When it returns false the
    // purchase is refused and the player keeps the money.
    const auto done = olv::model::buyParcel(p, c.withUsd, [&] {
      ++starts;
      return c.parcelStarts;
    });
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(memory.getInt("mothemdat"), c.bought);
      EXPECT_EQ(memory.getInt("giamothemdatusd"), 300);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(done->bought, c.bought + 1);
    // Only the chosen currency is charged; the other has to keep its amount.
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd - (c.withUsd ? 300 : 0));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coin - (c.withUsd ? 0 : 20));
    EXPECT_EQ(memory.getInt("mothemdat"), c.bought + 1);
    // Both prices rise by their own step, whichever currency paid.
    EXPECT_EQ(memory.getInt("giamothemdatusd"), 300 + olv::kParcelUsdStep);
    EXPECT_EQ(memory.getInt("giamothemdatcoin"), 20 + olv::kParcelCoinStep);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

TEST_F(LandModel, AStoredValueNoPurchaseWroteReadsZero) {
  memory.setString("giamothemdatusd", "a lot");
  memory.setInt("mothemdatmax", -4);
  memory.setInt("mothemdat", 2);
  // Text in place of a price and a negative allowance both read as 0, while the valid count of 2
  // is kept. With 2 bought and 0 allowed, the offer is not open.
  const olv::model::LandOffer o = olv::model::landOffer();
  EXPECT_EQ(o.usd, 0);
  EXPECT_EQ(o.allowed, 0);
  EXPECT_EQ(o.bought, 2);
  EXPECT_FALSE(o.open());
}

}  // namespace
