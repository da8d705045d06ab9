// The warehouse: the capacity rule, the listing, selling with its cooldown, ending the cooldown,
// and the produce shop's quantity bound; used space stays equal to the goods moved.
#include "storage/warehouse.h"

#include <gtest/gtest.h>

#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/qen_system.h"
#include "farm/crop_support.h"
#include "farm/shop_nong_san.h"
#include "state/game_data.h"

namespace {

using olv::Items;

// Used space may reach the limit but not pass it: with 196 of 200 used, 4 more units make exactly
// 200 and fit, while 5 would make 201 and are refused.
TEST(WarehouseRules, CapacityAllowsExactlyFull) {
  olv::PlayerInfo p;
  p.succhuamax = 200;
  p.succhua = 196;
  EXPECT_TRUE(olv::warehouseFits(p, 4));
  EXPECT_FALSE(olv::warehouseFits(p, 5));
  EXPECT_EQ(olv::warehouseFree(p), 4);
  EXPECT_EQ(olv::warehouseFillText(p), "196/200");
}

TEST(WarehouseRules, RowsListHeldGoodsInCategoryOrderAndSkipEmptyOnes) {
  olv::PlayerInfo p;
  p.mBaseItemNhamay.mmmItemNodeSet(3, 4);
  p.mBaseItemNongSan.mmmItemNodeSet(2, 1);
  p.mBaseItemNongSan.mmmItemNodeSet(0, 0);
  p.mBaseItemQua.mmmItemNodeSet(1, -2);  // a damaged count is not listed
  p.mBaseItemVatNuoi.mmmItemNodeSet(5, 7);
  p.mBaseItemNongSan.mmmItemNodeSet(9, 3);  // past the scanned length
  // The braces bound the ids scanned in each category. With 3 for produce, id 2 is the last one
  // looked at, so the 3 units under id 9 never become a row. The zero and negative counts drop out
  // as well, leaving one row each from three inventories.
  const auto rows = olv::warehouseRows(p, {3, 7, 6, 27});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].loai, "nongsan");
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_EQ(rows[1].loai, "spvatnuoi");
  EXPECT_EQ(rows[1].amount, 7);
  EXPECT_EQ(rows[2].loai, "spnhamay");
  EXPECT_EQ(rows[2].id, 3);
}

TEST(WarehouseRules, UnknownCategoryHasNoInventory) {
  olv::PlayerInfo p;
  EXPECT_EQ(olv::inventoryOf(p, "tien"), nullptr);
  // Comparing addresses shows that the lookup hands out the player's own inventory and not a copy,
  // so a change made through the pointer reaches the player.
  EXPECT_EQ(olv::inventoryOf(p, "nongsan"), &p.mBaseItemNongSan);
}

class Warehouse : public olvtest::CropGame {
 protected:
  // Dereferences the shared instance without a check, so a test has to boot the farm before
  // calling this.
  olv::DialogKho& kho() { return *olv::DialogKho::instance; }
  void openKho() { tap("NhaKho"); }
  int wheat() { return player().mBaseItemNongSan.mmmItemNodeAmount(0); }
};

TEST_F(Warehouse, BarnOpensTheListOfWhatIsStored) {
  bootReturning();
  player().mBaseItemQua.mmmItemNodeSet(2, 3);
  player().mBaseItemNhamay.mmmItemNodeSet(22, 1);
  // Setting inventory counts directly leaves the used-space figure alone, so the 3 peaches and 1
  // fertiliser are added by hand. With the 5 wheat already counted, that gives the 9 in "9/200".
  player().succhua += 4;
  openKho();
  ASSERT_TRUE(kho().isOpen());
  ASSERT_EQ(kho().arrDialogKhoItem.size(),
            3u);  // 5 wheat from the start, the peaches, the fertiliser
  EXPECT_EQ(kho().arrDialogKhoItem[0]->mLoai, "nongsan");
  EXPECT_EQ(kho().arrDialogKhoItem[1]->mLoai, "caylaunam");
  EXPECT_EQ(kho().arrDialogKhoItem[2]->mID, 22);
  EXPECT_EQ(text("txtSlKho"), "9/200");
  // The first row is selected: all of it, at its sale price.
  EXPECT_EQ(kho().loaivp, "nongsan");
  EXPECT_EQ(kho().soluong, 5);
  EXPECT_EQ(kho().giatien, 5 * olv::content()->ns.data[0].giaban);
  tap("dialogKho/dialogDepot/btnClose");
  EXPECT_FALSE(kho().isOpen());
}

