// Crop plots in the running game: planting, the growth stages, harvest against the warehouse
// capacity, fertiliser, finishing now, the planting dialog and a restart while a crop grows.
#include <gtest/gtest.h>

#include "buildings/timer_dialogs.h"
#include "core/qen_system.h"
#include "farm/crop_support.h"
#include "farm/dialog_trong_nong_san.h"
#include "state/game_data.h"

namespace {

using olv::Items;

class CropPlot : public olvtest::CropGame {};

TEST_F(CropPlot, PlantGrowThroughTheStagesAndHarvestIntoTheWarehouse) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(shown("ct0i0/empty"));
  const int usd = item(Items::Usd), used = player().succhua,
            wheat = player().mBaseItemNongSan.mmmItemNodeAmount(0);

  tap("ct0i0");
  ASSERT_TRUE(shown("DialogTrongNongSan/Detail/btnTrong"));
  EXPECT_EQ(text("DialogTrongNongSan/Detail/price/txtPrice"), "2");
  EXPECT_EQ(text("DialogTrongNongSan/Detail/time/txtTime"), "01:00");
  EXPECT_EQ(text("DialogTrongNongSan/Detail/yield/txtSanLuong"), "2");
  tap("DialogTrongNongSan/Detail/btnTrong");
  EXPECT_EQ(item(Items::Usd), usd - 2);
  EXPECT_FALSE(shown("DialogTrongNongSan/Detail"));
  EXPECT_FALSE(shown("ct0i0/empty"));
  const double ripeAt = p->mBuildingID->timeTrong;
  EXPECT_DOUBLE_EQ(ripeAt, olv::QenSystem::mTimeSystem + 60);
  wait(2);
  EXPECT_EQ(cropTexture(p), "crops/0_0");
  wait(30);  // 28 s or fewer left of 60: half-grown
  EXPECT_EQ(cropTexture(p), "crops/0_1");
  wait(30);
  EXPECT_EQ(cropTexture(p), "crops/0_2");
  EXPECT_FALSE(p->growthRunning());  // the loop stops once ripe

  tap("ct0i0");
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(0), wheat + 2);
  EXPECT_EQ(player().succhua, used + 2);
  EXPECT_EQ(p->mBuildingID->timeTrong, 0);
  EXPECT_EQ(cropTexture(p), "");
  EXPECT_TRUE(shown("ct0i0/empty"));
}

TEST_F(CropPlot, HarvestFitsExactlyToCapacityAndOneUnitMoreIsRefused) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  auto& rec = *p->mBuildingID;
  rec.idCay = 0;
  rec.timeTrongXong = 60;
  rec.timeTrong = olv::QenSystem::mTimeSystem - 1;  // ripe
  olv::PlayerInfo& pl = player();
  const int wheat = pl.mBaseItemNongSan.mmmItemNodeAmount(0);

  // One unit short: the notice, and nothing changes.
  pl.succhua = pl.succhuamax - 1;
  p->ThuHoach();
  EXPECT_EQ(notice(), tr("nespaceindepot"));
  EXPECT_EQ(pl.succhua, pl.succhuamax - 1);
  EXPECT_EQ(pl.mBaseItemNongSan.mmmItemNodeAmount(0), wheat);
  EXPECT_TRUE(p->ripe());

  // Exactly the room of the yield: stored, the warehouse full to the brim.
  pl.succhua = pl.succhuamax - 2;
  p->ThuHoach();
  EXPECT_EQ(pl.succhua, pl.succhuamax);
  EXPECT_EQ(pl.mBaseItemNongSan.mmmItemNodeAmount(0), wheat + 2);
  EXPECT_FALSE(p->ripe());
}

