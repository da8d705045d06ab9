/*
 * Turns times, counts, ordinals, names and doubles into text, unwraps stored JSON text and narrows
 * doubles to integers. The deadline form of mmmTimeDisplay reads the game clock and hands the
 * remaining span to the other form, which does the layout. The int number format widens to the
 * long one, which picks a unit and leaves the one-decimal cases to oneDecimal. Apart from that
 * clock, results depend on the arguments alone.
 */
#include "core/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/qen_system.h"

namespace olv {

namespace {
// Two is a minimum width: 7 gives 07 and 123 stays 123, so day counts over 99 are not cut.
std::string twoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}
}  // namespace

std::string mmmTimeDisplay(std::chrono::milliseconds span) {
  int64_t ms = span.count();
  if (ms < 0) ms = 0;
  const int64_t totalSeconds = ms / 1000;
  const int64_t days = totalSeconds / 86400;
  // Each part is the total in that unit, less the whole larger units: 90061 s is 25 hours, 25 % 24
  // leaves 1, and the result reads 01:01:01:01.
  const int64_t hours = totalSeconds / 3600 % 24;
  const int64_t minutes = totalSeconds / 60 % 60;
  const int64_t seconds = totalSeconds % 60;
  if (days > 0)
    return twoDigits(days) + ":" + twoDigits(hours) + ":" + twoDigits(minutes) + ":" +
           twoDigits(seconds);
  if (hours > 0) return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string mmmTimeDisplay(double mTS) {
  const double left = mTS - QenSystem::mTimeSystem;
  // Rounding to the millisecond absorbs subtraction error: 59.9999999 s left becomes 60000 ms and
  // shows 01:00, not 00:59.
  const double ms = std::round(left * 1000.0);
  // Written as a negated test so that NaN also ends up as 00:00.
  if (!(ms > 0)) return mmmTimeDisplay(std::chrono::milliseconds(0));
  // Far-off deadlines stay within range.
  const double capped = std::min(ms, 9.0e15);
  return mmmTimeDisplay(std::chrono::milliseconds(static_cast<int64_t>(capped)));
}

std::string mmmTimeOnline(long seconds) {
  const long days = seconds / 86400;
  const long hours = seconds / 3600 % 24;
  if (days > 0) return std::to_string(days) + "D";
  if (hours > 0) return std::to_string(hours) + "H";
  // Less than an hour lands here, and so does a negative value.
  return "Online";
}

namespace {
// number / divisor in single precision, to one decimal, halves rounded up. The float's shortest
// decimal text is rounded, so 1050 / 1000 shows 1.1 as a reader expects.
std::string oneDecimal(long number, float divisor) {
  const float q = static_cast<float>(number) / divisor;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, q, std::chars_format::fixed);
  std::string text(buf, res.ptr);
  size_t dot = text.find('.');
  long long whole = std::atoll(text.substr(0, dot).c_str());
  // A whole quotient is printed without a point, so tenth stays 0 and 1000 / 1000 gives 1.0.
  int tenth = 0;
  bool up = false;
  if (dot != std::string::npos) {
    if (dot + 1 < text.size()) tenth = text[dot + 1] - '0';
    if (dot + 2 < text.size()) up = text[dot + 2] >= '5';
  }
  // Working in tenths lets the rounding carry into the whole part: 9.999 is 99 + 1 = 100 tenths,
  // so 9999 shows 10.0K.
  long long tenths = whole * 10 + tenth + (up ? 1 : 0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
}  // namespace

std::string mmmNumberFormat(long number) {
  // The limits run from large to small and the first match wins. This one is strict, so exactly
  // 1000000000 falls through to 1000M. Negative numbers match none and are written in full.
  if (number > 1000000000L) return oneDecimal(number, 1e9f) + "B";
  if (number >= 10000000L) return std::to_string(number / 1000000L) + "M";
  if (number >= 1000000L) return oneDecimal(number, 1e6f) + "M";
  // Integer division truncates here: 19999 shows 19K.
  if (number >= 10000L) return std::to_string(number / 1000L) + "K";
  if (number >= 1000L) return oneDecimal(number, 1e3f) + "K";
  return std::to_string(number);
}

std::string mmmNumberFormat(int number) { return mmmNumberFormat(static_cast<long>(number)); }

std::string mmmConvertNumberToOrdinalString(int number) {
  const int lastTwo = number % 100;
  const char* suffix = "th";
  // The last two digits are tested first, since 112 ends in 2 but takes th. Zero and negative
  // numbers keep th.
  if (number > 0 && !(lastTwo >= 11 && lastTwo <= 13)) {
    switch (number % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(number) + suffix;
}

std::string mmmStringCompact(const std::string& s, int n) {
  // Below 4 there would be no room for a character before the three dots, so the text is returned
  // whole.
  if (n < 4) return s;
  // Byte offset of every code point start.
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (static_cast<int>(starts.size()) < n) return s;
  // With n 10, a 10-character name keeps 7 characters plus the dots, so the result is n characters
  // long. The size test above guarantees that this index exists.
  return s.substr(0, starts[static_cast<size_t>(n - 3)]) + "...";
}

std::string mmmJsonStringGet(const std::string& s) {
  // JSON as it stands keeps its escapes: a name holding \" or \n must read back as written.
  if (nlohmann::json::accept(s)) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos || s[b] != '"') return s;
    // A document wrapped in a JSON string (older builds): its content, unescaped.
    try {
      // The call repeats for text wrapped more than once. It ends because the content is shorter
      // than its quoted form, and content that is not JSON takes the rule below.
      return mmmJsonStringGet(nlohmann::json::parse(s).get<std::string>());
    } catch (const nlohmann::json::exception&) {
      return {};
    }
  }
  // Not JSON: the old rule (drop every backslash and the outer quotes) for texts that only
  // parse that way, like a wrapped document whose escapes were mangled.
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\\') out += c;
  size_t b = out.find_first_not_of('"');
  // Empty text, or text of nothing but quotes and backslashes, gives an empty result.
  if (b == std::string::npos) return {};
  size_t e = out.find_last_not_of('"');
  return out.substr(b, e - b + 1);
}

int saturatedInt(double v) {
  // clamp would pass NaN through, so it is handled before the conversion. Infinities are clamped
  // to the limits.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, double{INT32_MIN}, double{INT32_MAX}));
}

int64_t saturatedInt64(double v) {
  if (std::isnan(v)) return 0;
  // The largest double below 2^63, so the conversion stays defined.
  constexpr double kMax = 9223372036854774784.0;
  // The lower limit is -kMax, so the result is never INT64_MIN.
  return static_cast<int64_t>(std::clamp(v, -kMax, kMax));
}

std::string formatDouble(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  // Without a precision, to_chars gives the fewest digits that read back as the same double. They
  // are then laid out again by exponent.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string sci(buf, res.ptr);  // [-]d[.ddd]e[+-]XX
  const bool neg = sci[0] == '-';
  const size_t epos = sci.find('e');
  std::string digits;
  for (size_t i = neg ? 1 : 0; i < epos; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exp = std::atoi(sci.c_str() + epos + 1);
  std::string out = neg ? "-" : "";
  if (exp >= -4 && exp < 15) {
    if (exp >= 0) {
      // 1200 has digits 12 and exponent 3, so two zeros are added; 1234.5 has digits 12345 and
      // takes the other branch, with the point after four digits.
      if (static_cast<int>(digits.size()) <= exp + 1) {
        out += digits + std::string(static_cast<size_t>(exp + 1) - digits.size(), '0');
      } else {
        out += digits.substr(0, static_cast<size_t>(exp + 1)) + "." +
               digits.substr(static_cast<size_t>(exp + 1));
      }
    } else {
      // 0.00012 has digits 12 and exponent -4, so three zeros follow the point.
      out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  char e[16];
  std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
  return out + e;
}

}  // namespace olv