TEST_F(Warehouse, QuantityStaysBetweenZeroAndWhatIsHeld) {
  bootReturning();
  openKho();
  // Opening the dialog already selects all 5 wheat, so these taps push against the upper bound.
  // The seven minus taps that follow go two past zero, to test the lower one.
  for (int i = 0; i < 3; ++i) tap("dialogKho/dialogDepot/detail/quantity/btnCong");
  EXPECT_EQ(kho().soluong, 5);
  for (int i = 0; i < 7; ++i) tap("dialogKho/dialogDepot/detail/quantity/btnTru");
  EXPECT_EQ(kho().soluong, 0);
  EXPECT_EQ(kho().giatien, 0);
  const int usd = item(Items::Usd);
  // A sale of nothing must have no side effects: the notice appears, the money stays put, and the
  // cooldown end remains 0, so the player is not locked out for an empty sale.
  tap("dialogKho/dialogDepot/detail/mGoSell/btnBan");
  EXPECT_EQ(notice(), tr("notenouprotosell"));
  EXPECT_EQ(item(Items::Usd), usd);
  EXPECT_EQ(player().mTimeKho, 0);
}

TEST_F(Warehouse, SellingPaysTakesTheGoodsAndLocksSellingForTenMinutes) {
  bootReturning();
  openKho();
  const int usd = item(Items::Usd), used = player().succhua;
  const int price = olv::content()->ns.data[0].giaban;
  tap("dialogKho/dialogDepot/detail/quantity/btnTru");
  tap("dialogKho/dialogDepot/detail/quantity/btnTru");  // sell 3 of 5
  tap("dialogKho/dialogDepot/detail/mGoSell/btnBan");
  EXPECT_EQ(item(Items::Usd), usd + 3 * price);
  EXPECT_EQ(wheat(), 2);
  EXPECT_EQ(player().succhua, used - 3);
  // The cooldown is stored as the game time at which it ends, not as a countdown, so it needs no
  // ticking and can outlast a restart.
  EXPECT_DOUBLE_EQ(player().mTimeKho, olv::QenSystem::mTimeSystem + 600);
  EXPECT_EQ(kho().soluong, 2);
  // The dialog gets a little over a second to swap the sell panel for the speed-up panel. By then
  // the 600 seconds read 09:59, and two seconds later 09:57.
  wait(1.1);
  EXPECT_TRUE(shown("mGoSpeepup"));
  EXPECT_FALSE(shown("mGoSell"));
  EXPECT_EQ(text("mTextTime"), "09:59");
  wait(2);
  EXPECT_EQ(text("mTextTime"), "09:57");

  // The lock runs on game time while the game is closed, too.
  boot();
  openKho();
  wait(1.1);
  EXPECT_TRUE(shown("mGoSpeepup"));
  // Some of the ten minutes has already passed, so a jump of the full 600 seconds is sure to land
  // beyond the stored end.
  clockAhead(600);
  wait(1.1);
  EXPECT_FALSE(shown("mGoSpeepup"));
  EXPECT_TRUE(shown("mGoSell"));
}

TEST_F(Warehouse, SellingAllKeepsTheRowAtZeroUntilReopened) {
  bootReturning();
  openKho();
  // No quantity is tapped first, so the sale uses the default selection, which is everything held.
  tap("dialogKho/dialogDepot/detail/mGoSell/btnBan");
  EXPECT_EQ(wheat(), 0);
  ASSERT_EQ(kho().arrDialogKhoItem.size(), 1u);
  EXPECT_EQ(text("txtAmount"), "0");
  EXPECT_EQ(kho().soluong, 0);
  EXPECT_EQ(kho().giatien, 0);
  // The list is built on opening. Until then the sold-out row stays in place with amount 0, and
  // only the reopened dialog drops it.
  kho().CloseDialogKho();
  openKho();
  EXPECT_TRUE(kho().arrDialogKhoItem.empty());
  EXPECT_TRUE(shown("txtEmpty"));
}

