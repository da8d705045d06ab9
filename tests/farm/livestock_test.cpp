// Pens and orchards in the headless game: the pen's tutorial steps, the feeding dialog's
// refusals, upgrades and the animals' looks.
#include <gtest/gtest.h>

#include "buildings/base_build.h"
#include "buildings/dialog_shop.h"
#include "buildings/outside_calls.h"
#include "core/qen_system.h"
#include "engine/animation.h"
#include "farm/cay_lau_nam.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/dialog_cho_vat_nuoi_an.h"
#include "farm/yield_rules.h"
#include "support/game_fixture.h"
#include "world/tutorial_steps.h"

using olv::BaseBuild;
using olv::EmBuildType;
using olv::Items;

namespace {

class Livestock : public olvtest::GameFixture {
 protected:
  void TearDown() override {
    olv::resetOutsideCalls();
    olvtest::GameFixture::TearDown();
  }
  double now() const { return olv::QenSystem::mTimeSystem; }
  int placed_ = 0;
  // Each building on land of its own: Confirm refuses a footprint another one covers.
  BaseBuild* place(EmBuildType type, int id) {
    const float y = 16.0f + 10.0f * static_cast<float>(placed_++);
    BaseBuild* b = olv::mmmInitBuilder(type, id, {0, y, -4}, true);
    if (!b) return nullptr;
    wait(0.6);
    olv::Vec2f p = manager().posStart({0, y});
    b->node()->setPosition({p.x, p.y, -4});
    b->checkTrung();
    return b;
  }
  // Built and completed, ready for its own life.
  template <typename T>
  T* built(EmBuildType type, int id) {
    auto* b = dynamic_cast<T*>(place(type, id));
    if (!b) return nullptr;
    b->ButtonYes();
    b->mBuildingID->mTimeXayDung = now();
    wait(1.2);
    b->HoanThanhXay();
    wait(2.5);
    return b;
  }
  void giveFactoryGood(int id, int n) {
    player().mBaseItemNhamay.mmmItemNodeAdd(id, n);
    manager().tangKho(n);
  }
  int factoryGood(int id) { return player().mBaseItemNhamay.mmmItemNodeAmount(id); }
  std::string handOn() {
    eng::Node* h = manager().obj.get();
    return h && h->parent() ? h->parent()->name() : std::string();
  }
};

TEST_F(Livestock, PenTutorialStepsLeadFromConfirmToFeedingToTheShop) {
  boot();
  ASSERT_GT(item(Items::HuongDan), 0);
  player().mmmItemSet(Items::Level, 2);
  giveFactoryGood(olv::feedOf(0), 5);
  auto* pen = dynamic_cast<olv::ChuongVatNuoi*>(place(EmBuildType::Chuong, 0));
  ASSERT_NE(pen, nullptr);
  player().mmmItemSet(Items::HuongDan, olv::tut::kPenConfirmed);
  pen->ButtonYes();
  EXPECT_FALSE(manager().obj.get());  // confirm removes the hand
  wait(4.5);                          // the tutorial's 3 s construction
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kPenTapped);
  tap("ch0i0");  // completes the construction
  wait(2.5);
  EXPECT_EQ(pen->mBuildingID->mTimeXayDung, 0);
  tap("ch0i0");
  EXPECT_TRUE(shown("DialogChoVatNuoiAn/Detail"));
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kPenFed);
  EXPECT_EQ(handOn(), "btnChoAn");
  // Closing does nothing while the tutorial runs.
  tap("DialogChoVatNuoiAn/Detail/btnClose");
  EXPECT_TRUE(shown("DialogChoVatNuoiAn/Detail"));
  tap("btnChoAn");
  EXPECT_FALSE(shown("DialogChoVatNuoiAn/Detail"));
  EXPECT_EQ(item(Items::HuongDan), olv::tut::kShopOpensForMill);
  EXPECT_EQ(handOn(), "btnShop");
  EXPECT_GT(pen->mBuildingID->timeTrong, now());
}

