// The device clock set back or ahead while timers run: no crash, nothing finished by a move back,
// no countdown below zero on screen, nothing paid twice, and a year ahead finishes what was due.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "buildings/base_build.h"
#include "buildings/dialog_shop.h"
#include "buildings/timer_dialogs.h"
#include "core/qen_system.h"
#include "core/year_clock.h"
#include "engagement/daily.h"
#include "engagement/popups.h"
#include "farm/cay_lau_nam.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/dialog_nha_may.h"
#include "farm/dialog_trong_cay_lau_nam.h"
#include "farm/factory_support.h"
#include "farm/land_rules.h"
#include "farm/mo_them_o_dat.h"
#include "farm/nha_may.h"
#include "farm/odat.h"
#include "farm/yield_rules.h"
#include "host/services.h"
#include "orders/boats.h"
#include "orders/order_rules.h"
#include "orders/truck.h"
#include "state/store_keys.h"
#include "storage/warehouse.h"
#include "support/game_fixture.h"

namespace {

using olv::BuildingID;
using olv::EmBuildType;
using olv::Items;

constexpr double kDay = 86400, kYear = 365 * kDay;
constexpr double kDue = 600;  // every timer is set to end ten minutes after the farm starts
const std::string kParcel = "MoRong (6)";

class ClockJump : public olvtest::GameFixture {
 protected:
  // A returning player's farm with a growing crop, a plot under construction, the online gift
  // and a discarded order's wait all running, restored from the saved farm as a player finds it.
  void bootWithTimers() {
    bootReturning();
    const double now = olv::QenSystem::mTimeSystem;
    auto plot = [&](int index, float x, float y) {
      auto b = player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 0, index);
      b->mX = x;
      b->mY = y;
      b->checkXayDung = false;
      b->mLv = b->mLvupgrade = 1;
      return b;
    };
    auto growing = plot(0, -1, 17.5);
    growing->mTimeXayDung = 0;
    growing->idCay = 0;
    growing->timeTrongXong = 60;
    growing->timeTrong = now + kDue;
    auto building = plot(1, 8, 20);
    building->mTimeXayDung = now + kDue;
    player().mOnlineGift.mTimeEnd = now + kDue;
    const int64_t local = host::clock().localNowMs();
    host::store().setInt(olv::keys::withIndex(olv::keys::kTimedhPrefix, 1), kDue);
    host::store().setInt(olv::keys::withIndex(olv::keys::kTimethoatdhPrefix, 1),
                         olv::secondsOfYear(local));
    // A land parcel clearing (its countdown is a minute long).
    host::store().deleteKey(olv::keys::withName(olv::keys::kDamoodatPrefix, kParcel));
    host::store().setInt(olv::keys::withName(olv::keys::kTimePrefix, kParcel),
                         olv::kClearingSeconds);
    host::store().setInt(olv::keys::withName(olv::keys::kTimethoatPrefix, kParcel),
                         olv::secondsOfLocalYear(local));
    stop();
    boot();
    wait(2);
  }
  BuildingID& record(int index) {
    return *player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 0, index);
  }
  olv::ParcelState parcel() {
    eng::Node* n = find(kParcel);
    olv::MoThemODat* p = n ? n->get<olv::MoThemODat>() : nullptr;
    return p ? p->state() : olv::ParcelState::Locked;
  }
  bool orderWaits() {
    return host::store().hasKey(olv::keys::withIndex(olv::keys::kTimedhPrefix, 1));
  }
  // The countdown every open timer dialog shows, and the bubble when it is the building's.
  std::vector<std::string> countdowns(const std::string& name) {
    std::vector<std::string> out;
    auto add = [&](eng::Label* l) {
      if (l && engine().isShown(*l->node())) out.push_back(l->text());
    };
    if (auto* d = olv::DialogTimeXay::instance; d && d->txtTime && d->isShowing(name))
      out.push_back(d->txtTime->text());
    if (auto* d = olv::DialogXemTime::instance) add(d->txtTime);
    if (auto* d = olv::DialogHienTime::instance) add(d->txtTime);
    if (auto* d = olv::DialogTrongCayLauNam::instance) add(d->txtTime);
    if (auto* d = olv::DialogNhaMay::instance; d && d->txtTime && engine().isShown(*d->txtTime))
      out.push_back(text(d->txtTime->path()));
    return out;
  }
  // Opens the dialog or bubble, lets its building write it and reads it: never below zero.
  void expectCountdownShown(const std::string& name) {
    wait(1.1);  // the building writes its dialog each second
    const auto shown = countdowns(name);
    EXPECT_FALSE(shown.empty()) << name;
    for (const std::string& t : shown) EXPECT_EQ(t.find('-'), std::string::npos) << name << t;
  }
  // The player sets the phone's clock ahead (seconds > 0) or back.
  void moveClock(double seconds) {
    run(std::string("clock ") + (seconds < 0 ? "-" : "+") + std::to_string(std::abs(seconds)));
  }
  // The labels that count down, as the player reads them.
  std::string giftTimer() {
    return shown("btnOnline/OnlineTime") ? text("btnOnline/OnlineTime/txtTime") : "";
  }
};

