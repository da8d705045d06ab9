// Buildings in the running game: purchase, placement, construction, finish now, completion,
// demolition, and the restore of every state after a restart.
#include <gtest/gtest.h>

#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "buildings/dialog_shop.h"
#include "buildings/houses.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "core/qen_system.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "storage/warehouse.h"
#include "support/game_fixture.h"

namespace {

using olv::BaseBuild;
using olv::BuildingID;
using olv::EmBuildType;
using olv::Items;

class Buildings : public olvtest::GameFixture {
 protected:
  // A returning player: the tutorial is skipped and the counters are set for the test.
  void bootReturning(int usd = 5000, int coin = 100, int workers = 10, int level = 5) {
    boot();
    tap("btnSkip");
    wait(1.5);
    setCounters(usd, coin, workers, level);
  }
  void setCounters(int usd, int coin, int workers, int level) {
    player().mmmItemSet(Items::Usd, usd);
    player().mmmItemSet(Items::Coin, coin);
    player().mmmItemSet(Items::Congnhan, workers);
    player().mmmItemSet(Items::Level, level);
  }
  BaseBuild* building(const std::string& name) { return olv::findBuilding(name); }
  // Buys through the shop row and waits for the new building to start.
  BaseBuild* buy(const std::string& row, bool withUsd) {
    tap("btnShop");
    tap(row);
    tap(withUsd ? "btnBuyUsd" : "btnBuyCoin");
    // A price of 10 coins or more is asked first, when the coins are there: the player says yes.
    if (!withUsd && shown("DialogConfirmSpend/bg")) tap("DialogConfirmSpend/bg/btnYes");
    wait(0.7);
    return nullptr;
  }
  void confirm() {
    tap("DialogDiChuyen/btnYes");
    wait(0.2);
  }
  // A small house bought with money and confirmed on free grass, its timer bubble open.
  BaseBuild* houseUnderConstructionWithItsBubble() {
    buy("house", true);
    BaseBuild* house = building("ct1i0");
    placeAt(house, 0, 16);
    confirm();
    olv::DialogTimeXay::show(house->objectName(), house->pictureMapPos());
    return house;
  }
  // A small house bought with money and confirmed on free grass.
  BaseBuild* placedHouse() {
    buy("house", true);
    BaseBuild* house = building("ct1i0");
    placeAt(house, 0, 16);
    confirm();
    return house;
  }
  // The building stands at `at` again, on the ground, its move over.
  void expectStandsAt(BaseBuild* b, eng::Vec3 at) {
    EXPECT_FALSE(olv::DialogMove::isOpen);
    EXPECT_FALSE(b->checkDiChuyen);
    EXPECT_FLOAT_EQ(b->node()->position().x, at.x);
    EXPECT_FLOAT_EQ(b->node()->position().y, at.y);
  }
  size_t records() { return player().mBuildingData.arrBuildingID.size(); }
  std::shared_ptr<BuildingID> record(EmBuildType t, int id, int index) {
    for (auto& r : player().mBuildingData.arrBuildingID)
      if (r->emBuildType == t && r->mID == id && r->mIndex == index) return r;
    return nullptr;
  }
  // Moves a placed building to a free place (away from the scene's buildings).
  void placeAt(BaseBuild* b, float x, float y) {
    olv::Vec2f p = manager().posStart({x, y});
    b->dragTo({p.x, p.y, -4});
    b->checkTrung();
  }
};

TEST_F(Buildings, HousePurchaseChargesOnlyAtConfirmAndGivesEightWorkers) {
  bootReturning(5000, 100, 10, 5);
  buy("house", true);
  BaseBuild* house = building("ct1i0");
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(olv::DialogMove::isOpen);
  EXPECT_EQ(item(Items::Usd), 5000);  // nothing taken before the confirm
  placeAt(house, 0, 16);
  ASSERT_FALSE(house->overlapFound());
  confirm();
  EXPECT_EQ(item(Items::Usd), 4850);
  EXPECT_EQ(item(Items::Congnhan), 18);
  EXPECT_FALSE(house->mBuildingID->checkXayDung);
  EXPECT_GT(house->mBuildingID->mTimeXayDung, olv::QenSystem::mTimeSystem);
  EXPECT_TRUE(house->site()->activeSelf());
}

TEST_F(Buildings, CoinPurchaseIsChargedInCoinsAndCancelLeavesEverything) {
  bootReturning(5000, 3, 10, 5);
  const size_t before = records();
  tap("btnShop");
  tap("odat");
  EXPECT_FALSE(shown("btnBuyCoin"));  // the crop plot lists its products: money only
  tap("btnClose");
  buy("house", false);  // 10 coins, only 3
  EXPECT_EQ(building("ct1i0"), nullptr);
  player().mmmItemSet(Items::Coin, 10);
  buy("house", false);
  ASSERT_NE(building("ct1i0"), nullptr);
  tap("DialogDiChuyen/btnNo");
  wait(0.1);
  EXPECT_EQ(records(), before);
  EXPECT_EQ(item(Items::Coin), 10);
  EXPECT_FALSE(olv::DialogMove::isOpen);

  buy("house", false);
  BaseBuild* house = building("ct1i0");
  ASSERT_NE(house, nullptr);
  placeAt(house, 0, 16);
  confirm();
  EXPECT_EQ(item(Items::Coin), 0);
  EXPECT_EQ(item(Items::Usd), 5000);
}

TEST_F(Buildings, ShopTestsLevelAfterPriceAndWorkers) {
  bootReturning(5000, 100, 10, 3);
  buy("item5", true);  // the silo opens at level 4
  EXPECT_EQ(building("ct3i0"), nullptr);
  EXPECT_TRUE(find("item5/lock")->activeSelf());
  player().mmmItemSet(Items::Level, 4);
  buy("item5", true);
  EXPECT_NE(building("ct3i0"), nullptr);
}

TEST_F(Buildings, OverlapTurnsTheFootprintRedAndHatchedAndDisablesConfirm) {
  bootReturning();
  buy("house", true);
  BaseBuild* house = building("ct1i0");
  ASSERT_NE(house, nullptr);
  eng::Vec3 mainHouse = find("MainHouse")->worldPosition();
  placeAt(house, mainHouse.x, mainHouse.y + 0.6f);
  EXPECT_TRUE(house->overlapFound());
  EXPECT_FALSE(find("DialogDiChuyen/btnYes")->button()->interactable());
  EXPECT_EQ(house->part(0)->sprite()->tint().r, 203);
  // Taken shows as a pattern too (hatched, dashed outline), free as a solid outline.
  EXPECT_EQ(house->part(0)->sprite()->texture(), "tiles/footprint_blocked");
  placeAt(house, 0, 16);
  EXPECT_FALSE(house->overlapFound());
  EXPECT_TRUE(find("DialogDiChuyen/btnYes")->button()->interactable());
  EXPECT_EQ(house->part(0)->sprite()->texture(), "tiles/footprint");
  // Past the edge of the map counts as taken.
  placeAt(house, 0, -3);
  EXPECT_TRUE(house->overlapFound());
  EXPECT_EQ(house->part(0)->sprite()->texture(), "tiles/footprint_blocked");
}

TEST_F(Buildings, FinishNowCostsFiveCoinsAndTheSignTapCompletes) {
  bootReturning(5000, 5, 10, 5);
  buy("house", true);
  BaseBuild* house = building("ct1i0");
  placeAt(house, 0, 16);
  confirm();
  house->mmmDialogTimeXay();
  olv::DialogTimeXay::show(house->objectName(), house->pictureMapPos());
  tap("btnXayNhanh");
  EXPECT_EQ(item(Items::Coin), 0);
  wait(1.2);
  EXPECT_TRUE(house->sign()->activeSelf());
  // With 4 coins nothing changes.
  olv::DialogTimeXay::show(house->objectName(), house->pictureMapPos());
  house->HoanThanhXay();
  wait(2.3);
  EXPECT_EQ(house->mBuildingID->mTimeXayDung, 0);
  EXPECT_TRUE(house->picture()->activeSelf());
  EXPECT_FALSE(house->completeIcon()->activeSelf());
}

TEST_F(Buildings, FinishNowAfterTheDeadlineIsFree) {
  bootReturning(5000, 5, 10, 5);
  BaseBuild* house = houseUnderConstructionWithItsBubble();
  // The bubble still offers to hurry a deadline that has just gone by (a resume, a slow frame).
  olv::QenSystem::mTimeSystem = house->mBuildingID->mTimeXayDung + 1;
  tap("btnXayNhanh");
  EXPECT_EQ(item(Items::Coin), 5);
  EXPECT_FALSE(shown("DialogTimeXay/bg"));
  wait(1.2);
  EXPECT_TRUE(house->sign()->activeSelf());
}

TEST_F(Buildings, FinishByVideoAfterTheDeadlineNeedsNoVideo) {
  bootReturning(5000, 0, 10, 5);
  BaseBuild* house = houseUnderConstructionWithItsBubble();
  olv::QenSystem::mTimeSystem = house->mBuildingID->mTimeXayDung + 1;
  tap("btnXayNhanhAd");
  EXPECT_FALSE(shown("DialogTimeXay/bg"));
  EXPECT_LE(house->mBuildingID->mTimeXayDung, olv::QenSystem::mTimeSystem);
}

TEST_F(Buildings, TooFewCoinsOrNoVideoChangeNothing) {
  bootReturning(5000, 4, 10, 5);
  BaseBuild* house = houseUnderConstructionWithItsBubble();
  const double deadline = house->mBuildingID->mTimeXayDung;
  tap("btnXayNhanh");
  EXPECT_EQ(item(Items::Coin), 4);
  tap("btnXayNhanhAd");
  EXPECT_EQ(house->mBuildingID->mTimeXayDung, deadline);
  EXPECT_TRUE(shown("DialogTimeXay/bg"));
  wait(3.2);  // closes by itself
  EXPECT_FALSE(shown("DialogTimeXay/bg"));
}

TEST_F(Buildings, HouseDemolitionNeedsAndTakesTheWorkersItsDialogShows) {
  bootReturning(5000, 100, 0, 5);
  buy("house", true);
  BaseBuild* house = building("ct1i0");
  placeAt(house, 0, 16);
  confirm();  // 8 workers
  house->mBuildingID->mTimeXayDung = 0;
  house->mBuildingID->mLv = 2;
  player().mmmItemSet(Items::Congnhan, 10);
  house->BeginMove();
  tap("DialogDiChuyen/btnDelete");
  // What the house added on balance: 8, and 4 - 1 for its upgrade.
  EXPECT_EQ(text("DialogPhaHuy/bg/workers/txtcongNhan"), "-11");
  tap("btnPhaHuy");
  EXPECT_NE(building("ct1i0"), nullptr);  // 10 free, 11 needed
  player().mmmItemSet(Items::Congnhan, 11);
  const int usd = item(Items::Usd);
  tap("btnPhaHuy");
  wait(0.1);
  EXPECT_EQ(building("ct1i0"), nullptr);
  EXPECT_EQ(item(Items::Congnhan), 0);
  EXPECT_EQ(item(Items::Usd), usd + 140);
  EXPECT_EQ(record(EmBuildType::Congtrinh, 1, 0), nullptr);
  EXPECT_FALSE(olv::DialogMove::isOpen);
}

TEST_F(Buildings, NewBuildingTakesTheLowestFreeIndex) {
  bootReturning();
  player().mBuildingData.mmmBuildingIDGet(EmBuildType::Trangtri, 0, 0)->checkXayDung = false;
  player().mBuildingData.mmmBuildingIDGet(EmBuildType::Trangtri, 0, 2)->checkXayDung = false;
  BaseBuild* b = olv::mmmInitBuilder(EmBuildType::Trangtri, 0, {0, 16, -4}, true);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->objectName(), "tratr0i1");
  EXPECT_EQ(b->mBuildingID->mIndex, 1);
}

