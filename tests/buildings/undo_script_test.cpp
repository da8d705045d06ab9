// Undo after a move, through the real binary (tests/scripts/undo_placement.olv): the main house
// moved from its detail bar goes back to its place with Undo, and a move left for ten seconds
// stays where it was put.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/binary_run.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json mainHouse(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  const json d = json::parse(in);
  for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
    if (b["emBuildType"] == 8) return b;
  return {};
}

TEST(UndoScript, AMoveGoesBackAndOneLeftTenSecondsStays) {
  const fs::path dir = olvtest::freshTestFolder("olv_undo");
  const auto run = olvtest::runShell(
      "cd " + dir.string() + " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + OLV_BINARY +
      " --headless --data-dir " + (dir / "data").string() + " --script " + OLV_TEST_DIR +
      "/scripts/undo_placement.olv 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;
  const fs::path out = dir / "out" / "undo_placement";
  const json before = mainHouse(out / "before.json"), moved = mainHouse(out / "moved.json"),
             back = mainHouse(out / "back.json"), kept = mainHouse(out / "kept.json");
  ASSERT_FALSE(before.is_null());
  EXPECT_NE(moved["mX"], before["mX"]);
  EXPECT_EQ(back["mX"], before["mX"]);
  EXPECT_EQ(back["mY"], before["mY"]);
  EXPECT_EQ(kept["mX"], moved["mX"]);
  EXPECT_EQ(kept["mY"], moved["mY"]);
  fs::remove_all(dir);
}

}  // namespace
