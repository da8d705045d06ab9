// Orchards and pens through the real binary (tests/fixtures/livestock/*.olv): a new farm is
// made by the game, given the level and goods a player has by then (the document edited through
// "store export" / "store import"), and played; the dumps after each step are checked here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kEnv = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";

// One farm in its own folder: the game runs there, so the dumps land there too.
struct Farm {
  olvtest::TempDir dir;
  std::string output;

  bool run(const std::string& args) {
    const std::string cmd = "cd " + dir.path() + " && " + kEnv + OLV_BINARY + " --data-dir " +
                            dir.file("data") + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) output += buf;
    const int st = pclose(p);
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
  }
  bool play(const std::string& script, long clock) {
    return run("--headless --clock " + std::to_string(clock) + " --seed 7 --script " +
               OLV_TEST_DIR + "/fixtures/livestock/" + script);
  }
  // A new farm past the tutorial, then the level, capacity and factory goods given.
  bool make(int level, int capacity, const std::map<int, int>& factoryGoods) {
    {
      std::ofstream s(dir.file("skip.olv"));
      s << "wait 5\ntap btnSkip\nwait 1.5\n";
    }
    if (!run("--headless --clock 1798000000 --seed 7 --script " + dir.file("skip.olv")))
      return false;
    if (!run("store export " + dir.file("store.json"))) return false;
    json store = json::parse(std::ifstream(dir.file("store.json")));
    const std::string key = store["mus"];
    json doc = json::parse(store[key].get<std::string>());
    for (auto& i : doc["arrItem"])
      if (i["mItems"] == 2) i["mAmount"] = level;
    int used = doc["succhua"];
    for (auto& n : doc["mBaseItemNhamay"]["arrItemNode"])
      if (auto it = factoryGoods.find(n["id"]); it != factoryGoods.end()) {
        used += it->second - n["mAmount"].get<int>();
        n["mAmount"] = it->second;
      }
    doc["succhua"] = used;
    if (capacity > 0) doc["succhuamax"] = capacity;
    store[key] = doc.dump();
    std::ofstream(dir.file("store.json")) << store.dump();
    return run("store import " + dir.file("store.json"));
  }
  json dump(const std::string& name) const {
    std::ifstream in(dir.file(name + ".json"));
    return in ? json::parse(in) : json();
  }
};

const json& building(const json& d, int type) {
  for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
    if (b["emBuildType"] == type && b["mID"] == 0 && b["mIndex"] == 0) return b;
  static const json none;
  return none;
}
int goods(const json& d, const char* inv, int id) {
  for (const auto& n : d["player"][inv]["arrItemNode"])
    if (n["id"] == id) return n["mAmount"];
  return 0;
}
int stored(const json& d) {
  int sum = 0;
  for (const char* inv :
       {"mBaseItemNongSan", "mBaseItemQua", "mBaseItemVatNuoi", "mBaseItemNhamay"})
    for (const auto& n : d["player"][inv]["arrItemNode"]) sum += n["mAmount"].get<int>();
  return sum;
}
int used(const json& d) { return d["player"]["succhua"]; }
int coins(const json& d) {
  for (const auto& i : d["player"]["arrItem"])
    if (i["mItems"] == 8) return i["mAmount"];
  return -1;
}

constexpr int kPen = 1, kOrchard = 2;
constexpr int kChickenFeed = 12, kOrchardFertiliser = 18, kManure = 25, kLeaves = 26;

TEST(LivestockScript, ChickenPenFedCollectedAndCollectedAgainAfterARestart) {
  Farm f;
  // Ten chicken feed: what the level-2 gift gives.
  ASSERT_TRUE(f.make(4, 0, {{kChickenFeed, 10}, {kOrchardFertiliser, 2}})) << f.output;
  ASSERT_TRUE(f.play("pen.olv", 1798000100)) << f.output;
  // The game is closed for an hour while the hens eat.
  ASSERT_TRUE(f.play("pen_restart.olv", 1798004000)) << f.output;
  const json built = f.dump("pen_1_built"), fed = f.dump("pen_2_fed"),
             collected = f.dump("pen_3_collected"), again = f.dump("pen_4_fed_again"),
             restarted = f.dump("pen_5_restarted"), after = f.dump("pen_6_collected_after_restart");
  ASSERT_FALSE(building(built, kPen).is_null());
  EXPECT_EQ(building(built, kPen)["timeTrong"].get<double>(), 0);

  // Five feed go with their five units of room; the eggs are due in the chicken's 600 s.
  EXPECT_EQ(goods(fed, "mBaseItemNhamay", kChickenFeed), 5);
  EXPECT_EQ(used(fed), used(built) - 5);
  const double due = building(fed, kPen)["timeTrong"];
  EXPECT_GT(due, 600);

  // A level-1 pen: 2 eggs and 1 manure, and hungry again.
  EXPECT_EQ(goods(collected, "mBaseItemVatNuoi", 0), 2);
  EXPECT_EQ(goods(collected, "mBaseItemNhamay", kManure), 1);
  EXPECT_EQ(used(collected), used(fed) + 3);
  EXPECT_EQ(building(collected, kPen)["timeTrong"].get<double>(), 0);

  // Fed again before closing: the deadline is saved and the restart collects it.
  EXPECT_EQ(goods(again, "mBaseItemNhamay", kChickenFeed), 0);
  EXPECT_EQ(building(restarted, kPen)["timeTrong"], building(again, kPen)["timeTrong"]);
  EXPECT_EQ(goods(after, "mBaseItemVatNuoi", 0), 4);
  EXPECT_EQ(goods(after, "mBaseItemNhamay", kManure), 2);
  EXPECT_EQ(building(after, kPen)["timeTrong"].get<double>(), 0);

  for (const json* d : {&built, &fed, &collected, &again, &restarted, &after})
    EXPECT_EQ(used(*d), stored(*d));
}

