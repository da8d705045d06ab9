// A farm opened after a long absence: the timers that ran out while the game was closed are
// brought to the clock as the farm loads, before any building has shown a frame of it.
#include <gtest/gtest.h>

#include <vector>

#include "content/game_content.h"
#include "core/year_clock.h"
#include "host/services.h"
#include "model/orders.h"
#include "state/store_keys.h"
#include "support/game_fixture.h"

namespace {

using olv::EmBuildType;

class LongAbsence : public olvtest::GameFixture {};

TEST_F(LongAbsence, TimersAreUpToDateBeforeTheFirstFrame) {
  bootReturning();
  const double now = olv::QenSystem::mTimeSystem;
  // A feed mill with three entries queued, and a discarded order's wait.
  auto mill = player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 2, 0);
  mill->mX = 8;
  mill->mY = 20;
  mill->checkXayDung = false;
  mill->mTimeXayDung = 0;
  mill->slosanxuat = 3;
  mill->arrNhamaySX = {{1, 4, now + 100}, {0, 3, now + 200}, {1, 4, now + 300}};
  ASSERT_TRUE(olv::model::discardOrder(1, host::clock().localNowMs()));
  const int order = olv::model::slotOrder(1);
  stop();

  clockSeconds += 3 * 86400;  // three days away
  launch();
  for (int i = 0; i < 60 * 10 && !farmReady(); ++i) frame();
  ASSERT_TRUE(farmReady());

  // No factory routine has run a second yet: the farm's clock did it all at the load.
  auto& r = *player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 2, 0);
  const auto& products = olv::content()->ct.data[2].vp;
  EXPECT_TRUE(r.arrNhamaySX.empty());
  EXPECT_EQ(r.mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{products[1].idvatpham, 4},
                                                                 {products[0].idvatpham, 3},
                                                                 {products[1].idvatpham, 4}}));
  EXPECT_FALSE(olv::model::slotWaiting(1));
  EXPECT_NE(olv::model::slotOrder(1), order);

  // Within its first second the mill shows the whole tray.
  wait(1.1);
  eng::Node* last = find("ct2i0/slots/slot2");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->activeInHierarchy());
}

TEST_F(LongAbsence, AResumeAfterAnHourFinishesWhatCameDueAtOnce) {
  bootReturning();
  const double now = olv::QenSystem::mTimeSystem;
  auto mill = player().mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 2, 0);
  mill->checkXayDung = false;
  mill->mTimeXayDung = 0;
  mill->arrNhamaySX = {{1, 4, now + 100}, {0, 3, now + 200}};
  run("app pause");
  clockAhead(3600);
  run("app resume");
  frame();
  EXPECT_TRUE(mill->arrNhamaySX.empty());
  EXPECT_EQ(mill->mNhamayHT.arrItemNode.size(), 2u);
}

}  // namespace
