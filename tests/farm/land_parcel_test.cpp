// Land parcels in the running game: the clearing skipped in the timer bubble, the open parcel's
// cells taking a building, countdown values in the store that cannot be trusted, and the fence
// upgrade with its level gate and its restart.
#include <gtest/gtest.h>

#include <set>

#include "buildings/base_build.h"
#include "buildings/timer_dialogs.h"
#include "core/formats.h"
#include "farm/crop_support.h"
#include "farm/mo_them_o_dat.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "model/missions.h"
#include "state/store_keys.h"
#include "world/map_objects.h"

namespace {

using olv::Items;
using olv::MoThemODat;
using olv::ParcelState;

class LandParcel : public olvtest::CropGame {
 protected:
  MoThemODat* parcel(const std::string& name) {
    eng::Node* n = find(name);
    return n ? n->get<MoThemODat>() : nullptr;
  }
  std::set<std::pair<int, int>> takenCells(MoThemODat* p) {
    std::set<std::pair<int, int>> taken;
    for (auto pt : p->footprint().centerPoints(olv::placementOf(*p->node()))) {
      const olv::Cell c = manager().grid().cellAt(pt);
      if (manager().grid().taken(c)) taken.insert({c.x, c.z});
    }
    return taken;
  }
  bool cellsFree(MoThemODat* p) {
    for (auto pt : p->footprint().centerPoints(olv::placementOf(*p->node())))
      if (manager().grid().at(manager().grid().cellAt(pt)) != 0) return false;
    return true;
  }
  host::KeyValueStore& store() { return host::store(); }
};

TEST_F(LandParcel, SkippedClearingOpensItsCellsForABuildingAndItsNeighboursForSale) {
  bootReturning();
  MoThemODat* p = parcel("MoRong (6)");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->state(), ParcelState::Purchasable);
  EXPECT_EQ(parcel("MoRong (11)")->state(), ParcelState::Locked);
  EXPECT_FALSE(cellsFree(p));
  tap("MoRong (6)");
  tap("DialogMoROng/dialog/btnUSD");
  EXPECT_EQ(p->state(), ParcelState::Clearing);
  tap("MoRong (6)");
  EXPECT_EQ(olv::DialogTimeXay::mStringNameOb, "MoRong (6)");
  wait(1.1);
  EXPECT_EQ(text("DialogTimeXay/bg/txtTime"), olv::mmmTimeDisplay(std::chrono::seconds(p->time)));
  const int coins = item(Items::Coin);
  tap("btnXayNhanh");
  EXPECT_EQ(item(Items::Coin), coins - 5);
  wait(1.1);  // opens on the next second
  EXPECT_EQ(p->state(), ParcelState::Open);
  // Its cells are free, but for the row behind its front fence (toward the wild land), where
  // the fence's posts stand in the picture.
  EXPECT_EQ(takenCells(p), (std::set<std::pair<int, int>>{{36, 24}, {37, 24}, {38, 24}, {39, 24}}));
  EXPECT_EQ(store().getInt("damoodatMoRong (6)"), 1);
  EXPECT_EQ(parcel("MoRong (11)")->state(), ParcelState::Purchasable);
  EXPECT_EQ(parcel("MoRong (10)")->state(), ParcelState::Locked);

  // A plot carried onto the new land fits there.
  olv::Odat* plot = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(plot, nullptr);
  run("longpress ct0i0");
  auto at = p->node()->worldPosition();
  plot->node()->setPosition({at.x, at.y + 1.0f, 0});
  plot->checkTrung();
  EXPECT_FALSE(plot->overlapFound());
  // Still locked land refuses it.
  auto locked = parcel("MoRong (10)")->node()->worldPosition();
  plot->node()->setPosition({locked.x, locked.y + 1.0f, 0});
  plot->checkTrung();
  EXPECT_TRUE(plot->overlapFound());
  // Put down against the parcel's back fence, the plot is drawn in front of it.
  const olv::Vec2f back = manager().grid().nodeToMapPos(39, 25);
  plot->node()->setPosition({back.x, back.y, 0});
  plot->checkTrung();
  ASSERT_FALSE(plot->overlapFound());
  tap("DialogDiChuyen/btnYes");
  wait(0.5);
  eng::Node* piece = find("MoRong (6)/open/fence 0")->child(1);
  ASSERT_TRUE(piece && piece->sprite() && piece->activeInHierarchy());
  plot->node()->walk([&](eng::Node& n) {
    if (n.sprite() && n.activeInHierarchy()) {
      EXPECT_GT(n.sprite()->order(), piece->sprite()->order()) << n.name();
    }
  });
}

