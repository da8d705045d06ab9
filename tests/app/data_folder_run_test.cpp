// The data folder through the real binary: one game at a time (a second game and the store
// commands refuse while one runs, a crash never leaves the folder locked, a removed lock file
// is made again), a damaged store set aside for a new one with the newest copy offered, an
// import that keeps what it replaces, and an export that a full disk cannot cut.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "support/binary_run.h"
#include "support/farm_files.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kDevice = "dev-1";

using olvtest::readFile;

json farm(int usd, int level) { return olvtest::farmDocument(usd, level); }

std::string storeText(int usd, int level) {
  return json{{"FirstRun", 1}, {"mus", kDevice}, {kDevice, farm(usd, level).dump()}}.dump();
}

class DataFolderRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = olvtest::freshTestFolder("olv_folder");
    fs::create_directories(data());
  }
  void TearDown() override {
    if (!mounted.empty()) umount(mounted.c_str());
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  fs::path data() const { return dir / "data"; }
  std::string command(const std::string& args) const {
    return "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(OLV_BINARY) +
           " --data-dir " + data().string() + " " + args;
  }
  // Output and errors together; `errors` alone when asked (stdout dropped).
  olvtest::RunResult olvarin(const std::string& args, bool errorsOnly = false) {
    return olvtest::runShell(command(args) + (errorsOnly ? " 2>&1 >/dev/null" : " 2>&1"));
  }
  std::string gameArgs(const std::string& script, const std::string& name = "s.olv") {
    const fs::path file = dir / name;
    std::ofstream(file, std::ios::trunc) << script;
    return std::string("--headless --seed 5 --clock 1798000000 --device-id ") + kDevice +
           " --script " + file.string();
  }
  olvtest::RunResult play(const std::string& script) { return olvarin(gameArgs(script)); }
  // A game that plays on until it is ended; it has the folder once ready.json is there.
  pid_t startGame() {
    const pid_t pid = olvtest::spawnShell(
        "exec " +
        command(gameArgs("wait 5\ndump " + (dir / "ready.json").string() + "\nwait 100000\n",
                         "long.olv")) +
        " > " + (dir / "game.txt").string() + " 2>&1");
    EXPECT_TRUE(olvtest::waitForFile(dir / "ready.json", 30)) << readFile(dir / "game.txt");
    return pid;
  }
  olvtest::RunResult importText(const std::string& text, const std::string& name = "in.json") {
    std::ofstream(dir / name, std::ios::trunc) << text;
    return olvarin("store import " + (dir / name).string());
  }
  std::string exported() {
    return olvtest::exportedStore([this](const std::string& a) { return olvarin(a); },
                                  dir / "export.json");
  }
  // A copy of a farm in the copies' folder, as the game writes one.
  void writeCopy(const std::string& name, int usd, int level) {
    fs::create_directories(data() / "backups");
    std::ofstream(data() / "backups" / name) << storeText(usd, level);
  }
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(data()))
      if (e.path().filename().string().rfind("store.sqlite.damaged-", 0) == 0)
        out.push_back(e.path());
    return out;
  }

  // A key's text as the store on disk holds it now (read beside a running game).
  std::string storedText(const std::string& key) const {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2((data() / "store.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_busy_timeout(db, 5000);  // the game may be between the two halves of a commit
      sqlite3_stmt* q = nullptr;
      sqlite3_prepare_v2(db, "SELECT v FROM kv WHERE k = ?", -1, &q, nullptr);
      sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (q && sqlite3_step(q) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return out;
  }

  fs::path dir;
  fs::path mounted;  // a small filesystem the test made
};

TEST_F(DataFolderRun, ASecondGameAndTheStoreCommandsRefuseWhileAGameRuns) {
  ASSERT_EQ(importText(storeText(1234, 3)).status, 0);
  ASSERT_EQ(play("wait 5\napp pause\n").status, 0);  // the day's copy, to restore from
  const pid_t game = startGame();

  // A second game says so in one line, and exits before writing anything.
  const std::string logBefore = readFile(data() / "olvarin.log");
  auto second = olvarin(gameArgs("wait 5\n", "second.olv"), true);
  EXPECT_NE(second.status, 0);
  EXPECT_EQ(second.output, "olvarin: another game (process " + std::to_string(game) +
                               ") is using the data folder " + data().string() +
                               "; close it first\n");
  EXPECT_EQ(readFile(data() / "olvarin.log").find(logBefore), 0u);
  EXPECT_EQ(readFile(data() / "olvarin.log").find("second.olv"), std::string::npos);

  // Import, restore and export wait a moment for the game, then refuse and change nothing.
  std::ofstream(dir / "other.json") << storeText(77, 2);
  std::ofstream(dir / "export.json") << "the earlier export";
  const std::string args[] = {"store import " + (dir / "other.json").string(), "store restore 1",
                              "store export " + (dir / "export.json").string()};
  std::vector<std::future<olvtest::RunResult>> runs;
  for (const auto& a : args)
    runs.push_back(std::async(std::launch::async, [this, a] { return olvarin(a, true); }));
  for (size_t i = 0; i < runs.size(); ++i) {
    auto r = runs[i].get();
    EXPECT_EQ(r.status, 1) << args[i];
    EXPECT_NE(r.output.find("is using the data folder"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("nothing was changed"), std::string::npos) << r.output;
  }
  EXPECT_EQ(readFile(dir / "export.json"), "the earlier export");

  // A crashed game never leaves the folder locked: the next command runs at once.
  kill(game, SIGKILL);
  EXPECT_EQ(olvtest::waitExit(game, 5), 128 + SIGKILL);
  const json store = json::parse(exported());
  EXPECT_EQ(json::parse(store[kDevice].get<std::string>())["arrItem"][1]["mAmount"], 1234);
  auto list = olvarin("store backups");
  EXPECT_EQ(list.output.find("before-"), std::string::npos) << list.output;
}

TEST_F(DataFolderRun, ALockHeldFromOutsideKeepsTheGameFromTouchingTheFolder) {
  ASSERT_EQ(importText(storeText(1234, 3)).status, 0);
  const std::string store = readFile(data() / "store.sqlite");
  const int fd = open((data() / "store.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  auto r = olvarin(gameArgs("wait 5\n"), true);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("another game is using the data folder"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  close(fd);
  EXPECT_EQ(readFile(data() / "store.sqlite"), store);
  for (const char* untouched : {"olvarin.log", "device-id", "backups"})
    EXPECT_FALSE(fs::exists(data() / untouched)) << untouched;
  EXPECT_EQ(play("wait 5\nexpect-item Usd 1234\n").status, 0);  // free again
}

TEST_F(DataFolderRun, ALockFileRemovedWhileAGamePlaysIsMadeAgain) {
  const pid_t game = startGame();
  fs::remove(data() / "store.lock");
  // The game takes the folder again within about a second of its play.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(data() / "store.lock") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  auto second = olvarin(gameArgs("wait 5\n", "second.olv"), true);
  EXPECT_NE(second.status, 0);
  EXPECT_NE(second.output.find("is using the data folder"), std::string::npos) << second.output;
  kill(game, SIGTERM);
  EXPECT_EQ(olvtest::waitExit(game, 10), 0) << readFile(dir / "game.txt");
  EXPECT_NE(readFile(data() / "olvarin.log").find("store.lock was removed while the game ran"),
            std::string::npos);
}

TEST_F(DataFolderRun, AFolderTakenByAnotherGameIsNeverWrittenAgainAndTheGameSaysSo) {
  const pid_t game = startGame();
  // Once the game has saved its farm (a slow build may not have yet)...
  const auto saved = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (storedText(kDevice).empty() && std::chrono::steady_clock::now() < saved)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // ...another game's lock on a new file is put in place at once, with no moment without one.
  const fs::path other = data() / "other.lock";
  const int fd = open(other.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  fs::rename(other, data() / "store.lock");
  // The game saves on (its autosaves come fast in a script's waits) and meets the new lock.
  const std::string said = "another game holds the data folder; this one no longer saves";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (readFile(data() / "olvarin.log").find(said) == std::string::npos &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string farm = storedText(kDevice);
  ASSERT_FALSE(farm.empty());
  kill(game, SIGTERM);  // its quit's save is refused too
  olvtest::waitExit(game, 10);
  close(fd);
  EXPECT_TRUE(storedText(kDevice) == farm) << "the farm was written after the folder was taken";
  const std::string log = readFile(data() / "olvarin.log");
  EXPECT_NE(log.find(said), std::string::npos) << log;
  EXPECT_EQ(log.find("retrying"), std::string::npos) << log;
}

// Writes a damaged store in place of a good one.
using Damage = void (*)(const fs::path& store);

void randomBytes(const fs::path& store) {
  std::ofstream out(store, std::ios::binary | std::ios::trunc);
  uint32_t x = 12345;
  for (int i = 0; i < 20000; ++i) {
    x = x * 1664525u + 1013904223u;
    out.put(static_cast<char>(x >> 24));
  }
}
void cutInHalf(const fs::path& store) { fs::resize_file(store, fs::file_size(store) / 2); }
void folder(const fs::path& store) {
  fs::remove(store);
  fs::create_directories(store / "inside");
}
void zeroBytes(const fs::path& store) { std::ofstream(store, std::ios::trunc); }
void missingTable(const fs::path& store) {
  sqlite3* db = nullptr;
  sqlite3_open(store.c_str(), &db);
  sqlite3_exec(db, "DROP TABLE kv", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(DataFolderRun, ADamagedStoreIsSetAsideAndTheNewestCopyOffered) {
  struct Case {
    const char* name;
    Damage damage;
  } cases[] = {{"random bytes", randomBytes},
               {"cut in half", cutInHalf},
               {"a folder", folder},
               {"0 bytes", zeroBytes},
               {"a missing table", missingTable}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data());
    fs::create_directories(data());
    // A large farm, so that half the file misses part of the table of keys.
    json big = json::parse(storeText(1234, 3));
    for (int i = 0; i < 300; ++i) big["note" + std::to_string(i)] = std::string(200, 'a' + i % 26);
    ASSERT_EQ(importText(big.dump()).status, 0);
    writeCopy("mine-2026-12-22-120000.json", 555, 4);
    writeCopy("daily-2026-12-20-120000.json", 333, 2);
    c.damage(data() / "store.sqlite");
    const fs::path damaged = data() / "store.sqlite";
    const bool wasFolder = fs::is_directory(damaged);
    const std::string before = wasFolder ? "" : readFile(damaged);

    auto r = play(
        "wait 5\nexpect-text UIBackups/offer/box/txtWhich \"2026-12-22 12:00   Level 4   $555\"\n"
        "expect-text UIBackups/offer/box/txtAsk \"Your saved farm was damaged and is kept in the "
        "data folder. Restore your newest copy?\"\n"
        "tap UIBackups/offer/box/btnYes\nwait 6\nexpect-item Usd 555\nexpect-item Level 4\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // Kept whole, beside the store; the log says what happened.
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    if (wasFolder)
      EXPECT_TRUE(fs::exists(aside[0] / "inside"));
    else
      EXPECT_EQ(readFile(aside[0]), before);
    const std::string log = readFile(data() / "olvarin.log");
    EXPECT_NE(log.find("it is kept as " + aside[0].string() + " and a new store is started"),
              std::string::npos);
    EXPECT_NE(log.find("the newest copy is offered"), std::string::npos);
    EXPECT_EQ(play("wait 5\nexpect-item Usd 555\n").status, 0) << "the restored farm stays";
  }
}

TEST_F(DataFolderRun, WithoutACopyTheDamagedFarmIsKeptAndANewOneStartsWithANotice) {
  randomBytes(data() / "store.sqlite");
  auto r = play(
      "wait 5\nexpect-text thongBao/txt \"Your saved farm was damaged. It is kept in the data "
      "folder; a new farm starts.\"\nexpect-item Level 1\n");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(setAside().size(), 1u);
}

TEST_F(DataFolderRun, RestoreAndImportWorkOnADamagedStore) {
  writeCopy("mine-2026-12-22-120000.json", 555, 4);
  randomBytes(data() / "store.sqlite");
  auto r = olvarin("store restore 1");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("the store was damaged; it is kept as"), std::string::npos);
  EXPECT_EQ(json::parse(exported())["dev-1"], farm(555, 4).dump());

  folder(data() / "store.sqlite");
  r = importText(storeText(77, 2));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(json::parse(exported())["dev-1"], farm(77, 2).dump());
  EXPECT_EQ(setAside().size(), 2u);
}

TEST_F(DataFolderRun, AStoreWithoutAFarmOffersTheNewestCopy) {
  ASSERT_EQ(importText(storeText(1234, 3)).status, 0);
  // The game's own settings file imports as a store with no farm in it; the farm it replaced is
  // kept as a copy, which the next start offers.
  auto r = olvarin("store import " + std::string(OLV_TEST_DIR) + "/../assets/config/store.json");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find(": no farm the game can read (the game starts a new one)\n"),
            std::string::npos)
      << r.output;
  r = play(
      "wait 5\nexpect-text UIBackups/offer/box/txtAsk \"No farm was found in the save. Restore "
      "your newest copy?\"\ntap UIBackups/offer/box/btnYes\nwait 6\nexpect-item Usd 1234\n");
  EXPECT_EQ(r.status, 0) << r.output;
  // Declining keeps the new farm, and the copy stays in the list.
  ASSERT_EQ(importText("{}").status, 0);
  r = play("wait 5\ntap UIBackups/offer/box/btnNo\nexpect-item Level 1\n");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(DataFolderRun, AnUnreadableFarmWithACopyOffersTheCopyAndKeepsTheText) {
  writeCopy("mine-2026-12-22-120000.json", 555, 4);
  ASSERT_EQ(
      importText(json{{"FirstRun", 1}, {"mus", kDevice}, {kDevice, "not a farm {"}}.dump()).status,
      0);
  auto r = play(
      "wait 5\nexpect-text UIBackups/offer/box/txtAsk \"Your saved farm was damaged and is kept "
      "in the data folder. Restore your newest copy?\"\ntap UIBackups/offer/box/btnYes\nwait 6\n"
      "expect-item Usd 555\n");
  EXPECT_EQ(r.status, 0) << r.output;
  // The text it could not read went with the store it replaced into that store's copy.
  std::string before;
  for (const auto& e : fs::directory_iterator(data() / "backups"))
    if (e.path().filename().string().rfind("before-restore-", 0) == 0) before = readFile(e.path());
  EXPECT_NE(before.find("\"dev-1.backup."), std::string::npos) << before;
  EXPECT_NE(before.find("not a farm {"), std::string::npos) << before;
}

TEST_F(DataFolderRun, ImportSaysWhatItFoundAndKeepsTheFarmItReplaces) {
  auto r = importText(storeText(1234, 3));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output,
            "imported " + (dir / "in.json").string() + ": a farm at level 3 with 1234 money\n");
  r = importText(storeText(77, 2), "b.json");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string kept = (data() / "backups" / "before-import-").string();
  EXPECT_NE(
      r.output.find("a farm at level 2 with 77 money\nthe farm it replaced is kept in " + kept),
      std::string::npos)
      << r.output;
  auto list = olvarin("store backups");
  EXPECT_NE(list.output.find("level 3  money 1234  " + kept), std::string::npos) << list.output;
  // A file that is no store changes nothing and keeps nothing.
  r = importText("[1, 2]", "bad.json");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(olvarin("store backups").output, list.output);
  EXPECT_EQ(json::parse(exported())["dev-1"], farm(77, 2).dump());
}

TEST_F(DataFolderRun, AnExportGoesWhereALinkPointsAndStreamsToStandardOutput) {
  ASSERT_EQ(importText(storeText(1234, 3)).status, 0);
  std::ofstream(dir / "real.json") << "the earlier export";
  fs::create_symlink(dir / "real.json", dir / "link.json");
  auto r = olvarin("store export " + (dir / "link.json").string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
  EXPECT_EQ(json::parse(readFile(dir / "real.json"))["mus"], kDevice);
  r = olvtest::runShell(command("store export /dev/stdout"));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(json::parse(r.output, nullptr, false)["mus"], kDevice) << r.output;
}

TEST_F(DataFolderRun, AnExportOnAFullDiskLeavesTheEarlierOneWhole) {
  if (getuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
  const fs::path small = dir / "small";
  fs::create_directories(small);
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here";
  mounted = small;
  ASSERT_EQ(importText(storeText(1234, 3)).status, 0);
  const fs::path target = small / "farm.json";
  auto r = olvarin("store export " + target.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string earlier = readFile(target);
  // The rest of the room goes to another file, and the farm grows past what is left.
  {
    std::ofstream fill(small / "fill", std::ios::binary);
    const std::string block(1024, 'x');
    while (fill.write(block.data(), block.size()) && fill.flush()) {
    }
  }
  json big = json::parse(storeText(1234, 3));
  for (int i = 0; i < 100; ++i) big["note" + std::to_string(i)] = std::string(200, 'b');
  ASSERT_EQ(importText(big.dump()).status, 0);
  r = olvarin("store export " + target.string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(readFile(target), earlier);
}

}  // namespace