TEST_F(Warehouse, CoinsEndTheLockAndTooFewShowTheNotice) {
  bootReturning(5000, /*coin=*/4);
  openKho();
  tap("dialogKho/dialogDepot/detail/mGoSell/btnBan");
  wait(1.1);
  // Ending the lock costs 5 coins. With 4 the tap must take nothing and leave the end time in the
  // future; with exactly 5 it succeeds and leaves 0.
  tap("btnSpeedup");
  EXPECT_EQ(notice(), tr("Notenoughcoin"));
  EXPECT_EQ(item(Items::Coin), 4);
  EXPECT_GT(player().mTimeKho, olv::QenSystem::mTimeSystem);

  player().mmmItemSet(Items::Coin, 5);
  tap("btnSpeedup");
  EXPECT_EQ(item(Items::Coin), 0);
  // The lock is lifted by moving its end to the present moment, not by resetting it to 0.
  EXPECT_DOUBLE_EQ(player().mTimeKho, olv::QenSystem::mTimeSystem);
  wait(1.1);
  EXPECT_TRUE(shown("mGoSell"));
}

TEST_F(Warehouse, VideoEndsTheLockOnlyWhenOneIsWatched) {
  bootReturning();
  openKho();
  tap("dialogKho/dialogDepot/detail/mGoSell/btnBan");
  wait(1.1);
  // Closed before its countdown ends: nothing is earned, and the next video waits for pacing.
  tap("btnSpeedupAd");
  wait(0.5);
  ASSERT_TRUE(shown("HouseAd"));
  run("ad close");
  EXPECT_GT(player().mTimeKho, olv::QenSystem::mTimeSystem);
  tap("btnSpeedupAd");
  EXPECT_EQ(notice(), tr("tainrpta"));
  // After the pacing, a video watched to its end ends the lock.
  wait(1);  // the next video loads
  // The jump gets past the wait between videos but stays well short of the 600-second lock, so
  // about 419 seconds are still left and it must be the video that ends it.
  clockAhead(181);
  tap("btnSpeedupAd");
  wait(0.5);
  run("ad wait-out\nad close");
  EXPECT_DOUBLE_EQ(player().mTimeKho, olv::QenSystem::mTimeSystem);
  EXPECT_FALSE(shown("HouseAd"));
}

TEST_F(Warehouse, ProduceShopStopsAtTheFreeRoomAndStoresWhatIsBought) {
  bootReturning();
  // Only the used-space figure is changed, with no goods behind it, which leaves room for exactly
  // 3 units.
  player().succhua = player().succhuamax - 3;
  tap("btnShop");
  tap("tab1");
  olv::ShopNongSan* shop = olv::ShopNongSan::instance;
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shown("ShopNongSan"));
  // Crops and fruit share one running index: 0 to 11 are crops, and 12 is the first fruit, so it
  // becomes fruit id 0 with the crop flag off.
  shop->selectItem(12);  // the fruit rows lie below the fold of the list
  EXPECT_FALSE(shop->nongSan);
  EXPECT_EQ(shop->idchon, 0);
  shop->selectItem(11);
  EXPECT_TRUE(shop->nongSan);
  EXPECT_EQ(shop->idchon, 11);
  tap("entry1");
  // Five taps against 3 free units stop at 3. The purchase then fills the warehouse, so a further
  // tap cannot raise the quantity above 0.
  for (int i = 0; i < 5; ++i) tap("ShopNongSan/offer/quantity/btnCong");
  EXPECT_EQ(shop->slMua, 3);
  const int price = olv::content()->ns.data[1].giaban;
  EXPECT_EQ(shop->tienPhaiTra, 3 * price);
  const int usd = item(Items::Usd);
  tap("ShopNongSan/offer/btnBuy");
  EXPECT_EQ(item(Items::Usd), usd - 3 * price);
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(1), 3);
  EXPECT_EQ(player().succhua, player().succhuamax);
  EXPECT_EQ(shop->slMua, 0);
  tap("ShopNongSan/offer/quantity/btnCong");
  EXPECT_EQ(shop->slMua, 0);  // full
}

TEST_F(Warehouse, ProduceShopRefusesSilentlyWithoutTheMoney) {
  bootReturning(/*usd=*/4);
  tap("btnShop");
  tap("tab1");
  olv::ShopNongSan* shop = olv::ShopNongSan::instance;
  tap("entry3");  // tomatoes at 9 each
  // The quantity is bounded by room and not by money: one tomato can be chosen with only 4 in
  // hand. The refusal comes at the buy button, which keeps the chosen quantity and shows no
  // notice.
  tap("ShopNongSan/offer/quantity/btnCong");
  const int used = player().succhua;
  tap("ShopNongSan/offer/btnBuy");
  EXPECT_EQ(item(Items::Usd), 4);
  EXPECT_EQ(player().succhua, used);
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(3), 0);
  EXPECT_EQ(shop->slMua, 1);
  EXPECT_EQ(notice(), "");
}

}  // namespace
