// Land parcels and the produce shop through the model alone: a price checked and paid in the
// same call, with what it buys; a refusal changes neither the document nor the store.
#include "model/parcels.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "model/produce_shop.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::Items;
namespace keys = olv::keys;

using ParcelModel = olvtest::ModelEnv;

// Drives buyParcel, parcelTerms and buyProduce against the fixture's store, player and catalog.
// The cases of a table share one fixture, so each writes the state it depends on before acting. It
// then takes snapshots, calls the model once and compares. Parcel counters and prices sit under
// their own store keys, apart from the player's document, so a refused parcel is checked against
// both.
TEST_F(ParcelModel, BuyingCases) {
  struct Case {
    const char* name;
    bool withUsd, purchasable;
    int bought, allowed, usd, coin;
    const char* notice;  // nullptr: bought
  };
  // The next parcel costs 300 money or 20 coins.
  const Case cases[] = {
      {"with money", true, true, 1, 3, 300, 0, nullptr},
      {"with coins", false, true, 1, 3, 0, 20, nullptr},
      {"the level allows no more", true, true, 3, 3, 999, 99, "notenoughlevel"},
      {"money short", true, true, 1, 3, 299, 99, "Notenoughmoney"},
      {"coins short", false, true, 1, 3, 999, 19, "Notenoughcoin"},
      {"the parcel cannot clear", true, false, 1, 3, 999, 99, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memory.setInt(keys::kMothemdat, c.bought);
    memory.setInt(keys::kMothemdatmax, c.allowed);
    memory.setInt(keys::kGiamothemdatusd, 300);
    memory.setInt(keys::kGiamothemdatcoin, 20);
    olv::PlayerInfo& p = player();
    // Both balances are set in each case, so a refusal can be pinned to one cause. With 299 money
    // against a price of 300, the 99 coins at hand must not pay instead.
    p.mmmItemSet(Items::Usd, c.usd);
    p.mmmItemSet(Items::Coin, c.coin);
    const auto store = memory.all();
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();

    const auto done = olv::model::buyParcel(p, c.withUsd, c.purchasable);
    // The pointer is tested, not the text: an empty notice is still a refusal, one that has no
    // message to show.
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(memory.all(), store);
      continue;
    }
    // ASSERT leaves the whole test on failure, which keeps the lines below from reading a result
    // that is not there.
    ASSERT_TRUE(done);
    EXPECT_EQ(done->price, c.withUsd ? 300 : 20);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd - (c.withUsd ? 300 : 0));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coin - (c.withUsd ? 0 : 20));
    EXPECT_EQ(memory.getInt(keys::kMothemdat), c.bought + 1);
    // Both prices rise, whichever currency paid.
    EXPECT_EQ(memory.getInt(keys::kGiamothemdatusd), 450);
    // Each price grows by half: 300 becomes 450 and 20 becomes 30.
    EXPECT_EQ(memory.getInt(keys::kGiamothemdatcoin), 30);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

// Text and a negative number both read as a price of 0. The counters are valid, 0 bought of 1
// allowed, so the terms stay open even though neither price is usable.
TEST_F(ParcelModel, AStoredValueNoPurchaseWroteReadsZero) {
  memory.setString(keys::kGiamothemdatusd, "lots");
  memory.setInt(keys::kGiamothemdatcoin, -5);
  memory.setInt(keys::kMothemdat, 0);
  memory.setInt(keys::kMothemdatmax, 1);
  const olv::model::ParcelTerms t = olv::model::parcelTerms();
  EXPECT_EQ(t.usd, 0);
  EXPECT_EQ(t.coin, 0);
  EXPECT_TRUE(t.open());
}

TEST_F(ParcelModel, ProduceShopCases) {
  olv::cat::NongSan wheat;
  wheat.giaban = 3;
  catalog.ns.data = {wheat};
  olv::cat::CayLauNam apple;
  apple.giaban = 10;
  catalog.cln.data = {apple};
  struct Case {
    const char* name;
    bool crops;
    int id, wanted, usd, free;
    const char* notice;  // nullptr: bought
    int units;
  };
  const Case cases[] = {
      {"four wheat", true, 0, 4, 100, 50, nullptr, 4},
      {"two apples with the money exactly", false, 0, 2, 20, 50, nullptr, 2},
      {"more than fits: what fits", true, 0, 9, 100, 5, nullptr, 5},
      {"the money for what fits, not for all asked", true, 0, 9, 15, 5, nullptr, 5},
      {"one money short", false, 0, 2, 19, 50, "Notenoughmoney", 0},
      {"a full warehouse", true, 0, 4, 100, 0, "", 0},
      {"nothing asked", true, 0, 0, 100, 50, "", 0},
      {"a good the catalog lacks", true, 5, 1, 100, 50, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    // The arguments are used space and capacity: 5 free gives 10 of 15, and 0 free gives a full 10
    // of 10.
    emptyWarehouse(10, 10 + c.free);
    p.mmmItemSet(Items::Usd, c.usd);
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    // The amount is cut to the free space before the price is checked. Nine wheat wanted with 5
    // free costs 5 * 3 = 15, so 15 money is enough although nine would cost 27.
    const auto done = olv::model::buyProduce(p, catalog, c.crops, c.id, c.wanted);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      continue;
    }
    ASSERT_TRUE(done);
    const int unit = c.crops ? 3 : 10;
    EXPECT_EQ(done->units, c.units);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd - c.units * unit);
    EXPECT_EQ((c.crops ? p.mBaseItemNongSan : p.mBaseItemQua).mmmItemNodeAmount(c.id), c.units);
    EXPECT_EQ(p.succhua, 10 + c.units);
  }
}

}  // namespace