struct Jump {
  const char* name;
  double seconds;
};
// The moves a player makes with the phone's clock while timers run.
constexpr Jump kJumps[] = {{"an hour back", -3600},
                           {"a day back", -kDay},
                           {"a year back", -kYear},
                           {"a year ahead", kYear}};

TEST_F(ClockJump, TimersAfterTheDeviceClockMoves) {
  for (const Jump& j : kJumps) {
    SCOPED_TRACE(j.name);
    bootWithTimers();
    const int usd = item(Items::Usd), coin = item(Items::Coin);
    ASSERT_TRUE(orderWaits());
    ASSERT_EQ(parcel(), olv::ParcelState::Clearing);
    ASSERT_NE(giftTimer(), "");
    moveClock(j.seconds);
    wait(2);
    run("tap NhaCho\nwait 1.1");
    const std::string gift = giftTimer();
    EXPECT_EQ(gift.find('-'), std::string::npos) << gift;
    const bool ahead = j.seconds > 0;
    olv::Odat* crop = dynamic_cast<olv::Odat*>(olv::findBuilding("ct0i0"));
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->ripe(), ahead);
    // The plot under construction: its deadline stays, reached only by the move ahead.
    EXPECT_EQ(record(1).mTimeXayDung <= olv::QenSystem::mTimeSystem, ahead);
    EXPECT_EQ(orderWaits(), !ahead);
    EXPECT_EQ(parcel(), ahead ? olv::ParcelState::Open : olv::ParcelState::Clearing);
    EXPECT_EQ(shown("btnOnline/OnlineNoti"), ahead);
    EXPECT_EQ(gift.empty(), ahead) << gift;
    EXPECT_EQ(item(Items::Usd), usd);
    EXPECT_EQ(item(Items::Coin), coin);
    if (!ahead) {  // the crop's dialog, and the bubbles of the plot and the parcel being built
      olv::DialogXemTime::instance->Open(
          0, "ct0i0", player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 0, 0));
      expectCountdownShown("ct0i0");
      olv::DialogXemTime::instance->Close();
      for (const std::string& name : {std::string("ct0i1"), kParcel}) {
        olv::DialogTimeXay::show(name, {0, 0});
        expectCountdownShown(name);
        olv::DialogTimeXay::Close();
      }
    }
    stop();
  }
}

TEST_F(ClockJump, ABoatAwayIsBackAfterItsTripWhenTheClockIsSetBack) {
  const Jump jumps[] = {{"an hour back", -3600}, {"a year back", -kYear}};
  for (const Jump& j : jumps) {
    SCOPED_TRACE(j.name);
    bootReturning();
    olv::Thuyen* boat = find("Thuyen 0")->get<olv::Thuyen>();
    ASSERT_NE(boat, nullptr);
    olv::BaseItem* inv = olv::inventoryOf(player(), boat->loai == 0   ? "nongsan"
                                                    : boat->loai == 1 ? "caylaunam"
                                                                      : "spvatnuoi");
    ASSERT_NE(inv, nullptr);
    inv->mmmItemNodeAdd(boat->idvp, boat->sl);
    boat->giaoHang();
    ASSERT_TRUE(boat->checkgiaoHang());
    run("clock -" + std::to_string(-j.seconds));
    EXPECT_TRUE(boat->checkgiaoHang());  // a move back ends no trip
    wait(olv::kBoatAwaySeconds + 1);
    EXPECT_FALSE(boat->checkgiaoHang());
    stop();
  }
}

