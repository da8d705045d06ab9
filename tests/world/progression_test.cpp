// Experience and level-up, reward flights, the tutorial's hands and the walking characters,
// through the real game.
#include <gtest/gtest.h>

#include "content/game_content.h"
#include "core/localization.h"
#include "engine/components.h"
#include "orders/reward_flight.h"
#include "support/game_fixture.h"
#include "world/tutorial.h"

namespace {

using olv::Items;

// Boots the game for each test and switches the tutorial off, so experience, flights and hands
// start from a known farm. The starting balances show in the sums below: 800 Usd, 25 Coin and
// level 1 with 30 experience needed. Most tests call a Manager method, check the counters at once,
// then run frames or wait before looking at nodes and texts.
class Progression : public olvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    boot();
    // Step 0 means no tutorial is running. A hand sent at this step is ignored, so the tests that
    // need hands set a step of their own first.
    player().mmmItemSet(Items::HuongDan, 0);
    manager().mmmClearTutorial();
    frames(1);
  }
  // Writes the counters directly, so no gifts are paid and no dialog opens. The requirement is a
  // counter of its own, which lets a test pair a high level with a small one, such as level 30
  // with 100.
  void setLevel(int level, int exp, int expMax) {
    player().mmmItemSet(Items::Level, level);
    player().mmmItemSet(Items::KinhNghiem, exp);
    player().mmmItemSet(Items::KinhNghiemMax, expMax);
  }
  // Counts the live entries of the level-up dialog. The first two children are not entries, and a
  // destroyed child can still be in the list, so it is skipped. A missing dialog also gives 0, so
  // a test expecting 0 has to check separately that the dialog is shown.
  size_t unlockEntries() {
    eng::Node* c = find("DialogLenLevel/dialog/content");
    size_t n = 0;
    for (size_t i = 2; c && i < c->childCount(); ++i) n += c->child(i)->isDestroyed() ? 0 : 1;
    return n;
  }
};

TEST_F(Progression, LevelOneToTwoPaysTheGiftsAndRaisesTheLandKeys) {
  setLevel(1, 25, 30);
  auto& s = app->store();
  // Read before the gain, because the store keys and the warehouse count are checked as
  // differences from their starting values.
  const int land = static_cast<int>(s.getInt("mothemdatmax")),
            shownLevel = static_cast<int>(s.getInt("levelmodat"));
  const int kho = player().succhua;
  // 25 + 10 = 35 covers the 30 needed and leaves 5. The gifts are 5 Coin (25 to 30), 200 Usd (800
  // to 1000) and 10 of item 12, which also raise the warehouse count by 10.
  manager().TangKinhNghiem(10);
  EXPECT_EQ(item(Items::Level), 2);
  EXPECT_EQ(item(Items::KinhNghiem), 5);
  EXPECT_EQ(item(Items::KinhNghiemMax), 45);
  EXPECT_EQ(item(Items::Coin), 30);
  EXPECT_EQ(item(Items::Usd), 1000);
  EXPECT_EQ(player().mBaseItemNhamay.mmmItemNodeAmount(12), 10);
  EXPECT_EQ(player().succhua, kho + 10);
  EXPECT_EQ(s.getInt("mothemdatmax"), land + 1);
  EXPECT_EQ(s.getInt("levelmodat"), shownLevel + 1);
  frames(1);
  EXPECT_TRUE(shown("DialogLenLevel"));
  EXPECT_EQ(text("txtLevelNew"), "2");
  EXPECT_EQ(unlockEntries(), olv::content()->manager.mangLVNew[2].items.size());
  EXPECT_EQ(text("txtExp"), "5/45");
  EXPECT_TRUE(shown("btnKho"));
  tap("DialogLenLevel/dialog/btnClose");
  EXPECT_FALSE(shown("DialogLenLevel"));
}