TEST(LivestockScript, ASkipIsChargedWhatIsLeftWhenTapped) {
  Farm f;
  ASSERT_TRUE(f.make(4, 0, {{kChickenFeed, 10}})) << f.output;
  ASSERT_TRUE(f.play("pen.olv", 1798000100)) << f.output;
  ASSERT_TRUE(f.play("pen_skip.olv", 1798000900)) << f.output;
  const json open = f.dump("pen_skip_1_open"), skipped = f.dump("pen_skip_2_skipped");
  // The dialog showed 9 coins (about 7.5 minutes left); four minutes later 5 are left to pay.
  EXPECT_EQ(coins(open) - coins(skipped), 5);
  EXPECT_EQ(goods(skipped, "mBaseItemVatNuoi", 0), goods(open, "mBaseItemVatNuoi", 0));
}

TEST(LivestockScript, OrchardCycleWithFertiliserAndWithSkip) {
  Farm f;
  ASSERT_TRUE(f.make(4, 0, {{kOrchardFertiliser, 2}})) << f.output;
  ASSERT_TRUE(f.play("orchard.olv", 1798000100)) << f.output;
  const json built = f.dump("orchard_1_built"), fertilised = f.dump("orchard_2_fertilised"),
             harvested = f.dump("orchard_3_harvested"), skipped = f.dump("orchard_4_skipped"),
             second = f.dump("orchard_5_harvested");
  const json& tree = building(built, kOrchard);
  ASSERT_FALSE(tree.is_null());
  // Completing the construction started the first 1800 s cycle.
  EXPECT_EQ(tree["timeTrongXong"], 1800);
  const double ripeAt = tree["timeTrong"];
  EXPECT_GT(ripeAt, 1800);

  // Fertiliser: one taken with its unit of room, the cycle 20 s shorter.
  EXPECT_TRUE(building(fertilised, kOrchard)["isPhanbon"].get<bool>());
  EXPECT_DOUBLE_EQ(building(fertilised, kOrchard)["timeTrong"].get<double>(), ripeAt - 20);
  EXPECT_EQ(goods(fertilised, "mBaseItemNhamay", kOrchardFertiliser), 1);
  EXPECT_EQ(used(fertilised), used(built) - 1);

  // Fertilised harvest of a level-1 apple tree: 3 + 2 apples, 1 leaf; the next cycle runs.
  EXPECT_EQ(goods(harvested, "mBaseItemQua", 0), 5);
  EXPECT_EQ(goods(harvested, "mBaseItemNhamay", kLeaves), 1);
  EXPECT_EQ(used(harvested), used(fertilised) + 6);
  EXPECT_FALSE(building(harvested, kOrchard)["isPhanbon"].get<bool>());
  EXPECT_GT(building(harvested, kOrchard)["timeTrong"].get<double>(), ripeAt);

  // Skipped for coins (checked in the script), then an unfertilised harvest: 3 apples, 1 leaf.
  EXPECT_LT(building(skipped, kOrchard)["timeTrong"].get<double>(),
            building(harvested, kOrchard)["timeTrong"].get<double>());
  EXPECT_EQ(goods(second, "mBaseItemQua", 0), 8);
  EXPECT_EQ(goods(second, "mBaseItemNhamay", kLeaves), 2);
  EXPECT_EQ(used(second), used(skipped) + 4);

  for (const json* d : {&built, &fertilised, &harvested, &skipped, &second})
    EXPECT_EQ(used(*d), stored(*d));
}

// At the boundary: one unit short is refused with everything kept; exactly enough passes.
TEST(LivestockScript, HarvestsAreRefusedExactlyAtTheCapacityBoundary) {
  struct Case {
    const char* script;
    int type;
    std::map<int, int> goods;
    const char* refused;
    const char* taken;
  };
  const Case cases[] = {
      // 5 wheat, 5 feed; fed: 5 used of 8. Collection stores 3 and asks for 4.
      {"capacity_pen.olv",
       kPen,
       {{kChickenFeed, 5}},
       "capacity_pen_1_refused",
       "capacity_pen_2_collected"},
      // 5 wheat: 5 used of 8. The harvest stores and asks for 4.
      {"capacity_orchard.olv",
       kOrchard,
       {},
       "capacity_orchard_1_refused",
       "capacity_orchard_2_harvested"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Farm f;
    ASSERT_TRUE(f.make(4, 8, c.goods)) << f.output;
    ASSERT_TRUE(f.play(c.script, 1798000100)) << f.output;
    const json refused = f.dump(c.refused), taken = f.dump(c.taken);
    EXPECT_EQ(used(refused), 5);
    EXPECT_GT(building(refused, c.type)["timeTrong"].get<double>(), 0);  // still ripe / ready
    EXPECT_EQ(goods(refused, "mBaseItemQua", 0) + goods(refused, "mBaseItemVatNuoi", 0), 0);
    // One wheat sold: 4 free, and the harvest went in.
    EXPECT_EQ(goods(taken, "mBaseItemNongSan", 0), 4);
    if (c.type == kPen) {
      EXPECT_EQ(goods(taken, "mBaseItemVatNuoi", 0), 2);
      EXPECT_EQ(used(taken), 7);
    } else {
      EXPECT_EQ(goods(taken, "mBaseItemQua", 0), 3);
      EXPECT_EQ(used(taken), 8);
    }
    for (const json* d : {&refused, &taken}) EXPECT_EQ(used(*d), stored(*d));
  }
}

}  // namespace
