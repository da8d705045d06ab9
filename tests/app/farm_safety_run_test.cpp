// A farm is never lost, through the real binary: damaged or odd stores, numbers out of range,
// a kill or a termination request at a bad moment, and a data folder that cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "support/binary_run.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kDevice = "dev-1";

using olvtest::RunResult;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A returning player at level 3 with some wheat, as the game saves one.
json returningPlayer(int usd = 800) {
  return json{{"mTimeSystem", 1797990000000.0},
              {"succhua", 7},
              {"succhuamax", 200},
              {"mLanguage", "en"},
              {"arrItem", json::array({{{"mItems", 2}, {"mAmount", 3}},
                                       {{"mItems", 7}, {"mAmount", usd}},
                                       {{"mItems", 8}, {"mAmount", 25}},
                                       {{"mItems", 6}, {"mAmount", 10}},
                                       {{"mItems", 10}, {"mAmount", 60}}})},
              {"mBaseItemNongSan", {{"arrItemNode", json::array({{{"id", 0}, {"mAmount", 7}}})}}}};
}

class FarmSafetyRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = olvtest::freshTestFolder("olv_safety");
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  std::string command(const std::string& args) const {
    return prefix + "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + binary +
           " --data-dir " + (dir / "data").string() + " " + args + " 2>&1";
  }

  RunResult shell(const std::string& cmd) { return olvtest::runShell(cmd); }

  std::string gameArgs(const fs::path& script) const {
    return std::string("--headless --clock 1798000000 --seed 5 --device-id ") + kDevice +
           " --script " + script.string();
  }

  fs::path writeScript(const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    std::ofstream(file) << text;
    return file;
  }

  RunResult run(const std::string& script) {
    return shell(command(gameArgs(writeScript("s.olv", script))));
  }

  RunResult importStore(const json& store) {
    const fs::path file = dir / "import.json";
    std::ofstream(file) << store.dump();
    return shell(command("store import " + file.string()));
  }

  json exportStore() {
    const fs::path file = dir / "export.json";
    fs::remove(file);
    RunResult r = shell(command("store export " + file.string()));
    EXPECT_EQ(r.status, 0) << r.output;
    return json::parse(readFile(file), nullptr, false);
  }

  json dumped(const std::string& name) { return json::parse(readFile(dir / name), nullptr, false); }

  static int ledger(const json& player, int kind) {
    for (const auto& e : player["arrItem"])
      if (e["mItems"] == kind) return e["mAmount"].get<int>();
    return 0;
  }

  static std::vector<std::string> keysStartingWith(const json& store, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto it = store.begin(); it != store.end(); ++it)
      if (it.key().rfind(prefix, 0) == 0) out.push_back(it.key());
    return out;
  }

  // Starts the game on a script without waiting for it; its output goes to out.txt.
  pid_t spawn(const std::string& script) {
    const fs::path file = writeScript("spawned.olv", script);
    return olvtest::spawnShell("exec " + command(gameArgs(file)) + " > " +
                               (dir / "out.txt").string());
  }

  fs::path dir;
  std::string prefix;  // runs the binary as another user (see the read-only test)
  std::string binary = OLV_BINARY;

  // Copies the game as an install lays it out (bin/olvarin beside share/olvarin) into the test's
  // folder, readable by everyone: another user may not reach the build tree (a clone under
  // /root), and the installed game finds its data beside itself.
  void installForEveryone() {
    const fs::path root = dir / "install", share = root / "share" / "olvarin";
    fs::create_directories(root / "bin");
    fs::create_directories(share);
    fs::copy_file(OLV_BINARY, root / "bin" / "olvarin");
    fs::copy(OLV_ASSET_DIR, share / "assets", fs::copy_options::recursive);
    fs::copy(OLV_BUILD_ASSET_DIR, share / "generated", fs::copy_options::recursive);
    const auto read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(root, read | enter, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(root))
      fs::permissions(e.path(), e.is_directory() ? read | enter : read, fs::perm_options::add);
    fs::permissions(root / "bin" / "olvarin", enter, fs::perm_options::add);
    binary = (root / "bin" / "olvarin").string();
  }
};

