// The order board through the model alone: a shipping takes the goods, loads the truck and
// draws the slot's next order in one action, saved once; a discard's wait and its end by the
// clock or by coins; a refusal changes nothing.
#include "model/orders.h"

#include <gtest/gtest.h>

#include "core/year_clock.h"
#include "model/model_env.h"
#include "model/order_rules.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::Items;
using olv::cat::Loai;

struct OrderModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    catalog.ns.data.resize(2);  // wheat, corn
    catalog.vn.data.resize(1);  // eggs
    // 0: 2 corn; 1: 3 wheat and an egg; 2: wheat on two lines; 3: 1 wheat, the draw's other one.
    catalog.manager.mangDH = {
        {"a", 25, 0, 3, {{Loai::nongsan, 1, 2}}},
        {"b", 40, 2, 5, {{Loai::nongsan, 0, 3}, {Loai::spvatnuoi, 0, 1}}},
        {"c", 30, 0, 4, {{Loai::nongsan, 0, 2}, {Loai::nongsan, 0, 2}}},
        {"d", 10, 0, 1, {{Loai::nongsan, 0, 1}}},
    };
    catalog.manager.CapDoDH = {4, 4, 4};
    player().mmmItemSet(Items::Level, 2);
  }
  void hold(int wheat, int corn, int eggs) {
    olv::PlayerInfo& p = player();
    p.mBaseItemNongSan.arrItemNode = {{0, wheat}, {1, corn}};
    p.mBaseItemVatNuoi.arrItemNode = {{0, eggs}};
    p.succhua = wheat + corn + eggs;
  }
};

