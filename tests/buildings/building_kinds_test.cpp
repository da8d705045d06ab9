// What the pen, the factory, the orchard and the manufactory add to the shared construction:
// their own view parts through construction and completion, the order of the completion
// effect, the bubble at the end of a loop, the depth of their parts, and the shop's tutorial
// hooks and first offer.
#include <gtest/gtest.h>

#include "buildings/base_build.h"
#include "buildings/building_rules.h"
#include "buildings/dialog_move.h"
#include "buildings/dialog_shop.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "core/qen_system.h"
#include "engine/components.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/nha_may.h"
#include "host/kv_store.h"
#include "support/game_fixture.h"

namespace {

using olv::BaseBuild;
using olv::EmBuildType;
using olv::Items;

class BuildingKinds : public olvtest::GameFixture {
 protected:
  void TearDown() override {
    olv::resetOutsideCalls();
    olvtest::GameFixture::TearDown();
  }
  double now() const { return olv::QenSystem::mTimeSystem; }
  // A new building of that kind put down on free grass and confirmed.
  BaseBuild* build(EmBuildType type, int id, float x = 0, float y = 16) {
    BaseBuild* b = olv::mmmInitBuilder(type, id, {x, y, -4}, true);
    if (!b) return nullptr;
    wait(0.6);  // its start-up
    olv::Vec2f p = manager().posStart({x, y});
    b->node()->setPosition({p.x, p.y, -4});
    b->checkTrung();
    EXPECT_FALSE(b->overlapFound());
    b->ButtonYes();
    return b;
  }
  // Lets the running construction finish on the loop's next pass.
  void finishConstruction(BaseBuild* b) {
    b->mBuildingID->mTimeXayDung = now();
    wait(1.2);
  }
  bool on(eng::Node* n) { return n && n->activeSelf(); }
  int orderOf(eng::Node* n) { return n && n->sprite() ? n->sprite()->order() : -1; }
};

TEST_F(BuildingKinds, PenHidesItsAnimalsWhileBuiltAndRevealsThemBeforeItsSound) {
  bootReturning();
  auto* pen = dynamic_cast<olv::ChuongVatNuoi*>(build(EmBuildType::Chuong, 0));
  ASSERT_NE(pen, nullptr);
  eng::Node* animals = pen->part(olv::ChuongVatNuoi::kAnimalsPart);
  eng::Node* hungry = pen->part(olv::ChuongVatNuoi::kHungryPart);
  ASSERT_NE(animals, nullptr);
  ASSERT_NE(hungry, nullptr);
  EXPECT_FALSE(on(animals));
  EXPECT_FALSE(on(hungry));
  EXPECT_TRUE(on(pen->site()));

  // Another building's bubble closes when the pen's construction ends.
  olv::DialogTimeXay::show("ct1i0", {0, 16});
  finishConstruction(pen);
  EXPECT_EQ(olv::DialogTimeXay::mStringNameOb, "a");
  EXPECT_TRUE(on(pen->sign()));

  bool pictureAtSound = false, animalsAtSound = false;
  int sounds = 0;
  olv::outside().soundNhaMoi = [&] {
    ++sounds;
    pictureAtSound = on(pen->picture());
    animalsAtSound = on(animals);
  };
  pen->HoanThanhXay();
  frames(2);
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(pictureAtSound);
  EXPECT_TRUE(animalsAtSound);
  EXPECT_TRUE(on(hungry));
  // The fireworks stand on the map, not over the interface.
  eng::Node* fx = pen->node()->parent()->findChild("firework");
  ASSERT_NE(fx, nullptr);
  EXPECT_FLOAT_EQ(fx->worldPosition().z, 0);
  ASSERT_NE(fx->getInChildren<eng::Drawable>(), nullptr);
  EXPECT_EQ(fx->getInChildren<eng::Drawable>()->layer(), "Default");
  wait(2.3);
  EXPECT_EQ(pen->mBuildingID->mTimeXayDung, 0);
  EXPECT_TRUE(on(animals));
  EXPECT_TRUE(on(hungry));

  // Depth: the body, the animals in front of it.
  pen->SetOder();
  const int body = orderOf(pen->body());
  EXPECT_EQ(body, olv::depthOrder(pen->footprint().depthHeight(pen->placement())));
  ASSERT_EQ(pen->animalSprites().size(), animals->childCount());
  for (eng::Node* a : pen->animalSprites()) EXPECT_EQ(orderOf(a), body + 1);

  // Moving hides the marker; putting a hungry pen down shows it, a fed one keeps it hidden.
  pen->BeginMove();
  EXPECT_FALSE(on(hungry));
  tap("DialogDiChuyen/btnNo");
  EXPECT_TRUE(on(hungry));
  pen->mBuildingID->timeTrong = now() + 100;
  pen->BeginMove();
  tap("DialogDiChuyen/btnYes");
  EXPECT_FALSE(on(hungry));
}

TEST_F(BuildingKinds, PenTakesItsCycleLengthAtStartUp) {
  bootReturning();
  ASSERT_NE(build(EmBuildType::Chuong, 1), nullptr);
  boot();
  auto* pen = dynamic_cast<olv::ChuongVatNuoi*>(olv::findBuilding("ch1i0"));
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->timegoc, olv::content()->vn.data[1].time);
}

