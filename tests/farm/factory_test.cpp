// Factory production and the factory dialog in the headless game: queue timing by level, the
// produce refusals and what producing takes, the slots, finishing early, overdue entries, the
// all-or-nothing collection, the upgrade, a damaged record, the tutorial's factory steps, and
// every factory of the catalog making its goods.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "buildings/dialog_shop.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "core/qen_system.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/dialog_nha_may.h"
#include "farm/factory_support.h"
#include "farm/nha_may.h"
#include "farm/yield_rules.h"
#include "model/factory_rules.h"
#include "support/game_fixture.h"
#include "world/game_context.h"
#include "world/tutorial_steps.h"

namespace {

using olv::DialogNhaMay;
using olv::EmBuildType;
using olv::Items;
using olv::NhaMay;

// Each level above the first takes 10 s off: 30 s at level 3 is 30 - 20 = 10. Where that falls
// below one second the result is held at 1 (5 s at level 9 would be -75), and level 0 counts as
// level 1 instead of adding 10 s.
TEST(FactoryRules, ProductTimesShortenByLevelButNeverBelowOneSecond) {
  struct Case {
    int t, lv, want;
  };
  for (const Case c :
       {Case{60, 1, 60}, {30, 3, 10}, {60, 3, 40}, {15, 3, 1}, {5, 9, 1}, {60, 0, 60}})
    EXPECT_EQ(olv::productSeconds(c.t, c.lv), c.want) << c.t << "s at level " << c.lv;
}

TEST(FactoryRules, EntriesRunBackToBackAndFinishingEarlyNeverDelays) {
  std::vector<olv::NhamaySX> q;
  // With nothing queued the entry runs from now: 100 + 60.
  EXPECT_EQ(olv::queueEntryEnd(q, 100, 60), 160);
  q.push_back({0, 5, 160});
  EXPECT_EQ(olv::queueEntryEnd(q, 130, 30), 190);  // after the last one, not from now
  // Entries ending in 100 s and 160 s: the shift makes them 2 s ago and 58 s from now.
  EXPECT_EQ(olv::speedupShift(1100, 1000), 102);
  // Half a second overdue still gets a whole shift of 2, not 1.5. Only entries further past their
  // end, like the next one, are left alone.
  EXPECT_EQ(olv::speedupShift(999.5, 1000), 2);
  EXPECT_EQ(olv::speedupShift(990, 1000), 0);  // already overdue: not put back
  // An infinite end has no finite distance to shift by, so the queue is left as it is.
  EXPECT_EQ(olv::speedupShift(std::numeric_limits<double>::infinity(), 0), 0);
}

class FactoryGame : public olvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    adsFill = "nofill";  // no video to give: the video button answers "not available"
    boot();
    tap("btnSkip");
    wait(1.5);
    player().mmmItemSet(Items::Usd, 50000);
    player().mmmItemSet(Items::Coin, 100);
    player().mmmItemSet(Items::Congnhan, 40);
    player().mmmItemSet(Items::Level, 30);
  }
  void TearDown() override {
    olv::resetOutsideCalls();
    GameFixture::TearDown();
  }
  double now() const { return olv::QenSystem::mTimeSystem; }
  // A built factory of construction row id on free grass.
  NhaMay* factory(int id, float x = 0, float y = 16) {
    return olvtest::buildFactory([this](double s) { wait(s); }, id, x, y);
  }
  DialogNhaMay& dialog() { return *DialogNhaMay::instance; }
  void open(NhaMay* f) {
    dialog().OpenDialog(f->mBuildingID->mID, f->objectName(), f->mBuildingID);
  }
  void produce(int j) {
    dialog().btnChonSanPham(j);
    dialog().SanXuat();
  }
  void give(int crop, int n) {
    player().mBaseItemNongSan.mmmItemNodeAdd(crop, n);
    manager().tangKho(n);
  }
  int stored() {
    auto& p = player();
    int sum = 0;
    for (auto* inv :
         {&p.mBaseItemNongSan, &p.mBaseItemQua, &p.mBaseItemVatNuoi, &p.mBaseItemNhamay})
      for (auto& n : inv->arrItemNode) sum += n.mAmount;
    return sum;
  }
  std::string notice() { return find("thongBao") ? text("thongBao") : std::string(); }
  static std::string tr(const char* key) { return olv::QenLanguage::mmmTranslation(key); }
};