TEST_F(OrderModel, ShippingCases) {
  struct Case {
    const char* name;
    int order, wheat, corn, eggs;
    int truckPhase;      // stored xechuyen before (0: none)
    bool waiting;        // the slot waits after a discard
    const char* notice;  // nullptr: shipped
    olv::model::TruckLoad load;
    int used;  // units the shipping takes
  };
  const Case cases[] = {
      {"corn, exactly what is held", 0, 0, 2, 0, 0, false, nullptr, {25, 0, 3}, 2},
      {"two kinds, more held than asked", 1, 5, 0, 2, 0, false, nullptr, {40, 2, 5}, 4},
      {"one egg short", 1, 5, 0, 0, 0, false, "torderhncomyet", {}, 0},
      // Lines of the same good add up: three wheat fill neither line twice.
      {"the same good on two lines, one short", 2, 3, 0, 0, 0, false, "torderhncomyet", {}, 0},
      {"the same good on two lines, both held", 2, 4, 0, 0, 0, false, nullptr, {30, 0, 4}, 4},
      {"the truck drives back", 0, 0, 2, 0, 2, false, "tcarinotback", {}, 0},
      {"the truck waits at the depot", 0, 0, 2, 0, 3, false, "tcarinotback", {}, 0},
      {"the slot waits", 0, 0, 2, 0, 0, true, "", {}, 0},
      {"an order the catalog lacks", 9, 9, 9, 9, 0, false, "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* k : {"xechuyen", "xeusd", "xecoin", "xeexp", "timedh0"}) memory.deleteKey(k);
    hold(c.wheat, c.corn, c.eggs);
    memory.setInt("sodonhang", 2);
    memory.setInt("dh0", c.order);
    memory.setInt("dh1", 1);
    if (c.truckPhase) memory.setInt("xechuyen", c.truckPhase);
    if (c.waiting) memory.setInt("timedh0", 100);
    olv::PlayerInfo& p = player();
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    const auto done = olv::model::shipOrder(p, catalog, 0, random);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(memory.getInt("dh0"), c.order);
      EXPECT_EQ(memory.getInt("xechuyen"), c.truckPhase);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->order, c.order);
    EXPECT_EQ(done->trip.load, c.load);
    // The reward rides the truck, in the store, until it is collected.
    EXPECT_EQ(memory.getInt("xechuyen"), 1);
    EXPECT_EQ(memory.getInt("xeusd"), c.load.usd);
    EXPECT_EQ(memory.getInt("xecoin"), c.load.coin);
    EXPECT_EQ(memory.getInt("xeexp"), c.load.exp);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 0) << "paid only on collection";
    EXPECT_EQ(p.succhua, c.wheat + c.corn + c.eggs - c.used);
    int left = 0;
    for (auto* inv : {&p.mBaseItemNongSan, &p.mBaseItemVatNuoi})
      for (const olv::ItemNode& n : inv->arrItemNode) {
        EXPECT_GE(n.mAmount, 0);
        left += n.mAmount;
      }
    EXPECT_EQ(left, p.succhua);
    // The next order is one no open slot shows (slot 1 shows order 1).
    EXPECT_EQ(memory.getInt("dh0"), done->nextOrder);
    EXPECT_NE(done->nextOrder, c.order);
    EXPECT_NE(done->nextOrder, 1);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

TEST_F(OrderModel, ADiscardWaitsAndEndsByTheClockOrForCoins) {
  memory.setInt("sodonhang", 2);
  memory.setInt("dh0", 0);
  memory.setInt("dh1", 1);
  const int64_t at = clock.localNowMs();
  const auto discarded = olv::model::discardOrder(0, at);
  ASSERT_TRUE(discarded);
  EXPECT_EQ(discarded->wait, olv::kDiscardWaitSeconds);
  EXPECT_EQ(memory.getInt("timedh0"), 360);
  EXPECT_EQ(memory.getInt("timethoatdh0"), olv::secondsOfYear(at));
  // A waiting slot is discarded once, and ships nothing.
  EXPECT_FALSE(olv::model::discardOrder(0, at));
  hold(0, 2, 0);
  EXPECT_FALSE(olv::model::shipOrder(player(), catalog, 0, random));

  // After a restart the stored stamp counts the time away.
  EXPECT_EQ(olv::model::storedOrderWaitLeft(0, at + 120'000), 240);
  EXPECT_LE(olv::model::storedOrderWaitLeft(0, at + 361'000), 0);

  // Too few coins: nothing changes.
  player().mmmItemSet(Items::Coin, olv::kSkipWaitCoins - 1);
  const auto poor = olv::model::skipOrderWait(player(), catalog, 0, random);
  ASSERT_FALSE(poor);
  EXPECT_EQ(poor.notice(), "Notenoughcoin");
  EXPECT_EQ(player().mmmItemGetAmount(Items::Coin), olv::kSkipWaitCoins - 1);
  EXPECT_TRUE(memory.hasKey("timedh0"));

  // Enough: the wait and its stamp go, a new order shows, saved once.
  player().mmmItemSet(Items::Coin, olv::kSkipWaitCoins);
  const int saved = saves();
  const auto skipped = olv::model::skipOrderWait(player(), catalog, 0, random);
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->coins, olv::kSkipWaitCoins);
  EXPECT_EQ(player().mmmItemGetAmount(Items::Coin), 0);
  EXPECT_FALSE(memory.hasKey("timedh0"));
  EXPECT_FALSE(memory.hasKey("timethoatdh0"));
  EXPECT_EQ(memory.getInt("dh0"), skipped->nextOrder);
  EXPECT_NE(skipped->nextOrder, 0);
  EXPECT_NE(skipped->nextOrder, 1);
  EXPECT_EQ(saves(), saved + 1);
  // Nothing waits any more: no coins are taken.
  player().mmmItemSet(Items::Coin, 50);
  EXPECT_FALSE(olv::model::skipOrderWait(player(), catalog, 0, random));
  EXPECT_EQ(player().mmmItemGetAmount(Items::Coin), 50);

  // The clock ends a wait the same way, with no coins and no document write.
  ASSERT_TRUE(olv::model::discardOrder(1, at));
  const int before = saves();
  const auto ended = olv::model::endOrderWait(catalog, 2, 1, random);
  EXPECT_EQ(ended.coins, 0);
  EXPECT_FALSE(memory.hasKey("timedh1"));
  EXPECT_EQ(memory.getInt("dh1"), ended.nextOrder);
  EXPECT_EQ(saves(), before);
}

TEST_F(OrderModel, StockingAnOrderAddsWhatItLacksAsStoredGoods) {
  hold(1, 5, 0);
  olv::model::stockOrder(player(), catalog.manager.mangDH[2]);  // wheat on two lines: 4 in all
  EXPECT_EQ(olv::unitsHeld(player().mBaseItemNongSan, 0), 4);
  EXPECT_EQ(olv::unitsHeld(player().mBaseItemNongSan, 1), 5);
  EXPECT_EQ(player().succhua, 9);
  EXPECT_TRUE(olv::model::orderFillable(player(), catalog.manager.mangDH[2]));
  olv::model::stockOrder(player(), catalog.manager.mangDH[0]);  // 2 corn: held already
  EXPECT_EQ(player().succhua, 9);
}

TEST_F(OrderModel, AFreshBoardGetsItsFirstOrdersAndABoardInPlayKeepsItsOwn) {
  olv::model::setUpOrderBoard();
  for (int s = 0; s < 8; ++s) EXPECT_EQ(olv::model::slotOrder(s), olv::kFirstOrders[s]) << s;
  memory.setInt("dh0", 3);
  olv::model::setUpOrderBoard();
  EXPECT_EQ(olv::model::slotOrder(0), 3);
  EXPECT_EQ(olv::model::openOrderSlots(6), 4);
  EXPECT_EQ(memory.getInt("sodonhang"), 4);
}

}  // namespace
