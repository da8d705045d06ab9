// The farm controller through the real game: start-up values, the HUD, the tutorial's start and
// skip, returning players, building restore, the back key and the HUD buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/log.h"
#include "core/localization.h"
#include "core/notice.h"
#include "engine/components.h"
#include "host/services.h"
#include "state/player_document.h"
#include "state/store_keys.h"
#include "support/game_fixture.h"
#include "world/hud_actions.h"
#include "world/tutorial.h"

namespace {

using olv::Items;
using olvtest::GameFixture;

class FarmStart : public GameFixture {};

TEST_F(FarmStart, NewPlayerSeesStartingValuesAndTheTutorialOnTheShopButton) {
  boot();
  EXPECT_EQ(text("txtUsd"), "800");
  EXPECT_EQ(text("txtCoin"), "25");
  EXPECT_EQ(text("txtCongNhan"), "10");
  EXPECT_EQ(text("txtLevel"), "1");
  EXPECT_EQ(text("txtExp"), "0/30");
  EXPECT_EQ(player().mBaseItemNongSan.mmmItemNodeAmount(0), 5);
  EXPECT_EQ(player().succhua, 5);
  EXPECT_EQ(player().succhuamax, 200);
  auto& s = app->store();
  EXPECT_EQ(s.getInt("mothemdat"), 6);
  EXPECT_EQ(s.getInt("mothemdatmax"), 7);
  EXPECT_EQ(s.getInt("levelmodat"), 2);
  EXPECT_EQ(s.getInt("giamothemdatusd"), 100);
  EXPECT_EQ(s.getInt("move"), 1);
  EXPECT_EQ(s.getString("name"), "Nhập tên");

  // The hand on the shop button advanced the tutorial to its second step.
  EXPECT_EQ(item(Items::HuongDan), 2);
  eng::Node* hand = find("btnShop/BanTay");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(engine().camera().locked());
  // The speech bubble is not there at once; it gets a second to appear before its text is read.
  wait(1.0);
  EXPECT_TRUE(shown("QenTutorialTalk/mTalk"));
  EXPECT_EQ(text("mTextTalk"), olv::QenLanguage::mmmTranslation("tutorial2"));
  // Level 1: no warehouse, daily or online-gift buttons yet.
  EXPECT_FALSE(shown("btnKho"));
  EXPECT_FALSE(shown("btnDaily"));
  EXPECT_TRUE(shown("btnShop"));
  EXPECT_FALSE(shown("TestPanel"));
}

TEST_F(FarmStart, SkipEndsTheTutorialAndUnlocksTheCamera) {
  boot();
  wait(1.0);
  tap("btnSkip");
  frames(2);
  // Step 0 means that no tutorial is running. Other tests here set it directly when they only need
  // the tutorial out of the way.
  EXPECT_EQ(item(Items::HuongDan), 0);
  EXPECT_FALSE(engine().camera().locked());
  EXPECT_EQ(find("BanTay"), nullptr);
  EXPECT_FALSE(shown("QenTutorialTalk/mTalk"));
  EXPECT_FALSE(shown("btnSkip"));
}

// Skipping deep into the tutorial, with the hand followed to step 12 and to step 30: the
// camera is free again, the shop's list scrolls, the hand and bubble are gone.
TEST_F(FarmStart, SkipAtTwelveAndThirtyEndsTheTutorialCleanly) {
  // Taps and steps do not match one to one: 11 taps lead to step 12, but 30 taps lead to step 30.
  // The assertion after the loop therefore confirms the step before the skip is tested.
  for (auto [hands, step] : {std::pair{11, 12}, std::pair{30, 30}}) {
    boot();
    wait(5);
    for (int i = 0; i < hands; ++i) run("tap-hand\nwait 5");
    ASSERT_EQ(item(Items::HuongDan), step);
    tap("btnSkip");
    frames(2);
    EXPECT_EQ(item(Items::HuongDan), 0) << step;
    EXPECT_FALSE(engine().camera().locked()) << step;
    EXPECT_EQ(find("BanTay"), nullptr) << step;
    EXPECT_FALSE(shown("QenTutorialTalk/mTalk")) << step;
    eng::Node* shop = find("DialogShop");
    ASSERT_NE(shop, nullptr);
    // Looks at every scroll view under the shop, since the tutorial may have left one disabled.
    shop->walk([step](eng::Node& n) {
      if (auto* sv = n.get<eng::ScrollView>()) {
        EXPECT_TRUE(sv->enabled()) << step;
      }
    });
    // Stopping saves the game, so the folder is emptied only afterwards. It must also be created
    // again, because the next boot uses the same path and should find a new player.
    stop();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
  }
}

TEST_F(FarmStart, ReturningPlayerStartsWithoutTheTutorialAndKeepsTheirValues) {
  boot();
  // The tutorial is still unfinished when the game stops, yet the second boot has to start at step
  // 0. The changed balance, 800 - 50 = 750, proves that the save was loaded and not a new player
  // created.
  manager().TangUsd(-50);
  stop();
  boot();
  EXPECT_EQ(item(Items::HuongDan), 0);
  EXPECT_EQ(text("txtUsd"), "750");
  EXPECT_EQ(find("BanTay"), nullptr);
  EXPECT_FALSE(engine().camera().locked());
  wait(1.0);
  EXPECT_FALSE(shown("QenTutorialTalk"));
}

TEST_F(FarmStart, CountersChangeTheLedgerAndRefreshTheHudInTheSameFrame) {
  boot();
  struct Case {
    void (olv::Manager::*op)(int);
    int delta;
    Items kind;
    const char* label;
    std::string expected;
  } cases[] = {
      {&olv::Manager::TangUsd, -50, Items::Usd, "txtUsd", "750"},
      {&olv::Manager::TangCoin, 7, Items::Coin, "txtCoin", "32"},
      {&olv::Manager::tangCongNhan, -3, Items::Congnhan, "txtCongNhan", "7"},
  };
  // No frame runs between the call and the reading of the label, so the counter method itself has
  // to refresh the HUD. The expected texts follow from the starting values: 800 - 50, 25 + 7 and
  // 10 - 3.
  for (const auto& c : cases) {
    (manager().*c.op)(c.delta);
    EXPECT_EQ(text(c.label), c.expected) << c.label;
  }
  manager().tangKho(4);
  EXPECT_EQ(player().succhua, 9);
  const int usd = item(Items::Usd);
  // Adding energy must not spill over into the money.
  manager().tangEnergy(30);
  EXPECT_EQ(item(Items::Usd), usd);
}

TEST_F(FarmStart, RestoreKeepsListOrderAndKeepsRecordsOutsideTheCatalog) {
  boot();
  auto& b = player().mBuildingData;
  // The last argument is the instance number, which becomes the end of the node name: kind, id 0
  // and instance 1 give "ct0i1". The record with id 999 is placed between valid ones to show that
  // it does not stop the restore of those after it.
  b.mmmBuildingIDGet(olv::EmBuildType::Chuong, 0, 0)->mX = 4;
  b.mmmBuildingIDGet(olv::EmBuildType::Congtrinh, 999, 0);
  b.mmmBuildingIDGet(olv::EmBuildType::Congtrinh, 0, 0)->mX = 2;
  b.mmmBuildingIDGet(olv::EmBuildType::Congtrinh, 0, 1)->mX = 6;
  stop();
  std::vector<std::string> logs;
  // Listening starts before the second boot because the message about the unknown record is
  // written during the restore. The listener holds a reference to a local vector, so it is removed
  // as soon as the boot is over.
  int id = base::logListen([&logs](std::string_view l, base::LogLevel) { logs.emplace_back(l); });
  boot();
  base::logUnlisten(id);
  eng::Node* root = find("Buildings");
  ASSERT_NE(root, nullptr);
  std::vector<std::string> names;
  // Walkers hang under the same parent as the buildings and would upset the comparison, so they
  // are left out by name.
  for (size_t i = 0; i < root->childCount(); ++i)
    if (root->child(i)->name() != "nhanvat") names.push_back(root->child(i)->name());
  EXPECT_EQ(names, (std::vector<std::string>{"ch0i0", "ct0i0", "ct0i1"}));
  EXPECT_FLOAT_EQ(find("ct0i1")->position().x, 6);
  // The unknown record stays in the document and is named in the log.
  bool kept = false;
  for (const auto& r : player().mBuildingData.arrBuildingID) kept |= r->mID == 999;
  EXPECT_TRUE(kept);
  bool logged = false;
  for (const auto& l : logs) logged |= l.find("ct999i0") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(FarmStart, BackKeySavesThenShowsTheExitPanelAndASecondPressHidesIt) {
  boot();
  backKey();  // during the tutorial: nothing
  EXPECT_FALSE(shown("ExitPanel"));
  // Ends the tutorial for the back key without going through the skip button.
  player().mmmItemSet(Items::HuongDan, 0);
  manager().TangUsd(123);
  backKey();
  EXPECT_TRUE(shown("ExitPanel"));
  olv::PlayerInfo saved;
  std::string error;
  // Reads the stored document and not the live player, so 800 + 123 = 923 can only be found if the
  // key press really saved.
  ASSERT_TRUE(
      olv::readPlayerDocument(app->store().getString(olv::GameData::USER_ID()), saved, error))
      << error;
  EXPECT_EQ(saved.mmmItemGetAmount(Items::Usd), 923);
  backKey();
  EXPECT_FALSE(shown("ExitPanel"));
}

TEST_F(FarmStart, HudButtonsWithoutTheirFeatureSayComingSoon) {
  boot();
  player().mmmItemSet(Items::HuongDan, 0);
  // Every HUD button has its feature now: take one away to see the fallback.
  olv::clearHudAction("btnMisssion");
  tap("btnMisssion");
  eng::Node* notice = find("thongBao");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("comingsoon"));
  // The notice removes itself; after 1.2 seconds its node is gone, not merely hidden.
  wait(1.2);
  EXPECT_EQ(find("thongBao"), nullptr);
  int opened = 0;
  // The action refers to a local counter, so it has to be cleared again before the test returns.
  olv::setHudAction("btnMisssion", [&opened] { ++opened; });
  tap("btnMisssion");
  olv::clearHudAction("btnMisssion");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(find("thongBao"), nullptr);
}

TEST_F(FarmStart, NotEnoughNoticesShowThroughTheFarmNotice) {
  boot();
  // A new player holds 25 coins, far below the 1000 asked for. The notice is looked for one frame
  // later.
  EXPECT_FALSE(player().isItemEnough(Items::Coin, 1000, false, true));
  frames(1);
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("Notenoughcoin"));
}