TEST_F(FarmSafetyRun, ANumberOutOfRangeStartsANewFarmAndKeepsTheOldText) {
  const std::string text =
      R"({"succhua":7,"arrItem":[{"mItems":2,"mAmount":3},{"mItems":7,"mAmount":1e400}]})";
  ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", kDevice}, {kDevice, text}}).status, 0);
  RunResult r = run("wait 5\ndump " + (dir / "d.json").string() + "\n");
  ASSERT_EQ(r.status, 0) << r.output;
  json d = dumped("d.json");
  EXPECT_EQ(ledger(d["player"], 2), 1);  // a new farm
  auto kept = keysStartingWith(d["store"], std::string(kDevice) + ".backup.");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(d["store"][kept[0]], text);
  EXPECT_NE(readFile(dir / "data" / "olvarin.log").find("Manager notice farmunreadable"),
            std::string::npos)
      << "no notice for the player";

  // The store import and the content reader say what is wrong instead of aborting.
  const fs::path bad = dir / "bad.json";
  std::ofstream(bad) << R"({"FirstRun":1,"money":1e400})";
  RunResult imp = shell(command("store import " + bad.string()));
  EXPECT_EQ(imp.status, 1) << imp.output;
  EXPECT_NE(imp.output.find("not valid JSON"), std::string::npos) << imp.output;
}

TEST_F(FarmSafetyRun, AStoreWithoutFirstRunKeepsItsFarm) {
  const std::string doc = returningPlayer(1234).dump();
  ASSERT_EQ(importStore({{"mus", kDevice}, {kDevice, doc}, {"music", 0}}).status, 0);
  RunResult r = run("wait 5\nexpect-item Usd 1234\nexpect-item Level 3\n");
  ASSERT_EQ(r.status, 0) << r.output;
  json s = exportStore();
  EXPECT_EQ(s["music"], 0);
  EXPECT_EQ(s["FirstRun"], 1);
  EXPECT_EQ(keysStartingWith(s, std::string(kDevice) + ".backup.").size(), 1u)
      << "a copy of the store as it was";
}

TEST_F(FarmSafetyRun, AUserIdNamingAnEmptyKeyLoadsTheDeviceIdFarmAndOverwritesNothing) {
  const std::string doc = returningPlayer(1234).dump();
  ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", "gone"}, {"gone", ""}, {kDevice, doc}}).status,
            0);
  RunResult r = run("wait 5\nexpect-item Usd 1234\nexpect-item Level 3\n");
  ASSERT_EQ(r.status, 0) << r.output;
  json s = exportStore();
  EXPECT_EQ(s["mus"], kDevice);
  json saved = json::parse(s[kDevice].get<std::string>());
  EXPECT_EQ(ledger(saved, 7), 1234);
  EXPECT_EQ(ledger(saved, 2), 3);
}

TEST_F(FarmSafetyRun, MoneyAtTheCeilingStaysThereAndNegativeAmountsLoadAsZero) {
  json doc = returningPlayer(2147483647);
  doc["arrItem"][2]["mAmount"] = -5;  // coins
  ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", kDevice}, {kDevice, doc.dump()}}).status, 0);
  // Sell three wheat for 9 money: the gain stops at the ceiling.
  RunResult r =
      run("wait 5\nexpect-item Usd 2000000000\nexpect-item Coin 0\nexpect-item Level 3\n"
          "tap NhaKho\nexpect-visible dialogKho/dialogDepot\n"
          "tap dialogKho/dialogDepot/detail/quantity/btnTru\n"
          "tap dialogKho/dialogDepot/detail/quantity/btnTru\n"
          "tap dialogKho/dialogDepot/detail/quantity/btnTru\n"
          "tap dialogKho/dialogDepot/detail/quantity/btnTru\n"
          "tap dialogKho/dialogDepot/detail/mGoSell/btnBan\n"
          "expect-item Usd 2000000000\nexpect-text txtSlKho 4/200\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(
      readFile(dir / "data" / "olvarin.log").find("arrItem[2].mAmount -5 is out of range, 0 kept"),
      std::string::npos);
}

TEST_F(FarmSafetyRun, AFarAwayBuildingAndAnAncientTimeLoadQuietly) {
  json doc = returningPlayer(800);
  auto building = [](double x, double y, int index, double timeTrong, double built) {
    return json{{"emBuildType", 0},
                {"mID", 0},
                {"mIndex", index},
                {"mX", x},
                {"mY", y},
                {"isRotated", false},
                {"checkXayDung", false},
                {"mTimeXayDung", built},
                {"mLv", 1},
                {"mLvupgrade", 1},
                {"idCay", 0},
                {"timeTrong", timeTrong},
                {"timeTrongXong", 60},
                {"isPhanbon", false},
                {"slosanxuat", 0},
                {"arrNhamaySX", json::array()},
                {"mNhamayHT", {{"arrItemNode", json::array()}}},
                {"usd", true}};
  };
  // First run in the distant past, a crop and a construction that end in the far future, a sale
  // cooldown to match; and two plots stored far off the map.
  doc["mTimeSystem"] = -1e300;
  doc["mTimeKho"] = 1e300;
  doc["mBuildingData"] = {
      {"arrBuildingID",
       json::array({building(1e9, 1e9, 0, 0, 0), building(1e39, -1e39, 1, 0, 0),
                    building(-1, 17.5, 2, 1e300, 0), building(8, 20, 3, 0, 1e300)})}};
  ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", kDevice}, {kDevice, doc.dump()}}).status, 0);
  RunResult r =
      run("wait 5\ntap ct0i2\nwait 2\ntap btnClose\ntap ct0i3\nwait 2\nexpect-visible ct0i3\n"
          "tap NhaKho\nwait 1.5\ndump " +
          (dir / "d.json").string() + "\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
  json d = dumped("d.json");
  std::vector<int> plots;  // the main house and the barn add their own records
  for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
    if (b["emBuildType"] == 0) plots.push_back(b["mIndex"].get<int>());
  // The plot a whole grid away is dropped and refunded (a plot costs 50 money); the one whose
  // position no float can hold keeps the default position and stays on the farm.
  EXPECT_EQ(plots, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ledger(d["player"], 7), 850);
  EXPECT_NE(readFile(dir / "data" / "olvarin.log").find("Manager dropped building ct0i0"),
            std::string::npos);
}

// Records the catalog has no row for (an id past its rows, a kind the game does not know) and a
// capacity below zero: the farm starts with the rest, the records stay in the saved document for
// a later content update, the capacity is a new farm's, and the text read is kept.
// Whenever loading changes what it read (a ledger started over, a building dropped, records
// past what the grid holds), the text as read is kept under the backup key before the save.
TEST_F(FarmSafetyRun, ALoadThatChangesWhatItReadKeepsTheTextFirst) {
  auto building = [](int type, int id, double x, double y) {
    return json{{"emBuildType", type},
                {"mID", id},
                {"mIndex", 0},
                {"mX", x},
                {"mY", y},
                {"usd", false},
                {"checkXayDung", false},
                {"mLv", 1},
                {"mLvupgrade", 1}};
  };
  auto withBuildings = [](json doc, const json& list) {
    doc["mBuildingData"] = {{"arrBuildingID", list}};
    return doc.dump();
  };
  json many = json::array(), farOff = json::array();
  for (int i = 0; i < 3700; ++i) many.push_back(building(5, i, 2, 18));  // past the 60x60 grid
  json barn = building(9, 0, 0, 0);  // the barn's record stays wherever it stands
  barn["mLv"] = 4;
  many.push_back(barn);
  for (int i = 0; i < 5000; ++i) farOff.push_back(building(3, 0, 1e6 + i, 1e6));
  json noLedger = returningPlayer();
  noLedger.erase("arrItem");
  json emptyLedger = returningPlayer();
  emptyLedger["arrItem"] = json::array();
  std::string twice = returningPlayer().dump();
  twice.insert(twice.size() - 1, R"(,"arrItem":[])");
  // The last ledger read loads; the first one lives on in the text kept.
  std::string twiceWhole = returningPlayer().dump();
  twiceWhole.insert(twiceWhole.size() - 1,
                    R"(,"arrItem":[{"mItems":2,"mAmount":7},{"mItems":8,"mAmount":3}])");
  struct Case {
    const char* what;
    std::string text;
    size_t records;  // left in the saved document, besides the main house and the barn
    int coin;        // after the refunds (a decoration's is one coin)
  } cases[] = {
      {"a building far off the map",
       withBuildings(returningPlayer(), json::array({building(3, 0, 1e6, 1e6)})), 0, 26},
      {"no ledger", noLedger.dump(), 0, 25},
      {"an empty ledger", emptyLedger.dump(), 0, 25},
      {"the ledger given twice, the last empty", twice, 0, 25},
      {"the ledger given twice, both whole", twiceWhole, 0, 3},
      {"records past what the grid holds", withBuildings(returningPlayer(), many), 3600, 25},
      // Only what the grid could hold is refunded; the rest is in the text kept.
      {"thousands far off the map", withBuildings(returningPlayer(), farOff), 0, 25 + 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "data");
    ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", kDevice}, {kDevice, c.text}}).status, 0);
    RunResult r = run("wait 5\ndump " + (dir / "d.json").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const json d = dumped("d.json");
    size_t records = 0;
    for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
      records += b["emBuildType"] != 8 && b["emBuildType"] != 9;
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(ledger(d["player"], 8), c.coin);
    if (c.records == 3600) {
      int barnLevel = 0;
      for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
        if (b["emBuildType"] == 9) barnLevel = b["mLv"].get<int>();
      EXPECT_EQ(barnLevel, 4);
    }
    const json s = exportStore();
    auto kept = keysStartingWith(s, std::string(kDevice) + ".backup.");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(s[kept[0]], c.text);
    EXPECT_NE(s[kDevice].get<std::string>(), c.text);  // the save came after it
  }
}

TEST_F(FarmSafetyRun, UnknownBuildingRecordsStayAndABadCapacityLoadsAsANewFarms) {
  json doc = returningPlayer(800);
  doc["succhuamax"] = -5;
  auto record = [](int type, int id) {
    return json{{"emBuildType", type},   {"mID", id}, {"mIndex", 0},    {"mX", 2}, {"mY", 18},
                {"checkXayDung", false}, {"mLv", 1},  {"mLvupgrade", 1}};
  };
  doc["mBuildingData"] = {
      {"arrBuildingID", json::array({record(0, 9999), record(1, -3), record(5, 0)})}};
  const std::string text = doc.dump();
  ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", kDevice}, {kDevice, text}}).status, 0);
  for (int start = 0; start < 2; ++start) {  // and again over what the first start saved
    SCOPED_TRACE(start);
    RunResult r =
        run("wait 5\nexpect-item Usd 800\ntap NhaKho\nwait 1.5\n"
            "expect-text txtSlKho 7/200\ndump " +
            (dir / "d.json").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.output;
    json d = dumped("d.json");
    std::vector<std::pair<int, int>> kept;
    for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
      if (b["emBuildType"] != 8 && b["emBuildType"] != 9)  // the main house and the barn
        kept.emplace_back(b["emBuildType"].get<int>(), b["mID"].get<int>());
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{0, 9999}, {1, -3}, {5, 0}}));
    EXPECT_EQ(d["player"]["succhuamax"], 200);
    auto backups = keysStartingWith(d["store"], std::string(kDevice) + ".backup.");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(d["store"][backups[0]], text);
  }
}