// The requirement grows by a step chosen by the level being left, not the one reached: 15 from
// levels 1, 3 and 4, 100 from level 5, 200 from level 10 and 500 from level 20. In the first row
// 500 - 75 leaves 425, which stays above the new requirement of 90 until another gain arrives.
TEST_F(Progression, OneLevelPerGainAndTheBandOfTheLevelLeft) {
  struct Case {
    int level, exp, expMax, gain;
    int wantLevel, wantExp, wantMax;
  } cases[] = {
      {4, 0, 75, 500, 5, 425, 90},   // one level only; the excess waits
      {5, 425, 90, 1, 6, 336, 190},  // completing level 5 adds 100
      {3, 59, 60, 1, 4, 0, 75},      // exactly the missing amount leaves 0
      {10, 0, 590, 590, 11, 0, 790}, {20, 3000, 3090, 100, 21, 10, 3590},
      {1, 0, 30, 29, 1, 29, 30},  // short of the requirement: no level
  };
  for (const auto& c : cases) {
    setLevel(c.level, c.exp, c.expMax);
    manager().TangKinhNghiem(c.gain);
    EXPECT_EQ(item(Items::Level), c.wantLevel) << c.level << "+" << c.gain;
    EXPECT_EQ(item(Items::KinhNghiem), c.wantExp) << c.level << "+" << c.gain;
    EXPECT_EQ(item(Items::KinhNghiemMax), c.wantMax) << c.level << "+" << c.gain;
  }
}

TEST_F(Progression, LevelThirtyTwoShowsTheDialogWithoutAnUnlockList) {
  setLevel(30, 0, 100);
  manager().TangKinhNghiem(100);
  frames(1);
  // Level 31 has to fill the list first; otherwise the zero at level 32 would not prove that old
  // entries are removed.
  EXPECT_GT(unlockEntries(), 0u);
  setLevel(31, 0, 100);
  manager().TangKinhNghiem(100);
  frames(1);
  EXPECT_EQ(item(Items::Level), 32);
  EXPECT_TRUE(shown("DialogLenLevel"));
  EXPECT_EQ(text("txtLevelNew"), "32");
  // The list of level 31 is not left behind.
  EXPECT_EQ(unlockEntries(), 0u);
}

TEST_F(Progression, ClosingAtLevelTenFillsTheBoatSlotsOnceAndOpensThePier) {
  setLevel(9, 0, 490);
  manager().TangKinhNghiem(490);
  // Closing the dialog, not gaining the level, is the call after which the boat slots are checked.
  manager().dongDialogLenLv();
  auto& s = app->store();
  ASSERT_TRUE(s.hasKey("loaihang0"));
  std::vector<int64_t> first;
  for (int i = 0; i < 5; ++i) {
    const int64_t b = s.getInt("loaihang" + std::to_string(i));
    const int64_t q = s.getInt("slhang" + std::to_string(i));
    EXPECT_TRUE(b >= 0 && b <= 2);
    // The quantity range depends on the kind: 10 to 19 for kind 0, 20 to 29 for kind 1 and 5 to 14
    // for kind 2.
    const int64_t lo = b == 0 ? 10 : b == 1 ? 20 : 5;
    EXPECT_TRUE(q >= lo && q < lo + 10) << q;
    // Packs a slot into one number for comparison after the restart: kind 1, id 7 and quantity 23
    // become 1007023. The parts stay apart as long as id and quantity are below 1000.
    first.push_back(b * 1000000 + s.getInt("idhang" + std::to_string(i)) * 1000 + q);
  }
  wait(1.2);
  EXPECT_TRUE(shown("ControlThuyen/Thuyen 0/hull"));
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("Unlocked Pier"));
  stop();
  boot();
  player().mmmItemSet(Items::Level, 10);
  manager().dongDialogLenLv();
  // Fetched again after the restart, since the earlier reference belongs to the app that was
  // stopped.
  auto& again = app->store();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(again.getInt("loaihang" + std::to_string(i)) * 1000000 +
                  again.getInt("idhang" + std::to_string(i)) * 1000 +
                  again.getInt("slhang" + std::to_string(i)),
              first[static_cast<size_t>(i)]);
  // The requests stay, but the pier opens again with its notice.
  wait(1.2);
  EXPECT_TRUE(shown("ControlThuyen/Thuyen 0/hull"));
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("Unlocked Pier"));
}

TEST_F(Progression, AFlightCreditsWhenEarnedAndOnlyShowsTheTrip) {
  manager().IconFlyUsd(100, {0, 24});
  EXPECT_EQ(item(Items::Usd), 900);
  EXPECT_EQ(text("txtUsd"), "900");
  wait(1.5);
  EXPECT_NE(find("iconFly"), nullptr);
  wait(4.0);
  EXPECT_EQ(item(Items::Usd), 900);  // the arrival credits nothing more
  EXPECT_EQ(find("iconFly"), nullptr);
}

