// The tutorial through the real binary, played by following the hand alone at both window sizes:
// the farm it leaves behind. (The skip on the way is tested in the headless fixture.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/binary_run.h"
#include "support/dump_json.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class TutorialRun : public ::testing::Test {
 protected:
  fs::path dir;
  std::string output;

  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("olv_tutorial_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A new player: `hands` times the hand is followed (a tap, or the drag the dragging hand
  // shows), with time to spare after each; then the rest of the script.
  int play(int hands, const std::string& rest, const std::string& size) {
    std::ofstream s(dir / "play.olv");
    s << "wait 5\n";
    for (int i = 0; i < hands; ++i) s << "tap-hand\nwait 5\n";
    s << rest;
    s.close();
    const olvtest::RunResult r = olvtest::runShell(
        "cd " + dir.string() + " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + OLV_BINARY +
        " --headless --size " + size + " --data-dir " + (dir / "data").string() +
        " --clock 1798000000 --seed 7 --script " + (dir / "play.olv").string() + " 2>&1");
    output += r.output;
    return r.status;
  }
  json dump(const std::string& name) {
    std::ifstream in(dir / name);
    return in ? json::parse(in) : json();
  }
  static int counter(const json& d, int kind) {
    for (const auto& i : d["player"]["arrItem"])
      if (i["mItems"] == kind) return i["mAmount"];
    return 0;
  }
  static const json* building(const json& d, int type, int id) {
    for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
      if (b["emBuildType"] == type && b["mID"] == id) return &b;
    return nullptr;
  }
  static constexpr int kLevel = 2, kUsd = 7, kTutorial = 11;
  static constexpr int kHandsToTheEnd = 43;
  void expectTheTutorialsFarm(const json& d, const std::string& size);
};

TEST_F(TutorialRun, FollowingTheHandAloneEndsWithTheDailyReward) {
  for (const char* size : {"1280x720", "960x720"}) {
    output.clear();
    fs::remove_all(dir / "data");
    ASSERT_EQ(play(kHandsToTheEnd, "wait 2\nexpect-visible UIDaily/main\ndump end.json\n", size), 0)
        << size << "\n"
        << output;
    expectTheTutorialsFarm(dump("end.json"), size);
  }
}

void TutorialRun::expectTheTutorialsFarm(const json& d, const std::string& size) {
  SCOPED_TRACE(size);
  EXPECT_EQ(counter(d, kTutorial), 0);
  EXPECT_EQ(counter(d, kLevel), 2);
  // What the tutorial built: the crop plot, the house, the chicken pen and the feed mill.
  for (auto [type, id] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 2}})
    EXPECT_NE(building(d, type, id), nullptr) << type << "/" << id;
  // The feed mill holds the product the tutorial started (queued or finished).
  const json* mill = building(d, 0, 2);
  ASSERT_NE(mill, nullptr);
  EXPECT_FALSE((*mill)["arrNhamaySX"].empty() && (*mill)["mNhamayHT"]["arrItemNode"].empty());
  // The parcel it opened, and the truck's money collected (nothing left on the road).
  bool parcelOpen = false;
  for (const auto& [key, value] : d["store"].items())
    if (key.rfind("damoodat", 0) == 0 && value == 1) parcelOpen = true;
  EXPECT_TRUE(parcelOpen);
  EXPECT_FALSE(d["store"].contains("xechuyen") && d["store"]["xechuyen"] != 0);
  // Nothing on the way failed for money, and the warehouse holds exactly its count.
  EXPECT_GT(counter(d, kUsd), 0);
  EXPECT_EQ(d["player"]["succhua"].get<int>(), olvtest::dumpStored(d));
}

}  // namespace
