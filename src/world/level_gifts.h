#pragma once
// The fixed level-up gifts: 10 units of one factory good at a few levels.

namespace olv {

inline constexpr int kLevelGiftAmount = 10;

// The factory good given on reaching `level`, or -1.
inline int levelGift(int level) {
  switch (level) {
    case 2:
      return 12;
    case 3:
      return 18;
    case 6:
      return 13;
    case 8:
      return 14;
    case 15:
      return 15;
    case 17:
      return 16;
    case 25:
      return 17;
    default:
      return -1;
  }
}

}  // namespace olv
