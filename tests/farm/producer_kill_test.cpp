// An orchard harvest or a pen collection that reaches a level is one change of the stored farm:
// killed right after it, the farm on the next start holds the goods, the used space that counts
// them, the new level, and the producer past its harvest (not ripe again, to be harvested twice).
#include <gtest/gtest.h>

#include <string>

#include "buildings/base_build.h"
#include "buildings/dialog_shop.h"
#include "core/qen_system.h"
#include "farm/cay_lau_nam.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/factory_support.h"
#include "support/game_fixture.h"

namespace {

using olv::EmBuildType;
using olv::Items;

class ProducerKill : public olvtest::GameFixture {
 protected:
  // Bought, confirmed and completed on grass of its own.
  olv::BaseBuild* built(EmBuildType type) {
    return olvtest::buildAndComplete([this](double s) { wait(s); }, type, 0, 0, 16);
  }
  static void harvest(olv::BaseBuild* b) {
    if (auto* tree = dynamic_cast<olv::CayLauNam*>(b)) tree->thuhoach();
    if (auto* pen = dynamic_cast<olv::ChuongVatNuoi*>(b)) pen->thuHoach();
  }

  void killedRightAfterAHarvestThatLevelsUp(EmBuildType type) {
    bootReturning();
    olv::BaseBuild* b = built(type);
    ASSERT_NE(b, nullptr);
    const std::string name = b->objectName();
    b->mBuildingID->timeTrong = 1;  // ripe since the first second, after a restart too
    player().mmmItemSet(Items::Level, 5);
    player().mmmItemSet(Items::KinhNghiemMax, 85);
    player().mmmItemSet(Items::KinhNghiem, 84);
    player().succhuamax = 1000;
    player().succhua = goodsHeld();
    const int goods = goodsHeld();
    stop();

    const int child = exitOfKilledChild([&] {
      boot();
      olv::BaseBuild* again = olv::findBuilding(name);
      if (!again) return 2;
      harvest(again);
      return item(Items::Level) == 6 ? 0 : 3;  // killed: no save of its own after the harvest
    });
    ASSERT_EQ(child, 0) << "the child did not harvest into a level-up";

    boot();
    olv::BaseBuild* stored = olv::findBuilding(name);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(item(Items::Level), 6);
    EXPECT_EQ(player().succhua, goodsHeld());
    EXPECT_GT(goodsHeld(), goods);
    const double t = stored->mBuildingID->timeTrong;
    EXPECT_TRUE(t == 0 || t > olv::QenSystem::mTimeSystem) << "still ripe: it would pay twice";
  }
};

TEST_F(ProducerKill, AnOrchardHarvestThatLevelsUpLandsWhole) {
  killedRightAfterAHarvestThatLevelsUp(EmBuildType::CayLauNam);
}

TEST_F(ProducerKill, APenCollectionThatLevelsUpLandsWhole) {
  killedRightAfterAHarvestThatLevelsUp(EmBuildType::Chuong);
}

}  // namespace