TEST_F(CropPlot, FertiliserAndLevelRaiseTheYield) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  olv::PlayerInfo& pl = player();
  pl.mBaseItemNhamay.mmmItemNodeSet(olv::cat::kCropFertiliser, 1);
  pl.succhua += 1;  // the fertiliser is stored too

  tap("ct0i0");
  tap("DialogTrongNongSan/Detail/btnTrong");
  wait(1);
  tap("ct0i0");
  ASSERT_TRUE(shown("DialogXemTime/bg/bg/btnDungVang"));
  tap("btnPhanBon");
  tap("btnDungPhanBon");
  EXPECT_TRUE(p->mBuildingID->isPhanbon);
  EXPECT_TRUE(shown("ct0i0/fertiliser"));
  EXPECT_EQ(pl.mBaseItemNhamay.mmmItemNodeAmount(olv::cat::kCropFertiliser), 0);
  const int used = pl.succhua;
  const int wheat = pl.mBaseItemNongSan.mmmItemNodeAmount(0);

  p->mBuildingID->mLv = 3;  // upgraded twice
  p->DungVangQuaNhanh();
  wait(1.2);
  tap("ct0i0");
  EXPECT_EQ(pl.mBaseItemNongSan.mmmItemNodeAmount(0), wheat + 2 + 3 + 1);
  EXPECT_EQ(pl.succhua, used + 6);
  EXPECT_FALSE(shown("ct0i0/fertiliser"));
  EXPECT_TRUE(p->mBuildingID->isPhanbon);  // cleared only by the next planting
}

TEST_F(CropPlot, SkipForCoinsPricesTheMinutesLeftAndRipensAtOnce) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  plantWheatAndOpenTheDialog("ct0i0");
  const int left = static_cast<int>(p->mBuildingID->timeTrong - olv::QenSystem::mTimeSystem);
  ASSERT_LT(left, 60);
  EXPECT_EQ(olv::DialogXemTime::instance->vang, 2);
  EXPECT_EQ(text("txtCoinSkip"), "2");
  const int coins = item(Items::Coin);
  tap("DialogXemTime/bg/bg/btnDungVang");
  EXPECT_EQ(item(Items::Coin), coins - 2);
  EXPECT_EQ(olv::DialogXemTime::chonodat, "a");
  wait(1.2);
  EXPECT_TRUE(p->ripe());
  EXPECT_EQ(cropTexture(p), "crops/0_2");
}

TEST_F(CropPlot, AStaleGrowingDialogChargesNothingForARipeCropAndKeepsItsRipeTime) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  plantWheatAndOpenTheDialog("ct0i0");
  ASSERT_EQ(olv::DialogXemTime::instance->vang, 2);
  const double ripeAt = p->mBuildingID->timeTrong;
  const int coins = item(Items::Coin);
  // The game comes back two minutes later; the tap lands before any refresh.
  olv::QenSystem::mTimeSystem += 120;
  olv::DialogXemTime::instance->btnSkip();
  EXPECT_EQ(item(Items::Coin), coins);
  EXPECT_EQ(p->mBuildingID->timeTrong, ripeAt);
  EXPECT_EQ(olv::DialogXemTime::chonodat, "a");
}

TEST_F(CropPlot, NotEnoughMoneyToPlantLeavesThePlotEmpty) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  player().mmmItemSet(Items::Usd, 1);
  tap("ct0i0");
  tap("DialogTrongNongSan/Detail/btnTrong");
  EXPECT_EQ(notice(), tr("Notenoughmoney"));
  EXPECT_EQ(p->mBuildingID->timeTrong, 0);
  EXPECT_EQ(item(Items::Usd), 1);
  EXPECT_FALSE(shown("DialogTrongNongSan/Detail"));
  EXPECT_TRUE(shown("ct0i0/empty"));
}

TEST_F(CropPlot, LockedSeedNamesItsLevelAndKeepsTheSelection) {
  bootReturning(5000, 100, /*level=*/4);
  olv::Odat* a = buildPlot("ct0i0", -1, -6);
  olv::Odat* b = buildPlot("ct0i1", -2, -2.5);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_FALSE(b->mBuildingID->checkXayDung);  // placed and built
  tap("ct0i0");
  tap("seed1");  // corn, level 1
  EXPECT_EQ(olv::DialogTrongNongSan::instance->idCayTrong, 1);
  tap("seed5");  // cucumber opens at level 5
  EXPECT_EQ(notice(), tr("youneedtoreachlv") + " 5 " + tr("togrow") + " " + tr("Cucumber"));
  EXPECT_EQ(olv::DialogTrongNongSan::instance->idCayTrong, 1);
  tap("DialogTrongNongSan/Detail/btnClose");
  wait(1.2);

  // Another plot: the dialog keeps corn and plants on that plot only.
  tap("ct0i1");
  EXPECT_EQ(olv::DialogTrongNongSan::instance->tenOB, "ct0i1");
  tap("DialogTrongNongSan/Detail/btnTrong");
  EXPECT_EQ(b->mBuildingID->idCay, 1);
  EXPECT_GT(b->mBuildingID->timeTrong, 0);
  EXPECT_EQ(a->mBuildingID->timeTrong, 0);
}

