#pragma once
// The arithmetic of crop plots and the produce shop, kept apart from the scene objects so the
// rules can be read and tested on their own.
#include <string>

namespace olv {

// Units a harvest brings in: the crop's base yield plus the plot's level, one more when the
// crop was fertilised and one fewer when not (a level-1 plot yields exactly `sanluong`, or
// `sanluong` + 2 fertilised).
inline int cropYield(int sanluong, int mLv, bool isPhanbon) {
  return sanluong + mLv + (isPhanbon ? 1 : -1);
}

// The yield the planting dialog shows for a plot: the unfertilised one.
inline int cropYieldShown(int sanluong, int mLv) { return sanluong + mLv - 1; }

// Growth stage while the crop grows, from whole seconds left of the total: young (0) while
// more than half (integer half) remains, half-grown (1) from then on.
inline int growingStage(int timeTrongXong, int secondsLeft) {
  return timeTrongXong / 2 < secondsLeft ? 0 : 1;
}

// Share of the growth done, for the growing-crop dialog's bar.
inline float growthFill(int timeTrongXong, int secondsLeft) {
  if (timeTrongXong <= 0) return 1.0f;
  // In double: a stored deadline far in the past gives a secondsLeft near the int minimum.
  return static_cast<float>((static_cast<double>(timeTrongXong) - secondsLeft) / timeTrongXong);
}

// Skip prices in coins for r whole seconds left: whole minutes plus 2 (crop plots and orchards
// take an int, the pen's dialog its double; the same price for whole seconds).
inline int cropSkipPrice(int secondsLeft) { return secondsLeft / 60 + 2; }
inline int penSkipPrice(double secondsLeft) { return static_cast<int>(secondsLeft / 60.0 + 2.0); }

}  // namespace olv
