// A mission's counter is part of the action that earned it: killed right after a harvest, the
// farm on the next start holds the harvested wheat and the wheat mission's count of it together.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "farm/crop_support.h"
#include "model/missions.h"

namespace {

using olv::Items;

class MissionKill : public olvtest::CropGame {};

TEST_F(MissionKill, AHarvestAndItsMissionCounterLandInOneSave) {
  constexpr int kWheatMission = 2;  // "Wheat (n/2)", open from level 1
  bootReturning();
  olv::Odat* p = buildPlot("ct0i0", -1, -6);
  ASSERT_NE(p, nullptr);
  p->mBuildingID->idCay = 0;  // wheat
  p->mBuildingID->timeTrongXong = 60;
  p->mBuildingID->timeTrong = 1;  // ripe since the first second, after a restart too
  const int wheat = player().mBaseItemNongSan.mmmItemNodeAmount(0);
  const int counted = olv::model::missions::progress(kWheatMission);
  ASSERT_FALSE(olv::model::missions::claimed(kWheatMission));
  stop();

  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    boot();
    olv::Odat* again = plot("ct0i0");
    if (!again || !again->ripe()) _exit(2);
    tap("ct0i0");
    // Killed: no save of its own after the tap.
    _exit(olv::model::missions::progress(kWheatMission) > counted ? 0 : 3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child did not harvest into the mission";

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