// The 30 experience exactly meets level 1's requirement, leaving 0. A second credit on landing
// would show as 30 experience, not as another level, because level 2 needs 45.
TEST_F(Progression, ExperienceThatCompletesALevelRaisesItOnceAtTheGain) {
  manager().IconFlyExp(30, {0, 24});
  EXPECT_EQ(item(Items::Level), 2);
  wait(6.0);
  EXPECT_EQ(find("iconFly"), nullptr);
  EXPECT_EQ(item(Items::Level), 2);
  EXPECT_EQ(item(Items::KinhNghiem), 0);
  EXPECT_EQ(app->store().getInt("mothemdatmax"), 8);
}

// Exact totals expose any mixing between flights: 800 + 10 + 20 = 830 Usd and 25 + 2 = 27 Coin,
// with nothing added by the energy flight.
TEST_F(Progression, SeveralFlightsCreditIndependentlyAndEnergyCreditsNothing) {
  manager().IconFlyUsd(10, {-3, 22});
  manager().IconFlyUsd(20, {3, 26});
  manager().IconFlyCoin(2, {0, 24});
  manager().IconFlyExp(7, {1, 23});
  manager().IconFlyEnergy(5, {2, 25});
  const int energyFree = item(Items::Usd);
  (void)energyFree;
  wait(6.0);
  EXPECT_EQ(item(Items::Usd), 830);
  EXPECT_EQ(item(Items::Coin), 27);
  EXPECT_EQ(item(Items::KinhNghiem), 7);
  EXPECT_EQ(find("iconFly"), nullptr);
}

TEST_F(Progression, AFlightRemovedOnTheWayKeepsItsReward) {
  manager().IconFlyCoin(50, {0, 24});
  // Long enough for the icon to be on its way, short enough that it has not landed.
  wait(1.8);
  eng::Node* f = find("iconFly");
  ASSERT_NE(f, nullptr);
  f->destroy();
  wait(4.0);
  EXPECT_EQ(item(Items::Coin), 75);  // the reward was the player's from the start
}

TEST_F(Progression, PopsAndSparklesShowTheirIconAndGoAway) {
  manager().SinhAnimNongSan("goods/nongsan_3", {0, 24});
  manager().SinhAnimThuNho("goods/nhamay_12", {1, 24});
  manager().buff(find("MainHouse"));
  frames(1);
  ASSERT_NE(find("pop_harvest/icon"), nullptr);
  EXPECT_EQ(find("pop_harvest/icon")->sprite()->texture(), "goods/nongsan_3");
  EXPECT_EQ(find("pop_put/icon")->sprite()->texture(), "goods/nhamay_12");
  // The waits add up, so they bracket each lifetime: the harvest pop is gone by 0.5 s, the put pop
  // lasts past that but not beyond 0.9 s, and the sparkle outlives both and is gone by 2.1 s.
  wait(0.5);
  EXPECT_EQ(find("pop_harvest"), nullptr);
  EXPECT_NE(find("pop_put"), nullptr);
  wait(0.4);
  EXPECT_EQ(find("pop_put"), nullptr);
  EXPECT_NE(find("Buff"), nullptr);
  wait(1.2);
  EXPECT_EQ(find("Buff"), nullptr);
}

TEST_F(Progression, HandsAdvanceTheTutorialOnceEachAndNeverStartIt) {
  eng::Node* shop = find("btnShop");
  manager().SinhBanTayCanvas(shop);  // step 0: nothing
  frames(1);
  EXPECT_EQ(item(Items::HuongDan), 0);
  EXPECT_EQ(find("BanTay"), nullptr);

  player().mmmItemSet(Items::HuongDan, 5);
  manager().SinhBanTayCanvas(shop);
  // The second hand replaces the first, yet each call advances the step: 5 becomes 7.
  manager().SinhBanTayCanvas(find("btnMisssion"));
  frames(1);
  EXPECT_EQ(item(Items::HuongDan), 7);
  EXPECT_EQ(find("btnShop/BanTay"), nullptr);
  EXPECT_NE(find("btnMisssion/BanTay"), nullptr);
  EXPECT_NE(find("btnMisssion/hieuung"), nullptr);
}

// The bubble follows a running tutorial (a new player's).
class TutorialTalk : public olvtest::GameFixture {};

