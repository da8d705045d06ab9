// The engagement features through the real binary, over several launches on one data folder:
// the daily calendar across simulated days, the online gift's growth, the rating prompt at
// level 5, the reminder schedule and the settings switches.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr long long kDay = 86400;
constexpr long long kStart = 1798000000;

class EngagementRuns : public ::testing::Test {
 protected:
  void SetUp() override { dir = olvtest::freshTestFolder("olv_eng"); }
  void TearDown() override { fs::remove_all(dir); }

  static std::string shell(const std::string& cmd, int& status) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    const int st = pclose(p);
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
  }
  // One launch of the game at the given device clock, running the script. The ad network has
  // no video to give, so every ad call answers "not available" at once.
  void launch(long long clock, const std::string& script) {
    const fs::path file = dir / "script.olv";
    std::ofstream(file) << script;
    int status = -1;
    const std::string out = shell(
        std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + OLV_BINARY +
            " --headless --test-panel --ads nofill --data-dir " + (dir / "data").string() +
            " --clock " + std::to_string(clock) + " --seed 3 --script " + file.string() + " 2>&1",
        status);
    ASSERT_EQ(status, 0) << out;
    log += out;
  }
  std::vector<std::string> reminders() {
    int status = -1;
    std::istringstream in(
        shell(std::string(OLV_BINARY) + " --data-dir " + (dir / "data").string() + " notifications",
              status));
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  fs::path dir;
  std::string log;
};

// A new farm to level 3 (where the daily and gift buttons show), without the tutorial.
const char* kToLevel3 =
    "wait 5\ntap btnSkip\nwait 1.5\n"
    "tap TestPanel/btnLevel\ntap DialogLenLevel/dialog/btnClose\n"
    "tap TestPanel/btnLevel\ntap DialogLenLevel/dialog/btnClose\nwait 1.2\n";

TEST_F(EngagementRuns, ThreeDaysUnlockThreeTilesAndOneClaimPaysThemAll) {
  // Day 1: level 3 leaves 1200 money and 35 coins; the calendar counts the day.
  launch(kStart, std::string(kToLevel3) + "expect-item Usd 1200\nexpect-visible DailyNoti\n");
  launch(kStart + kDay, "wait 5\nexpect-visible DailyNoti\n");
  // The clock put back a day grants nothing.
  launch(kStart, "wait 5\n");
  launch(kStart + 2 * kDay,
         "wait 5\ntap btnDaily\nexpect-visible UIDaily/main\n"
         "expect-visible day3/mGoClaim\nexpect-hidden day4/mGoClaim\n"
         // No video can be shown: only the plain claim is offered.
         "expect-visible btnClaim\nexpect-hidden btnClaimAd\n"
         // Days 1 to 3: 100 + 150 money and 3 coins, at once, in one popup.
         "tap btnClaim\nexpect-visible UIReward/main\nexpect-item Usd 1450\nexpect-item Coin 38\n"
         "tap btnOk\nwait 1.2\nexpect-hidden DailyNoti\n"
         "tap btnDaily\nexpect-visible day3/mGOClaimed\nexpect-hidden btnClaim\n");
  // The claim was saved with the popup: a later launch the same day finds it paid once.
  launch(kStart + 2 * kDay + 600, "wait 5\nexpect-item Usd 1450\nexpect-hidden DailyNoti\n");
}

TEST_F(EngagementRuns, TheOnlineGiftGrowsFromFiftyToOneHundredFifty) {
  launch(
      kStart,
      std::string(kToLevel3) +
          "tap btnOnline\nexpect-text thongBao \"The gift is not ready yet. Come back soon!\"\n"
          "clock +180\nwait 1.2\nexpect-visible OnlineNoti\n"
          "tap btnOnline\nexpect-text UIOnline/main/items/UIItem/mText 50\n"
          "tap UIOnline/main/btnClaim\nexpect-item Usd 1250\nexpect-text txtTime 03:00\n"
          "clock +10980\nwait 1.5\ntap btnOnline\nexpect-text UIOnline/main/items/UIItem/mText 61\n"
          "tap UIOnline/main/btnClaim\nexpect-item Usd 1311\n"
          "clock +36180\nwait 0.5\ntap btnOnline\nexpect-text UIOnline/main/items/UIItem/mText "
          "150\n"
          "tap UIOnline/main/btnClaim\nexpect-item Usd 1461\n");
}

TEST_F(EngagementRuns, TheRatingPromptAppearsOnceAtLevelFive) {
  std::string s = std::string(kToLevel3) + "expect-hidden UIRate/main\n";
  s += "tap TestPanel/btnLevel\ntap DialogLenLevel/dialog/btnClose\nexpect-hidden UIRate/main\n";
  s += "tap TestPanel/btnLevel\ntap DialogLenLevel/dialog/btnClose\nexpect-visible UIRate/main\n";
  s += "expect-text mText5Star \"5/5 stars\"\ntap btn5Star\nexpect-hidden UIRate/main\n";
  s += "tap TestPanel/btnLevel\ntap DialogLenLevel/dialog/btnClose\nexpect-hidden UIRate/main\n";
  launch(kStart, s);
  // The desktop has no in-app review: the high rating goes to the configured store page, and a
  // headless run only logs it.
  EXPECT_NE(
      log.find("UIRate DirectlyOpen https://store.olvarin.game/apps/details?id=com.olvarin.farm"),
      std::string::npos)
      << log;
}

TEST_F(EngagementRuns, TwoLaunchesLeaveOneScheduleOfOneHundredReminders) {
  // A player never asked has no schedule.
  launch(kStart, "wait 20\n");
  EXPECT_TRUE(reminders().empty());
  // Level 2 outside the tutorial marks notifications as asked and allowed.
  launch(kStart + 60, "wait 5\ntap TestPanel/btnLevel\ntap DialogLenLevel/dialog/btnClose\n");
  launch(kStart + 120, "wait 16\n");
  launch(kStart + 3600, "wait 16\n");
  const auto lines = reminders();
  ASSERT_EQ(lines.size(), 100u);
  // Only the last launch's schedule: +1 h, +2 h twice, then days 3 to 7, then 150 h steps.
  auto at = [](long long s) {
    char buf[32];
    const std::time_t t = static_cast<std::time_t>(s);
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return std::string(buf);
  };
  const long long run = kStart + 3600;  // the last launch (its run starts seconds later)
  EXPECT_EQ(lines[0].substr(0, 13), at(run + 3600).substr(0, 13));
  EXPECT_EQ(lines[1].substr(0, 16), lines[2].substr(0, 16));  // the two 2-hour reminders
  EXPECT_EQ(lines[99].substr(0, 13), at(run + 14850LL * 3600).substr(0, 13));
  for (const auto& l : lines) EXPECT_GT(l.size(), 20u) << l;
}

TEST_F(EngagementRuns, TheSwitchesSurviveARestart) {
  launch(kStart,
         "wait 5\ntap btnSkip\nwait 1.5\ntap btnSetting\nexpect-visible DialogSetting\n"
         "expect-text btnMusic/txt 100%\ntap btnMusic\nexpect-text btnMusic/txt 0%\n"
         "tap btnSound\nexpect-text btnSound/txt 0%\ntap btnSound\ntap btnSound\n");
  launch(kStart + 60,
         "wait 5\ntap btnSetting\nexpect-text btnMusic/txt 0%\nexpect-text btnSound/txt 0%\n"
         "tap btnMusic\nexpect-text btnMusic/txt 100%\n");
  launch(kStart + 120,
         "wait 5\ntap btnSetting\nexpect-text btnMusic/txt 100%\nexpect-text btnSound/txt 0%\n");
}

TEST_F(EngagementRuns, RemindersOffCancelsThePendingOnesAndOnSchedulesThemAgain) {
  launch(kStart,
         "wait 5\ntap btnSkip\nwait 1.5\ntap TestPanel/btnLevel\n"
         "tap DialogLenLevel/dialog/btnClose\n");
  launch(kStart + 60, "wait 16\n");
  ASSERT_EQ(reminders().size(), 100u);
  // Off before the launch's run is due: the pending ones go and the run schedules nothing.
  launch(kStart + 120,
         "wait 5\ntap btnSetting\nexpect-text btnReminders/txt On\ntap btnReminders\n"
         "expect-text btnReminders/txt Off\nwait 16\n");
  EXPECT_TRUE(reminders().empty());
  launch(kStart + 180, "wait 16\n");
  EXPECT_TRUE(reminders().empty()) << "off is kept over a restart";
  launch(kStart + 240,
         "wait 5\ntap btnSetting\nexpect-text btnReminders/txt Off\n"
         "tap btnReminders\nexpect-text btnReminders/txt On\nwait 16\n");
  EXPECT_EQ(reminders().size(), 100u);
}

TEST_F(EngagementRuns, AFlagSwitchesTheLanguageAtOnceAndTheChoicesAreKept) {
  const std::string dump = (dir / "dump.json").string();
  launch(kStart,
         "wait 5\ntap btnSkip\nwait 1.5\ntap btnSetting\nexpect-visible lang_en/tick\n"
         "expect-text btnConfirmSpend/txt \"From 10\"\ntap btnConfirmSpend\n"
         "expect-text btnConfirmSpend/txt Always\ntap btnConfirmSpend\n"
         "expect-text btnConfirmSpend/txt Never\ntap lang_fr\n"
         "expect-text DialogSetting/header/txtTitle Paramètres\n"
         "expect-text btnConfirmSpend/txt Jamais\nexpect-visible lang_fr/tick\n"
         "expect-hidden lang_en/tick\ndump " +
             dump + "\n");
  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\"confirmspend\": 0"), std::string::npos);
  EXPECT_NE(text.str().find("\"mLanguage\": \"fr\""), std::string::npos);
  launch(kStart + 60,
         "wait 5\ntap btnSetting\nexpect-text btnConfirmSpend/txt Jamais\n"
         "expect-visible lang_fr/tick\ntap btnConfirmSpend\n"
         "expect-text btnConfirmSpend/txt \"Dès 10\"\n");
}

}  // namespace
