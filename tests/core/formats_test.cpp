/*
 * Checks the text and value helpers: times, numbers, ordinals, shortened names, JSON unwrapping,
 * doubles, enum names, mirrored scales, shuffling and JSON conversion. Many tests run a table of
 * inputs and expected results through one function and need no set-up. The shuffle and JSON
 * conversion tests use the game environment, for its seeded random source and its captured log.
 */
#include "core/formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/enum_names.h"
#include "core/json_convert.h"
#include "core/qen_system.h"
#include "state/items.h"
#include "support/game_env.h"

namespace {

using namespace std::chrono_literals;

TEST(Formats, TimeDisplaySpans) {
  // Hours appear from 3600 s and days from 86400 s, and parts of a second are dropped: 93784 s is
  // 86400 + 2 * 3600 + 3 * 60 + 4, so 01:02:03:04. A negative span shows as zero.
  const std::vector<std::pair<std::chrono::milliseconds, std::string>> cases = {
      {0ms, "00:00"},          {9s, "00:09"},       {184s, "03:04"},
      {3600s, "01:00:00"},     {7384s, "02:03:04"}, {86400s, "01:00:00:00"},
      {93784s, "01:02:03:04"}, {59999ms, "00:59"},  {8640000s, "100:00:00:00"},
      {-5s, "00:00"},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(olv::mmmTimeDisplay(span), text) << span.count();
}

TEST(Formats, TimeDisplayToADeadlineTruncatesSeconds) {
  // The double overload takes a deadline on this clock and shows what is left: 1059.6 - 1000 =
  // 59.6, so 00:59.
  olv::QenSystem::mTimeSystem = 1000;
  EXPECT_EQ(olv::mmmTimeDisplay(1059.6), "00:59");
  EXPECT_EQ(olv::mmmTimeDisplay(1000.0 + 3600), "01:00:00");
  EXPECT_EQ(olv::mmmTimeDisplay(900.0), "00:00");  // passed deadline
  // The clock is static and this test has no fixture, so a value left here would reach later
  // tests.
  olv::QenSystem::mTimeSystem = 0;
}

TEST(Formats, TimeOnline) {
  EXPECT_EQ(olv::mmmTimeOnline(3 * 86400 + 5), "3D");
  EXPECT_EQ(olv::mmmTimeOnline(5 * 3600 + 59), "5H");
  EXPECT_EQ(olv::mmmTimeOnline(3599), "Online");
}

TEST(Formats, NumberFormat) {
  // Below ten units one rounded decimal is shown, so 9999 becomes 10.0K; from ten units on the
  // decimals are cut, so 999999 becomes 999K. Billions start only above 1000000000, which itself
  // is still 1000M. Numbers below 1000, negative ones included, stay plain.
  const std::vector<std::pair<long, std::string>> cases = {
      {0, "0"},          {999, "999"},          {-5000, "-5000"},     {1000, "1.0K"},
      {1050, "1.1K"},    {1549, "1.5K"},        {9999, "10.0K"},      {10000, "10K"},
      {999999, "999K"},  {1000000, "1.0M"},     {2350000, "2.4M"},    {9999999, "10.0M"},
      {10000000, "10M"}, {1000000000, "1000M"}, {1000000001, "1.0B"}, {2500000000, "2.5B"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(olv::mmmNumberFormat(n), text) << n;
  EXPECT_EQ(olv::mmmNumberFormat(1000), "1.0K");  // int overload
  EXPECT_EQ(olv::mmmNumberFormat(2147483647), "2.1B");
}

TEST(Formats, Ordinals) {
  // The last two digits decide first: 11, 12 and 13 take th, and so do 111 and 112, while 21 and
  // 101 follow their last digit.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1st"},     {2, "2nd"},   {3, "3rd"},     {4, "4th"},   {11, "11th"},
      {12, "12th"},   {13, "13th"}, {21, "21st"},   {22, "22nd"}, {111, "111th"},
      {112, "112th"}, {0, "0th"},   {101, "101st"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(olv::mmmConvertNumberToOrdinalString(n), text) << n;
}

TEST(Formats, StringCompactCountsLettersNotBytes) {
  // The limit includes the three dots: ten letters at limit 10 keep seven. A text shorter than the
  // limit stays whole, and so does one at limit 3, where the dots would leave no letter.
  EXPECT_EQ(olv::mmmStringCompact("abcdefghij", 10), "abcdefg...");
  EXPECT_EQ(olv::mmmStringCompact("abcdefghi", 10), "abcdefghi");
  EXPECT_EQ(olv::mmmStringCompact("abcdefghijkl", 3), "abcdefghijkl");
  // Ten letters, several of them two or three bytes long.
  EXPECT_EQ(olv::mmmStringCompact("Nguyễn Văn", 10), "Nguyễn ...");
  EXPECT_EQ(olv::mmmStringCompact("Trường Hải", 8), "Trườn...");
  EXPECT_EQ(olv::mmmStringCompact("Hà Nội", 10), "Hà Nội");
}

TEST(Formats, JsonStringGetUnwrapsDocumentsAndKeepsTheirEscapes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"("{\"a\":1}")", R"({"a":1})"},                                  // wrapped in a JSON string
      {R"("\"{\\\"a\\\":1}\"")", R"({"a":1})"},                          // wrapped twice
      {R"({"mLanguage":"a\"b\nc\\"})", R"({"mLanguage":"a\"b\nc\\"})"},  // escapes stay
      {R"("{\"n\":\"x\\\"y\"}")", R"({"n":"x\"y"})"},  // unwrapped, inner escape kept
      {R"(""{"a":"b"}"")", R"({"a":"b"})"},            // not JSON: the old rule
      {R"("""")", ""},
      {"plain", "plain"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(olv::mmmJsonStringGet(in), out) << in;
}

TEST(Formats, FormatDoubleIsShortestRoundTrip) {
  // 1e14 and 0.0001 are still written in plain digits; at 1e15 and 0.00001 the text changes to an
  // exponent with a sign and two digits.
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {90061.5, "90061.5"},
      {1734567890123.0, "1734567890123"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(olv::formatDouble(v), text);
}

TEST(Formats, EnumGetIgnoresCaseAndFallsBack) {
  using olv::Items;
  for (const char* t : {"coin", "COIN", "Coin", "cOiN"})
    EXPECT_EQ(olv::mmmEnumGet(t, Items::Gold), Items::Coin) << t;
  EXPECT_EQ(olv::mmmEnumGet("kinhnghiemmax", Items::Gold), Items::KinhNghiemMax);
  EXPECT_EQ(olv::mmmEnumGet("diamond", Items::Usd), Items::Usd);
  EXPECT_EQ(olv::mmmEnumGet("", Items::Usd), Items::Usd);
  enum class Unnamed { A, B };
  EXPECT_EQ(olv::mmmEnumGet("B", Unnamed::A), Unnamed::A);  // no name table
  EXPECT_EQ(olv::enumName(Items::HuongDan), "HuongDan");
}

TEST(Formats, MirroredScale) {
  EXPECT_EQ(olv::mirroredScaleX(true, 1.5f), -1.5f);
  EXPECT_EQ(olv::mirroredScaleX(true, -1.5f), -1.5f);
  EXPECT_EQ(olv::mirroredScaleX(false, -1.5f), 1.5f);
  EXPECT_EQ(olv::mirroredScaleX(false, 1.5f), 1.5f);
}

struct ShuffleTest : olvtest::GameEnv {};

TEST_F(ShuffleTest, IsAPermutationAndRepeatsWithTheSeed) {
  std::vector<int> a(50);
  std::iota(a.begin(), a.end(), 0);
  std::vector<int> b = a;
  random.seed(11);
  olv::Shuffle(a);
  // Seeding again restarts the sequence; without it the second shuffle would go on from where the
  // first stopped.
  random.seed(11);
  olv::Shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(50);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(a, expected);
  std::vector<int> one{5}, none;
  olv::Shuffle(one);
  olv::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{5});
}

}  // namespace

namespace {

struct JsonConvert : olvtest::GameEnv {};

TEST_F(JsonConvert, LogsTheTextAndTheFailure) {
  auto ok = olv::mmmJsonConvert<std::vector<int>>("[1,2]");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(*ok, (std::vector<int>{1, 2}));
  // The text is logged under "Error" even though the conversion succeeded; a failure has its own
  // line.
  EXPECT_TRUE(logged("Error [1,2]"));
  EXPECT_FALSE(olv::mmmJsonConvert<std::vector<int>>("{\"a\":1}").has_value());
  EXPECT_TRUE(logged("mmmJsonConvert failed: "));
}

}  // namespace
