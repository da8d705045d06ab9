// Missions in the headless game: rows by unlock level, what each report counts, the reward paid
// once, the capped progress text, the badges, the go buttons and the tutorial's collections.
#include <gtest/gtest.h>

#include "buildings/dialog_shop.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "missions/dialog_mission.h"
#include "model/missions.h"
#include "state/store_keys.h"
#include "support/game_fixture.h"
#include "world/tutorial_steps.h"

namespace {

using olv::DialogMission;
using olv::Items;

class Missions : public olvtest::GameFixture {
 protected:
  void bootAt(int level) {
    boot();
    tap("btnSkip");
    wait(1.5);
    player().mmmItemSet(Items::Level, level);
    dialog().sinhNhiemvutrongGame();
  }
  DialogMission& dialog() { return *DialogMission::instance; }
  bool hasProgress(int n) {
    return host::store().hasKey(olv::keys::withIndex(olv::keys::kNhiemvuPrefix, n));
  }
  int progress(int n) {
    return static_cast<int>(
        host::store().getInt(olv::keys::withIndex(olv::keys::kNhiemvuPrefix, n)));
  }
  void setProgress(int n, int v) {
    host::store().setInt(olv::keys::withIndex(olv::keys::kNhiemvuPrefix, n), v);
  }
  olv::ItemNhiemVu* row(int n) {
    eng::Node* r = find("Nhiem vu " + std::to_string(n));
    return r ? r->get<olv::ItemNhiemVu>() : nullptr;
  }
  const olv::cat::mangNhiemVu& mission(int n) { return *DialogMission::mission(n); }
  // An action's outcome counted as the model's actions count it.
  void report(olv::model::missions::Goal goal, const char* kind, int id, int amount = 1) {
    olv::model::missions::count(player(), *olv::content(), goal, kind, id, amount);
  }
};

using Goal = olv::model::missions::Goal;

TEST_F(Missions, RowsFollowTheUnlockLevelAndStartAtZero) {
  boot();
  // A level-1 player: the four level-1 missions, nothing of level 2.
  for (int n = 0; n < 4; ++n) {
    EXPECT_NE(row(n), nullptr) << n;
    EXPECT_TRUE(hasProgress(n)) << n;
  }
  EXPECT_EQ(row(4), nullptr);
  EXPECT_FALSE(hasProgress(4));
  // Events before the unlock do not count; the level-up that unlocks it starts it at 0.
  report(Goal::Build, "vatnuoi", 0);
  player().mmmItemSet(Items::Level, 2);
  dialog().sinhNhiemvutrongGame();
  ASSERT_NE(row(4), nullptr);
  EXPECT_EQ(progress(4), 0);
}

TEST_F(Missions, EachReportCountsForItsOwnKindAndTarget) {
  bootAt(6);
  struct Case {
    std::function<void()> report;
    int mission;  // the row that counts
    int expected;
    int untouched;  // a row of the same kind with another target
  } cases[] = {
      {[this] { report(Goal::Harvest, "nongsan", 2, 5); }, 11, 5, 2},  // carrots, not wheat
      {[this] { report(Goal::Build, "congtrinh", 0); }, 9, 1, 5},      // plots, not the mill
      {[this] { report(Goal::Build, "vatnuoi", 0); }, 4, 1, 22},       // chicken, not cow
      {[this] { report(Goal::Produce, "", 12, 5); }, 6, 5, 24},        // chicken feed, not cow feed
      {[this] { report(Goal::Upgrade, "kho", 0); }, 20, 1, 17},        // the barn, not a plot
      {[this] { report(Goal::Harvest, "spvatnuoi", 1, 2); }, 23, 2, 7},  // milk, not eggs
  };
  for (const Case& c : cases) {
    const int before = progress(c.untouched);
    c.report();
    EXPECT_EQ(progress(c.mission), c.expected) << c.mission;
    EXPECT_EQ(progress(c.untouched), before) << c.untouched;
  }
  // Every land opening counts for every open-land mission.
  report(Goal::OpenLand, "", 0);
  EXPECT_EQ(progress(1), 1);
  EXPECT_EQ(progress(12), 1);
}

TEST_F(Missions, AReachedGoalPaysOnceAndTheRowNeverComesBack) {
  bootAt(1);
  tap("btnMisssion");
  const int usd = item(Items::Usd), exp = item(Items::KinhNghiem), coin = item(Items::Coin);
  // Collecting before the goal only tells the player so.
  EXPECT_TRUE(shown("Nhiem vu 3/btnShow"));
  row(3)->BtnCollect();
  EXPECT_EQ(item(Items::Usd), usd);
  // The house mission pays money and coins, but shows the money.
  report(Goal::Build, "congtrinh", 1);
  EXPECT_TRUE(shown("Nhiem vu 3/btnCollect"));
  EXPECT_EQ(text("Nhiem vu 3/reward/bg/txtCoinOrUsd"), "+50");
  tap("Nhiem vu 3/btnCollect");
  EXPECT_EQ(item(Items::Usd), usd + mission(3).usd);
  EXPECT_EQ(item(Items::Coin), coin + mission(3).coin);
  EXPECT_EQ(item(Items::KinhNghiem), exp + mission(3).exp);
  EXPECT_EQ(host::store().getInt("hoanthanhnhiemvu3"), 1);
  EXPECT_EQ(row(3), nullptr);
  // More reports change nothing for a collected mission, and a restart shows no row for it.
  report(Goal::Build, "congtrinh", 1);
  EXPECT_EQ(progress(3), 1);
  boot();
  EXPECT_EQ(row(3), nullptr);
  EXPECT_NE(row(0), nullptr);
}

TEST_F(Missions, TheRowShowsAtMostItsGoalAndReachedRowsLeadTheList) {
  bootAt(1);
  report(Goal::Harvest, "nongsan", 0, 7);
  EXPECT_EQ(progress(2), 7);  // the counter itself goes on
  EXPECT_EQ(text("Nhiem vu 2/txtdetail"), olv::QenLanguage::mmmTranslation("Wheat") + " (2/2)");
  EXPECT_GT(find("Nhiem vu 2")->position().y, find("Nhiem vu 0")->position().y);
  // The "complete" badge waits for the list to be seen (the "new" badge shows until then).
  EXPECT_TRUE(shown("btnMisssion/iconnew"));
  EXPECT_FALSE(shown("btnMisssion/iconComplete"));
  tap("btnMisssion");
  EXPECT_FALSE(shown("btnMisssion/iconnew"));
  EXPECT_TRUE(shown("btnMisssion/iconComplete"));
}

TEST_F(Missions, TheGoButtonPointsAtTheBuildingOrOpensTheShopAtItsRow) {
  bootAt(1);
  // No crop plot yet: the notice, and the shop open at the plot's row.
  tap("btnMisssion");
  tap("Nhiem vu 2/btnShow");
  EXPECT_TRUE(shown("DialogShop/window"));
  EXPECT_EQ(text("DialogShop/window/panels/ShopBuild/offer/txtName"),
            olv::QenLanguage::mmmTranslation("Crop plot"));
  EXPECT_FALSE(shown("dialog"));
  // The go names stand for the first placed building of that kind and id.
  EXPECT_EQ(olv::findMissionTarget("congtrinh00"), nullptr);
  EXPECT_EQ(olv::findMissionTarget("congtrinh"), nullptr);
  EXPECT_EQ(olv::findMissionTarget("chuong0x0"), nullptr);
}

TEST_F(Missions, TheTutorialCollectsTheFourMissionsInOrder) {
  boot();
  for (int n = 0; n < 4; ++n) setProgress(n, mission(n).soluong);
  player().mmmItemSet(Items::HuongDan, olv::tut::kMissionListOpens);
  dialog().Open();
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kMissionCollectFirst);
  EXPECT_NE(find("Nhiem vu 0/btnCollect/BanTay"), nullptr);
  // Only the step's own mission can be collected.
  row(1)->BtnCollect();
  EXPECT_FALSE(host::store().hasKey("hoanthanhnhiemvu1"));
  const char* next[] = {"Nhiem vu 1/btnCollect/BanTay", "Nhiem vu 2/btnCollect/BanTay",
                        "Nhiem vu 3/btnCollect/BanTay", "DialogLenLevel/dialog/btnClose/BanTay"};
  for (int n = 0; n < 4; ++n) {
    row(n)->BtnCollect();
    EXPECT_EQ(host::store().getInt("hoanthanhnhiemvu" + std::to_string(n)), 1) << n;
    EXPECT_NE(find(next[n]), nullptr) << n;
  }
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kLevelUpClosed);
  // The four rewards raise the level (30 experience at level 1).
  EXPECT_EQ(item(Items::Level), 2);
}

}  // namespace
