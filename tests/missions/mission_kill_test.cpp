// A mission's counter is part of the action that earned it: killed right after a harvest, the
// farm on the next start holds the harvested wheat and the wheat mission's count of it together.
#include <gtest/gtest.h>

#include "farm/crop_support.h"
#include "model/missions.h"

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

}  // namespace