TEST_F(Buildings, MovingAPlacedBuildingStartsEnabledAndCancelRestoresPlaceAndMirror) {
  bootReturning();
  buy("house", true);
  BaseBuild* house = building("ct1i0");
  placeAt(house, 0, 16);
  confirm();
  const eng::Vec3 at = house->node()->position();
  find("DialogDiChuyen/btnYes")->button()->setInteractable(false);  // left over from elsewhere
  ASSERT_TRUE(run("longpress ct1i0"));
  EXPECT_TRUE(olv::DialogMove::isOpen);
  EXPECT_TRUE(find("DialogDiChuyen/btnYes")->button()->interactable());
  tap("DialogDiChuyen/btnRotate");
  placeAt(house, 6, 20);
  tap("DialogDiChuyen/btnNo");
  EXPECT_FALSE(house->mBuildingID->isRotated);
  EXPECT_FLOAT_EQ(house->node()->position().x, at.x);
  EXPECT_FLOAT_EQ(house->node()->position().y, at.y);
  EXPECT_GT(house->node()->scale().x, 0);
}

// A desktop's right click and Escape undo a move as the bar's cancel does, also in the middle
// of a drag.
TEST_F(Buildings, RightClickAndEscapeUndoAMoveAsCancelDoes) {
  bootReturning();
  BaseBuild* house = building("MainHouse");
  ASSERT_NE(house, nullptr);
  const eng::Vec3 at = house->node()->position();
  for (const char* key : {"right-click", "escape"}) {
    ASSERT_TRUE(run("longpress MainHouse")) << key;
    ASSERT_TRUE(olv::DialogMove::isOpen) << key;
    // The key comes while the building is still held: the drag is let go of, then undone.
    ASSERT_TRUE(run("press MainHouse\ndrag 3 2"));
    EXPECT_NE(house->node()->position().x, at.x) << key;
    ASSERT_TRUE(run(std::string("key ") + key));
    EXPECT_FALSE(olv::DialogMove::isOpen) << key;
    EXPECT_FLOAT_EQ(house->node()->position().x, at.x) << key;
    EXPECT_FLOAT_EQ(house->node()->position().y, at.y) << key;
    EXPECT_FALSE(shown("ExitPanel/dialog")) << key << ": the cancel used the key up";
  }
  // Nothing being moved: a right click changes nothing.
  ASSERT_TRUE(run("key right-click"));
  EXPECT_FLOAT_EQ(house->node()->position().x, at.x);
}

