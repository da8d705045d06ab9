/*
 * Runs the logger against real files in a temporary directory, then checks their sizes and reads
 * their lines back. The logger is set through free functions, so its settings outlive a test: the
 * fixture resets the file and stderr output, while the verbose flag is put back by the test that
 * sets it. The timestamp and fingerprint checks need no file and compare returned text.
 */
#include "base/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/log_line.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct LogFile : testing::Test {
  olvtest::TempDir dir;
  // Runs before dir is destroyed, so the logger is redirected while the directory still exists.
  void TearDown() override {
    base::logToFile("");
    base::logToStderr(true);
  }
};

TEST_F(LogFile, RotatesIntoAFewFilesOfBoundedSize) {
  base::logToStderr(false);
  const std::string path = dir.file("olvarin.log");
  base::logToFile(path, {.maxBytes = 1000, .keptFiles = 3});
  const std::string line(99, 'x');  // 100 bytes with its line feed
  // At least 20,000 bytes go into four files of 1000, so the oldest lines must be dropped.
  for (int i = 0; i < 200; ++i) base::logLine(line);
  for (const char* name : {"olvarin.log", "olvarin.log.1", "olvarin.log.2", "olvarin.log.3"}) {
    ASSERT_TRUE(fs::exists(dir.file(name))) << name;
    EXPECT_LE(fs::file_size(dir.file(name)), 1000u) << name;
  }
  EXPECT_FALSE(fs::exists(dir.file("olvarin.log.4")));
  // Filled up to the last whole line that fits (each is the message, its time and level).
  std::ifstream in(dir.file("olvarin.log.1"));
  std::string first;
  std::getline(in, first);
  // The room left is smaller than one more line with its line feed.
  EXPECT_GT(fs::file_size(dir.file("olvarin.log.1")), 1000u - first.size() - 1);
}

TEST_F(LogFile, AReopenedLogCountsWhatItAlreadyHolds) {
  base::logToStderr(false);
  const std::string path = dir.file("olvarin.log");
  { std::ofstream(path) << std::string(950, 'y') << "\n"; }
  base::logToFile(path, {.maxBytes = 1000, .keptFiles = 2});
  // 951 bytes are already there and this line adds at least 100, so it must rotate first.
  base::logLine(std::string(99, 'z'));
  EXPECT_EQ(fs::file_size(dir.file("olvarin.log.1")), 951u);
  EXPECT_GT(fs::file_size(path), 99u);
  EXPECT_LT(fs::file_size(path), 1000u);
}

TEST_F(LogFile, EachLineHasItsTimeAndLevelAndDebugOnlyWhenVerbose) {
  base::logToStderr(false);
  const std::string path = dir.file("olvarin.log");
  base::logToFile(path);
  base::logLine("started");
  base::logDebug("chatter");
  base::logWarning("odd\nvalue");
  base::logVerbose(true);
  base::logDebug("details");
  // TearDown leaves this flag alone, so it is reset here.
  base::logVerbose(false);
  base::logError("failed");
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Five calls give four lines: "chatter" is dropped and the line feed in the warning becomes a
  // space.
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> want = {
      {"info", "started"}, {"warning", "odd value"}, {"debug", "details"}, {"error", "failed"}};
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string level, message;
    ASSERT_TRUE(olvtest::splitLogLine(lines[i], level, message)) << lines[i];
    EXPECT_EQ(level, want[i].first);
    EXPECT_EQ(message, want[i].second);
  }
}

TEST(LogTimestamp, LocalTimeWithMillisecondsAndOffset) {
  const char* tz = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string saved = tz ? tz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(base::logTimestamp(1798000000123), "2026-12-23T04:26:40.123+00:00");
  // POSIX reverses the sign: -5:30 lies east of UTC, so 04:26 becomes 09:56.
  setenv("TZ", "XYZ-5:30", 1);
  tzset();
  EXPECT_EQ(base::logTimestamp(1798000000005), "2026-12-23T09:56:40.005+05:30");
  if (tz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(LogFingerprint, NamesLengthAndChecksum) {
  EXPECT_EQ(base::textFingerprint(""), "length=0 fnv1a=cbf29ce484222325");
  EXPECT_EQ(base::textFingerprint("a"), "length=1 fnv1a=af63dc4c8601ec8c");
  // Both texts have the same length, so only the checksum can tell them apart.
  EXPECT_NE(base::textFingerprint("{\"succhua\":1}"), base::textFingerprint("{\"succhua\":2}"));
}

}  // namespace
