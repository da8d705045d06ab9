/*
 * Works out the order board's numbers without touching the store: slots per level, the draw of an
 * order, and waits measured between two moments that carry no year. secondsOfYear makes the
 * moments and secondsSince compares them, given the length of the previous year.
 */
#include "model/order_rules.h"

#include <ctime>

#include "base/random.h"

namespace olv {

int orderSlots(int level) {
  if (level <= 1) return 1;
  if (level <= 3) return 2;
  if (level <= 5) return 3;
  if (level == 6) return 4;
  if (level == 7) return 5;
  if (level <= 9) return 6;
  if (level <= 11) return 7;
  return 8;
}

int drawOrder(int limit, const std::vector<int>& shown, int current, base::Random& r) {
  std::vector<int> candidates;
  for (int id = 0; id < limit; ++id) {
    bool taken = false;
    for (int s : shown) taken = taken || s == id;
    if (!taken) candidates.push_back(id);
  }
  // With limit 4 and orders 0 and 2 shown, the candidates are 1 and 3; a limit of 0 leaves none.
  if (candidates.empty()) return current;
  return candidates[static_cast<size_t>(r.range(0, static_cast<int>(candidates.size())))];
}

namespace {
std::tm calendarOf(int64_t localMs) {
  // The offset is already applied, so the UTC calendar of the moment is the local one.
  std::time_t t = static_cast<std::time_t>(localMs / 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return tm;
}
bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

int secondsOfYear(int64_t localMs) {
  const std::tm tm = calendarOf(localMs);
  // tm_yday starts at 0, so 2 January 01:00:00 gives 2 x 86400 + 3600 = 176400.
  return (tm.tm_yday + 1) * 86400 + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

int daysOfPreviousYear(int64_t localMs) {
  const std::tm tm = calendarOf(localMs);
  return leap(tm.tm_year + 1900 - 1) ? 366 : 365;
}

int64_t secondsSince(int last, int now, int daysPrevYear) {
  const int64_t d = static_cast<int64_t>(now) - last;
  if (d >= 0) return d;
  constexpr int64_t kHalfYear = 183LL * 86400;
  // From 31 December 23:59:00 (31622340) to 1 January 00:01:00 (86460) is -31535880; adding 365
  // days gives 120.
  if (-d > kHalfYear) return d + static_cast<int64_t>(daysPrevYear) * 86400;
  return 0;
}

int64_t waitLeft(int left, int last, int now, int daysPrevYear) {
  return static_cast<int64_t>(left) - secondsSince(last, now, daysPrevYear);
}

}  // namespace olv