TEST_F(Buildings, EveryConstructionStateSurvivesARestart) {
  bootReturning(5000, 100, 10, 5);
  // Unconfirmed, bought with money: still charged in money after the restart.
  buy("house", true);
  BaseBuild* unconfirmed = building("ct1i0");
  placeAt(unconfirmed, -4, 16);
  ASSERT_FALSE(unconfirmed->overlapFound());
  // Under construction, finished and complete decorations.
  for (int k = 0; k < 3; ++k) {
    BaseBuild* d =
        olv::mmmInitBuilder(EmBuildType::Trangtri, 0, {static_cast<float>(2 * k), 16, -4}, true);
    d->ButtonYes();
  }
  const double now = olv::QenSystem::mTimeSystem;
  record(EmBuildType::Trangtri, 0, 0)->mTimeXayDung = now + 500;
  record(EmBuildType::Trangtri, 0, 1)->mTimeXayDung = 1;  // passed while the game was closed
  record(EmBuildType::Trangtri, 0, 2)->mTimeXayDung = 0;
  const int usd = item(Items::Usd);
  boot();
  wait(0.6);
  for (const char* n : {"tratr0i0", "tratr0i1", "tratr0i2"}) ASSERT_NE(building(n), nullptr) << n;
  EXPECT_TRUE(building("tratr0i0")->site()->activeSelf());
  EXPECT_TRUE(building("tratr0i1")->sign()->activeSelf());
  EXPECT_TRUE(building("tratr0i2")->picture()->activeSelf());
  EXPECT_FALSE(building("tratr0i2")->site()->activeSelf());
  BaseBuild* house = building("ct1i0");
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(house->mBuildingID->checkXayDung);
  EXPECT_FALSE(olv::DialogMove::isOpen);  // it stands without the move bar
  house->BeginMove();
  house->clearFootprint();
  house->checkTrung();
  tap("DialogDiChuyen/btnYes");
  EXPECT_EQ(item(Items::Usd), usd - 150);
  EXPECT_EQ(item(Items::Coin), 100);
}

