// A mission's counter is part of the action that earned it: killed right after a harvest, the
// farm on the next start holds the harvested wheat and the wheat mission's count of it together;
// a factory entry that finished before a kill is neither finished nor counted a second time.
#include <gtest/gtest.h>

#include "farm/crop_support.h"
#include "farm/factory_support.h"
#include "host/services.h"
#include "model/missions.h"
#include "state/store_keys.h"

namespace {

using olv::Items;

class MissionKill : public olvtest::CropGame {};

TEST_F(MissionKill, AHarvestAndItsMissionCounterLandInOneSave) {
  constexpr int kWheatMission = 2;  // "Wheat (n/2)", open from level 1
  bootReturning();
  ASSERT_NE(ripeWheatPlot("ct0i0", -1, -6), nullptr);
  const int wheat = player().mBaseItemNongSan.mmmItemNodeAmount(0);
  const int counted = olv::model::missions::progress(kWheatMission);
  ASSERT_FALSE(olv::model::missions::claimed(kWheatMission));
  stop();

  const int child = exitOfKilledChild([&] {
    boot();
    olv::Odat* again = plot("ct0i0");
    if (!again || !again->ripe()) return 2;
    tap("ct0i0");
    return olv::model::missions::progress(kWheatMission) > counted ? 0 : 3;
  });
  ASSERT_EQ(child, 0) << "the child did not harvest into the mission";

  boot();
  olv::Odat* stored = plot("ct0i0");
  ASSERT_NE(stored, nullptr);
  const int harvested = player().mBaseItemNongSan.mmmItemNodeAmount(0) - wheat;
  EXPECT_GT(harvested, 0);
  EXPECT_EQ(stored->mBuildingID->timeTrong, 0) << "the plot is still planted";
  EXPECT_EQ(olv::model::missions::progress(kWheatMission), counted + harvested)
      << "the harvest landed without its mission's count";
}

TEST_F(MissionKill, AFinishedFactoryEntryIsCountedOnceAcrossAKill) {
  constexpr int kFeedMission = 6;  // "Chicken feed (n/5)", open from level 2
  bootReturning();
  olv::NhaMay* mill = olvtest::buildFactory([this](double s) { wait(s); }, 2);
  ASSERT_NE(mill, nullptr);
  // Chicken feed, 3 units, due while the game was closed (no loop runs it before the restart).
  mill->mBuildingID->arrNhamaySX = {{0, 3, olv::QenSystem::mTimeSystem - 50}};
  const std::string name = mill->objectName();
  const int counted = olv::model::missions::progress(kFeedMission);
  ASSERT_FALSE(olv::model::missions::claimed(kFeedMission));
  stop();

  const int child = exitOfKilledChild([&] {
    boot();
    wait(4);  // the farm loads and the entry finishes into the tray
    const auto* again = dynamic_cast<olv::NhaMay*>(olv::findBuilding(name));
    if (!again) return 2;
    if (!again->mBuildingID->arrNhamaySX.empty()) return 4;
    // Another feature's write reaches the disk (a switch in the settings), then the kill.
    olv::keys::setIntKey(olv::keys::kReminders, 1);
    host::store().flush();
    return 0;
  });
  ASSERT_EQ(child, 0) << "the child did not finish the entry";

  boot();
  wait(4);
  const auto* stored = dynamic_cast<olv::NhaMay*>(olv::findBuilding(name));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->mBuildingID->arrNhamaySX.empty());
  EXPECT_EQ(stored->mBuildingID->mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{12, 3}}))
      << "the finished batch is in the tray, once";
  EXPECT_EQ(olv::model::missions::progress(kFeedMission), counted + 3)
      << "the entry was counted again when it finished again after the restart";
}

}  // namespace