TEST_F(FarmStart, TestPanelOnlyWithItsOption) {
  // Has to be set before the boot, since launching copies it into the command line.
  testPanel = true;
  boot();
  EXPECT_TRUE(shown("TestPanel"));
  tap("TestPanel/btnExp");  // completes the level, then 100 coins and 10 000 money
  EXPECT_EQ(item(Items::Level), 2);
  // The sum is the 25 coins at the start, 5 that come with completing the level and 100 from the
  // button.
  EXPECT_EQ(item(Items::Coin), 25 + 5 + 100);
}

TEST_F(FarmStart, CameraPansAndZoomsWithinItsBounds) {
  boot();
  player().mmmItemSet(Items::HuongDan, 0);
  manager().UnlockCam();
  auto& cam = engine().camera();
  ASSERT_TRUE(cam.bounds());
  const eng::RectF b = *cam.bounds();
  // Forty steps are far more than the zoom range needs, so the camera is pressed against its
  // widest limit. The factor 1.25 further down does the same at the closest one.
  for (int i = 0; i < 40; ++i) cam.zoomAt({640, 360}, 0.8f);
  EXPECT_LE(cam.orthoSize(), cam.maxOrtho() + 1e-3f);
  // Drags the same way over and over to push the view into a corner of its bounds. All four edges
  // are then checked, with a small tolerance for rounding.
  for (int i = 0; i < 40; ++i) cam.panScreen({100, 100}, {1200, 700});
  eng::RectF v = cam.visibleWorld();
  EXPECT_GE(v.x, b.x - 1e-3f);
  EXPECT_GE(v.y, b.y - 1e-3f);
  EXPECT_LE(v.x + v.w, b.x + b.w + 1e-3f);
  EXPECT_LE(v.y + v.h, b.y + b.h + 1e-3f);
  for (int i = 0; i < 40; ++i) cam.zoomAt({640, 360}, 1.25f);
  EXPECT_GE(cam.orthoSize(), cam.minOrtho() - 1e-3f);
  // Locked: touches change nothing.
  manager().LockCam();
  const eng::Vec2 before = cam.position();
  cam.panScreen({100, 100}, {600, 300});
  EXPECT_EQ(cam.position(), before);
}