TEST_F(Buildings, BarnClickIsIgnoredInTheTutorialAndOpensTheWarehouseAfter) {
  boot();
  auto* barn = dynamic_cast<olv::Barn*>(building("NhaKho"));
  ASSERT_NE(barn, nullptr);
  auto opened = [] { return olv::DialogKho::instance && olv::DialogKho::instance->isOpen(); };
  ASSERT_GT(item(Items::HuongDan), 0);
  tap("NhaKho");
  EXPECT_FALSE(opened());
  player().mmmItemSet(Items::HuongDan, 0);
  tap("NhaKho");
  EXPECT_TRUE(opened());
  const int cap = player().succhuamax;
  barn->nangCap();  // starting the upgrade closes the warehouse
  EXPECT_FALSE(opened());
  EXPECT_EQ(player().succhuamax, cap + 200);
  tap("NhaKho");  // under construction: the bubble, not the warehouse
  EXPECT_FALSE(opened());
}

}  // namespace

namespace {

TEST_F(Buildings, CancelAfterMirroringTheMainHouseRestoresPlaceAndMirror) {
  bootReturning();
  BaseBuild* home = building("MainHouse");
  ASSERT_NE(home, nullptr);
  const eng::Vec3 at = home->node()->position();
  ASSERT_TRUE(run("longpress MainHouse"));
  ASSERT_TRUE(olv::DialogMove::isOpen);
  tap("DialogDiChuyen/btnRotate");
  EXPECT_TRUE(home->mBuildingID->isRotated);
  tap("DialogDiChuyen/btnNo");
  EXPECT_FALSE(home->mBuildingID->isRotated);
  EXPECT_GT(home->node()->scale().x, 0);
  EXPECT_FLOAT_EQ(home->node()->position().x, at.x);
  EXPECT_FLOAT_EQ(home->node()->position().y, at.y);
}

TEST_F(Buildings, ADemolishedFactoryTakesItsStoreKeyWithIt) {
  bootReturning();
  buy("Nha an vat nuoi", true);
  BaseBuild* mill = building("ct2i0");
  ASSERT_NE(mill, nullptr);
  placeAt(mill, 0, 16);
  confirm();
  ASSERT_TRUE(host::store().hasKey("quayct2i0"));
  mill->mBuildingID->mTimeXayDung = 0;
  mill->BeginMove();
  tap("DialogDiChuyen/btnDelete");
  tap("btnPhaHuy");
  wait(0.1);
  EXPECT_EQ(building("ct2i0"), nullptr);
  EXPECT_FALSE(host::store().hasKey("quayct2i0"));
}

TEST_F(Buildings, ARestoredUnconfirmedBuildingIsTestedForItsPriceAtConfirm) {
  bootReturning(5000, 100, 10, 5);
  buy("odat", true);
  placeAt(building("ct0i0"), -4, 16);
  boot();
  wait(0.6);
  BaseBuild* plot = building("ct0i0");
  ASSERT_NE(plot, nullptr);
  ASSERT_TRUE(plot->mBuildingID->checkXayDung);
  // The money went elsewhere meanwhile: Confirm refuses, with the notice, and takes nothing.
  player().mmmItemSet(Items::Usd, 20);
  player().mmmItemSet(Items::Congnhan, 0);
  ASSERT_TRUE(run("longpress ct0i0"));
  tap("DialogDiChuyen/btnYes");
  EXPECT_TRUE(olv::DialogMove::isOpen);
  EXPECT_TRUE(plot->mBuildingID->checkXayDung);
  EXPECT_EQ(item(Items::Usd), 20);
  EXPECT_EQ(item(Items::Congnhan), 0);
  player().mmmItemSet(Items::Usd, 60);
  player().mmmItemSet(Items::Congnhan, 1);
  tap("DialogDiChuyen/btnYes");
  EXPECT_FALSE(olv::DialogMove::isOpen);
  EXPECT_EQ(item(Items::Usd), 10);
  EXPECT_EQ(item(Items::Congnhan), 0);
}

TEST_F(Buildings, InfoArrowsStepThroughThePlacedDecorations) {
  bootReturning();
  std::vector<BaseBuild*> decos;
  for (int k = 0; k < 2; ++k) {
    BaseBuild* d =
        olv::mmmInitBuilder(EmBuildType::Trangtri, k, {static_cast<float>(2 * k), 16, -4}, true);
    ASSERT_NE(d, nullptr);
    placeAt(d, static_cast<float>(2 * k), 16);
    d->ButtonYes();
    d->mBuildingID->mTimeXayDung = 0;
    decos.push_back(d);
  }
  using Info = olv::DialogInfo;
  Info::SelectOB(decos[0]->objectName(), Info::Loai::trangtri, 0);
  ASSERT_NE(Info::instance, nullptr);
  Info::instance->Open(decos[0]->mBuildingID);
  const std::string first = Info::instance->txtName->text();
  Info::instance->Next();
  EXPECT_EQ(Info::tenOB, decos[1]->objectName());
  EXPECT_EQ(Info::id, 1);
  EXPECT_NE(Info::instance->txtName->text(), first);
  Info::instance->Next();  // the last one: nothing further
  EXPECT_EQ(Info::tenOB, decos[1]->objectName());
  Info::instance->Prev();
  EXPECT_EQ(Info::tenOB, decos[0]->objectName());
  EXPECT_EQ(Info::instance->txtName->text(), first);
}

}  // namespace

