// The juicery and the sweets manufactory, which the level-up dialog announces at levels 14 and
// 18, are sold in the build shop from those levels: refused a level before, bought and placed at
// it.
#include <gtest/gtest.h>

#include "buildings/dialog_shop.h"
#include "state/items.h"
#include "support/game_fixture.h"

namespace olvtest {
namespace {

using olv::Items;

struct Case {
  const char* row;
  const char* name;
  int level, usd;
  const char* building;
};

class FactoryOffers : public GameFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(FactoryOffers, AnAnnouncedFactoryCanBeBoughtAtItsLevel) {
  const Case& c = GetParam();
  boot();
  player().mmmItemSet(Items::HuongDan, 0);  // a returning player
  player().mmmItemSet(Items::Congnhan, 20);
  // Open grass by the truck depot, where the new buildings will stand.
  ASSERT_TRUE(run("press NhaCho\ndrag -10 -2\nrelease\nwait 0.5"));
  {
    player().mmmItemSet(Items::Usd, 20000);
    player().mmmItemSet(Items::Level, c.level - 1);
    // The offers sit at the end of the scrolled list; the row is chosen as a tap on it would.
    ASSERT_TRUE(run("tap btnShop"));
    eng::Node* row = find(std::string("DialogShop/window/panels/ShopBuild/list/Content/") + c.row);
    ASSERT_NE(row, nullptr);
    row->get<olv::ItemBuild>()->tapRow();
    ASSERT_TRUE(run(std::string("expect-text DialogShop/window/panels/ShopBuild/offer/txtName ") +
                    c.name + "\ntap btnBuyUsd\nwait 0.5"));
    EXPECT_FALSE(shown("DialogDiChuyen/btnYes")) << "sold a level early";
    player().mmmItemSet(Items::Level, c.level);
    row->get<olv::ItemBuild>()->tapRow();
    ASSERT_TRUE(
        run(std::string("tap btnBuyUsd\nwait 1\nexpect-visible DialogDiChuyen/btnYes\n"
                        "tap DialogDiChuyen/btnYes\nwait 0.5")));
    EXPECT_EQ(item(Items::Usd), 20000 - c.usd);
    EXPECT_NE(find(c.building), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FactoryOffers,
                         ::testing::Values(Case{"item22", "Juicery", 14, 3500, "ct9i0"},
                                           Case{"item23", "Sweet shop", 18, 5000, "ct10i0"}),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace olvtest
