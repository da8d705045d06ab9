// The first whole loop through the real binary (tests/scripts/crop_loop.olv): the saved document
// and store after each step, as the script's dumps show them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_json.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class CropLoopScript : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("olv_crop_loop_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The dumps are written next to where the game runs.
    const std::string cmd =
        "cd " + dir_.string() + " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
        OLV_BINARY + " --headless --data-dir " + (dir_ / "data").string() +
        " --clock 1798000000 --seed 7 --script " + OLV_TEST_DIR + "/scripts/crop_loop.olv 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    while (fgets(buf, sizeof buf, p)) output_ += buf;
    const int st = pclose(p);
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static json dump(const std::string& step) {
    std::ifstream in(dir_ / ("crop_loop_" + step + ".json"));
    return in ? json::parse(in) : json();
  }
  static const json& plot(const json& d) {
    for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
      if (b["emBuildType"] == 0 && b["mID"] == 0 && b["mIndex"] == 0) return b;
    static const json none;
    return none;
  }
  static int counter(const json& d, int kind) {
    for (const auto& i : d["player"]["arrItem"])
      if (i["mItems"] == kind) return i["mAmount"];
    return 0;
  }
  static int goods(const json& inv, int id) { return olvtest::dumpGoods(inv, id); }
  static int stored(const json& d) { return olvtest::dumpStored(d); }

  static constexpr int kUsd = 7, kCoin = 8, kWorkers = 6;
  static inline fs::path dir_;
  static inline std::string output_;
  static inline int status_ = -1;
};

TEST_F(CropLoopScript, RunsToTheEnd) { ASSERT_EQ(status_, 0) << output_; }

TEST_F(CropLoopScript, EveryStepSavesTheExpectedDocument) {
  ASSERT_EQ(status_, 0) << output_;
  const json placed = dump("1_placed"), built = dump("2_built"), planted = dump("3_planted"),
             ripe = dump("4_ripe"), harvested = dump("5_harvested"), sold = dump("6_sold");

  // Placed and paid with money: under construction.
  ASSERT_FALSE(plot(placed).is_null());
  EXPECT_FALSE(plot(placed)["checkXayDung"].get<bool>());
  EXPECT_GT(plot(placed)["mTimeXayDung"].get<double>(), 0);
  EXPECT_TRUE(plot(placed)["usd"].get<bool>());
  EXPECT_EQ(counter(placed, kUsd), 750);
  EXPECT_EQ(counter(placed, kWorkers), 9);
  EXPECT_EQ(placed["store"]["FirstRun"], 1);

  // Finished: a level-1 plot with nothing planted.
  EXPECT_EQ(plot(built)["mTimeXayDung"].get<double>(), 0);
  EXPECT_EQ(plot(built)["mLv"], 1);
  EXPECT_EQ(plot(built)["mLvupgrade"], 1);
  EXPECT_EQ(plot(built)["timeTrong"].get<double>(), 0);

  // Planted: wheat for 2 money, ripe 60 s after planting.
  EXPECT_EQ(plot(planted)["idCay"], 0);
  EXPECT_EQ(plot(planted)["timeTrongXong"], 60);
  EXPECT_FALSE(plot(planted)["isPhanbon"].get<bool>());
  const double ripeAt = plot(planted)["timeTrong"];
  EXPECT_GT(ripeAt, 60);
  EXPECT_EQ(counter(planted, kUsd), 748);

  // Skipped for 2 coins: ripe at the moment of the skip, well before the 60 s.
  const double skippedAt = plot(ripe)["timeTrong"];
  EXPECT_GT(skippedAt, ripeAt - 60);
  EXPECT_LT(skippedAt, ripeAt - 50);
  EXPECT_EQ(counter(ripe, kCoin), 23);

  // Harvested: 2 more wheat, used space up by the same 2.
  EXPECT_EQ(plot(harvested)["timeTrong"].get<double>(), 0);
  EXPECT_EQ(goods(harvested["player"]["mBaseItemNongSan"], 0), 7);
  EXPECT_EQ(harvested["player"]["succhua"], 7);

  // Sold 3 at 3 each; selling is locked for ten minutes from the sale.
  EXPECT_EQ(goods(sold["player"]["mBaseItemNongSan"], 0), 4);
  EXPECT_EQ(sold["player"]["succhua"], 4);
  EXPECT_EQ(counter(sold, kUsd), 757);
  const double lockEnds = sold["player"]["mTimeKho"];
  EXPECT_GE(lockEnds - 600, skippedAt);
  EXPECT_LT(lockEnds - 600, skippedAt + 10);

  // The loop keeps everything in the document, and the store's statistics reach the disk only
  // with a stored farm that holds what they count: the purchase is an action that saves the farm
  // with the money it spent, the harvest another (with its seeds and skip, which waited for it).
  for (const json* d : {&placed, &built, &planted, &ripe, &harvested}) {
    const json& store = (*d)["store"];
    ASSERT_TRUE(store.contains("mus")) << "the purchase saved the farm";
    const json& text = store[store["mus"].get<std::string>()];
    const json farm{{"player", text.is_string() ? json::parse(text.get<std::string>()) : text}};
    EXPECT_EQ(store.value("statusdout", 0), 800 - counter(farm, kUsd));
    EXPECT_EQ(store.value("statcoinout", 0), 25 - counter(farm, kCoin));
  }
  EXPECT_EQ(harvested["store"]["statusdout"], 52);  // the plot, the seeds
  EXPECT_EQ(harvested["store"]["statcoinout"], 2);  // the skip
  EXPECT_EQ(harvested["store"]["statharvested"], 2);
  auto withoutMissions = [](json store) {
    for (const char* k :
         {"nhiemvu2", "statdays", "statlastday", "stattime", "statusdout", "statcoinout",
          "statharvested", "statusdin", "statdayusd", "statbestusd", "statbestday"})
      store.erase(k);
    if (store.contains("mus")) store.erase(store["mus"].get<std::string>());
    store.erase("mus");
    store.erase("IDUserSaveServer");
    return store;
  };
  for (const json* d : {&built, &planted, &ripe, &harvested, &sold})
    EXPECT_EQ(withoutMissions((*d)["store"]), withoutMissions(placed["store"]));
  EXPECT_EQ(ripe["store"]["nhiemvu2"], 0);
  EXPECT_EQ(harvested["store"]["nhiemvu2"], 2);

  // Used space equals the goods stored at every step.
  for (const json* d : {&placed, &built, &planted, &ripe, &harvested, &sold})
    EXPECT_EQ((*d)["player"]["succhua"].get<int>(), stored(*d));
}

}  // namespace