TEST_F(Livestock, FeedingTakesExactlyFiveOfThePensOwnFeedOrNothing) {
  bootReturning();
  auto* pen = built<olv::ChuongVatNuoi>(EmBuildType::Chuong, 2);
  ASSERT_NE(pen, nullptr);
  giveFactoryGood(olv::feedOf(2), 4);
  giveFactoryGood(olv::feedOf(3), 9);
  const int used = player().succhua;
  tap(pen->objectName());
  ASSERT_TRUE(shown("DialogChoVatNuoiAn/Detail"));
  // The pig's own feed (good 14) is preselected; 4 are not a meal.
  EXPECT_EQ(text("DialogChoVatNuoiAn/Detail/title/txtName").find("( 4/200 )") != std::string::npos,
            true);
  tap("btnChoAn");
  EXPECT_EQ(pen->mBuildingID->timeTrong, 0);
  EXPECT_EQ(factoryGood(olv::feedOf(2)), 4);
  // Sheep feed is plenty, but not the pigs'.
  tap("DialogChoVatNuoiAn/feeds/well/buttons/feed3");
  tap("btnChoAn");
  EXPECT_EQ(pen->mBuildingID->timeTrong, 0);
  EXPECT_EQ(factoryGood(olv::feedOf(3)), 9);
  EXPECT_EQ(player().succhua, used);
  // One more pig feed: exactly five go, with their room.
  giveFactoryGood(olv::feedOf(2), 1);
  tap("DialogChoVatNuoiAn/feeds/well/buttons/feed2");
  tap("btnChoAn");
  EXPECT_EQ(factoryGood(olv::feedOf(2)), 0);
  EXPECT_EQ(player().succhua, used + 1 - 5);
  EXPECT_GT(pen->mBuildingID->timeTrong, now());
  // The animals eat; a second meal is refused while they do.
  for (eng::Node* a : pen->animalSprites()) {
    auto* anim = a->get<eng::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->current(), "an");
  }
  giveFactoryGood(olv::feedOf(2), 5);
  pen->choVatNuoiAn();
  EXPECT_EQ(factoryGood(olv::feedOf(2)), 5);
}

TEST_F(Livestock, UpgradesRaiseBothYieldsAndTheNextUpgradeLevel) {
  bootReturning();
  auto* pen = built<olv::ChuongVatNuoi>(EmBuildType::Chuong, 0);
  auto* tree = built<olv::CayLauNam>(EmBuildType::CayLauNam, 0);
  ASSERT_TRUE(pen && tree);
  // A pen fed before its upgrade keeps producing through the rebuild.
  giveFactoryGood(olv::feedOf(0), 5);
  pen->choVatNuoiAn();
  const double due = pen->mBuildingID->timeTrong;
  pen->nangCap();
  tree->nangCap();
  EXPECT_EQ(pen->mBuildingID->mLv, 2);
  EXPECT_EQ(pen->mBuildingID->mLvupgrade, 2);
  EXPECT_EQ(tree->mBuildingID->mLvupgrade, 6);
  EXPECT_EQ(pen->mBuildingID->timeTrong, due);
  for (BaseBuild* b : {static_cast<BaseBuild*>(pen), static_cast<BaseBuild*>(tree)}) {
    b->mBuildingID->mTimeXayDung = now();
    wait(1.2);
    b->HoanThanhXay();
  }
  wait(2.5);
  // The cycle running at the upgrade was dropped: the tap that completes starts a new one.
  EXPECT_FALSE(tree->growthRunning());
  tree->trongcay();
  EXPECT_GT(tree->mBuildingID->timeTrong, now());
  tree->Skip();
  pen->mBuildingID->timeTrong = now();
  wait(1.2);
  const int used = player().succhua;
  tree->thuhoach();
  pen->thuHoach();
  // Level 2: apples 3 + 1, leaves 1 + 1; eggs 2 + 1, manure 1 + 1.
  EXPECT_EQ(player().mBaseItemQua.mmmItemNodeAmount(0), 4);
  EXPECT_EQ(factoryGood(olv::cat::kOrchardLeaves), 2);
  EXPECT_EQ(player().mBaseItemVatNuoi.mmmItemNodeAmount(0), 3);
  EXPECT_EQ(factoryGood(olv::cat::kManure), 2);
  EXPECT_EQ(player().succhua, used + 6 + 5);
}

TEST(YieldRules, HarvestAndCollectionAmounts) {
  struct Case {
    int sanluong, other, mLv;
    bool fertilised;
    int first, second;
  };
  // Orchard: fruit, leaves.
  for (const Case& c :
       {Case{3, 1, 1, false, 3, 1}, Case{3, 1, 1, true, 5, 1}, Case{3, 1, 2, false, 4, 2}}) {
    const olv::OrchardHarvest h = olv::orchardHarvest(c.sanluong, c.other, c.mLv, c.fertilised);
    EXPECT_EQ(h.fruit, c.first);
    EXPECT_EQ(h.leaves, c.second);
    EXPECT_EQ(h.amount(), c.first + c.second);
  }
  // Pen: product, manure; the room asked is the manure's base yield more.
  for (const Case& c : {Case{1, 1, 1, false, 1, 1}, Case{2, 1, 3, false, 4, 3}}) {
    const olv::PenCollection p = olv::penCollection(c.sanluong, c.other, c.mLv);
    EXPECT_EQ(p.product, c.first);
    EXPECT_EQ(p.manure, c.second);
    EXPECT_EQ(p.room(c.other), c.first + c.second + c.other);
  }
}

}  // namespace