TEST_F(FactoryGame, QueueTimesFollowTheLevel) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  give(0, 20);
  for (int lv : {1, 3}) {
    // Both levels use the same mill, and entries left from level 1 would push the level 3 end
    // times back.
    mill->mBuildingID->arrNhamaySX.clear();
    mill->mBuildingID->mLv = lv;
    // A new mill has one slot, and this test needs two entries at once.
    mill->mBuildingID->slosanxuat = 3;
    open(mill);
    const double t0 = now();
    produce(0);  // chicken feed, 60 s
    produce(1);  // cow feed, 120 s
    const auto& q = mill->mBuildingID->arrNhamaySX;
    ASSERT_EQ(q.size(), 2u);
    // At level 3 each product is 20 s shorter: the first entry ends at t0 + 40 and the second 100
    // s after that, at t0 + 140.
    const int less = 10 * (lv - 1);
    EXPECT_EQ(q[0].mTimeEnd, t0 + 60 - less);
    EXPECT_EQ(q[1].mTimeEnd, t0 + 60 - less + 120 - less);
    EXPECT_EQ(q[0].mAmount, 5);
  }
}

TEST_F(FactoryGame, ProducingRefusesWithNothingTakenAndTakesTheRecipeInOneStep) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  mill->mBuildingID->slosanxuat = 3;
  open(mill);
  dialog().SanXuat();
  EXPECT_EQ(notice(), tr("yhnselectedaitem"));
  wait(1.2);
  // Cow feed wants 3 wheat and 10 money; 2 wheat are not enough.
  player().mBaseItemNongSan.mmmItemNodeSet(0, 2);
  // Setting an amount does not touch the used-room counter, so it is brought back in line by hand
  // before its changes are checked.
  player().succhua = stored();
  const int usd = item(Items::Usd);
  produce(1);
  EXPECT_EQ(notice(), tr("notenoughmaterial"));
  wait(1.2);
  // The money would have sufficed, yet it stays too: all ingredients are checked before any is
  // taken.
  EXPECT_TRUE(mill->mBuildingID->arrNhamaySX.empty());
  EXPECT_EQ(item(Items::Usd), usd);
  // The third wheat makes exactly enough, which must pass.
  give(0, 1);
  const int used = player().succhua;
  produce(1);
  ASSERT_EQ(mill->mBuildingID->arrNhamaySX.size(), 1u);
  EXPECT_TRUE(mill->producing());
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(0), 0);
  // The money part frees no space; the wheat frees three.
  EXPECT_EQ(item(Items::Usd), usd - 10);
  EXPECT_EQ(player().succhua, used - 3);
  EXPECT_EQ(player().succhua, stored());
  // Pressed again without a new choice.
  dialog().SanXuat();
  EXPECT_EQ(notice(), tr("notenoughprocell"));
  EXPECT_EQ(mill->mBuildingID->arrNhamaySX.size(), 1u);
}

TEST_F(FactoryGame, TheQueueTakesOnlyTheSlotsBoughtAndSlotsAreBoughtInOrder) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  give(0, 20);
  open(mill);
  produce(0);
  dialog().btnChonSanPham(0);  // the one slot is taken: the choice is refused
  // -1 means that no product is chosen.
  EXPECT_EQ(dialog().mIDPos, -1);
  dialog().SanXuat();
  EXPECT_EQ(mill->mBuildingID->arrNhamaySX.size(), 1u);
  // The third slot's cover offers nothing before the second is bought.
  dialog().MoO3();
  // No price on offer means that there is nothing a confirmation could buy.
  EXPECT_EQ(dialog().vangMoO, 0);
  dialog().MoO2();
  dialog().btnYesMoO();
  EXPECT_EQ(item(Items::Coin), 90);
  EXPECT_EQ(mill->mBuildingID->slosanxuat, 2);
  EXPECT_FALSE(dialog().btnMo2->activeSelf());
  dialog().MoO3();
  // The third slot is now on offer, so only the lack of coins can stop the purchase.
  player().mmmItemSet(Items::Coin, 19);
  dialog().btnYesMoO();  // too few coins: nothing bought
  EXPECT_EQ(mill->mBuildingID->slosanxuat, 2);
  EXPECT_EQ(item(Items::Coin), 19);
  // The first entry is still waiting, so this one fits only because of the second slot.
  produce(0);
  EXPECT_EQ(mill->mBuildingID->arrNhamaySX.size(), 2u);
}