TEST_F(LandParcel, UntrustworthyCountdownValuesOpenTheParcelAtStart) {
  // Not a number, below zero, and far beyond the countdown's length.
  const char* bad[] = {"text", "-4", "999"};
  for (const char* value : bad) {
    SCOPED_TRACE(value);
    bootReturning();
    for (const char* name : {"MoRong (6)", "MoRong (7)"}) {
      // Without the opened mark and with a stamp, the store looks like that of a parcel still
      // being cleared. 100000 is a sound stamp, in the early hours of 1 January (86400 + 13600),
      // so for (6) only the countdown is bad.
      store().deleteKey(std::string("damoodat") + name);
      store().setInt(std::string("timethoat") + name, 100000);
    }
    if (std::string(value) == "text")
      store().setString("timeMoRong (6)", "soon");
    else
      store().setInt("timeMoRong (6)", std::stoll(value));
    // The other way round for (7): a sound countdown with a stamp that is no number.
    store().setInt("timeMoRong (7)", 30);
    store().setString("timethoatMoRong (7)", "yesterday");
    store().flush();
    stop();
    boot();
    EXPECT_EQ(parcel("MoRong (6)")->state(), ParcelState::Open);
    EXPECT_EQ(parcel("MoRong (7)")->state(), ParcelState::Open);
    // The opening is written back, so the next start no longer depends on the bad values.
    EXPECT_EQ(store().getInt("damoodatMoRong (6)"), 1);
    stop();
  }
}

TEST_F(LandParcel, FenceUpgradeWaitsForLevelTenAndIsKeptAfterARestart) {
  // Level 9, one short of the gate, and 400 coins, enough for the upgrade: the level alone refuses
  // it.
  bootReturning(8000, 400, 9);
  eng::Node* gate = find("NangCapHangRao/f");
  ASSERT_NE(gate, nullptr);
  tap("NangCapHangRao");
  EXPECT_FALSE(shown("UpgradeHangRao/dialog"));
  EXPECT_EQ(notice(), tr("yntrle10toupthefence"));
  EXPECT_EQ(store().getInt(olv::keys::kHangrao), 0);

  player().mmmItemSet(Items::Level, 10);
  tap("NangCapHangRao");
  ASSERT_TRUE(shown("UpgradeHangRao/dialog"));
  tap("UpgradeHangRao/dialog/btnCoin");
  // 300 coins: asked first.
  EXPECT_EQ(item(Items::Coin), 400);
  tap("DialogConfirmSpend/bg/btnYes");
  EXPECT_EQ(item(Items::Coin), 100);
  EXPECT_EQ(store().getInt(olv::keys::kHangrao), 1);
  // The gate and the fences of the parcels change at once, without a restart.
  EXPECT_EQ(gate->sprite()->texture(), "fence/gate_new");
  EXPECT_EQ(find("MoRong (6)/open/fence 0/f")->sprite()->texture(), "fence/new_ne");
  // Once only.
  tap("NangCapHangRao");
  EXPECT_FALSE(shown("UpgradeHangRao/dialog"));

  stop();
  boot();
  // Looked up again, because the restart built a new scene and the earlier gate pointer belongs to
  // the old one.
  EXPECT_EQ(find("NangCapHangRao/f")->sprite()->texture(), "fence/gate_new");
  EXPECT_EQ(find("MoRong (9)/open/fence 1/f")->sprite()->texture(), "fence/new_nw");
  // Restoring the new fence does not charge for it a second time.
  EXPECT_EQ(item(Items::Coin), 100);
}

TEST_F(LandParcel, APurchaseCountsItsMissionOnceAndItsFinishNowOutlastsAKill) {
  constexpr int kLandMission = 1;  // "Expand the land (n/1)", open from level 1
  bootReturning();
  const int counted = olv::model::missions::progress(kLandMission);
  tap("MoRong (6)");
  tap("DialogMoROng/dialog/btnUSD");
  ASSERT_EQ(parcel("MoRong (6)")->state(), ParcelState::Clearing);
  EXPECT_EQ(olv::model::missions::progress(kLandMission), counted + 1);
  // A restart finds the parcel still clearing: the purchase is not counted again.
  boot();
  ASSERT_EQ(parcel("MoRong (6)")->state(), ParcelState::Clearing);
  EXPECT_EQ(olv::model::missions::progress(kLandMission), counted + 1);
  const int coins = item(Items::Coin);
  stop();

  // Finished now for coins and killed before the next second: the coins and the clearing's end
  // are on the disk together.
  const int child = exitOfKilledChild([&] {
    boot();
    tap("MoRong (6)");
    tap("btnXayNhanh");
    return item(Items::Coin) == coins - 5 ? 0 : 2;
  });
  ASSERT_EQ(child, 0) << "the child did not finish the clearing";
  boot();
  wait(1.1);
  EXPECT_EQ(item(Items::Coin), coins - 5);
  EXPECT_EQ(parcel("MoRong (6)")->state(), ParcelState::Open) << "paid for and still clearing";
}

}  // namespace
