// A harvest that reaches a level is one change of the stored farm: killed right after the tap,
// the farm on the next start holds the goods, the used space that counts them, the empty plot
// and the new level together.
#include <gtest/gtest.h>

#include "farm/crop_support.h"

namespace {

using olv::Items;

class HarvestKill : public olvtest::CropGame {};

TEST_F(HarvestKill, AHarvestThatLevelsUpLandsWholeWhenKilledRightAfterTheTap) {
  bootReturning();
  ASSERT_NE(ripeWheatPlot("ct0i0", -1, -6), nullptr);
  player().mmmItemSet(Items::Level, 5);
  player().mmmItemSet(Items::KinhNghiemMax, 85);
  player().mmmItemSet(Items::KinhNghiem, 84);
  player().succhua = goodsHeld();  // the returning player's warehouse as it counts
  const int goods = goodsHeld();
  stop();

  const int child = exitOfKilledChild([&] {
    boot();
    olv::Odat* again = plot("ct0i0");
    if (!again) return 2;
    if (!again->ripe()) return 4;
    tap("ct0i0");
    return item(Items::Level) == 6 ? 0 : 3;  // killed: no save of its own after the tap
  });
  ASSERT_EQ(child, 0) << "the child did not harvest into a level-up";

  boot();
  olv::Odat* stored = plot("ct0i0");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(item(Items::Level), 6);
  EXPECT_EQ(player().succhua, goodsHeld());
  EXPECT_GT(goodsHeld(), goods);
  EXPECT_EQ(stored->mBuildingID->timeTrong, 0) << "the plot is still planted";
  EXPECT_FALSE(stored->ripe());
}

}  // namespace