TEST_F(FactoryGame, OverdueEntriesFinishAtOnceInOrderAndTheTrayCollectsAllOrNothing) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  auto& r = *mill->mBuildingID;
  r.arrNhamaySX = {{0, 3, now() - 50}, {1, 2, now() - 20}};
  mill->sanxuat(0);
  // The next tick of the farm's clock finishes both, front first, and the factory shows it.
  wait(1.1);
  ASSERT_EQ(r.mNhamayHT.arrItemNode.size(), 2u);
  EXPECT_EQ(r.mNhamayHT.arrItemNode[0], olv::ItemNode(12, 3));
  EXPECT_EQ(r.mNhamayHT.arrItemNode[1], olv::ItemNode(13, 2));
  EXPECT_TRUE(r.arrNhamaySX.empty());
  EXPECT_TRUE(mill->mGo_Sleep->activeSelf());
  // 3 + 2 units with 4 free: nothing moves.
  player().succhua = player().succhuamax - 4;
  const int feed = player().mBaseItemNhamay.mmmItemNodeAmount(12);
  const int exp = item(Items::KinhNghiem);
  tap(mill->objectName());
  EXPECT_EQ(notice(), tr("thewarehousefull"));
  EXPECT_EQ(r.mNhamayHT.arrItemNode.size(), 2u);
  EXPECT_EQ(player().mBaseItemNhamay.mmmItemNodeAmount(12), feed);
  EXPECT_FALSE(DialogNhaMay::instance->isOpen());
  wait(1.2);
  // With 5 free both come in, filling the warehouse exactly, and 5 experience fly.
  player().succhua = player().succhuamax - 5;
  tap(mill->objectName());
  EXPECT_TRUE(r.mNhamayHT.arrItemNode.empty());
  EXPECT_EQ(player().succhua, player().succhuamax);
  EXPECT_EQ(player().mBaseItemNhamay.mmmItemNodeAmount(12), feed + 3);
  EXPECT_EQ(player().mBaseItemNhamay.mmmItemNodeAmount(13), 2);
  wait(6);
  EXPECT_EQ(item(Items::KinhNghiem), exp + 5);
  EXPECT_FALSE(DialogNhaMay::instance->isOpen());
}

TEST_F(FactoryGame, FinishingEarlyShiftsTheQueueForCoinsOrAVideo) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  // A reference, so the checks below follow the live queue: once the first entry is finished, q[0]
  // is the former second one.
  auto& q = mill->mBuildingID->arrNhamaySX;
  const double t = now();
  q = {{0, 5, t + 100}, {1, 5, t + 160}};
  mill->sanxuat(0);
  open(mill);
  dialog().btnViewAD();  // no video to show
  EXPECT_EQ(notice(), tr("tainrpta"));
  EXPECT_EQ(q[0].mTimeEnd, t + 100);
  // The running entry has 100 s left, so the whole queue moves by 102 s: the first ends 2 s ago
  // and the next keeps its 60 s distance.
  dialog().btnDungVang();
  EXPECT_EQ(item(Items::Coin), 95);
  EXPECT_EQ(q[0].mTimeEnd, t - 2);
  EXPECT_EQ(q[1].mTimeEnd, t + 58);
  EXPECT_FALSE(dialog().isOpen());
  wait(1.1);
  EXPECT_EQ(mill->mBuildingID->mNhamayHT.arrItemNode.size(), 1u);
  // A watched video finishes the next one, for the factory it was asked for.
  olv::outside().showRewardAds = [](std::function<void()>, std::function<void()> onReward) {
    // The reward arrives inside the button call, so the new end time can be read without a wait.
    onReward();
  };
  mill->mBuildingID->mNhamayHT.arrItemNode.clear();
  open(mill);
  dialog().btnViewAD();
  // The time left is no longer a whole number of seconds, so the rounding of the shift shows in
  // the result. The check asks only that the entry is at least a second overdue.
  EXPECT_LE(q[0].mTimeEnd, now() - 1);
}

TEST_F(FactoryGame, AnUpgradeRebuildsOneLevelUpAndProductionWaitsForIt) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  auto& r = *mill->mBuildingID;
  r.arrNhamaySX = {{0, 5, now() + 2}};
  mill->sanxuat(0);
  mill->nangCap();
  // The level rises when the upgrade begins, not when the rebuilding ends.
  EXPECT_EQ(r.mLv, 2);
  EXPECT_EQ(r.mLvupgrade, 6);
  EXPECT_FALSE(mill->producing());
  wait(3);
  EXPECT_TRUE(r.mNhamayHT.arrItemNode.empty());  // due, but the factory is being rebuilt
  // Ends the rebuilding now; the batch that fell due meanwhile is then finished after the
  // completion.
  r.mTimeXayDung = now();
  wait(1.2);
  mill->HoanThanhXay();
  wait(3.5);
  EXPECT_EQ(r.mNhamayHT.arrItemNode.size(), 1u);
  // Level 2: chicken feed takes 50 s.
  give(0, 3);
  open(mill);
  const double t0 = now();
  produce(0);
  ASSERT_EQ(r.arrNhamaySX.size(), 1u);
  EXPECT_EQ(r.arrNhamaySX[0].mTimeEnd, t0 + 50);
}

TEST_F(FactoryGame, ADamagedRecordIsRestoredWithoutHarm) {
  NhaMay* mill = factory(2);
  ASSERT_NE(mill, nullptr);
  auto& r = *mill->mBuildingID;
  r.slosanxuat = 9;
  r.arrNhamaySX = {{77, 5, std::nan("")}, {0, -4, now() - 100}};
  r.mNhamayHT.arrItemNode = {{999, 2}};
  // Copied before the stop: the restart makes new objects, and neither mill nor r may be used
  // after it.
  const std::string name = mill->objectName();
  stop();
  boot();
  wait(4);
  auto* again = dynamic_cast<NhaMay*>(olv::findBuilding(name));
  ASSERT_NE(again, nullptr);
  auto& a = *again->mBuildingID;
  EXPECT_EQ(a.slosanxuat, 3);
  EXPECT_TRUE(a.arrNhamaySX.empty());
  // The unknown product is dropped; the negative batch brings nothing.
  ASSERT_EQ(a.mNhamayHT.arrItemNode.size(), 2u);
  const int used = player().succhua;
  again->ThuHoach();
  // The 2 units are those of tray entry 999. Counting the batch of -4 as well would have lowered
  // the used room by 2 instead.
  EXPECT_EQ(player().succhua, used + 2);
}

TEST_F(FactoryGame, TheTutorialOpensTheDialogPointsAtAProductThenAtProduce) {
  NhaMay* mill = factory(2, 0, 16);
  ASSERT_NE(mill, nullptr);
  int truckCalls = 0;
  olv::outside().truckFinishNow = [&] { ++truckCalls; };
  give(0, 3);
  // The fixture skipped the tutorial, so the step is set by hand. The stored step names the action
  // still awaited, which is why a tap on the mill moves it on to the product choice.
  player().mmmItemSet(Items::HuongDan, olv::tut::kMillTapped);
  tap(mill->objectName());
  EXPECT_TRUE(dialog().isOpen());
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kProductChosen);
  tap("vatpham1");
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kProductionStarted);
  // During the tutorial the close button keeps the dialog.
  tap("DialogNhaMay/detail/btnClose");
  EXPECT_TRUE(dialog().isOpen());
  tap("btnSanXuatVatPham");
  EXPECT_EQ(truckCalls, 1);
  EXPECT_FALSE(dialog().isOpen());
  EXPECT_EQ(mill->mBuildingID->arrNhamaySX.size(), 1u);
}

