// The farm's copies in the data folder: one a day (the seven written last kept, whatever the
// device clock said), what a copy shows in the list whatever its file holds, names of older
// builds, and a restore that keeps the replaced farm.
#include "state/farm_backups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/store_json.h"
#include "state/player_document.h"
#include "state/store_keys.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using olv::backups::Copy;

constexpr int64_t kDay = 86400000;
constexpr int64_t kStart = 1798000000000;  // 2026-12-23 04:26:40

// A store shaped like a saved farm: "mus" names the key "dev", whose value is the player document
// as text. A copy's level is read back from item 2 and its money from item 7.
host::MemoryStore farmStore(int usd, int level = 3) {
  host::MemoryStore s;
  s.setInt("FirstRun", 1);
  s.setString("mus", "dev");
  s.setString(
      "dev",
      nlohmann::json{
          {"arrItem", {{{"mItems", 2}, {"mAmount", level}}, {{"mItems", 7}, {"mAmount", usd}}}}}
          .dump());
  s.setInt("music", 0);
  return s;
}

// Directory order is unspecified, so the names are sorted; their zero-padded dates make that
// oldest first. The folder must exist, or the iterator throws.
std::vector<std::string> dailyFiles(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(olv::backups::folder(dir)))
    if (e.path().filename().string().rfind("daily-", 0) == 0)
      out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FarmBackups, OneCopyADayAndTheLastSevenKept) {
  olvtest::TempDir dir;
  std::string error;
  for (int day = 0; day < 9; ++day)
    for (int save = 0; save < 3; ++save)  // later saves of the day add nothing
      ASSERT_TRUE(olv::backups::keepDaily(farmStore(100 + day), dir.path(),
                                          kStart + day * kDay + save * 3600000, error))
          << error;
  const auto files = dailyFiles(dir.path());
  ASSERT_EQ(files.size(), 7u);
  EXPECT_EQ(files.front(), "daily-000003-2026-12-25-042640.json");  // the two oldest removed
  EXPECT_EQ(files.back(), "daily-000009-2026-12-31-042640.json");
  // Each holds the store of its day's first save; the list shows the newest first.
  const auto copies = olv::backups::list(dir.path());
  ASSERT_EQ(copies.size(), 7u);
  EXPECT_EQ(copies[0].date, "2026-12-31 04:26");
  EXPECT_TRUE(copies[0].readable);
  EXPECT_EQ(copies[0].level, 3);
  EXPECT_EQ(copies[0].money, 108);
  EXPECT_EQ(copies[6].money, 102);
  // A store without a farm (a first run before its first save) makes no copy.
  olvtest::TempDir empty;
  host::MemoryStore none;
  ASSERT_TRUE(olv::backups::keepDaily(none, empty.path(), kStart, error));
  EXPECT_FALSE(fs::exists(olv::backups::folder(empty.path())));
}

// A farm the player chose not to restore at start: its daily copy leaves the rotation and outlives
// a week of the new farm's copies; other kinds never rotate and keep their names.
TEST(FarmBackups, ACopyKeptOutOfRotationOutlivesTheDailyCopies) {
  olvtest::TempDir dir;
  std::string error;
  ASSERT_TRUE(olv::backups::keepDaily(farmStore(4321, 9), dir.path(), kStart, error)) << error;
  const std::string offered = olv::backups::list(dir.path()).front().path;
  ASSERT_TRUE(olv::backups::keepOutOfRotation(offered, error)) << error;
  auto mine = olv::backups::keep(farmStore(5), dir.path(), "mine", kStart, error);
  ASSERT_TRUE(mine) << error;
  ASSERT_TRUE(olv::backups::keepOutOfRotation(*mine, error)) << error;
  EXPECT_TRUE(fs::exists(*mine));
  for (int day = 1; day <= 9; ++day)
    ASSERT_TRUE(olv::backups::keepDaily(farmStore(day), dir.path(), kStart + day * kDay, error))
        << error;
  EXPECT_EQ(dailyFiles(dir.path()).size(), 7u);
  const auto copies = olv::backups::list(dir.path());
  const auto kept =
      std::find_if(copies.begin(), copies.end(), [](const Copy& c) { return c.kind == "kept"; });
  ASSERT_NE(kept, copies.end());
  EXPECT_EQ(fs::path(kept->path).filename(), "kept-000001-2026-12-23-042640.json");
  EXPECT_TRUE(kept->readable);
  EXPECT_EQ(kept->level, 9);
  EXPECT_EQ(kept->money, 4321);
}

