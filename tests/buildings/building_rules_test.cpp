// The per-class table: what a construction start takes and gives, what a demolition refunds,
// the tutorial shortening and the bubble's bar.
#include "buildings/building_rules.h"

#include <gtest/gtest.h>

#include "content/catalog.h"
#include "world/map_grid.h"

namespace {

using olv::BuildKind;

// Experience defaults to 5, so a case that expects 0 shows the rule dropping it rather than an
// empty catalog value.
olv::BuildCosts costs(int usd, int coin, int workers, int exp = 5) {
  olv::BuildCosts c;
  c.found = true;
  c.usd = usd;
  c.coin = coin;
  c.congnhan = workers;
  c.exp = exp;
  return c;
}

// The flag picks one currency and the other stays at 0: a price of 50 usd or 3 coins gives -50 and
// 0, or 0 and -3. The expected values are changes to the player's stock, so workers taken are
// negative.
TEST(BuildingRules, ConstructionStartTakesPriceInTheChosenCurrencyAndWorkers) {
  struct Case {
    BuildKind kind;
    bool paidInUsd;
    int usd, coin, workers, exp;
  } cases[] = {
      {BuildKind::Odat, true, -50, 0, -1, 5},
      {BuildKind::NhaMay, false, 0, -3, -1, 5},
      // The house brings 8 workers and no experience.
      {BuildKind::SmallHouse, true, -50, 0, 8, 0},
      {BuildKind::SmallHouse, false, 0, -3, 8, 0},
      // A decoration's experience is its own catalog value.
      {BuildKind::VatTrangTri, false, 0, -3, -1, 5},
  };
  // One cost row serves all cases, so a difference can come only from the kind or the currency.
  // The house ignores the row's 1 worker too.
  for (const auto& c : cases) {
    const auto e = olv::constructionStart(c.kind, costs(50, 3, 1), c.paidInUsd);
    EXPECT_EQ(e.usd, c.usd) << static_cast<int>(c.kind);
    EXPECT_EQ(e.coin, c.coin) << static_cast<int>(c.kind);
    EXPECT_EQ(e.workers, c.workers) << static_cast<int>(c.kind);
    EXPECT_EQ(e.exp, c.exp) << static_cast<int>(c.kind);
  }
}

// The money refund is the usd price less 10: 50 gives 40, and a decoration priced 10 gives 0. A
// pen keeps its workers, so its 2 become 0. A level 3 house takes away 8 + 2 * 3 = 14.
TEST(BuildingRules, DemolitionRefundsMoneyAndWorkersByClass) {
  struct Case {
    BuildKind kind;
    int usd, workers, mLv;
    int refundUsd, refundWorkers;
  } cases[] = {
      {BuildKind::Odat, 50, 1, 2, 40, 2},  // catalog workers plus one per level above 1
      {BuildKind::NhaMay, 200, 2, 1, 190, 2},
      {BuildKind::ManuFactory, 2500, 3, 1, 2490, 3},  // like the other constructions
      {BuildKind::SmallHouse, 150, 0, 3, 140, -14},   // takes back what it added: 8, +3 per upgrade
      {BuildKind::ChuongVatNuoi, 200, 2, 2, 190, 0},
      {BuildKind::CayLauNam, 300, 1, 1, 290, 0},
      {BuildKind::VatTrangTri, 10, 0, 1, 0, 0},
      {BuildKind::VatTrangTri, 250, 0, 1, 240, 0},
  };
  for (const auto& c : cases) {
    // The coin price of 99 must not show up in a refund; only the usd price counts.
    const auto r = olv::demolitionRefund(c.kind, costs(c.usd, 99, c.workers), c.mLv);
    EXPECT_EQ(r.usd, c.refundUsd) << static_cast<int>(c.kind);
    EXPECT_EQ(r.workers, c.refundWorkers) << static_cast<int>(c.kind);
  }
}

// A start at 1000 with a normal length of 120 ends at 1120. The last argument turns the tutorial
// on, which brings a plot's end forward to 1005 and leaves a house at 1120.
TEST(BuildingRules, TutorialShortensOnlyPlotsManufactoriesPensAndFactories) {
  struct Case {
    BuildKind kind;
    double seconds;
  } cases[] = {
      {BuildKind::Odat, 5},        {BuildKind::ManuFactory, 5},  {BuildKind::ChuongVatNuoi, 3},
      {BuildKind::NhaMay, 3},      {BuildKind::SmallHouse, 120}, {BuildKind::VatTrangTri, 120},
      {BuildKind::CayLauNam, 120},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(olv::constructionDeadline(c.kind, 1000, 120, true), 1000 + c.seconds)
        << static_cast<int>(c.kind);
    EXPECT_EQ(olv::constructionDeadline(c.kind, 1000, 120, false), 1120)
        << static_cast<int>(c.kind);
  }
}

// The second argument is the time left and the third the whole length. A growing bar shows 1 - 30
// / 120 = 0.75; the house's bar shows the share left, 30 / 120 = 0.25.
TEST(BuildingRules, BubbleBarGrowsExceptForHouseAndManufactory) {
  EXPECT_FLOAT_EQ(olv::bubbleFill(BuildKind::Odat, 30, 120), 0.75f);
  EXPECT_FLOAT_EQ(olv::bubbleFill(BuildKind::SmallHouse, 30, 120), 0.25f);
  EXPECT_FLOAT_EQ(olv::bubbleFill(BuildKind::ManuFactory, 120, 120), 1.0f);
  EXPECT_FLOAT_EQ(olv::bubbleFill(BuildKind::Barn, 0, 60), 1.0f);
}

TEST(BuildingRules, LoopEndClosesTheBubbleByClass) {
  struct Case {
    BuildKind kind;
    bool closed, own, other;  // closes when the bubble is closed / shows itself / another
  } cases[] = {
      {BuildKind::Odat, true, true, true},          {BuildKind::SmallHouse, true, true, true},
      {BuildKind::ChuongVatNuoi, true, true, true}, {BuildKind::CayLauNam, true, true, true},
      {BuildKind::VatTrangTri, true, true, true},   {BuildKind::NhaMay, false, true, false},
      {BuildKind::Barn, false, true, false},        {BuildKind::ManuFactory, false, false, true},
  };
  for (const auto& c : cases) {
    // The name "a" stands for a closed bubble, so this column tells whether the kind closes
    // without looking at whose bubble it is.
    EXPECT_EQ(olv::loopEndClosesBubble(c.kind, "a", "me"), c.closed) << static_cast<int>(c.kind);
    EXPECT_EQ(olv::loopEndClosesBubble(c.kind, "me", "me"), c.own) << static_cast<int>(c.kind);
    EXPECT_EQ(olv::loopEndClosesBubble(c.kind, "you", "me"), c.other) << static_cast<int>(c.kind);
  }
}

// The house row shows that distance alone is not enough, and the pen row that a long hold alone is
// not. An orchard needs a longer hold than a plot: 0.25 fails for it and passes for the plot.
TEST(BuildingRules, UnconfirmedBuildingRecentresAfterADrag) {
  struct Case {
    BuildKind kind;
    float dist;
    double held;
    bool recentres;
  } cases[] = {
      {BuildKind::NhaMay, 0.5f, 0.3, true},  // the factory's longer tap time plays no part here
      {BuildKind::Odat, 0.5f, 0.25, true},
      {BuildKind::SmallHouse, 0.5f, 0.2, false},
      {BuildKind::ChuongVatNuoi, 0.1f, 2.0, false},
      {BuildKind::CayLauNam, 0.5f, 0.25, false},
      {BuildKind::CayLauNam, 0.5f, 0.35, true},
      {BuildKind::VatTrangTri, 0.1f, 0.3, true},  // either condition
      {BuildKind::VatTrangTri, 0.3f, 0.1, true},
      {BuildKind::VatTrangTri, 0.1f, 0.1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(olv::unconfirmedReleaseRecentres(c.kind, c.dist, c.held), c.recentres)
        << static_cast<int>(c.kind) << " " << c.dist << " " << c.held;
}

TEST(BuildingRules, StateFollowsTheRecord) {
  olv::BuildingID b;
  EXPECT_EQ(olv::buildState(b, 100), olv::BuildState::Unconfirmed);
  b.checkXayDung = false;
  b.mTimeXayDung = 101;
  EXPECT_EQ(olv::buildState(b, 100), olv::BuildState::UnderConstruction);
  // A deadline equal to the current time already counts as reached.
  b.mTimeXayDung = 100;
  EXPECT_EQ(olv::buildState(b, 100), olv::BuildState::Finished);
  // Zero marks a completed building, not a deadline long past, so it has to be told apart before
  // the deadline is compared with the time.
  b.mTimeXayDung = 0;
  EXPECT_EQ(olv::buildState(b, 100), olv::BuildState::Complete);
}

TEST(BuildingRules, ExchangePriceAndDepthOrder) {
  olv::cat::ShopTables shop;
  shop.shopBank = {{1000, 50}, {15000, 300}};
  // The last argument is the price to fall back on; the row for 15000 replaces it with 300.
  EXPECT_EQ(olv::bankCoinPrice(shop, 15000, 50), 300);
  EXPECT_EQ(olv::bankCoinPrice(shop, 4242, 50), 50);  // another amount keeps the price
  EXPECT_EQ(olv::depthOrder(10.f), 3000);
  EXPECT_LT(olv::depthOrder(20.f), olv::depthOrder(10.f));  // lower on the screen draws in front
}

}  // namespace
