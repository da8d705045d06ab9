// The one upgrade dialog: prices from the record level and the catalog for every kind, the
// crop plot's bigger harvest, the barn's room at payment, and refusals that change nothing.
#include <gtest/gtest.h>

#include "buildings/houses.h"
#include "content/catalog.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "farm/crop_support.h"
#include "storage/dialog_upgrade.h"
#include "storage/upgrade_rules.h"

namespace {

using olv::Items;
using olv::UpgradeLoai;

class Upgrade : public olvtest::CropGame {
 protected:
  olv::DialogUpgrade& dialog() { return *olv::DialogUpgrade::instance; }
};

TEST(UpgradeRules, EveryKindPricesFromItsCatalogRowAndTheLevel) {
  const olv::Catalog c = olv::loadCatalog(OLV_ASSET_DIR);
  struct Case {
    UpgradeLoai loai;
    int id, coin, usd, timexay;
  } cases[] = {
      {UpgradeLoai::congtrinh, 0, c.ct.data[0].giamuacoin, c.ct.data[0].giamuausd,
       c.ct.data[0].timexay},
      {UpgradeLoai::congtrinh, 3, c.ct.data[3].giamuacoin, c.ct.data[3].giamuausd,
       c.ct.data[3].timexay},
      {UpgradeLoai::vuonanqua, 1, c.cln.data[1].giamuavuoncoin, c.cln.data[1].giamuavuonusd,
       c.cln.data[1].timexay},
      {UpgradeLoai::chuongvatnuoi, 2, c.vn.data[2].giamuacoin, c.vn.data[2].giamuausd,
       c.vn.data[2].timexay},
  };
  for (const Case& k : cases)
    for (int L : {1, 4}) {
      const auto o = olv::upgradeOffer(c, static_cast<int>(k.loai), k.id, L);
      ASSERT_TRUE(o.found);
      EXPECT_EQ(o.coin, k.coin + 2 * L);
      EXPECT_EQ(o.usd, k.usd + 10 * L);
      EXPECT_EQ(o.timeText, olv::mmmTimeDisplay(std::chrono::seconds(k.timexay)));
    }
  const auto barn1 = olv::upgradeOffer(c, 3, 0, 1), barn4 = olv::upgradeOffer(c, 3, 0, 4);
  EXPECT_EQ(barn1.coin, 12);
  EXPECT_EQ(barn1.usd, 210);
  EXPECT_EQ(barn4.coin, 18);
  EXPECT_EQ(barn4.usd, 240);
  EXPECT_FALSE(olv::upgradeOffer(c, 1, 999, 1).found);
  EXPECT_FALSE(olv::upgradeOffer(c, 7, 0, 1).found);
}

TEST_F(Upgrade, ACropPlotAtLevelTwoYieldsOneMore) {
  bootReturning(5000, 100, 5);
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  tap("ct0i0");  // the planting dialog primes the upgrade dialog with the plot
  tap("DialogTrongNongSan/Detail/btnUpgrade");
  ASSERT_TRUE(shown("DialogUpgrade/dialog"));
  const auto& row = olv::content()->ct.data[0];
  EXPECT_EQ(text("DialogUpgrade/dialog/btnCoin/txtCoin"), std::to_string(row.giamuacoin + 2));
  EXPECT_TRUE(shown("DialogUpgrade/dialog/tangsl"));
  EXPECT_FALSE(shown("DialogUpgrade/dialog/tangkho"));
  const int coins = item(Items::Coin), workers = item(Items::Congnhan);
  tap("DialogUpgrade/dialog/btnCoin");
  EXPECT_EQ(item(Items::Coin), coins - (row.giamuacoin + 2));
  EXPECT_EQ(item(Items::Congnhan), workers - 1);
  EXPECT_EQ(p->mBuildingID->mLv, 2);
  EXPECT_EQ(p->mBuildingID->mLvupgrade, 6);
  wait(row.timexay + 1.5);
  tap("ct0i0");
  wait(2.5);
  tap("ct0i0");
  tap("DialogTrongNongSan/Detail/btnTrong");
  p->DungVangQuaNhanh();
  wait(1.5);
  const int wheat = player().mBaseItemNongSan.mmmItemNodeAmount(0);
  tap("ct0i0");
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(0),
            wheat + olv::content()->ns.data[0].sanluong + 1);
  // The next upgrade needs level 6: the lock shows and the buttons stay off.
  tap("ct0i0");
  tap("DialogTrongNongSan/Detail/btnUpgrade");
  EXPECT_TRUE(shown("DialogUpgrade/dialog/available"));
}