// The device clock moved by years, forward and back: each day the game is played gets its copy,
// the copy just written is never the one removed, and the seven written last stay.
TEST(FarmBackups, TheCopiesKeptAreTheLastWrittenWhateverTheClockSays) {
  constexpr int64_t kYear = 365 * kDay;
  struct Step {
    int64_t at;
    int usd;
  };
  const Step steps[] = {
      {kStart, 1},
      {kStart + 30 * kYear, 2},  // the clock far ahead
      {kStart + kDay, 3},        // and back
      {kStart + 2 * kDay, 4},
      {kStart - 20 * kYear, 5},    // years behind
      {kStart - 20 * kYear, 6},    // the same day again: no second copy
      {kStart + 8000 * kYear, 7},  // past year 9999
      {kStart + 3 * kDay, 8},
      {kStart + 4 * kDay, 9},
      {kStart + 5 * kDay, 10},
      {kStart + 30 * kYear + kDay, 11},
  };
  olvtest::TempDir dir;
  std::string error;
  std::vector<int> expected;  // the money of each copy written, newest first
  for (const Step& s : steps) {
    ASSERT_TRUE(olv::backups::keepDaily(farmStore(s.usd), dir.path(), s.at, error)) << error;
    if (s.usd != 6) expected.insert(expected.begin(), s.usd);
    expected.resize(std::min<size_t>(expected.size(), olv::backups::kDailyKept));
    std::vector<int> listed;
    for (const Copy& c : olv::backups::list(dir.path()))
      listed.push_back(static_cast<int>(c.money));
    ASSERT_EQ(listed, expected) << "after the copy of " << s.usd;
  }
  const auto copies = olv::backups::list(dir.path());
  EXPECT_EQ(copies[0].date.substr(0, 10), "2056-12-16");
  EXPECT_EQ(copies[4].date.substr(0, 6), "10021-");  // a year past 9999 lists like any other
  EXPECT_EQ(copies[4].sequence, 6);
}

// Copies named by older builds (no sequence, a year of any width) still list and restore; every
// copy written since comes first, and the old daily ones are the first to go.
TEST(FarmBackups, CopiesNamedByOlderBuildsListRestoreAndRotateFirst) {
  olvtest::TempDir dir;
  const std::string folder = olv::backups::folder(dir.path());
  fs::create_directories(folder);
  std::string error;
  for (const auto& [name, usd] :
       std::vector<std::pair<std::string, int>>{{"daily-10000-01-01-000000.json", 1},
                                                {"daily-2026-12-19-080000.json", 2},
                                                {"mine-2026-12-21-101500-2.json", 3},
                                                {"daily-2026-12-20-080000.json", 4}})
    ASSERT_TRUE(host::exportStoreFile(farmStore(usd), folder + "/" + name, error)) << error;
  ASSERT_TRUE(olv::backups::keepDaily(farmStore(5), dir.path(), kStart, error)) << error;
  std::vector<std::string> listed;
  for (const Copy& c : olv::backups::list(dir.path())) {
    EXPECT_TRUE(c.readable) << c.path;
    listed.push_back(c.date + " " + std::to_string(c.money));
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"2026-12-23 04:26 5", "10000-01-01 00:00 1",
                                              "2026-12-21 10:15 3", "2026-12-20 08:00 4",
                                              "2026-12-19 08:00 2"}));
  host::MemoryStore live = farmStore(77);
  ASSERT_TRUE(olv::backups::restore(live, dir.path(), folder + "/daily-10000-01-01-000000.json",
                                    kStart, error))
      << error;
  EXPECT_EQ(host::storeToJson(live), host::storeToJson(farmStore(1)));
  // Five more days: the seven daily copies kept are the ones written since, and the newest old.
  for (int day = 1; day <= 5; ++day)
    ASSERT_TRUE(
        olv::backups::keepDaily(farmStore(5 + day), dir.path(), kStart + day * kDay, error));
  std::vector<int> daily;
  for (const Copy& c : olv::backups::list(dir.path()))
    if (c.kind == "daily") daily.push_back(static_cast<int>(c.money));
  EXPECT_EQ(daily, (std::vector<int>{10, 9, 8, 7, 6, 5, 1}));
}