TEST_F(BuildingKinds, FactoryMarkersFollowConstructionQueueAndMoves) {
  bootReturning();
  auto* mill = dynamic_cast<olv::NhaMay*>(build(EmBuildType::Congtrinh, 2));
  ASSERT_NE(mill, nullptr);
  ASSERT_NE(mill->mGo_Sleep, nullptr);
  ASSERT_NE(mill->mGo_Active, nullptr);
  EXPECT_EQ(app->store().getInt("quayct2i0"), 1);
  EXPECT_TRUE(on(mill->site()));
  EXPECT_FALSE(on(mill->mGo_Sleep));
  EXPECT_FALSE(on(mill->mGo_Active));

  // Another building's bubble stays open when the factory's construction ends.
  olv::DialogTimeXay::show("ct1i0", {0, 16});
  finishConstruction(mill);
  EXPECT_EQ(olv::DialogTimeXay::mStringNameOb, "ct1i0");
  EXPECT_TRUE(on(mill->sign()));
  EXPECT_FALSE(on(mill->picture()));

  // The deadline stays until the fireworks are out, then the built view comes at once.
  mill->HoanThanhXay();
  frames(1);
  EXPECT_EQ(mill->mBuildingID->mTimeXayDung, 0);
  EXPECT_TRUE(on(mill->picture()));
  EXPECT_FALSE(on(mill->sign()));
  EXPECT_FALSE(on(mill->site()));
  EXPECT_TRUE(on(mill->mGo_Sleep));  // nothing queued
  wait(2.3);
  EXPECT_TRUE(on(mill->mGo_Sleep));
  EXPECT_FALSE(on(mill->completeIcon()));

  mill->SetOder();
  EXPECT_EQ(orderOf(mill->mGo_Active),
            olv::depthOrder(mill->footprint().depthHeight(mill->placement())) + 1);

  // Moving hides the idle marker; Confirm shows it only with nothing queued or waiting.
  eng::Node* status = mill->part(olv::NhaMay::kStatusPart);
  EXPECT_EQ(status, mill->mGo_Sleep);
  mill->BeginMove();
  EXPECT_FALSE(on(status));
  tap("DialogDiChuyen/btnYes");
  EXPECT_TRUE(on(status));
  mill->mBuildingID->mNhamayHT.arrItemNode.push_back({12, 2});
  mill->BeginMove();
  tap("DialogDiChuyen/btnYes");
  EXPECT_FALSE(on(status));
  // Cancel updates the markers from the queue.
  mill->mBuildingID->mNhamayHT.arrItemNode.clear();
  mill->mBuildingID->arrNhamaySX.push_back({0, 1, now() + 60});
  mill->BeginMove();
  tap("DialogDiChuyen/btnNo");
  EXPECT_FALSE(on(mill->mGo_Sleep));
  EXPECT_TRUE(on(mill->mGo_Active));
}

TEST_F(BuildingKinds, OrchardHarvestIconShowsOnABuiltTreeThatIsNotGrowing) {
  bootReturning();
  BaseBuild* tree = build(EmBuildType::CayLauNam, 0);
  ASSERT_NE(tree, nullptr);
  eng::Node* harvest = tree->part(6);
  ASSERT_NE(harvest, nullptr);
  EXPECT_FALSE(on(harvest));
  finishConstruction(tree);
  EXPECT_FALSE(on(harvest));
  tree->HoanThanhXay();
  wait(2.3);
  EXPECT_TRUE(on(harvest));  // built, no cycle yet
  tree->mBuildingID->timeTrong = now() + 100;
  tree->applyBuildView();
  EXPECT_FALSE(on(harvest));
}

