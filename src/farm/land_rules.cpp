/*
 * Turns a parcel's countdown into a bar fill and settles, from values read out of the store,
 * whether a parcel found clearing opens or goes on counting.
 */
#include "farm/land_rules.h"

#include <algorithm>

#include "core/year_clock.h"
#include "host/kv_store.h"

namespace olv {

float clearingFill(int secondsLeft) {
  const int s = std::clamp(secondsLeft, 0, kClearingSeconds);
  return static_cast<float>(kClearingSeconds - s) / static_cast<float>(kClearingSeconds);
}

std::optional<int64_t> storedNumber(const host::KeyValueStore& s, const std::string& key) {
  // A key whose getString() is not empty holds text, so it is not read as a number.
  if (!s.hasKey(key) || !s.getString(key).empty()) return std::nullopt;
  return s.getInt(key);
}

int storedInt(const host::KeyValueStore& s, const std::string& key, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(storedNumber(s, key).value_or(0), lo, hi));
}

ClearingRestore restoreClearing(std::optional<int64_t> time, std::optional<int64_t> stamp,
                                int64_t localNowMs, int64_t sinceSaveSeconds) {
  if (!time || *time <= 0 || *time > kClearingSeconds || !stamp || !validYearStamp(*stamp))
    return {true, 0};
  const int64_t elapsed =
      atLeastSinceSave(secondsSinceYearStamp(*stamp, localNowMs), sinceSaveSeconds);
  if (elapsed >= *time) return {true, 0};
  // With 40 s stored and 15 s elapsed the parcel goes on with 25; with 40 or more elapsed the line
  // above has already opened it.
  return {false, static_cast<int>(*time - elapsed)};
}

}  // namespace olv