TEST_F(FactoryGame, EveryFactoryOfTheCatalogMakesItsGoods) {
  const olv::Catalog& c = *olv::ctx::catalog();
  float x = -12;
  // Six units between neighbours keep the factories from standing on each other.
  for (int id = 2; id <= 7; ++id, x += 6) {
    NhaMay* f = factory(id, x, 16);
    ASSERT_NE(f, nullptr) << id;
    const olv::cat::VatPham& vp = c.ct.data[static_cast<size_t>(id)].vp[0];
    for (const auto& n : vp.nl) {
      // The fixture's money covers this part of a recipe, and it takes no room in the warehouse.
      if (n.loai == olv::cat::LoaiNL::tien) continue;
      olv::BaseItem& inv = n.loai == olv::cat::LoaiNL::nongsan     ? player().mBaseItemNongSan
                           : n.loai == olv::cat::LoaiNL::qua       ? player().mBaseItemQua
                           : n.loai == olv::cat::LoaiNL::spvatnuoi ? player().mBaseItemVatNuoi
                                                                   : player().mBaseItemNhamay;
      // give() knows only crops, so the same pair of changes is made here for whichever inventory
      // the ingredient belongs to.
      inv.mmmItemNodeAdd(n.id, n.sl);
      manager().tangKho(n.sl);
    }
    // Read after the ingredients are in, as they can come from the same inventory as the product.
    const int before = player().mBaseItemNhamay.mmmItemNodeAmount(vp.idvatpham);
    open(f);
    produce(0);
    ASSERT_EQ(f->mBuildingID->arrNhamaySX.size(), 1u) << id;
    dialog().btnDungVang();
    wait(1.2);
    f->ThuHoach();
    EXPECT_EQ(player().mBaseItemNhamay.mmmItemNodeAmount(vp.idvatpham), before + vp.sanluong) << id;
    EXPECT_EQ(player().succhua, stored()) << id;
  }
}

// The whole chain: wheat into the feed mill, its chicken feed (good 12) into the warehouse, the
// feed into a chicken pen, eggs out of the pen.
TEST_F(FactoryGame, TheFeedMillsFeedFeedsAPen) {
  NhaMay* mill = factory(2, 0, 16);
  ASSERT_NE(mill, nullptr);
  const olv::Catalog& c = *olv::ctx::catalog();
  const olv::cat::VatPham& feed = c.ct.data[2].vp[0];
  // The rest of the chain depends on the mill's first product being what pen 0 eats.
  ASSERT_EQ(feed.idvatpham, olv::feedOf(0));
  for (const auto& n : feed.nl)
    if (n.loai == olv::cat::LoaiNL::nongsan) give(n.id, n.sl);
  open(mill);
  produce(0);
  dialog().btnDungVang();
  wait(1.2);
  mill->ThuHoach();
  // One feeding takes 5, so fewer would leave the pen hungry.
  ASSERT_GE(player().mBaseItemNhamay.mmmItemNodeAmount(olv::feedOf(0)), 5);

  // The same building steps as in factory(), for a pen placed clear of the mill.
  auto* pen = dynamic_cast<olv::ChuongVatNuoi*>(
      olv::mmmInitBuilder(EmBuildType::Chuong, 0, {0, 28, -4}, true));
  ASSERT_NE(pen, nullptr);
  wait(0.6);
  const olv::Vec2f at = manager().posStart({0, 28});
  pen->node()->setPosition({at.x, at.y, -4});
  pen->ButtonYes();
  pen->mBuildingID->mTimeXayDung = now();
  wait(1.2);
  pen->HoanThanhXay();
  wait(2.5);
  ASSERT_TRUE(pen->hungry());
  const int feedBefore = player().mBaseItemNhamay.mmmItemNodeAmount(olv::feedOf(0));
  pen->choVatNuoiAn();
  EXPECT_EQ(player().mBaseItemNhamay.mmmItemNodeAmount(olv::feedOf(0)), feedBefore - 5);
  EXPECT_TRUE(pen->producing());
  // Makes the goods due now instead of waiting for the animals' real time.
  pen->mBuildingID->timeTrong = now();
  wait(1.2);
  const int eggs = player().mBaseItemVatNuoi.mmmItemNodeAmount(0);
  pen->thuHoach();
  EXPECT_GT(player().mBaseItemVatNuoi.mmmItemNodeAmount(0), eggs);
  // Feed went out and the pen's goods came in, and the counter followed both.
  EXPECT_EQ(player().succhua, stored());
}

}  // namespace
