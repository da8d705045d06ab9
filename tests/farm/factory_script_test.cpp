// Factories through the real binary (tests/scripts/factory/*.olv, with the test panel for level
// and money): three products queued back to back survive a restart after the clock passed two
// of them, the finished batches are collected into the warehouse, a fourth product is refused
// with three slots, and a collection that does not fit keeps the goods in the factory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/dump_json.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr long long kClock = 1798000000;

class FactoryScript : public ::testing::Test {
 protected:
  void SetUp() override { dir = olvtest::freshTestFolder("olv_factory"); }
  void TearDown() override { fs::remove_all(dir); }

  static std::string read(const std::string& name) {
    std::ifstream in(std::string(OLV_TEST_DIR) + "/scripts/factory/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // One run of the game on this test's data folder; the dumps land in the test's folder.
  int play(const std::string& script, long long clock) {
    const fs::path file = dir / "script.olv";
    std::ofstream(file) << script;
    const std::string cmd =
        "cd " + dir.string() + " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + OLV_BINARY +
        " --headless --test-panel --data-dir " + (dir / "data").string() + " --clock " +
        std::to_string(clock) + " --seed 7 --script " + file.string() + " 2>&1";
    output.clear();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) output += buf;
    const int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  json dump(const std::string& name) const {
    std::ifstream in(dir / name);
    return in ? json::parse(in) : json();
  }
  static const json& mill(const json& d) {
    for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
      if (b["emBuildType"] == 0 && b["mID"] == 2 && b["mIndex"] == 0) return b;
    static const json none;
    return none;
  }
  static int goods(const json& d, const char* inv, int id) {
    return olvtest::dumpGoods(d["player"][inv], id);
  }
  static int stored(const json& d) { return olvtest::dumpStored(d); }

  fs::path dir;
  std::string output;
};

TEST_F(FactoryScript, AQueueRunsOnWhileTheGameIsClosedAndIsCollected) {
  ASSERT_EQ(play(read("setup.olv") + read("queue.olv"), kClock), 0) << output;
  const json queued = dump("factory_queued.json");
  const json& q = mill(queued)["arrNhamaySX"];
  ASSERT_EQ(q.size(), 3u);
  // Back to back: 60 s, 120 s and 60 s, each from the previous one's end.
  const double e1 = q[0]["mTimeEnd"], e2 = q[1]["mTimeEnd"], e3 = q[2]["mTimeEnd"];
  EXPECT_EQ(e2 - e1, 120);
  EXPECT_EQ(e3 - e2, 60);
  EXPECT_EQ(q[1]["idVp"], 1);
  EXPECT_EQ(mill(queued)["slosanxuat"], 3);
  // Nine wheat went into the feeds, and used space still equals the goods stored.
  EXPECT_EQ(goods(queued, "mBaseItemNongSan", 0), 0);
  EXPECT_EQ(queued["player"]["succhua"], stored(queued));

  // The game was closed; it comes back 3 s after the second entry's end.
  ASSERT_EQ(play(read("restart.olv"), kClock + static_cast<long long>(e2) + 3), 0) << output;
  const json restarted = dump("factory_restarted.json");
  const json& tray = mill(restarted)["mNhamayHT"]["arrItemNode"];
  ASSERT_EQ(tray.size(), 2u);
  EXPECT_EQ(tray[0], (json{{"id", 12}, {"mAmount", 5}}));
  EXPECT_EQ(tray[1], (json{{"id", 13}, {"mAmount", 5}}));
  // The third runs from the second's end, not from the restart.
  ASSERT_EQ(mill(restarted)["arrNhamaySX"].size(), 1u);
  EXPECT_EQ(mill(restarted)["arrNhamaySX"][0]["mTimeEnd"], e3);

  const json collected = dump("factory_collected.json");
  EXPECT_TRUE(mill(collected)["mNhamayHT"]["arrItemNode"].empty());
  // The feed mill's chicken feed (animal 0's feed: good 0 + 12) and cow feed are in the
  // warehouse, counted in its used space.
  EXPECT_EQ(goods(collected, "mBaseItemNhamay", 12), goods(restarted, "mBaseItemNhamay", 12) + 5);
  EXPECT_EQ(goods(collected, "mBaseItemNhamay", 13), 5);
  EXPECT_EQ(collected["player"]["succhua"].get<int>(),
            restarted["player"]["succhua"].get<int>() + 10);
  EXPECT_EQ(collected["player"]["succhua"], stored(collected));
}

TEST_F(FactoryScript, ACollectionThatDoesNotFitKeepsTheGoodsInTheFactory) {
  // One chicken feed (5 units) finished for coins.
  std::string script =
      read("setup.olv") +
      "tap ct2i0\ntap vatpham1\ntap btnSanXuatVatPham\ntap btndungVang\nexpect-item Coin 120\n"
      "wait 2.5\nexpect-visible ct2i0/slots/slot0\n";
  // The warehouse filled to 4 units short of its capacity: 12 of 200 used, 184 wheat bought.
  script += "tap NhaKho\nexpect-text txtSlKho 12/200\ntap btnMuaNongSan\ntap entry0\n";
  for (int i = 0; i < 184; ++i) script += "tap ShopNongSan/offer/quantity/btnCong\n";
  script += "tap ShopNongSan/offer/btnBuy\ntap DialogShop/window/btnClose\nwait 0.5\n";
  script +=
      "tap ct2i0\nexpect-text thongBao \"The warehouse is full!\"\nwait 1.5\n"
      "expect-visible ct2i0/slots/slot0\ndump factory_full.json\n";
  ASSERT_EQ(play(script, kClock), 0) << output;
  const json full = dump("factory_full.json");
  EXPECT_EQ(full["player"]["succhua"], 196);
  const json& tray = mill(full)["mNhamayHT"]["arrItemNode"];
  ASSERT_EQ(tray.size(), 1u);
  EXPECT_EQ(tray[0]["mAmount"], 5);
  EXPECT_EQ(goods(full, "mBaseItemNhamay", 12), 10);  // the level-2 gift only
  EXPECT_EQ(full["player"]["succhua"], stored(full));
}

TEST_F(FactoryScript, AStoredFactoryKeepsItsQueueAndItsEntryWaits) {
  // Chicken feed (60 s) under way, then the mill put away from its info dialog; three minutes
  // later it is placed again from the shop's storage tab.
  std::string script = read("setup.olv") +
                       "tap NhaKho\ntap btnMuaNongSan\ntap entry0\n"
                       "tap ShopNongSan/offer/btnBuy\ntap DialogShop/window/btnClose\nwait 0.5\n"
                       "tap ct2i0\ntap vatpham1\ntap btnSanXuatVatPham\nwait 10\n"
                       "tap DialogNhaMay/detail/btnInfo\nwait 0.3\ntap DialogInfo/bg/btnStore\n"
                       "wait 0.5\nexpect-hidden DialogNhaMay/detail\ndump factory_stored.json\n"
                       "wait 180\ntap btnShop\ntap DialogShop/window/tab4\nwait 0.3\n"
                       "tap DialogShop/window/panels/ShopStorage/offer/btnPlace\nwait 2.5\n"
                       "tap DialogDiChuyen/btnYes\nwait 1\ndump factory_placed.json\n";
  ASSERT_EQ(play(script, kClock), 0) << output;
  const json stored = dump("factory_stored.json");
  EXPECT_TRUE(mill(stored).is_null());
  const json box = json::parse(stored["store"]["storagebox"].get<std::string>());
  ASSERT_EQ(box["arrStored"].size(), 1u);
  const json& kept = box["arrStored"][0]["record"];
  ASSERT_EQ(kept["arrNhamaySX"].size(), 1u);
  const double storedAt = box["arrStored"][0]["storedAt"];
  const double left = kept["arrNhamaySX"][0]["mTimeEnd"].get<double>() - storedAt;
  EXPECT_GT(left, 40);

  const json placed = dump("factory_placed.json");
  EXPECT_FALSE(placed["store"].contains("storagebox") &&
               !json::parse(placed["store"]["storagebox"].get<std::string>())["arrStored"].empty());
  // While it was being placed it made nothing: no mission counted a product of it.
  for (const auto& [key, value] : stored["store"].items())
    if (key.rfind("nhiemvu", 0) == 0) {
      EXPECT_EQ(placed["store"][key], value) << key;
    }
  const json& back = mill(placed);
  ASSERT_FALSE(back.is_null());
  EXPECT_EQ(back["mID"], kept["mID"]);
  ASSERT_EQ(back["arrNhamaySX"].size(), 1u);
  // The entry ends later by the three minutes (and the taps) it spent in the box: it waited.
  const double waited = back["arrNhamaySX"][0]["mTimeEnd"].get<double>() -
                        kept["arrNhamaySX"][0]["mTimeEnd"].get<double>();
  EXPECT_GE(waited, 178);  // game time counts whole seconds
  EXPECT_LT(waited, 186);
}

}  // namespace
