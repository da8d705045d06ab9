// A construction bought and finished for coins, then killed after another feature flushed the
// store: the next start holds the building finished, its price and the 5 coins paid, and the
// statistics and the build mission's count of them, all together (the purchase and the finish
// are one saved action each).
#include <gtest/gtest.h>

#include "buildings/base_build.h"
#include "buildings/dialog_shop.h"
#include "buildings/timer_dialogs.h"
#include "host/services.h"
#include "model/missions.h"
#include "state/store_keys.h"
#include "support/game_fixture.h"

namespace {

using olv::Items;

class ConstructionKill : public olvtest::GameFixture {
 protected:
  int plotCount() {
    int n = 0;
    for (const auto& r : player().mBuildingData.arrBuildingID)
      n += r && r->emBuildType == olv::EmBuildType::Congtrinh && r->mID == 0;
    return n;
  }
};

TEST_F(ConstructionKill, APurchaseAndItsFinishForCoinsLandWithTheirCounts) {
  constexpr int kPlotMission = 9;  // "Crop plot (n/1)", open from level 6
  bootReturning();
  stop();
  boot();
  const int usd = item(Items::Usd), coin = item(Items::Coin), plots = plotCount();
  const int counted = olv::model::missions::progress(kPlotMission);
  const int64_t coinsOut = host::store().getInt("statcoinout");
  ASSERT_FALSE(olv::model::missions::claimed(kPlotMission));
  stop();

  const int child = exitOfKilledChild([&] {
    boot();
    olv::BaseBuild* plot =
        olv::mmmInitBuilder(olv::EmBuildType::Congtrinh, 0, {0, 16, -4}, /*isCheckUsd=*/true);
    if (!plot) return 2;
    wait(0.6);
    const olv::Vec2f at = manager().posStart({0, 16});
    plot->node()->setPosition({at.x, at.y, -4});
    plot->ButtonYes();
    if (!plot->mBuildingID || plot->mBuildingID->checkXayDung) return 3;
    olv::DialogTimeXay::show(plot->objectName(), plot->mapPos());
    olv::DialogTimeXay::instance->xaynhanh();
    if (item(Items::Coin) != coin - 5) return 4;
    // Another feature's write reaches the disk (a switch in the settings), then the kill.
    olv::keys::setIntKey(olv::keys::kReminders, 1);
    host::store().flush();
    return 0;
  });
  ASSERT_EQ(child, 0) << "the child did not buy and finish the plot";

  boot();
  ASSERT_EQ(plotCount(), plots + 1) << "the bought plot is gone";
  // A crop plot finished now is complete at once: no plot is still being built.
  for (const auto& r : player().mBuildingData.arrBuildingID) {
    if (r && r->emBuildType == olv::EmBuildType::Congtrinh && r->mID == 0) {
      EXPECT_LE(r->mTimeXayDung, olv::QenSystem::mTimeSystem) << "the finish paid for is lost";
    }
  }
  EXPECT_LT(item(Items::Usd), usd);
  EXPECT_EQ(item(Items::Coin), coin - 5);
  EXPECT_EQ(host::store().getInt("statcoinout") - coinsOut, 5)
      << "the statistics count coins the farm did not spend";
  EXPECT_EQ(olv::model::missions::progress(kPlotMission), counted + 1)
      << "the mission counts a plot the farm does not hold";
}

}  // namespace