namespace {

// The move bar answers a tap even when the building in the air is carried right under it (a
// picture drawn over the map's canvas must not take the bar's taps).
TEST_F(Buildings, MoveBarButtonsAnswerOverTheBuildingInTheAir) {
  bootReturning();
  BaseBuild* house = placedHouse();
  const eng::Vec3 at = house->node()->position();
  ASSERT_TRUE(run("longpress ct1i0"));
  ASSERT_TRUE(olv::DialogMove::isOpen);
  // Carry it so that its picture covers the cancel button.
  auto rect = engine().tapRectPx(*find("DialogDiChuyen/btnNo"));
  ASSERT_TRUE(rect);
  const eng::Vec2 under =
      engine().camera().screenToWorld({rect->x + rect->w / 2, rect->y + rect->h / 2});
  house->dragTo({under.x, under.y, -4});
  tap("DialogDiChuyen/btnNo");
  expectStandsAt(house, at);
}

// While one building is in the air, a long press on another starts no second move and a drag
// moves only the one in the air: the standing one keeps its place and its cells.
TEST_F(Buildings, OnlyTheBuildingInTheAirMoves) {
  bootReturning();
  BaseBuild* house = placedHouse();
  BaseBuild* home = building("MainHouse");
  ASSERT_NE(home, nullptr);
  const eng::Vec3 at = home->node()->position();
  const std::vector<olv::Cell> cells = home->markedCells();
  ASSERT_FALSE(cells.empty());
  ASSERT_TRUE(run("longpress ct1i0"));
  ASSERT_TRUE(house->checkDiChuyen);
  EXPECT_TRUE(house->markedCells().empty());  // in the air it holds no cells
  ASSERT_TRUE(run("longpress MainHouse"));
  EXPECT_FALSE(home->checkDiChuyen);
  placeAt(home, 6, 20);
  EXPECT_FLOAT_EQ(home->node()->position().x, at.x);
  EXPECT_FLOAT_EQ(home->node()->position().y, at.y);
  EXPECT_EQ(home->markedCells(), cells);
  tap("DialogDiChuyen/btnNo");
  EXPECT_FALSE(olv::DialogMove::isOpen);
  EXPECT_FALSE(house->markedCells().empty());
}

// The detail bar of the building tapped last stands where the move bar opens: a move closes
// it, so the move bar's cancel is what the finger reaches.
TEST_F(Buildings, AMoveClosesTheDetailBarOverTheMoveBar) {
  bootReturning();
  BaseBuild* house = placedHouse();
  const eng::Vec3 at = house->node()->position();
  tap("MainHouse");
  wait(0.6);
  ASSERT_TRUE(shown("Detail/bar"));
  ASSERT_TRUE(run("longpress ct1i0"));
  ASSERT_TRUE(house->checkDiChuyen);
  EXPECT_FALSE(shown("Detail/bar"));
  placeAt(house, 6, 20);
  tap("DialogDiChuyen/btnNo");
  EXPECT_FALSE(shown("DialogInfo/dim"));
  expectStandsAt(house, at);
}

}  // namespace
