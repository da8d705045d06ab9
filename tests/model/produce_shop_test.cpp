// The produce shop through the model alone: the price checked and paid in the same call, with
// what it buys; a refusal changes neither the document nor the store.
#include "model/produce_shop.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::Items;
namespace keys = olv::keys;

using ProduceShopModel = olvtest::ModelEnv;

// Buys produce with a one-row crop list and a one-row fruit list, so id 0 exists in both and id 5
// in neither. The crops flag picks the list, and with it the price and the inventory that receives
// the goods. Each case resets warehouse and money, then compares the result or checks that nothing
// moved.
TEST_F(ProduceShopModel, ProduceShopCases) {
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
    // Used space starts at 10 rather than 0, so the later check shows that units are added to it.
    emptyWarehouse(10, 10 + c.free);
    p.mmmItemSet(Items::Usd, c.usd);
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    // Units are limited by space first and paid for second. Two apples cost 20, so 19 money
    // refuses the whole purchase instead of selling one.
    const auto done = olv::model::buyProduce(p, catalog, c.crops, c.id, c.wanted);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      continue;
    }
    ASSERT_TRUE(done);
    const int unit = c.crops ? 3 : 10;
    EXPECT_EQ(done->units, c.units);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd - c.units * unit);
    // The exact count relies on the warehouse having been emptied: wheat bought by an earlier case
    // would add to it.
    EXPECT_EQ((c.crops ? p.mBaseItemNongSan : p.mBaseItemQua).mmmItemNodeAmount(c.id), c.units);
    EXPECT_EQ(p.succhua, 10 + c.units);
  }
}

}  // namespace
