#pragma once
// The local clock as some features store it: seconds from the start of the local year, counted
// as day of the year (1 for 1 January) x 86400 + seconds of the day. The stored form has no year,
// so the elapsed time since such a stamp is found against the absolute local clock: a stamp
// later in the year than now was taken in the previous year.
#include <cstdint>

namespace olv {

// The stamp of a local time (Unix milliseconds shifted by the UTC offset).
int64_t secondsOfLocalYear(int64_t localMs);
// Whether a stored stamp can be one at all (day 1 to 366).
bool validYearStamp(int64_t stamp);
// Seconds from the stamp to localMs: across a new year too. A stamp a little ahead of now (the
// clock was set back, at most a day) counts as 0, never as a year.
int64_t secondsSinceYearStamp(int64_t stamp, int64_t localMs);
// The seconds since a stamp, given what the stamp says and the seconds since the farm was last
// saved (negative when not known). A stamp is written at least as often as the farm is saved,
// so the time since the save is a floor of the real time: when it exceeds the stamp's reading
// by more than a day the clock went round a whole year (or more) and the stamp cannot see it.
int64_t atLeastSinceSave(int64_t sinceStamp, int64_t sinceSaveSeconds);

}  // namespace olv
