// The crop arithmetic: growth stages, yields, skip prices and the planting dialog's time text.
#include "model/crop_rules.h"

#include <gtest/gtest.h>

#include "buildings/timer_dialogs.h"

namespace olv {
namespace {

TEST(CropRules, StageTurnsHalfGrownAtTheIntegerHalf) {
  struct Case {
    int total, left, stage;
  } cases[] = {
      {10, 10, 0}, {10, 6, 0},  {10, 5, 1}, {10, 1, 1},  // half of 10 is 5
      {11, 6, 0},  {11, 5, 1},                           // half of 11 is 5, too
      {60, 31, 0}, {60, 30, 1}, {1, 1, 0},  {1, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(growingStage(c.total, c.left), c.stage) << c.total << " s, " << c.left << " left";
}

TEST(CropRules, YieldAddsTheLevelAndTheFertiliser) {
  struct Case {
    int sanluong, lv;
    bool fert;
    int yield;
  } cases[] = {
      {2, 1, false, 2},
      {2, 1, true, 4},  // a new plot: the base, or two more fertilised
      {2, 3, false, 4},
      {3, 3, true, 7},  // upgraded twice: +2
  };
  for (const Case& c : cases) EXPECT_EQ(cropYield(c.sanluong, c.lv, c.fert), c.yield);
  EXPECT_EQ(cropYieldShown(2, 1), 2);
  EXPECT_EQ(cropYieldShown(2, 3), 4);
}

TEST(CropRules, SkipCostsWholeMinutesLeftPlusTwo) {
  EXPECT_EQ(cropSkipPrice(0), 2);
  EXPECT_EQ(cropSkipPrice(59), 2);
  EXPECT_EQ(cropSkipPrice(60), 3);
  EXPECT_EQ(cropSkipPrice(3599), 61);
}

TEST(CropRules, GrowthBarFillsWithTheTimeSpent) {
  EXPECT_FLOAT_EQ(growthFill(60, 60), 0.0f);
  EXPECT_FLOAT_EQ(growthFill(60, 15), 0.75f);
  EXPECT_FLOAT_EQ(growthFill(0, 0), 1.0f);  // no division by a zero growth time
}

}  // namespace
}  // namespace olv
