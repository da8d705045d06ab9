/*
 * Tests the file log and the text fingerprint. The log tests write into a temporary folder with
 * small limits and judge rotation by file names and sizes alone. Log settings are global, so the
 * fixture resets them after each test, before its folder is destroyed.
 */
#include "base/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct LogFile : testing::Test {
  olvtest::TempDir dir;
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
  // 20000 bytes in all, ten lines to a file, far more than the four files may hold.
  for (int i = 0; i < 200; ++i) base::logLine(line);
  for (const char* name : {"olvarin.log", "olvarin.log.1", "olvarin.log.2", "olvarin.log.3"}) {
    ASSERT_TRUE(fs::exists(dir.file(name))) << name;
    EXPECT_LE(fs::file_size(dir.file(name)), 1000u) << name;
  }
  EXPECT_FALSE(fs::exists(dir.file("olvarin.log.4")));
  EXPECT_EQ(fs::file_size(dir.file("olvarin.log.1")), 1000u);
}

TEST_F(LogFile, AReopenedLogCountsWhatItAlreadyHolds) {
  base::logToStderr(false);
  const std::string path = dir.file("olvarin.log");
  { std::ofstream(path) << std::string(950, 'y') << "\n"; }
  // The 951 bytes already there plus 100 pass the limit only if the old content is counted.
  base::logToFile(path, {.maxBytes = 1000, .keptFiles = 2});
  base::logLine(std::string(99, 'z'));
  EXPECT_TRUE(fs::exists(dir.file("olvarin.log.1")));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(LogFingerprint, NamesLengthAndChecksum) {
  EXPECT_EQ(base::textFingerprint(""), "length=0 fnv1a=cbf29ce484222325");
  EXPECT_EQ(base::textFingerprint("a"), "length=1 fnv1a=af63dc4c8601ec8c");
  // Both texts are equally long, so only the checksum can differ.
  EXPECT_NE(base::textFingerprint("{\"succhua\":1}"), base::textFingerprint("{\"succhua\":2}"));
}

}  // namespace
