// The best day's date as the statistics panel writes it, for any day count the store may hold.
#include "engagement/statistics_view.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(StatisticsView, DayText) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "1970-01-01"},       {20810, "2026-12-23"},     {2932896, "9999-12-31"},
      {INT_MAX, "9999-12-31"}, {INT64_MAX, "9999-12-31"}, {-40, "1970-01-01"},
  };
  for (const auto& [day, text] : cases) EXPECT_EQ(olv::UIStatistics::dayText(day), text) << day;
}

}  // namespace