TEST_F(TutorialTalk, TheDraggingHandReplacesTheHandWithoutAdvancingAndSaysTutorial5) {
  boot();
  wait(1.0);
  player().mmmItemSet(Items::HuongDan, 17);
  manager().SinhBanTayCanvas(find("btnMisssion"));
  frames(2);
  EXPECT_EQ(item(Items::HuongDan), 18);
  EXPECT_EQ(text("mTextTalk"), olv::QenLanguage::mmmTranslation("tutorial4"));
  // The step stays at 18 while the text changes from tutorial4 to tutorial5, so the bubble depends
  // on the kind of hand as well as on the step.
  manager().SinhBanTaykeo(find("MainHouse"));
  frames(1);
  EXPECT_EQ(item(Items::HuongDan), 18);
  EXPECT_NE(find("MainHouse/BanTaykeo"), nullptr);
  EXPECT_EQ(find("btnMisssion/BanTay"), nullptr);
  EXPECT_EQ(text("mTextTalk"), olv::QenLanguage::mmmTranslation("tutorial5"));
  // A hand on the map at step 8 shows the planting hint.
  player().mmmItemSet(Items::HuongDan, 7);
  manager().SinhBanTay({0, 24});
  frames(1);
  EXPECT_EQ(item(Items::HuongDan), 8);
  EXPECT_NE(find("BanTay"), nullptr);
  EXPECT_EQ(text("mTextTalk"), olv::QenLanguage::mmmTranslation("tutorial82"));
}

TEST_F(Progression, TheEndOfTheTutorialUnlocksTheCameraASecondLater) {
  player().mmmItemSet(Items::HuongDan, 39);
  // Locked first so that the unlocked check at the end means something.
  manager().LockCam();
  manager().XongHuongDan();
  frames(1);
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("tutorial0"));
  // The notice appears at once, but the step is reset only after the delay, so code running in
  // between still sees step 39.
  EXPECT_EQ(item(Items::HuongDan), 39);
  wait(1.1);
  EXPECT_EQ(item(Items::HuongDan), 0);
  EXPECT_FALSE(engine().camera().locked());
}

// Step numbers and key numbers do not match, as step 7 gives tutorial4 and step 24 gives
// tutorial21, so a new step needs its own row.
TEST_F(Progression, TalkTextsFollowTheStepTable) {
  struct Case {
    int step;
    const char* key;
  } cases[] = {{1, ""},
               {2, "tutorial2"},
               {7, "tutorial4"},
               {19, "tutorial5"},
               {30, "tutorial81"},
               {24, "tutorial21"},
               {36, "tutorial33"},
               {39, "tutorial39"},
               {40, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(olv::QenTutorialTalk::textKeyForStep(c.step), c.key) << c.step;
}

TEST_F(Progression, WalkersOnlyStepOntoFreeCellsInsideTheGrid) {
  olv::Manager& m = manager();
  int seen = 0, moves = 0;
  int lastX = -1, lastY = -1;
  for (int i = 0; i < 60 * 40; ++i) {
    frame();
    // There are frames without a walker. They are skipped, and the count of the others keeps the
    // test from passing when none ever appeared.
    if (!m.nhanvat) continue;
    ++seen;
    ASSERT_TRUE(m.grid().inside({m.x, m.y})) << m.x << "," << m.y;
    // The cell under the walker reads 0 too, so a walker does not mark the cell it stands on as
    // taken.
    ASSERT_EQ(m.grid().at({m.x, m.y}), 0) << m.x << "," << m.y;
    if (m.x != lastX || m.y != lastY) ++moves;
    lastX = m.x;
    lastY = m.y;
  }
  EXPECT_GT(seen, 0);
  // The first sighting already counts as a move, because the last position starts at -1, so more
  // than 1 is needed to prove a real step.
  EXPECT_GT(moves, 1);
  // Placing a building removes the walker; finishing brings one back after the wait.
  m.BatLuoi();
  EXPECT_EQ(m.nhanvat, nullptr);
  EXPECT_TRUE(shown("Luoi"));
  // Longer than the 7.1 s that suffices after the grid is hidden, which shows that no walker
  // returns while it is up.
  wait(8);
  EXPECT_EQ(m.nhanvat, nullptr);
  m.TatLuoi();
  EXPECT_FALSE(shown("Luoi"));
  wait(7.1);
  EXPECT_NE(m.nhanvat, nullptr);
}

}  // namespace