TEST_F(FarmSafetyRun, AKillDuringARewardFlightKeepsTheReward) {
  // Confirming a new plot sends 5 experience flying; the farm is saved while it is in the air
  // and the process is then killed outright.
  const pid_t pid = spawn(
      "wait 5\ntap btnSkip\nwait 1.5\ntap btnShop\ntap odat\ntap btnBuyUsd\nwait 1\n"
      "press ct0i0\ndrag -1 -6\nrelease\ntap DialogDiChuyen/btnYes\nframes 2\n"
      "app pause\ndump " +
      (dir / "mid.json").string() + "\nwait 100000\n");
  ASSERT_TRUE(olvtest::waitForFile(dir / "mid.json", 30)) << readFile(dir / "out.txt");
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  json mid = dumped("mid.json");
  EXPECT_EQ(ledger(mid["player"], 9), 5) << "the experience should be the player's at once";
  RunResult r = run("wait 5\nexpect-item KinhNghiem 5\n");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(FarmSafetyRun, AScriptFailingRightAfterAVideoOffersClaimKeepsItsMoneyWithTheViewUsed) {
  // The offer's money is claimed and the run ends at once on a failed check, before any other
  // save: the farm that loads holds the money the used view paid for.
  RunResult first = run(
      "wait 5\ntap btnSkip\ndump " + (dir / "pre.json").string() +
      "\ntap btnXemVideo\ntap DialogXemVideo/dialog/bg/offers/btnxem0\n"
      "wait 1\nad wait-out\nad close\ntap DialogXemVideo/confirm/bg/btnNhanqua\nframes 2\ndump " +
      (dir / "mid.json").string() + "\nexpect-item Usd -1\n");
  ASSERT_NE(first.status, 0) << first.output;
  const int before = ledger(dumped("pre.json")["player"], 7);
  json mid = dumped("mid.json");
  EXPECT_EQ(mid["store"]["xem0"], 4);
  const int usd = ledger(mid["player"], 7);
  EXPECT_EQ(usd, before + 200);
  RunResult r = run("wait 5\ndump " + (dir / "after.json").string() + "\n");
  ASSERT_EQ(r.status, 0) << r.output;
  json after = dumped("after.json");
  EXPECT_EQ(after["store"]["xem0"], 4);
  EXPECT_EQ(ledger(after["player"], 7), usd) << "the money should have been stored with the view";
}

TEST_F(FarmSafetyRun, SigtermOrSighupDuringAScriptSavesAndExitsZero) {
  // SIGHUP comes with a closed terminal or a logout: the player is leaving as with SIGTERM.
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    fs::remove(dir / "ready.json");
    fs::remove(dir / "data" / "olvarin.log");
    const pid_t pid = spawn("wait 5\ndump " + (dir / "ready.json").string() + "\nwait 100000\n");
    ASSERT_TRUE(olvtest::waitForFile(dir / "ready.json", 30)) << readFile(dir / "out.txt");
    kill(pid, sig);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(pid, sig);  // a second request does not cut the save short
    EXPECT_EQ(olvtest::waitExit(pid, 5), 0) << readFile(dir / "out.txt");
    const std::string log = readFile(dir / "data" / "olvarin.log");
    const size_t asked = log.find("olvarin: asked to end, saving");
    ASSERT_NE(asked, std::string::npos) << log;
    EXPECT_NE(log.find("GameData mmmSave ", asked), std::string::npos);
    EXPECT_TRUE(exportStore().contains(kDevice));
  }
}