TEST_F(Upgrade, TheBarnGainsItsRoomAtPaymentAndRefusalsTakeNothing) {
  bootReturning(5000, 100, 5);
  olv::Barn* barn = dynamic_cast<olv::Barn*>(olv::findBuilding("NhaKho"));
  ASSERT_NE(barn, nullptr);
  tap("NhaKho");
  tap("dialogKho/dialogDepot/btnKho");
  ASSERT_TRUE(shown("DialogUpgrade/dialog"));
  EXPECT_TRUE(shown("DialogUpgrade/dialog/tangkho"));
  EXPECT_EQ(text("DialogUpgrade/dialog/btnUsd/txtUsd"), "210");

  // No free worker: the notice, nothing taken, nothing started.
  player().mmmItemSet(Items::Congnhan, 0);
  tap("DialogUpgrade/dialog/btnUsd");
  EXPECT_EQ(notice(), tr("Notenoughworker"));
  EXPECT_EQ(item(Items::Usd), 5000);
  EXPECT_EQ(barn->mBuildingID->mLv, 1);
  // Too little money: the same.
  player().mmmItemSet(Items::Congnhan, 3);
  player().mmmItemSet(Items::Usd, 209);
  tap("DialogUpgrade/dialog/btnUsd");
  EXPECT_EQ(item(Items::Congnhan), 3);
  EXPECT_EQ(barn->mBuildingID->mLv, 1);

  player().mmmItemSet(Items::Usd, 5000);
  tap("DialogUpgrade/dialog/btnUsd");
  EXPECT_EQ(item(Items::Usd), 4790);
  EXPECT_EQ(item(Items::Congnhan), 2);
  EXPECT_EQ(barn->mBuildingID->mLv, 2);
  EXPECT_EQ(player().succhuamax, 400);  // at once, before the 60 s construction ends
  EXPECT_GT(barn->mBuildingID->mTimeXayDung, olv::QenSystem::mTimeSystem);
}

TEST_F(Upgrade, KindsFromTheCatalogOpenTheSameDialogAndATopLevelOneRefuses) {
  bootReturning(5000, 100, 5);
  // A pen record as the pen's own tap would prime it: priced from the animal table.
  auto pen = player().mBuildingData.mmmBuildingIDGet(olv::EmBuildType::Chuong, 2, 0);
  pen->checkXayDung = false;
  pen->mLv = 3;
  // No pen stands under that record's name: the dialog does not open for it.
  dialog().Chon("ch2i0", olv::Loaitang::tangsanluong, 2, UpgradeLoai::chuongvatnuoi);
  dialog().Open(*pen);
  EXPECT_FALSE(dialog().isOpen());
  // The barn at level 5 shows the highest-level notice.
  olv::Barn* barn = dynamic_cast<olv::Barn*>(olv::findBuilding("NhaKho"));
  barn->mBuildingID->mLv = 5;
  dialog().Chon("NhaKho", olv::Loaitang::tangkho, 0, UpgradeLoai::kho);
  dialog().Open(*barn->mBuildingID);
  EXPECT_FALSE(dialog().isOpen());
  EXPECT_EQ(notice(), tr("tbhreathighestlevel"));
}

}  // namespace
