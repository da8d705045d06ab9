// Land parcels through the real binary, over several runs of the game on one data folder: two
// purchases and their prices, a countdown that goes on while the game is closed (and while it
// is paused), and the parcel that opened meanwhile with its neighbours for sale.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class LandScript : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("olv_land_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string binary(const std::string& args) {
    return std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + OLV_BINARY +
           " --data-dir " + (dir / "data").string() + " " + args + " 2>&1";
  }
  int shell(const std::string& cmd, std::string& out) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    const int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  // One run of the game from the given device clock; the script's failure fails the test.
  void play(int64_t clockSeconds, const std::string& script) {
    const fs::path file = dir / "script.olv";
    std::ofstream(file) << script;
    std::string out;
    const int st = shell(binary("--headless --seed 7 --clock " + std::to_string(clockSeconds) +
                                " --script " + file.string()),
                         out);
    ASSERT_EQ(st, 0) << out;
  }
  json dump(const std::string& name) { return json::parse(std::ifstream(dir / name)); }
  static int64_t savedAt(const json& d) { return d["player"]["mTimeOnline"].get<int64_t>() / 1000; }

  fs::path dir;
};

TEST_F(LandScript, BuyTwoParcelsThenTheCountdownRunsOnWhileClosedAndOpensThem) {
  const int64_t start = 1798000000;
  // A returning player (the tutorial skipped) whose level allows two more parcels.
  play(start, "wait 6\ntap btnSkip\nwait 1.5\n");
  std::string out;
  ASSERT_EQ(shell(binary("store export " + (dir / "store.json").string()), out), 0) << out;
  json store = json::parse(std::ifstream(dir / "store.json"));
  EXPECT_EQ(store["mothemdat"], 6);
  store["mothemdatmax"] = 8;
  std::ofstream(dir / "store.json") << store.dump();
  ASSERT_EQ(shell(binary("store import " + (dir / "store.json").string()), out), 0) << out;

  play(start + 100,
       "wait 6\n"
       // Not next to open land: a notice, no dialog.
       "tap \"MoRong (10)\"\nexpect-hidden DialogMoROng/dialog\n"
       "tap \"MoRong (6)\"\n"
       "expect-text DialogMoROng/dialog/btnUSD/txtUSD \"100 $\"\n"
       "expect-text DialogMoROng/dialog/btnCoin/txtCoin \"10 coins\"\n"
       "expect-hidden DialogMoROng/dialog/obLock\n"
       "tap DialogMoROng/dialog/btnUSD\n"
       "expect-item Usd 700\nexpect-hidden DialogMoROng/dialog\n"
       "expect-visible \"MoRong (6)/clearing\"\nexpect-hidden \"MoRong (6)/sale\"\n"
       "tap \"MoRong (7)\"\n"
       "expect-text DialogMoROng/dialog/btnUSD/txtUSD \"250 $\"\n"
       "expect-text DialogMoROng/dialog/btnCoin/txtCoin \"20 coins\"\n"
       "tap DialogMoROng/dialog/btnCoin\n"
       // 20 coins: asked first.
       "expect-item Coin 25\ntap DialogConfirmSpend/bg/btnYes\n"
       "expect-item Coin 5\nexpect-item Usd 700\n"
       // Every parcel this level allows is bought: the lock and the level that opens the next.
       "tap \"MoRong (8)\"\n"
       "expect-text DialogMoROng/dialog/btnUSD/txtUSD \"400 $\"\n"
       "expect-text DialogMoROng/dialog/btnCoin/txtCoin \"30 coins\"\n"
       "expect-visible DialogMoROng/dialog/obLock\n"
       "expect-text DialogMoROng/dialog/obLock/txtUnLockLV \"Unlocks at level 2\"\n"
       "tap DialogMoROng/dialog/btnUSD\nexpect-item Usd 700\n"
       "tap DialogMoROng/dialog/btnClose\n"
       // The timer bubble of a clearing parcel.
       "wait 10\ntap \"MoRong (6)\"\nwait 0.5\nexpect-visible DialogTimeXay/bg\n"
       "app pause\ndump " +
           (dir / "closed.json").string() + "\napp resume\n");
  const json closed = dump("closed.json");
  const int left = closed["store"]["timeMoRong (6)"],
            stamp = closed["store"]["timethoatMoRong (6)"];
  EXPECT_GE(left, 45);
  EXPECT_LE(left, 52);
  EXPECT_EQ(closed["store"]["mothemdat"], 8);
  EXPECT_EQ(closed["store"]["giamothemdatusd"], 400);
  EXPECT_EQ(closed["store"]["giamothemdatcoin"], 30);

  // Back 30 s later: the countdown went on by the time the game was closed, not from 60.
  play(savedAt(closed) + 30, "wait 6\ndump " + (dir / "back.json").string() +
                                 "\nexpect-visible \"MoRong (6)/clearing\"\n"
                                 "clock +4\ndump " +
                                 (dir / "resumed.json").string() + "\n");
  const json back = dump("back.json"), resumed = dump("resumed.json");
  const int leftBack = back["store"]["timeMoRong (6)"],
            stampBack = back["store"]["timethoatMoRong (6)"];
  EXPECT_LT(leftBack, left - 30);
  EXPECT_NEAR(leftBack + (stampBack - stamp), left, 1);
  // A pause while playing counts too.
  EXPECT_NEAR(resumed["store"]["timeMoRong (6)"].get<int>(), leftBack - 4, 1);
  EXPECT_FALSE(back["store"].contains("damoodatMoRong (6)"));

  // Back two minutes later: both parcels are open, their neighbours for sale.
  play(savedAt(resumed) + 120,
       "wait 6\n"
       "expect-hidden \"MoRong (6)/locked\"\nexpect-hidden \"MoRong (7)/locked\"\n"
       // No fence between the two open parcels.
       "expect-hidden \"MoRong (6)/open/fence 1\"\n"
       // Their locked neighbours are for sale now; one that touches neither is not.
       "tap \"MoRong (11)\"\nexpect-visible DialogMoROng/dialog\ntap DialogMoROng/dialog/btnClose\n"
       "tap \"MoRong (12)\"\nexpect-visible DialogMoROng/dialog\ntap DialogMoROng/dialog/btnClose\n"
       "tap \"MoRong (10)\"\nexpect-hidden DialogMoROng/dialog\n"
       "dump " +
           (dir / "open.json").string() + "\n");
  const json open = dump("open.json");
  EXPECT_EQ(open["store"]["damoodatMoRong (6)"], 1);
  EXPECT_EQ(open["store"]["damoodatMoRong (7)"], 1);
}

}  // namespace