TEST_F(FarmSafetyRun, AReadOnlyDataFolderGivesTheNoticeAndANonZeroStatus) {
  // Root writes anywhere: run the game as nobody on a folder nobody may not write.
  if (getuid() == 0) {
    if (system("command -v setpriv > /dev/null") != 0) GTEST_SKIP() << "needs setpriv to drop root";
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
    installForEveryone();
    // The test's own folder may lie where nobody cannot go either (TMPDIR under /root).
    const RunResult probe = shell(command("--version"));
    if (probe.status != 0)
      GTEST_SKIP() << "the unprivileged user cannot run " << binary << " (" << probe.output
                   << "): the read-only folder cannot be tried as root";
  }
  ASSERT_EQ(run("wait 5\n").status, 0);
  for (const auto& e : fs::directory_iterator(dir / "data"))
    fs::permissions(e.path(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  fs::permissions(dir / "data",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  RunResult r = run(
      "wait 5\napp pause\nexpect-text thongBao/txt \"The farm could not be saved. Retrying.\"\n");
  EXPECT_NE(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("the farm could not be saved"), std::string::npos) << r.output;
  // The farm can still be taken out of the folder.
  const fs::path out = dir / "out.json";
  fs::permissions(dir, fs::perms::all);
  RunResult ex = shell(command("store export " + out.string()));
  EXPECT_EQ(ex.status, 0) << ex.output;
  json s = json::parse(readFile(out), nullptr, false);
  EXPECT_TRUE(s.contains(kDevice)) << readFile(out);
}

TEST_F(FarmSafetyRun, TextWithEscapesSurvivesSaveLoadSave) {
  // The document's own strings keep \" and \n; a wrapped document from an older build still loads.
  json doc = returningPlayer(1234);
  const std::string wrapped = json(doc.dump()).dump();  // "{\"mTimeSystem\":...}"
  ASSERT_EQ(importStore({{"FirstRun", 1}, {"mus", kDevice}, {kDevice, wrapped}}).status, 0);
  ASSERT_EQ(run("wait 5\nexpect-item Usd 1234\n").status, 0);
  json s = exportStore();
  json saved = json::parse(s[kDevice].get<std::string>());
  EXPECT_EQ(ledger(saved, 7), 1234);
  EXPECT_TRUE(keysStartingWith(s, std::string(kDevice) + ".backup.").empty());
}

}  // namespace
