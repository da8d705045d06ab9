// The order board's and the boats' rules: the draw of a new order, the discard wait kept as
// seconds-of-year moments (also across New Year), and the boats' requests.
#include "orders/order_rules.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace {

TEST(OrderRules, DrawNeverRepeatsAShownOrderAndKeepsTheOrderWhenNoneIsLeft) {
  base::Random r(7);
  for (int k = 0; k < 200; ++k) {
    const int id = olv::drawOrder(4, {0, 2}, 0, r);
    EXPECT_TRUE(id == 1 || id == 3) << id;
  }
  // Every candidate is on a slot: the slot keeps what it has (no endless redraw).
  EXPECT_EQ(olv::drawOrder(2, {0, 1}, 1, r), 1);
  EXPECT_EQ(olv::drawOrder(0, {}, 5, r), 5);
}

TEST(OrderRules, SecondsOfYearCountDaysFromOne) {
  // 2026-01-01 00:00:00 and 2026-12-31 23:59:59 (UTC, offset applied).
  EXPECT_EQ(olv::secondsOfYear(1767225600LL * 1000), 86400);
  EXPECT_EQ(olv::secondsOfYear(1798761599LL * 1000), 365 * 86400 + 86399);
  EXPECT_EQ(olv::daysOfPreviousYear(1767225600LL * 1000), 365);  // 2025
  EXPECT_EQ(olv::daysOfPreviousYear(1735689600LL * 1000), 366);  // 2025-01-01: 2024 was leap
}

TEST(OrderRules, WaitLeftMeasuresRealTime) {
  const int dec31 = 365 * 86400 + 23 * 3600 + 58 * 60;  // 23:58 on the last day of 2026
  const int jan1 = 86400 + 60;                          // 00:01 on the first day of 2027
  struct Case {
    int left, last, now;
    long long expected;
  } cases[] = {
      {360, 100000, 100120, 240},     // two minutes later
      {360, 100000, 100400, -40},     // past the wait
      {360, dec31, jan1, 360 - 180},  // three minutes across New Year
      {360, 100000, 96400, 360},      // the clock set back an hour: no time counted
  };
  for (const Case& c : cases)
    EXPECT_EQ(olv::waitLeft(c.left, c.last, c.now, 365), c.expected) << c.now;
}

TEST(OrderRules, BoatRequestsNameUnlockedGoodsInTheirAmountRanges) {
  const std::vector<int> capmo[3] = {{1, 1, 2, 11}, {4, 20}, {2, 15}};
  base::Random r(3);
  for (int k = 0; k < 300; ++k) {
    const olv::BoatRequest q = olv::drawBoatRequest(capmo, 10, r);
    ASSERT_TRUE(q.loai >= 0 && q.loai < 3);
    EXPECT_LE(capmo[q.loai][static_cast<size_t>(q.id)], 10);
    static constexpr int kFrom[3] = {10, 20, 5};
    EXPECT_GE(q.sl, kFrom[q.loai]);
    EXPECT_LT(q.sl, kFrom[q.loai] + 10);
  }
}

}  // namespace
