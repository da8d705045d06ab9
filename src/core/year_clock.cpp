/*
 * Converts between local clock times and year-less stamps by counting days from 1970, finding the
 * year of a day and placing the stamp in that year or the one before.
 */
#include "core/year_clock.h"

namespace olv {
namespace {

constexpr int64_t kDay = 86400;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to 1 January of year y (proleptic Gregorian).
int64_t daysToYear(int64_t y) {
  const int64_t p = y - 1;
  // The constant is the number of leap days before 1970: 1969 / 4 = 492, less 19 centuries, plus 4
  // multiples of 400.
  return 365 * (y - 1970) + (floorDiv(p, 4) - floorDiv(p, 100) + floorDiv(p, 400)) - (492 - 19 + 4);
}

// The civil year of a day count since 1970-01-01.
int64_t yearOfDay(int64_t days) {
  // The average year length gives an estimate; the loops correct it at year edges.
  int64_t y = 1970 + floorDiv(days * 400, 146097);
  while (daysToYear(y) > days) --y;
  while (daysToYear(y + 1) <= days) ++y;
  return y;
}

}  // namespace

int64_t secondsOfLocalYear(int64_t localMs) {
  const int64_t secs = floorDiv(localMs, 1000);
  const int64_t days = floorDiv(secs, kDay);
  const int64_t y = yearOfDay(days);
  return (days - daysToYear(y) + 1) * kDay + (secs - days * kDay);
}

bool validYearStamp(int64_t stamp) { return stamp >= kDay && stamp < 367 * kDay; }

int64_t secondsSinceYearStamp(int64_t stamp, int64_t localMs) {
  const int64_t secs = floorDiv(localMs, 1000);
  const int64_t y = yearOfDay(floorDiv(secs, kDay));
  const int64_t thisYear = daysToYear(y) * kDay + stamp - kDay;
  if (thisYear <= secs) return secs - thisYear;
  if (thisYear - secs <= kDay) return 0;
  // A 31 December stamp read two days later, on 2 January, gives 172800.
  const int64_t lastYear = daysToYear(y - 1) * kDay + stamp - kDay;
  return secs > lastYear ? secs - lastYear : 0;
}

int64_t atLeastSinceSave(int64_t sinceStamp, int64_t sinceSaveSeconds) {
  return sinceSaveSeconds - sinceStamp > kDay ? sinceSaveSeconds : sinceStamp;
}

}  // namespace olv
