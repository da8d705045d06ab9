// The orders loop through the real binary, one run per step on the same data folder (the
// scripts are in tests/fixtures/orders): ship an order and quit while the truck is out, collect
// it after the restart, discard and come back after two and after seven minutes; quit while the
// truck drives back and just after its collection; and on a second farm the pier at level 10
// with a delivery and the boat's time away.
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

constexpr long long kStart = 1798000000;
constexpr int kLevel = 2, kCoin = 8, kUsd = 7, kExp = 9;

struct Farm {
  fs::path dir;
  std::string output;

  explicit Farm(const std::string& name) {
    dir = fs::temp_directory_path() / ("olv_orders_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Farm() { fs::remove_all(dir); }

  int exec(const std::string& args) {
    const std::string cmd = "cd " + dir.string() +
                            " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + OLV_BINARY +
                            " --data-dir " + (dir / "data").string() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) output += buf;
    const int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  // One run of the game on this farm, starting at the device clock `clock`.
  int run(const std::string& script, long long clock, const std::string& extra = "") {
    return exec("--headless --clock " + std::to_string(clock) + " --seed 7 " + extra +
                " --script " + OLV_TEST_DIR + "/fixtures/orders/" + script + ".olv");
  }
  json dump(const std::string& name) const {
    std::ifstream in(dir / (name + ".json"));
    return in ? json::parse(in) : json();
  }
};

int counter(const json& d, int kind) {
  for (const auto& i : d["player"]["arrItem"])
    if (i["mItems"] == kind) return i["mAmount"];
  return 0;
}
const char* const kInventories[] = {"mBaseItemNongSan", "mBaseItemQua", "mBaseItemVatNuoi",
                                    "mBaseItemNhamay"};
int goods(const json& d, const char* inv, int id) {
  int sum = 0;
  for (const auto& n : d["player"][inv]["arrItemNode"])
    if (n["id"] == id) sum += n["mAmount"].get<int>();
  return sum;
}
int stored(const json& d) {
  int sum = 0;
  for (const char* inv : kInventories)
    for (const auto& n : d["player"][inv]["arrItemNode"]) sum += n["mAmount"].get<int>();
  return sum;
}
int key(const json& d, const std::string& k) {
  return d["store"].contains(k) ? d["store"][k].get<int>() : -1;
}
// Used space equals the goods stored.
void expectCapacityHolds(const json& d, const std::string& where) {
  ASSERT_FALSE(d.is_null()) << where;
  EXPECT_EQ(d["player"]["succhua"].get<int>(), stored(d)) << where;
}

TEST(OrderLoopScript, ShipQuitCollectDiscardAndWait) {
  Farm f("board");
  ASSERT_EQ(f.run("ship", kStart), 0) << f.output;
  const json shipped = f.dump("ship_1");
  // One slot at level 1 with order 0 (2 corn): the goods left at once, the reward rides the
  // truck and is in the store, the slot drew order 1 (the only other one level 1 offers).
  EXPECT_EQ(key(shipped, "sodonhang"), 1);
  EXPECT_EQ(goods(shipped, "mBaseItemNongSan", 1), 0);
  EXPECT_EQ(key(shipped, "xechuyen"), 1);
  EXPECT_EQ(key(shipped, "xeusd"), 25);
  EXPECT_EQ(key(shipped, "xeexp"), 3);
  EXPECT_EQ(key(shipped, "dh0"), 1);
  EXPECT_EQ(counter(shipped, kUsd), 790);  // the corn cost 5 each
  expectCapacityHolds(shipped, "shipped");

  // Quit during the trip; the next run shows the truck back at the depot and pays on a tap.
  ASSERT_EQ(f.run("collect", kStart + 100), 0) << f.output;
  const json before = f.dump("collect_1"), after = f.dump("collect_2");
  EXPECT_EQ(key(before, "xechuyen"), 1);
  EXPECT_EQ(counter(after, kUsd), 815);
  EXPECT_EQ(counter(after, kExp), 3);
  EXPECT_EQ(key(after, "xechuyen"), -1);
  EXPECT_EQ(key(after, "xeusd"), -1);
  expectCapacityHolds(after, "collected");

  // Discard, quit, and come back two minutes later: about four minutes left.
  ASSERT_EQ(f.run("discard", kStart + 200), 0) << f.output;
  const json discarded = f.dump("discard_1");
  EXPECT_EQ(key(discarded, "timedh0"), 358);
  const long long quitAt = kStart + 200 + 10;  // the run lasts about 8 s of device time
  ASSERT_EQ(f.run("waiting", quitAt + 120), 0) << f.output;
  const json waiting = f.dump("waiting_1");
  EXPECT_GE(key(waiting, "timedh0"), 228);
  EXPECT_LE(key(waiting, "timedh0"), 245);
  EXPECT_EQ(key(waiting, "dh0"), 1);

  // Past the six minutes: a new order and no wait left in the store.
  ASSERT_EQ(f.run("waited", quitAt + 120 + 400), 0) << f.output;
  const json waited = f.dump("waited_1");
  EXPECT_EQ(key(waited, "timedh0"), -1);
  EXPECT_EQ(key(waited, "timethoatdh0"), -1);
  EXPECT_EQ(key(waited, "dh0"), 0);  // order 1 was shown, so the draw left only order 0
  for (const char* d : {"discard_1", "waiting_1", "waited_1"}) expectCapacityHolds(f.dump(d), d);
}

// A quit while the money truck drives back keeps the reward on board, and a quit a moment after
// the tap that collects it keeps the pay: each reaches the next start once.
TEST(OrderLoopScript, AQuitWhileTheTruckReturnsOrItsPayFliesKeepsThePay) {
  Farm f("truck_quit");
  ASSERT_EQ(f.run("ship_returning", kStart), 0) << f.output;
  const json returning = f.dump("returning_1");
  EXPECT_EQ(key(returning, "xechuyen"), 2);
  EXPECT_EQ(key(returning, "xeusd"), 25);
  EXPECT_EQ(counter(returning, kUsd), 790);

  ASSERT_EQ(f.run("collect_quit", kStart + 100), 0) << f.output;
  EXPECT_EQ(key(f.dump("collect_quit_0"), "xechuyen"), 2);
  ASSERT_EQ(f.run("look", kStart + 200), 0) << f.output;
  const json after = f.dump("look_0");
  EXPECT_EQ(counter(after, kUsd), 815);
  EXPECT_EQ(counter(after, kExp), 3);
  EXPECT_EQ(key(after, "xechuyen"), -1);
  EXPECT_EQ(key(after, "xeexp"), -1);
  expectCapacityHolds(after, "collected, then quit");
}

// A farm at level 10 with the pier open and plenty of every raw good (the used space counts
// them), put in through the store's own import.
void pierWithPlenty(Farm& f) {
  ASSERT_EQ(f.run("pier", kStart, "--test-panel"), 0) << f.output;
  const json pier = f.dump("pier_1");
  EXPECT_EQ(counter(pier, kLevel), 10);
  for (int i = 0; i < 5; ++i) {
    const int loai = key(pier, "loaihang" + std::to_string(i)),
              sl = key(pier, "slhang" + std::to_string(i));
    ASSERT_TRUE(loai >= 0 && loai <= 2) << i;
    static constexpr int kFrom[3] = {10, 20, 5};
    EXPECT_GE(sl, kFrom[loai]);
    EXPECT_LT(sl, kFrom[loai] + 10);
  }
  expectCapacityHolds(pier, "pier");

  // Plenty of every raw good (the used space counts them), through the store's own import.
  ASSERT_EQ(f.exec("store export " + (f.dir / "store.json").string()), 0) << f.output;
  json store;
  std::ifstream(f.dir / "store.json") >> store;
  const std::string docKey = store["mus"];
  json doc = json::parse(store[docKey].get<std::string>());
  for (const char* inv : {"mBaseItemNongSan", "mBaseItemQua", "mBaseItemVatNuoi"})
    for (auto& n : doc[inv]["arrItemNode"]) n["mAmount"] = 60;  // two requests of the same good fit
  json asDump{{"player", doc}};
  doc["succhua"] = stored(asDump);
  doc["succhuamax"] = 5000;
  store[docKey] = doc.dump();
  std::ofstream(f.dir / "store.json") << store.dump();
  ASSERT_EQ(f.exec("store import " + (f.dir / "store.json").string()), 0) << f.output;
}

// The unit sale price of good `id` of a boat request's kind.
int boatPrice(int loai, int id) {
  static const char* const kCatalog[3] = {"nongsan", "caylaunam", "vatnuoi"};
  json catalog;
  std::ifstream(std::string(OLV_TEST_DIR) + "/../assets/content/" + kCatalog[loai] + ".json") >>
      catalog;
  return catalog["data"][id]["giaban"];
}

TEST(OrderLoopScript, PierAtLevelTenDeliversAtTwiceThePriceAndStaysAway) {
  Farm f("pier");
  pierWithPlenty(f);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(f.run("deliver", kStart + 1000), 0) << f.output;
  const json d0 = f.dump("deliver_0"), d1 = f.dump("deliver_1"), d2 = f.dump("deliver_2"),
             d3 = f.dump("deliver_3");
  const int loai = key(d0, "loaihang0"), id = key(d0, "idhang0"), sl = key(d0, "slhang0");
  const char* inv = kInventories[loai];
  const int price = boatPrice(loai, id);
  // The goods leave and twice their price is paid at once; the flight only shows it.
  EXPECT_EQ(goods(d1, inv, id), 60 - sl);
  EXPECT_EQ(counter(d1, kUsd) - counter(d0, kUsd), 2 * price * sl);
  EXPECT_EQ(counter(d2, kUsd) - counter(d0, kUsd), 2 * price * sl);
  // 12 s later the boat is still away: the tap takes nothing, though its new request shows.
  EXPECT_EQ(stored(d2), stored(d1));
  // Past 105 s it loads again.
  EXPECT_LT(stored(d3), stored(d2));
  for (const json* d : {&d0, &d1, &d2, &d3}) expectCapacityHolds(*d, "deliver");
}

TEST(OrderLoopScript, AQuitWhileTheBoatLoadsKeepsThePay) {
  Farm f("pier_quit");
  pierWithPlenty(f);
  if (::testing::Test::HasFatalFailure()) return;
  // The script ends (the game quits and saves) a tenth of a second into the loading.
  ASSERT_EQ(f.run("deliver_quit", kStart + 1000), 0) << f.output;
  ASSERT_EQ(f.run("look", kStart + 1100), 0) << f.output;
  const json before = f.dump("quit_0"), after = f.dump("look_0");
  const int loai = key(before, "loaihang0"), id = key(before, "idhang0"),
            sl = key(before, "slhang0");
  EXPECT_EQ(goods(after, kInventories[loai], id), 60 - sl);
  EXPECT_EQ(counter(after, kUsd) - counter(before, kUsd), 2 * boatPrice(loai, id) * sl)
      << "the pay of the goods that left";
  expectCapacityHolds(after, "after the quit");
}

}  // namespace