TEST_F(CropPlot, ARestartKeepsTheRipeTimeAndACropThatRipenedMeanwhileShowsRipe) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  tap("ct0i0");
  tap("DialogTrongNongSan/Detail/btnTrong");
  const double ripeAt = p->mBuildingID->timeTrong;
  wait(1);

  boot();  // the same farm again
  wait(0.5);
  olv::Odat* again = plot("ct0i0");
  ASSERT_NE(again, nullptr);
  EXPECT_DOUBLE_EQ(again->mBuildingID->timeTrong, ripeAt);
  EXPECT_EQ(again->mBuildingID->timeTrongXong, 60);
  EXPECT_TRUE(again->growing());
  EXPECT_EQ(cropTexture(again), "crops/0_0");
  EXPECT_FALSE(shown("ct0i0/empty"));

  clockAhead(120);  // the game is away while the crop ripens
  wait(1.5);
  EXPECT_TRUE(again->ripe());
  EXPECT_EQ(cropTexture(again), "crops/0_2");
}

}  // namespace

namespace {

class CropTutorial : public olvtest::CropGame {};

TEST_F(CropTutorial, StepsEightToTwelvePlantSkipAndHarvestWithTheHand) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  player().mmmItemSet(Items::HuongDan, 8);

  tap("ct0i0");  // the empty plot: the planting dialog, the hand on its button
  EXPECT_TRUE(shown("DialogTrongNongSan/Detail/btnTrong"));
  EXPECT_TRUE(shown("DialogTrongNongSan/Detail/btnTrong/BanTay"));
  EXPECT_EQ(item(Items::HuongDan), 9);

  tap("DialogTrongNongSan/Detail/btnTrong");
  EXPECT_FALSE(shown("DialogTrongNongSan/Detail"));
  EXPECT_GT(p->mBuildingID->timeTrong, 0);
  wait(3.2);  // the hand moves to the crop
  EXPECT_EQ(item(Items::HuongDan), 10);

  tap("ct0i0");  // growing: the timer dialog, the hand on finish-for-coins
  EXPECT_TRUE(shown("DialogXemTime/bg/bg/btnDungVang"));
  EXPECT_EQ(item(Items::HuongDan), 11);
  tap("DialogXemTime/bg/bg/btnDungVang");
  EXPECT_EQ(item(Items::HuongDan), 12);          // ripe now, the hand back on the crop
  EXPECT_EQ(olv::DialogXemTime::chonodat, "a");  // step 12 lets the dialog close
  wait(1.2);

  const int wheat = player().mBaseItemNongSan.mmmItemNodeAmount(0);
  tap("ct0i0");  // ripe: harvested; the hand goes to the market house
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(0), wheat + 2);
  EXPECT_EQ(p->mBuildingID->timeTrong, 0);
  wait(1.2);
  EXPECT_EQ(item(Items::HuongDan), 13);
}

TEST_F(CropTutorial, OtherStepsIgnoreThePlotAndAFullWarehouseKeepsTheCrop) {
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  player().mmmItemSet(Items::HuongDan, 9);
  tap("ct0i0");
  EXPECT_FALSE(shown("DialogTrongNongSan/Detail"));

  p->mBuildingID->idCay = 0;
  p->mBuildingID->timeTrong = olv::QenSystem::mTimeSystem - 1;
  player().mmmItemSet(Items::HuongDan, 12);
  player().succhua = player().succhuamax;
  tap("ct0i0");
  EXPECT_EQ(notice(), tr("nespaceindepot"));
  EXPECT_TRUE(p->ripe());  // not lost: it waits for room
}

}  // namespace