TEST_F(FarmStart, HomeButtonDuringTheTutorialOnlyReminds) {
  boot();
  const eng::Vec2 before = engine().camera().position();
  manager().btnHome();
  wait(0.6);
  // During the tutorial the home button answers with a reminder, and the camera must still be in
  // place after more than half a second.
  EXPECT_EQ(engine().camera().position(), before);
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("tutorial1"));
}

}  // namespace

namespace {

TEST_F(FarmStart, SceneObjectsMarkTheirCellsAndTheOpenLandIsFree) {
  boot();
  // A cell reads 1 when it is taken and 0 when it is free. Positions off the grid, such as x = -1
  // or x = 60, also read 1, so a caller that asks past the edge finds it blocked.
  const olv::MapGrid& g = manager().grid();
  struct Case {
    int x, z, want;
    const char* what;
  } cases[] = {
      {30, 30, 0, "open land"},
      {20, 20, 1, "main house"},
      {25, 17, 1, "barn"},
      {17, 25, 1, "market house"},
      {38, 26, 1, "locked parcel"},
      {34, 25, 1, "tutorial tree"},
      {30, 47, 1, "river"},
      {5, 5, 1, "wild land"},
      {-1, 3, 1, "outside the grid"},
      {60, 10, 1, "outside the grid"},
  };
  for (const auto& c : cases) EXPECT_EQ(g.at({c.x, c.z}), c.want) << c.what;
  // Finding a node does not mean that it is active: ControlThuyen has to be found here, although
  // it is checked as inactive a few lines below.
  for (const char* name :
       {"MainHouse", "NhaKho", "NhaCho", "BenTau", "ControlThuyen", "XeVang", "OCayRung (10)",
        "OCayRung (12)", "OCayRung (17)", "mTutorial51", "mTutorial52"})
    EXPECT_NE(find(name), nullptr) << name;
  // Below level 10 the pier looks locked (it is off screen at the start).
  EXPECT_TRUE(find("BenTau/locked")->activeInHierarchy());
  EXPECT_FALSE(find("BenTau/open")->activeInHierarchy());
  EXPECT_FALSE(find("ControlThuyen")->activeInHierarchy());
}

}  // namespace