// Only a later calendar day unlocks the next reward: a clock set back (by a day, or a month to the
// same day of the month) counts no day, and a day already counted is not counted again.
TEST_F(ClockJump, TheDailyCalendarCountsOnlyALaterDay) {
  struct Case {
    const char* name;
    std::vector<double> moves;
    int newDays;
  } cases[] = {
      {"a day back", {-kDay}, 0},
      {"a month back", {-31 * kDay}, 0},
      {"a day ahead", {kDay}, 1},
      {"a day ahead, then back", {kDay, -kDay}, 1},
      {"two days back, then to the next day", {-2 * kDay, 3 * kDay}, 1},
      {"a day back, then to the same day", {-kDay, kDay}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootReturning();
    olv::UIDaily* daily = olv::UIDaily::instance;
    ASSERT_NE(daily, nullptr);
    player().mDailyData = {};  // a new calendar (the cases share one farm)
    daily->mmmOpen();
    daily->mmmClaim();  // today's reward taken
    if (olv::UIReward::mIns) olv::UIReward::mIns->mmmHidden();
    const olv::DailyData claimed = player().mDailyData;
    ASSERT_EQ(claimed.mDayGet, claimed.mDayActive);
    const int usd = item(Items::Usd), coin = item(Items::Coin);
    for (double m : c.moves) {  // the player looks at the calendar after each move
      moveClock(m);
      daily->mmmOpen();
    }
    EXPECT_EQ(player().mDailyData.mDayActive, claimed.mDayActive + c.newDays);
    EXPECT_EQ(daily->mGO_Claim->activeSelf(), c.newDays > 0);
    daily->mmmClaim();
    if (olv::UIReward::mIns) olv::UIReward::mIns->mmmHidden();
    daily->mmmOpen();  // a second claim the same day pays nothing
    daily->mmmClaim();
    EXPECT_EQ(item(Items::Usd) != usd || item(Items::Coin) != coin, c.newDays > 0);
    EXPECT_EQ(player().mDailyData.mDayGet, claimed.mDayGet + c.newDays);
    stop();
  }
}

// The order's wait and the parcel's clearing keep their moment without the year: a farm last
// saved a year before it is opened again finds both over.
TEST_F(ClockJump, AYearBetweenTheLastSaveAndTheNextStartEndsTheWaits) {
  bootWithTimers();
  run("clock -" + std::to_string(kYear));  // so the last save is a year before the next start
  wait(2);
  ASSERT_TRUE(orderWaits());
  ASSERT_EQ(parcel(), olv::ParcelState::Clearing);
  stop();
  boot();
  wait(2);
  EXPECT_FALSE(orderWaits());
  EXPECT_EQ(parcel(), olv::ParcelState::Open);
  // A restart the same day goes on counting from the stamps.
  bootWithTimers();
  EXPECT_TRUE(orderWaits());
  EXPECT_EQ(parcel(), olv::ParcelState::Clearing);
}

// What the player owns: the counters and every good in the warehouse.
using Holdings = std::map<std::string, int>;

class FarmClockJump : public ClockJump {
 protected:
  // A built, completed building of the kind on grass of its own, made on the first call.
  template <typename T>
  T* built(EmBuildType type, int id, float y) {
    if (auto* b =
            dynamic_cast<T*>(olv::findBuilding(olv::BuildingData::mmmNameBuilding(type, id, 0))))
      return b;
    olv::BaseBuild* b = olvtest::buildAndComplete([this](double s) { wait(s); }, type, id, 0, y);
    if (!b) return nullptr;
    tap(b->objectName());  // the tap that takes the finished building in
    wait(1);
    return dynamic_cast<T*>(b);
  }
  Holdings holdings() {
    olv::PlayerInfo& p = player();
    Holdings h{{"usd", item(Items::Usd)},
               {"coin", item(Items::Coin)},
               {"exp", item(Items::KinhNghiem)},
               {"level", item(Items::Level)},
               {"stored", p.succhua}};
    const std::pair<const char*, olv::BaseItem*> inventories[] = {{"crop", &p.mBaseItemNongSan},
                                                                  {"fruit", &p.mBaseItemQua},
                                                                  {"animal", &p.mBaseItemVatNuoi},
                                                                  {"made", &p.mBaseItemNhamay}};
    for (const auto& [name, inv] : inventories)
      for (const olv::ItemNode& n : inv->arrItemNode)
        if (n.mAmount != 0) h[std::string(name) + std::to_string(n.id)] += n.mAmount;
    return h;
  }
};

// An orchard, a pen and a factory queue all due in ten minutes and a truck on its trip: a move
// back shows no countdown below zero and finishes nothing, a year ahead finishes them, and each
// collection pays once.
TEST_F(FarmClockJump, OrchardPenFactoryAndTruckPayOnceAfterTheClockMoves) {
  for (const Jump& j : kJumps) {
    SCOPED_TRACE(j.name);
    bootReturning();
    player().mmmItemSet(Items::KinhNghiem, 0);  // no level-up gift among the pay
    auto* tree = built<olv::CayLauNam>(EmBuildType::CayLauNam, 0, 16);
    auto* pen = built<olv::ChuongVatNuoi>(EmBuildType::Chuong, 0, 26);
    auto* mill = built<olv::NhaMay>(EmBuildType::Congtrinh, 2, 36);
    ASSERT_TRUE(tree && pen && mill);
    const double now = olv::QenSystem::mTimeSystem;
    tree->trongcay();
    tree->mBuildingID->timeTrong = now + kDue;
    player().mBaseItemNhamay.mmmItemNodeAdd(olv::feedOf(0), 5);
    manager().tangKho(5);
    pen->choVatNuoiAn();
    pen->mBuildingID->timeTrong = now + kDue;
    mill->mBuildingID->mNhamayHT.mmmClear();
    mill->mBuildingID->arrNhamaySX = {{0, 3, now + kDue}};
    mill->sanxuat(0);
    olv::ControlXe* truck = olv::ControlXe::instance;
    ASSERT_NE(truck, nullptr);
    truck->batdauVanchuyen(120, 2, 7);
    wait(1.1);

    moveClock(j.seconds);
    wait(2);
    const bool ahead = j.seconds > 0;
    EXPECT_EQ(tree->ripe(), ahead);
    EXPECT_EQ(pen->ready(), ahead);
    EXPECT_EQ(mill->mBuildingID->mNhamayHT.arrItemNode.size(), ahead ? 1u : 0u);
    if (!ahead) {  // the timers the player reads, each in its dialog as a tap opens it
      olv::DialogTrongCayLauNam::instance->Open(tree->objectName(), 0, tree->mBuildingID);
      tree->mmmDialogTrongCayLauNam();
      expectCountdownShown(tree->objectName());
      olv::DialogTrongCayLauNam::instance->Close();
      olv::DialogHienTime::instance->hienTime(olv::DialogHienTime::Loai::vatnuoi, 0,
                                              pen->objectName(), pen->mBuildingID);
      pen->mmmDialogHienTime();
      expectCountdownShown(pen->objectName());
      olv::DialogHienTime::instance->Close();
      olv::DialogNhaMay::instance->OpenDialog(2, mill->objectName(), mill->mBuildingID);
      expectCountdownShown(mill->objectName());
      olv::DialogNhaMay::instance->Close();
    }
    for (int s = 0; s < 120 && !truck->returnedShowing(); ++s) wait(1);
    ASSERT_TRUE(truck->returnedShowing());

    const Holdings before = holdings();
    tree->thuhoach();
    pen->thuHoach();
    mill->ThuHoach();
    truck->mmmThuHoachXe();
    wait(3);  // the earnings fly to their counters
    const Holdings paid = holdings();
    auto at = [](const Holdings& h, const std::string& k) {
      auto it = h.find(k);
      return it == h.end() ? 0 : it->second;
    };
    if (ahead) {  // fruit, eggs and the factory's feed came in
      EXPECT_GT(at(paid, "fruit0"), at(before, "fruit0"));
      EXPECT_GT(at(paid, "animal0"), at(before, "animal0"));
      EXPECT_EQ(at(paid, "made12"), at(before, "made12") + 3);
    } else {  // only the truck's pay
      Holdings want = before;
      want["usd"] += 120;
      want["coin"] += 2;
      want["exp"] += 7;
      EXPECT_EQ(paid, want);
    }
    // A second collection of every timer pays nothing.
    tree->thuhoach();
    pen->thuHoach();
    mill->ThuHoach();
    truck->mmmThuHoachXe();
    wait(3);
    EXPECT_EQ(holdings(), paid);
    stop();
  }
}

}  // namespace
