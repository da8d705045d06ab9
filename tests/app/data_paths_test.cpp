/*
 * Checks how installedAssetDirs gets the asset folders from the executable's path, by growing one
 * temporary tree and asking again after each step.
 */
#include "app/data_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(DataPaths, InstalledDataIsFoundBesideTheExecutableOnlyWhenComplete) {
  olvtest::TempDir dir;
  const fs::path root = dir.path();
  fs::create_directories(root / "bin");
  const std::string exe = (root / "bin" / "olvarin").string();
  EXPECT_FALSE(olv::installedAssetDirs(exe)) << "a build tree has no share/olvarin";
  fs::create_directories(root / "share/olvarin/assets/content");
  EXPECT_FALSE(olv::installedAssetDirs(exe)) << "templates are missing";
  fs::create_directories(root / "share/olvarin/assets/templates");
  const auto dirs = olv::installedAssetDirs(exe);
  ASSERT_TRUE(dirs);
  EXPECT_EQ(dirs->authored, (root / "share/olvarin/assets").string());
  // The generated folder is returned although this test never creates it: only content and
  // templates under assets decide whether the installation counts as complete.
  EXPECT_EQ(dirs->generated, (root / "share/olvarin/generated").string());
  EXPECT_FALSE(olv::installedAssetDirs(""));
}

}  // namespace
