// The farm's clock through the model alone, with no scene object: each timer family brought to
// the clock by model::advance, a clock moved back, and overdue factory entries finishing at once
// in queue order.
#include "model/advance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/growth.h"
#include "model/model_env.h"
#include "model/order_rules.h"
#include "model/orders.h"
#include "model/sales.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::BuildingID;
using olv::EmBuildType;
using olv::Items;

constexpr double kStart = 1000;            // game time the timers start at
constexpr int64_t kLocal = 1772366400000;  // 2026-03-01, local: far from a year's turn
constexpr double kFactorySeconds = 60;     // the factory entry's length
constexpr double kCropSeconds = 120;       // the crop's
constexpr int kWait = olv::kDiscardWaitSeconds;

struct AdvanceModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    // Construction row 2 makes bread (good 12) and cake (good 13).
    olv::cat::VatPham bread, cake;
    bread.idvatpham = 12;
    bread.sanluong = 2;
    cake.idvatpham = 13;
    cake.sanluong = 1;
    catalog.ct.data.resize(3);
    catalog.ct.data[2].vp = {bread, cake};
    catalog.ns.data.resize(1);
    catalog.manager.mangDH = {{"a", 25, 0, 3, {{olv::cat::Loai::nongsan, 0, 1}}},
                              {"b", 40, 0, 5, {{olv::cat::Loai::nongsan, 0, 2}}},
                              {"c", 30, 0, 4, {{olv::cat::Loai::nongsan, 0, 3}}}};
    catalog.manager.CapDoDH = {3, 3, 3};
    player().mmmItemSet(Items::Level, 2);
  }
  // A standing factory of row 2 with `queue`, its record on the farm.
  BuildingID& factory(int index, std::vector<olv::NhamaySX> queue) {
    auto b = player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 2, index);
    b->checkXayDung = false;
    b->mTimeXayDung = 0;
    b->arrNhamaySX = std::move(queue);
    return *b;
  }
  olv::model::FarmAdvanced advanceTo(double now, int64_t localMs) {
    return olv::model::advance(player(), catalog, now, localMs, random);
  }
};

TEST_F(AdvanceModel, EachTimerFamilyByTheClock) {
  struct Case {
    const char* name;
    std::vector<double> steps;  // seconds after the start, each one advance in turn
    bool entryFinished;
    int waitLeft;  // stored seconds left; -1: the wait ended and a new order shows
    bool cropDone, saleLocked;
  };
  const Case cases[] = {
      {"not moved", {0}, false, kWait, false, true},
      {"less than each length", {30}, false, kWait - 30, false, true},
      {"exactly the factory's length", {kFactorySeconds}, true, kWait - 60, false, true},
      {"exactly the crop's", {kCropSeconds}, true, kWait - 120, true, true},
      {"exactly the wait", {kWait}, true, -1, true, true},
      {"exactly the sale lock", {olv::kSaleCooldownSeconds}, true, -1, true, false},
      {"a long absence", {30 * 86400.0}, true, -1, true, false},
      {"every second on the way", {1, 2, 3, 59, 60, 61}, true, kWait - 61, false, true},
      // Set back an hour: nothing ends, nothing lengthens, and the wait counts on from there.
      {"the clock set back", {-3600}, false, kWait, false, true},
      {"set back, then on", {-3600, -3600 + 100}, false, kWait - 100, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().mBuildingData.arrBuildingID.clear();
    for (const char* k : {"timedh1", "timethoatdh1"}) memory.deleteKey(k);
    // Two open slots: the next order is one neither shows.
    memory.setInt("sodonhang", 2);
    memory.setInt("dh0", 0);
    memory.setInt("dh1", 1);
    BuildingID& mill = factory(0, {{0, 2, kStart + kFactorySeconds}});
    auto plot = player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 0, 0);
    plot->checkXayDung = false;
    plot->mTimeXayDung = 0;
    plot->timeTrong = kStart + kCropSeconds;
    player().mTimeKho = kStart + olv::kSaleCooldownSeconds;
    ASSERT_TRUE(olv::model::discardOrder(1, kLocal));
    const int order = olv::model::slotOrder(1);
    const int saved = saves();

    for (double s : c.steps) advanceTo(kStart + s, kLocal + static_cast<int64_t>(s * 1000));
    const double now = kStart + c.steps.back();

    EXPECT_EQ(mill.arrNhamaySX.empty(), c.entryFinished);
    const std::vector<olv::ItemNode> tray =
        c.entryFinished ? std::vector<olv::ItemNode>{{12, 2}} : std::vector<olv::ItemNode>{};
    EXPECT_EQ(mill.mNhamayHT.arrItemNode, tray);
    if (c.waitLeft < 0) {
      EXPECT_FALSE(olv::model::slotWaiting(1));
      EXPECT_NE(olv::model::slotOrder(1), order);
    } else {
      EXPECT_TRUE(olv::model::slotWaiting(1));
      EXPECT_EQ(memory.getInt("timedh1"), c.waitLeft);
      EXPECT_EQ(olv::model::slotOrder(1), order);
    }
    // Read from the clock: advance leaves their deadlines as they were.
    EXPECT_EQ(olv::model::cycleDone(*plot, now), c.cropDone);
    EXPECT_DOUBLE_EQ(plot->timeTrong, kStart + kCropSeconds);
    EXPECT_EQ(olv::model::saleLocked(player(), now), c.saleLocked);
    // Timers' steps write no document.
    EXPECT_EQ(saves(), saved);
  }
}

TEST_F(AdvanceModel, OverdueEntriesFinishAtOnceInQueueOrder) {
  // Two factories a long absence passed, one of them being rebuilt, a deadline a damaged
  // document left as no number, and a product the catalog lacks.
  const double now = kStart + 86400;
  BuildingID& first =
      factory(0, {{1, 1, kStart + 10}, {0, 2, kStart + 20}, {1, 1, kStart + 30}, {0, 2, now + 5}});
  BuildingID& rebuilt = factory(1, {{0, 2, kStart + 10}});
  rebuilt.mTimeXayDung = now + 100;
  BuildingID& damaged = factory(2, {{0, 2, std::nan("")}, {7, 1, kStart}, {1, 1, now}});

  const auto done = advanceTo(now, kLocal);

  EXPECT_EQ(first.mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{13, 1}, {12, 2}, {13, 1}}));
  ASSERT_EQ(first.arrNhamaySX.size(), 1u);  // not due yet
  EXPECT_DOUBLE_EQ(first.arrNhamaySX.front().mTimeEnd, now + 5);
  // Its deadline ran on while rebuilt: it finishes once the factory stands again.
  EXPECT_EQ(rebuilt.arrNhamaySX.size(), 1u);
  EXPECT_TRUE(rebuilt.mNhamayHT.arrItemNode.empty());
  // The product the catalog lacks leaves its place in turn and makes nothing.
  EXPECT_EQ(damaged.mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{12, 2}, {13, 1}}));
  EXPECT_TRUE(damaged.arrNhamaySX.empty());
  ASSERT_EQ(done.finished.size(), 6u);
  EXPECT_EQ(done.finished[4].made, false);

  rebuilt.mTimeXayDung = 0;
  advanceTo(now + 1, kLocal + 1000);
  EXPECT_EQ(rebuilt.mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{12, 2}}));
  // Advancing again finishes nothing twice.
  EXPECT_FALSE(advanceTo(now + 1, kLocal + 1000).any());
  EXPECT_EQ(first.mNhamayHT.arrItemNode.size(), 3u);
}

}  // namespace