TEST_F(BuildingKinds, ZeroConstructionTimeShowsTheSignOneSecondAfterConfirm) {
  bootReturning();
  olv::Catalog quick = *olv::content();
  quick.tt.data[0].timexay = 0;
  const olv::Catalog* authored = olv::content();
  olv::setContent(&quick);
  BaseBuild* d = build(EmBuildType::Trangtri, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(on(d->site()));
  EXPECT_FALSE(on(d->sign()));
  wait(1.1);
  EXPECT_FALSE(on(d->site()));
  EXPECT_TRUE(on(d->sign()));
  olv::setContent(authored);
}

TEST_F(BuildingKinds, SetOderBuildOrdersSiteAndSignAndSkipsOnlyTheSitesFours) {
  bootReturning();
  BaseBuild* d = build(EmBuildType::Trangtri, 0);
  ASSERT_NE(d, nullptr);
  auto addSprite = [](eng::Node* parent, const char* name) {
    eng::Node* n = parent->createChild(name);
    n->add<eng::Sprite>("buildings/sign_done");
    return n;
  };
  eng::Node* siteFour = addSprite(d->site(), "4");
  eng::Node* siteOther = addSprite(d->site(), "crane");
  eng::Node* signFour = addSprite(d->sign(), "4");
  d->completeIcon()->sprite()->setOrder(-7);
  d->SetOderBuild();
  const int order = olv::depthOrder(d->footprint().depthHeight(d->placement()));
  EXPECT_EQ(orderOf(siteFour), 0);
  EXPECT_EQ(orderOf(siteOther), order);
  EXPECT_EQ(orderOf(signFour), order);
  EXPECT_EQ(orderOf(d->completeIcon()), -7);
}

TEST_F(BuildingKinds, CompleteManufactoryAnswersEveryClickWithComingSoon) {
  bootReturning();
  BaseBuild* manu = build(EmBuildType::Congtrinh, 8);
  ASSERT_NE(manu, nullptr);
  manu->mBuildingID->mTimeXayDung = 0;
  manu->applyBuildView();
  manager().MoveCam(manu->mapPos());
  wait(0.7);
  // Another building is being placed: the click still answers.
  ASSERT_NE(olv::mmmInitBuilder(EmBuildType::Trangtri, 0, {10, 20, -4}, true), nullptr);
  ASSERT_TRUE(olv::DialogMove::isOpen);
  tap(manu->objectName());
  EXPECT_EQ(text("thongBao"), olv::QenLanguage::mmmTranslation("comingsoon"));
}

class ShopTutorial : public olvtest::GameFixture {};

TEST_F(ShopTutorial, FirstOfferFillsThePanelWithoutHighlightingARow) {
  boot();
  tap("btnSkip");
  wait(1.5);
  player().mmmItemSet(Items::Usd, 5000);
  player().mmmItemSet(Items::Congnhan, 10);
  ASSERT_NE(find("odat"), nullptr);
  ASSERT_NE(find("odat")->sprite(), nullptr);
  const eng::Color white{255, 255, 255, 255};
  EXPECT_EQ(find("odat")->sprite()->tint(), white);
  tap("btnShop");
  EXPECT_EQ(text("txtName"), olv::QenLanguage::mmmTranslation(olv::content()->ct.data[0].name));
  tap("btnBuyUsd");  // the buy button is the plot's
  wait(0.5);
  EXPECT_NE(olv::findBuilding("ct0i0"), nullptr);
  tap("DialogDiChuyen/btnNo");
  tap("btnShop");
  tap("house");
  EXPECT_NE(find("house")->sprite()->tint(), white);
  EXPECT_EQ(find("odat")->sprite()->tint(), white);
}

TEST_F(ShopTutorial, PlotOfferShowsTheWorkersGainedLine) {
  boot();
  player().mmmItemSet(Items::HuongDan, 2);
  tap("btnShop");
  ASSERT_EQ(item(Items::HuongDan), 3);
  tap("odat");
  EXPECT_TRUE(shown("PlusWorker"));
  EXPECT_FALSE(shown("RequiredWorker"));
}

TEST_F(ShopTutorial, FeedMillStepPointsAtItsRowWithOneStep) {
  boot();
  player().mmmItemSet(Items::HuongDan, 32);
  tap("btnShop");
  frames(1);
  EXPECT_EQ(item(Items::HuongDan), 33);
  EXPECT_NE(find("Nha an vat nuoi/BanTay"), nullptr);
  EXPECT_TRUE(shown("Nha an vat nuoi/BanTay"));
}

}  // namespace
