// The parcel countdown's clock and restore: a stamp of the local year read back across a new
// year, and stored values that cannot be trusted.
#include "farm/land_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/year_clock.h"

namespace {

using olv::restoreClearing;
using olv::secondsOfLocalYear;
using olv::secondsSinceYearStamp;

constexpr int64_t kDay = 86400;
constexpr int64_t k2027 = 1798761600;  // 2027-01-01 00:00:00

TEST(YearClock, StampsCountFromTheFirstOfJanuaryAsDayOne) {
  EXPECT_EQ(secondsOfLocalYear(k2027 * 1000), kDay);
  EXPECT_EQ(secondsOfLocalYear((k2027 - 1) * 1000), 365 * kDay + kDay - 1);  // 31 Dec 2026 23:59:59
  EXPECT_EQ(secondsOfLocalYear(int64_t{1798000000} * 1000),
            357 * kDay + 4 * 3600 + 26 * 60 + 40);  // 23 Dec
  // 2028 is a leap year: 31 December is day 366.
  EXPECT_EQ(secondsOfLocalYear((int64_t{1861920000} - 1) * 1000), 366 * kDay + kDay - 1);
}

TEST(YearClock, ElapsedTimeCrossesTheNewYearAndIgnoresAClockSetBack) {
  const int64_t stamp = secondsOfLocalYear((k2027 - 20) * 1000);  // 31 Dec, 20 s before midnight
  struct Case {
    int64_t now;
    int64_t elapsed;
  } cases[] = {
      {k2027 - 20, 0}, {k2027 - 5, 15}, {k2027 + 25, 45}, {k2027 + 3 * kDay, 3 * kDay + 20},
      {k2027 - 80, 0},  // the clock went back a minute: nothing elapsed, not a year
  };
  for (const Case& c : cases)
    EXPECT_EQ(secondsSinceYearStamp(stamp, c.now * 1000), c.elapsed) << c.now;
}

TEST(ClearingRestore, ContinuesByTheRealTimeOrOpens) {
  const int64_t now = (k2027 + 10) * 1000;
  const int64_t december = secondsOfLocalYear((k2027 - 20) * 1000);
  struct Case {
    std::optional<int64_t> time, stamp;
    bool opens;
    int left;
    int64_t sinceSave = -1;  // seconds since the farm was last saved; -1 not known
  } cases[] = {
      {50, december, false, 20},          // stored in December, back in January: 30 s went by
      {25, december, true, 0},            // over during the new year's night
      {std::nullopt, december, true, 0},  // no number
      {-3, december, true, 0},
      {61, december, true, 0},  // beyond the countdown
      {40, std::nullopt, true, 0},
      {40, 400 * kDay, true, 0},            // no moment of a year
      {50, december, false, 20, 90},        // saved a minute before the stamp: the stamp holds
      {50, december, true, 0, 366 * kDay},  // last saved a year ago: the stamp went round
      {50, december, false, 20, kDay},      // within a day of the stamp's reading: it holds
  };
  for (const Case& c : cases) {
    const auto r = restoreClearing(c.time, c.stamp, now, c.sinceSave);
    EXPECT_EQ(r.opens, c.opens) << (c.time ? *c.time : -999);
    EXPECT_EQ(r.time, c.left) << (c.time ? *c.time : -999);
  }
}

}  // namespace
