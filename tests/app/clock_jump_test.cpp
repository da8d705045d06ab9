// The device clock set back or ahead while timers run: no crash, nothing finished by a move back,
// no countdown below zero on screen, nothing paid twice, and a year ahead finishes what was due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/base_build.h"
#include "core/qen_system.h"
#include "core/year_clock.h"
#include "engagement/daily.h"
#include "engagement/popups.h"
#include "farm/land_rules.h"
#include "farm/mo_them_o_dat.h"
#include "farm/odat.h"
#include "host/services.h"
#include "orders/boats.h"
#include "orders/order_rules.h"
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
  // The labels that count down, as the player reads them.
  std::string giftTimer() {
    return shown("btnOnline/OnlineTime") ? text("btnOnline/OnlineTime/txtTime") : "";
  }
};

struct Jump {
  const char* name;
  double seconds;
};

TEST_F(ClockJump, TimersAfterTheDeviceClockMoves) {
  const Jump jumps[] = {{"an hour back", -3600},
                        {"a day back", -kDay},
                        {"a year back", -kYear},
                        {"a year ahead", kYear}};
  for (const Jump& j : jumps) {
    SCOPED_TRACE(j.name);
    bootWithTimers();
    const int usd = item(Items::Usd), coin = item(Items::Coin);
    ASSERT_TRUE(orderWaits());
    ASSERT_EQ(parcel(), olv::ParcelState::Clearing);
    ASSERT_NE(giftTimer(), "");
    run(std::string("clock ") + (j.seconds < 0 ? "-" : "+") +
        std::to_string(j.seconds < 0 ? -j.seconds : j.seconds));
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
      run(std::string("clock ") + (m < 0 ? "-" : "+") + std::to_string(m < 0 ? -m : m));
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

}  // namespace
