// The script driver through the real binary: exit status, the failing line, and a second run
// that continues the same farm.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/binary_run.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

using olvtest::RunResult;

// Each test gets its own folder, and each run() within a test uses the same data folder under it,
// so a second call starts on what the first one stored.
class DriverRun : public ::testing::Test {
 protected:
  void SetUp() override { dir = olvtest::freshTestFolder("olv_driver"); }
  void TearDown() override { fs::remove_all(dir); }

  // Overwrites the one script file, so calls must follow each other. The clock and seed are fixed
  // to keep runs comparable, and stderr is folded into the output because the tests look for error
  // messages there.
  RunResult run(const std::string& script) {
    const fs::path file = dir / "script.olv";
    std::ofstream(file) << script;
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                            OLV_BINARY + " --headless --data-dir " + (dir / "data").string() +
                            " --clock 1798000000 --seed 5 --script " + file.string() + " 2>&1";
    return olvtest::runShell(cmd);
  }

  // Skips empty lines, so blank lines at the end do not hide the message; output with no text
  // gives an empty string.
  static std::string lastLine(const std::string& s) {
    std::string line, last;
    std::istringstream in(s);
    while (std::getline(in, line))
      if (!line.empty()) last = line;
    return last;
  }

  fs::path dir;
};

TEST_F(DriverRun, AFailingExpectationExitsNonZeroNamingTheLine) {
  // Script lines count from 1, and the closing wait would follow the failure, which must still be
  // the last thing printed.
  RunResult r = run("wait 5\nexpect-visible btnShop\nexpect-hidden btnShop\nwait 1\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(lastLine(r.output).find("line 3: expect-hidden btnShop: is shown"), std::string::npos)
      << r.output;
}

TEST_F(DriverRun, ACommandAfterTheGameQuitFails) {
  RunResult r = run("wait 5\napp quit\nexpect-visible btnShop\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(lastLine(r.output).find("line 3: expect-visible btnShop: the game has already quit"),
            std::string::npos)
      << r.output;
}

TEST_F(DriverRun, QuitOnTheExitPanelEndsTheGame) {
  RunResult r =
      run("wait 6\ntap btnSkip\nwait 1.5\nkey escape\nwait 0.3\ntap ExitPanel/dialog/btnYes\n"
          "wait 3\nexpect-visible btnShop\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(lastLine(r.output).find("line 8: expect-visible btnShop: the game has already quit"),
            std::string::npos)
      << r.output;
}

TEST_F(DriverRun, ABadScriptLineStopsBeforeTheGameStarts) {
  RunResult r = run("wait 1\ntap\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("line 2: tap: wants a PATH"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir / "data" / "store.sqlite"));
}

// 36000000 x 60 is 2160000000 frames, just above the signed 32-bit limit of 2147483647.
TEST_F(DriverRun, AWaitTooLongToRunIsRefusedWithItsLine) {
  // Its frames (seconds x 60) do not fit a count: it once ran none and the script passed.
  RunResult r = run("wait 1\nwait 36000000\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("line 2: wait 36000000: is too long"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir / "data" / "store.sqlite"));
}

TEST_F(DriverRun, ASecondRunContinuesTheSameFarm) {
  const std::string dump1 = (dir / "one.json").string(), dump2 = (dir / "two.json").string();
  ASSERT_EQ(run("wait 5\napp pause\ndump " + dump1 + "\napp resume\napp quit\n").status, 0);
  ASSERT_EQ(run("wait 5\ndump " + dump2 + "\n").status, 0);
  auto one = nlohmann::json::parse(std::ifstream(dump1));
  auto two = nlohmann::json::parse(std::ifstream(dump2));
  // The first-run moment is kept, the store was not wiped, and the device id is the same.
  EXPECT_EQ(one["player"]["mTimeSystem"], two["player"]["mTimeSystem"]);
  EXPECT_EQ(one["store"]["mus"], two["store"]["mus"]);
  // The value of mus is itself the key that the farm is stored under.
  EXPECT_TRUE(two["store"].contains(one["store"]["mus"].get<std::string>()));
}

TEST_F(DriverRun, ScreenshotIsAPngOfTheFrame) {
  // The shots folder is not made here, so the run has to create it.
  const fs::path shot = dir / "shots" / "farm.png";
  ASSERT_EQ(run("wait 5\nscreenshot " + shot.string() + "\n").status, 0);
  std::ifstream in(shot, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG starts with a non-text byte before its three letters, hence the offset of 1; a missing
  // file leaves zeros and fails.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace
