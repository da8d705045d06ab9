// The farm's copies through the real binary: restoring one from the settings dialog brings back
// the farm that was backed up (and keeps the replaced one), and the command line lists and
// restores copies, refusing a bad number or a damaged copy without touching the farm; on a nearly
// full disk a copy never takes the room of the saves nor leaves a part-written file.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/binary_run.h"
#include "support/farm_files.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Passed as --device-id and also the store key that holds the farm, so the imported farm is the
// one the game loads.
constexpr const char* kDevice = "dev-1";
constexpr long long kClock = 1798000000;  // 2026-12-23 04:26:40 UTC

using olvtest::readFile;

json farm(int usd, int level) { return olvtest::farmDocument(usd, level); }

class BackupsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = olvtest::freshTestFolder("olv_backups");
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  olvtest::RunResult olvarin(const std::string& args) {
    return olvtest::runShell("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                             std::string(OLV_BINARY) + " --data-dir " + (dir / "data").string() +
                             " " + args + " 2>&1");
  }
  olvtest::RunResult play(const std::string& script, long long clock = kClock) {
    const fs::path file = dir / "s.olv";
    std::ofstream(file, std::ios::trunc) << script;
    return olvarin("--headless --seed 5 --device-id " + std::string(kDevice) + " --clock " +
                   std::to_string(clock) + " --script " + file.string());
  }
  void importFarm(int usd, int level) {
    const fs::path file = dir / "import.json";
    std::ofstream(file, std::ios::trunc)
        << json{{"FirstRun", 1}, {"mus", kDevice}, {kDevice, farm(usd, level).dump()}}.dump();
    auto r = olvarin("store import " + file.string());
    ASSERT_EQ(r.status, 0) << r.output;
  }
  std::string exported() {
    return olvtest::exportedStore([this](const std::string& a) { return olvarin(a); },
                                  dir / "export.json");
  }
  json dumped(const std::string& name) { return json::parse(readFile(dir / name), nullptr, false); }
  fs::path backups() const { return dir / "data" / "backups"; }

  fs::path dir;
};

// The document as a farm: the last-save moment changes with every save.
json farmOf(json player) {
  // The argument is a copy, so the caller's document keeps its field.
  player.erase("mTimeOnline");
  return player;
}

TEST_F(BackupsRun, RestoringFromTheSettingsBringsBackTheFarmBackedUp) {
  importFarm(1234, 3);
  const std::string before = (dir / "before.json").string();
  // Checks the imported money before backing up, so the copy is known to hold 1234, then dumps the
  // state for the comparison after the restore.
  auto r = play(
      "wait 5\nexpect-item Usd 1234\n"
      "tap btnSetting\ntap DialogSetting/btnBackup\n"
      "expect-visible UIBackups/saved/box/txtPath\ntap UIBackups/saved/box/btnOk\n"
      "dump " +
      before + "\n");
  ASSERT_EQ(r.status, 0) << r.output;
  // The farm changes afterwards (another farm imported), then the copy is restored in the game.
  importFarm(77, 2);
  const std::string after = (dir / "after.json").string();
  // The second run starts an hour later. The row must read 1.2K, the short form of 1234, before
  // its button is tapped: this shows that copy1 is the backup and not the farm with 77.
  r = play(
      "wait 5\nexpect-item Usd 77\n"
      "tap btnSetting\ntap DialogSetting/btnRestore\n"
      "expect-text copy1/txtMoney 1.2K\ntap copy1/btnRestore\n"
      "expect-visible UIBackups/confirm/box/btnYes\ntap UIBackups/confirm/box/btnYes\n"
      "wait 6\nexpect-item Usd 1234\nexpect-item Level 3\n"
      "dump " +
          after + "\n",
      kClock + 3600);
  ASSERT_EQ(r.status, 0) << r.output;
  // Compares the whole player, not just money and level, so a field lost on the way through the
  // copy would show.
  EXPECT_EQ(farmOf(dumped("after.json")["player"]), farmOf(dumped("before.json")["player"]));
  EXPECT_NE(readFile(dir / "data" / "olvarin.log").find("Manager notice farmrestored"),
            std::string::npos);
  // The replaced farm is a copy of its own, and the restored one is what the next start loads.
  auto list = olvarin("store backups");
  EXPECT_NE(list.output.find("level 2  money 77  " + (backups() / "before-restore-").string()),
            std::string::npos)
      << list.output;
  // A third process with no import before it: 1234 can only come from the store, so the restore
  // was saved and not just applied in memory.
  r = play("wait 5\nexpect-item Usd 1234\n", kClock + 7200);
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(BackupsRun, TheCommandLineListsAndRestoresCopiesAndRefusesBadOnes) {
  importFarm(1234, 3);
  ASSERT_EQ(play("wait 5\n").status, 0);  // the day's first save makes its copy
  fs::create_directories(backups());
  const fs::path damaged = backups() / "mine-000009-2026-12-24-090000.json";
  std::ofstream(damaged) << R"({"mus":"dev-1","dev-1":"{\"arrItem\":[{\"mItems\":7,)";

  auto list = olvarin("store backups");
  ASSERT_EQ(list.status, 0) << list.output;
  fs::path daily;
  for (const auto& e : fs::directory_iterator(backups()))
    if (e.path().filename().string().rfind("daily-000001-2026-12-23-", 0) == 0) daily = e.path();
  ASSERT_FALSE(daily.empty()) << "no copy of the day";
  EXPECT_EQ(list.output, "1  2026-12-24 09:00  damaged  " + damaged.string() + "\n" +
                             "2  2026-12-23 04:26  level 3  money 1234  " + daily.string() + "\n");

  // The import keeps the farm it replaces as the newest copy (dated by the real clock).
  importFarm(77, 2);
  list = olvarin("store backups");
  ASSERT_EQ(list.output.rfind("1  ", 0), 0u) << list.output;
  EXPECT_NE(list.output.find("level 3  money 1234  " + (backups() / "before-import-").string()),
            std::string::npos)
      << list.output;
  const std::string unchanged = exported();
  struct Refusal {
    std::string n;
    std::string says;
    int status;
  } refusals[] = {
      {"2", "holds no farm the game can read", 1},
      {"4", "there is no copy 4 (3 copies", 1},
      // Not a number of a copy at all: the command line cannot be used.
      {"0", "the number of a copy", 2},
      {"-1", "the number of a copy", 2},
      {"two", "the number of a copy", 2},
      {"99999999999999999999", "the number of a copy", 2},
  };
  for (const auto& c : refusals) {
    auto r = olvarin("store restore " + c.n);
    EXPECT_EQ(r.status, c.status) << c.n << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.n << ": " << r.output;
    EXPECT_EQ(exported(), unchanged) << c.n;
  }
  auto missing = olvarin("store restore");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.output.find("store wants 'restore N'"), std::string::npos) << missing.output;

  auto r = olvarin("store restore 3");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("restored copy 3 of 2026-12-23 04:26"), std::string::npos) << r.output;
  const json store = json::parse(exported());
  EXPECT_EQ(json::parse(store[kDevice].get<std::string>())["arrItem"][1]["mAmount"], 1234);
  list = olvarin("store backups");
  EXPECT_NE(list.output.find("level 2  money 77  " + (backups() / "before-restore-").string()),
            std::string::npos)
      << list.output;
  EXPECT_EQ(play("wait 5\nexpect-item Usd 1234\nexpect-item Level 3\n").status, 0);
}

// A small filesystem of its own stands for the nearly full disk (so only when run as root).
TEST_F(BackupsRun, OnANearlyFullDiskTheSavesKeepTheirRoomAndNoPartOfACopyStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
  const fs::path disk = dir / "disk";
  fs::create_directories(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4m") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  const fs::path data = disk / "data";
  auto game = [&](const std::string& args) {
    return olvtest::runShell("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                             std::string(OLV_BINARY) + " --data-dir " + data.string() + " " + args +
                             " 2>&1");
  };
  const json player = farm(1234, 3);
  const fs::path file = dir / "import.json";
  std::ofstream(file) << json{{"FirstRun", 1}, {"mus", kDevice}, {kDevice, player.dump()}}.dump();
  ASSERT_EQ(game("store import " + file.string()).status, 0);
  fs::create_directories(data / "backups");
  const fs::path old = data / "backups" / "mine-2026-12-20-080000.json";
  std::ofstream(old)
      << json{{"FirstRun", 1}, {"mus", kDevice}, {kDevice, farm(5, 2).dump()}}.dump();
  // What an earlier run on the full disk left.
  const fs::path stale = data / "backups" / "daily-2026-12-22-080000.json.tmp";
  std::ofstream(stale) << std::string(20000, '{');
  const fs::path filler = disk / "filler";
  {
    const uintmax_t room = fs::space(disk).available;
    ASSERT_GT(room, 300000u);
    std::ofstream(filler, std::ios::binary) << std::string(room - 300000, '\0');
  }
  auto tmpFiles = [&] {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(data / "backups"))
      if (e.path().extension() == ".tmp") out.push_back(e.path().filename().string());
    return out;
  };
  const fs::path script = dir / "s.olv";
  std::ofstream(script) << "wait 5\n";
  const std::string play = "--headless --seed 5 --device-id " + std::string(kDevice) + " --clock " +
                           std::to_string(kClock) + " --script " + script.string();
  auto r = game(play);
  EXPECT_EQ(r.status, 0) << r.output;  // the saves went through
  EXPECT_EQ(tmpFiles(), std::vector<std::string>{});
  EXPECT_NE(readFile(data / "olvarin.log").find("the copy is not made, so the saves keep"),
            std::string::npos);
  auto list = game("store backups");
  EXPECT_EQ(list.output, "1  2026-12-20 08:00  level 2  money 5  " + old.string() + "\n");
  // A restore cannot keep the farm it would replace: it changes nothing and leaves nothing.
  r = game("store restore 1");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("nothing was changed"), std::string::npos) << r.output;
  EXPECT_EQ(tmpFiles(), std::vector<std::string>{});
  const fs::path out = dir / "export.json";
  ASSERT_EQ(game("store export " + out.string()).status, 0);
  EXPECT_EQ(json::parse(json::parse(readFile(out))[kDevice].get<std::string>())["arrItem"][1],
            player["arrItem"][1]);
  // With room again, the day's copy is made.
  fs::remove(filler);
  r = game(play);
  EXPECT_EQ(r.status, 0) << r.output;
  list = game("store backups");
  EXPECT_NE(list.output.find("1  2026-12-23 04:26  level 3  money 1234  " +
                             (data / "backups" / "daily-000001-2026-12-23-").string()),
            std::string::npos)
      << list.output;
  EXPECT_EQ(tmpFiles(), std::vector<std::string>{});
}

}  // namespace