// The storage box lives in its own key: a copy holds it, and restoring the copy brings back the
// buildings that were in the box, as they were.
TEST(FarmBackups, ACopyKeepsTheStorageBox) {
  olvtest::TempDir dir;
  std::string error;
  olv::StorageBoxList box;
  olv::StoredBuilding plot;
  plot.storedAt = 1234.5;
  plot.record = olv::BuildingID(olv::EmBuildType::Congtrinh, 0, 2);
  plot.record.idCay = 3;
  plot.record.timeTrong = 1270;
  box.arrStored.push_back(plot);
  host::MemoryStore farm = farmStore(40);
  farm.setString(olv::keys::kStorageBox, olv::storageBoxText(box));
  auto copy = olv::backups::keep(farm, dir.path(), "mine", kStart, error);
  ASSERT_TRUE(copy) << error;
  host::MemoryStore live = farmStore(9);
  ASSERT_TRUE(olv::backups::restore(live, dir.path(), *copy, kStart, error)) << error;
  olv::StorageBoxList back;
  ASSERT_TRUE(olv::readStorageBox(live.getString(olv::keys::kStorageBox), back, error)) << error;
  EXPECT_EQ(back, box);
}

// What a write cut short leaves (a kill, a full disk) is cleared; nothing else in the folder is.
TEST(FarmBackups, UnfinishedCopiesAreClearedAndNothingElse) {
  olvtest::TempDir dir;
  const std::string folder = olv::backups::folder(dir.path());
  fs::create_directories(folder);
  const std::vector<std::string> stay = {"daily-000001-2026-12-20-080000.json", "notes.tmp",
                                         "mine.json.tmp.txt"};
  for (const std::string& name :
       {stay[0], stay[1], stay[2], std::string("daily-000002-2026-12-21-080000.json.tmp"),
        std::string("before-restore-2026-12-21-101500.json.tmp")})
    std::ofstream(folder + "/" + name) << "";
  olv::backups::clearUnfinished(dir.path());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  auto want = stay;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want);
  olv::backups::clearUnfinished(dir.file("nothing-here"));  // no folder: nothing to do
}

TEST(FarmBackups, AnyFileTextGivesAnAnswerAndOnlyAWholeFarmIsReadable) {
  const std::string farm = R"({"arrItem":[{"mItems":2,"mAmount":4},{"mItems":7,"mAmount":90}]})";
  auto store = [](const nlohmann::json& extra) {
    nlohmann::json s = {{"mus", "dev"}};
    s.update(extra);
    return s.dump();
  };
  struct Case {
    std::string text;
    bool readable;
  } cases[] = {
      {"", false},
      {"not json at all", false},
      {"{\"mus\":", false},
      {"[1,2,3]", false},
      {"null", false},
      {R"({"dev":"{}"})", false},  // no "mus"
      {R"({"mus":5,"5":"{}"})", false},
      {store(nlohmann::json::object()), false},  // "mus" names nothing
      {store({{"dev", 12}}), false},
      {store({{"dev", "{\"arrItem\":"}}), false},
      {store({{"dev", R"({"arrItem":[{"mItems":7,"mAmount":1e400}]})"}}), false},
      {store({{"dev", farm}, {"ratio", 1.5}}), false},  // a value the store cannot hold
      {store({{"dev", farm}, {"big", 18446744073709551615ull}}), false},
      {std::string("{\"mus\":\"dev\",\"dev\":\"{}\"}\xff"), false},
      {R"({"mus":"","":"{}"})", false},  // no farm at all: restoring it would start a new one
      {nlohmann::json{{"mus", ""}, {"", farm}}.dump(), false},
      {store({{"dev", "{}"}}), false},  // a document without a level is a new farm
      {store({{"dev", R"({"arrItem":[{"mItems":7,"mAmount":90}]})"}}), false},
      {store({{"dev", farm}}), true},
      {store({{"dev", "\"" + farm + "\""}}), true},  // a document kept as a JSON string
  };
  olvtest::TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.file("daily-2026-12-20-080000.json");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    const Copy got = olv::backups::read(path);
    EXPECT_EQ(got.readable, c.readable) << c.text;
    EXPECT_EQ(got.date, "2026-12-20 08:00");
    if (c.readable) {
      EXPECT_EQ(got.level, 4);
      EXPECT_EQ(got.money, 90);
    }
  }
  EXPECT_FALSE(olv::backups::read(dir.file("missing.json")).readable);
}

TEST(FarmBackups, OnlyTheGamesOwnFileNamesAreListed) {
  olvtest::TempDir dir;
  const std::string folder = olv::backups::folder(dir.path());
  fs::create_directories(folder);
  fs::create_directories(folder + "/mine-2026-12-20-080000.json");  // a folder, not a copy
  for (const char* name :
       {"notes.txt", "daily-2026-1-1.json", "daily.json", "mine-20261220.json",
        "daily-2026-12-2x-080000.json", "before-restore-2026-12-21-101500.json",
        "mine-2026-12-22-101500-2.json", "-2026-12-19-101500.json",
        "daily-0-2026-12-19-101500.json", "daily-000003-2026-12-19-101500.json.tmp",
        "before-restore-000002-2026-12-18-101500.json",
        "daily-1000000000000000000-2026-12-19-101500.json", "DAILY-2026-12-19-101500.json"})
    std::ofstream(folder + "/" + name) << "{}";
  std::vector<std::string> listed;
  for (const Copy& c : olv::backups::list(dir.path()))
    listed.push_back(fs::path(c.path).filename().string());
  EXPECT_EQ(listed, (std::vector<std::string>{"before-restore-000002-2026-12-18-101500.json",
                                              "mine-2026-12-22-101500-2.json",
                                              "before-restore-2026-12-21-101500.json"}));
}

TEST(FarmBackups, ARestoreKeepsTheReplacedFarmAndADamagedCopyChangesNothing) {
  olvtest::TempDir dir;
  std::string error, kept;
  auto copy = olv::backups::keep(farmStore(1234), dir.path(), "mine", kStart, error);
  ASSERT_TRUE(copy) << error;
  host::MemoryStore live = farmStore(77);
  live.setInt("music", 1);

  const std::string damaged = dir.file("damaged.json");
  std::ofstream(damaged) << R"({"mus":"dev","dev":"{\"arrItem\":[")";
  const std::string before = host::storeToJson(live);
  EXPECT_FALSE(olv::backups::restore(live, dir.path(), damaged, kStart, error, &kept));
  EXPECT_NE(error.find("nothing was changed"), std::string::npos) << error;
  EXPECT_EQ(host::storeToJson(live), before);
  EXPECT_TRUE(kept.empty());

  ASSERT_TRUE(olv::backups::restore(live, dir.path(), *copy, kStart + 1000, error, &kept)) << error;
  EXPECT_EQ(host::storeToJson(live), host::storeToJson(farmStore(1234)));  // every key replaced
  const Copy old = olv::backups::read(kept);
  EXPECT_TRUE(old.readable);
  EXPECT_EQ(old.money, 77);
  EXPECT_NE(kept.find("before-restore-000002-2026-12-23-042641"), std::string::npos) << kept;
}

}  // namespace
