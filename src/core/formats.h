#pragma once
// How the game writes times, numbers and short names, and a few small list helpers.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/random.h"
#include "host/services.h"

namespace olv {

// A time span as mm:ss, hh:mm:ss or dd:hh:mm:ss (each part at least two digits). A span below
// zero shows 00:00: a countdown never shows negative parts.
std::string mmmTimeDisplay(std::chrono::milliseconds span);
// The span from the current game time to the deadline mTS (game-time seconds), taken to the
// millisecond; seconds are truncated (59.6 s left shows 00:59).
std::string mmmTimeDisplay(double mTS);
// "3D", "5H" or "Online" for how long ago someone was seen.
std::string mmmTimeOnline(long seconds);

// 999, 1.0K, 10K, 1.5M, 10M, 1000M, 1.0B (single-precision division, '.' as separator).
std::string mmmNumberFormat(int number);
std::string mmmNumberFormat(long number);

// 1st, 2nd, 3rd, 4th, 11th, 112th; 0 gives 0th.
std::string mmmConvertNumberToOrdinalString(int number);

// The first n-3 characters and "..." when s has n characters or more (n >= 4). Characters are
// UTF-8 code points, so a Vietnamese letter is never cut in half.
std::string mmmStringCompact(const std::string& s, int n);
// The document text inside a stored value: JSON as it is (escapes kept), a JSON string holding
// the document unwrapped and unescaped; any other text loses every backslash and its leading
// and trailing double quotes, as older builds read it.
std::string mmmJsonStringGet(const std::string& s);

// v truncated toward zero and held to the range of the result (NaN gives 0). Stored times and
// positions can hold any number; converting one that does not fit would be undefined.
int saturatedInt(double v);
int64_t saturatedInt64(double v);

// In-place shuffle drawing from the game's random source.
template <class T>
void Shuffle(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    int k = host::random().range(0, n);
    --n;
    if (k != n) std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
  }
}

// A double as its shortest round-trip text: fixed notation for exponents -4 to 14, otherwise
// scientific ("1E+15", "1E-05"); the form log lines and the time-unit rule use.
std::string formatDouble(double v);

// Whether the horizontal scale must be negated so the object shows mirrored (isRotated) or not.
inline float mirroredScaleX(bool isRotated, float scaleX) {
  if ((isRotated && scaleX > 0) || (!isRotated && scaleX < 0)) return -scaleX;
  return scaleX;
}

}  // namespace olv