// The loading bar fills in its 4 s at any frame rate: a slow machine that draws 10 frames a
// second must not wait 20 s for the farm.
TEST_F(FarmStart, LoadingBarFillsInFourSecondsAtAnyFrameRate) {
  for (double fps : {60.0, 30.0, 20.0, 10.0, 4.0}) {
    SCOPED_TRACE(fps);
    // Launches without the usual boot helper, which would step at its own fixed frame length and
    // hide the frame rate under test.
    launch();
    ASSERT_FALSE(HasFatalFailure());
    const double dt = 1.0 / fps;
    double elapsed = 0;
    bool halfway = false;
    // The 30-second limit ends the loop if the farm never becomes ready; the checks on elapsed
    // time then fail.
    while (!farmReady() && elapsed < 30) {
      app->step(dt);
      elapsed += dt;
      // Samples the bar once, on the first frame at or after 2 seconds, when it should be half
      // full. That frame can come up to one step late, hence the allowance of dt / 4: at 10 frames
      // a second it is 0.025, plus 0.01.
      if (!halfway && elapsed >= 2.0 && olv::activeSceneIndex() != olv::kSceneFarm) {
        halfway = true;
        eng::Node* fill = find("LoadScenes/bar/imgFill");
        ASSERT_NE(fill, nullptr);
        EXPECT_NEAR(fill->get<eng::Image>()->fillAmount(), 0.5, dt / 4 + 0.01);
      }
    }
    EXPECT_TRUE(halfway);
    EXPECT_GE(elapsed, 4.0 - 1e-6);
    // Allows two frames on top of the 4 seconds, so the limit is 4.25 at 10 frames a second and
    // 4.55 at 4.
    EXPECT_LE(elapsed, 4.0 + 2 * dt + 0.05);
    stop();
  }
}

// Walkers coming and going, animals starting their animations, the HUD refreshing: the engine's
// lists follow the farm without walking its tree again, and equal a fresh walk of it.
TEST_F(FarmStart, FarmLifeKeepsTheEngineListsWithoutWalkingTheTree) {
  bootReturning();
  wait(2);
  ASSERT_TRUE(engine().listsMatchTree());
  // Remembers how many times the lists have been collected so far; the number must not rise while
  // the farm goes about its life.
  uint64_t collections = engine().collectionCount();
  for (int second = 0; second < 20; ++second) {
    wait(1);
    EXPECT_EQ(engine().collectionCount(), collections) << "second " << second;
    ASSERT_TRUE(engine().listsMatchTree()) << "second " << second;
    // Takes the count afresh after the check, so one unwanted collection fails only its own
    // second, and nothing the check itself does is charged to the next.
    collections = engine().collectionCount();
  }
}
