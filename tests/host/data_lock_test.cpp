#include "host/data_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/temp_dir.h"

namespace {

using host::DataLock;
using State = DataLock::State;

// Two locks in one process conflict as two processes do: each opens the file on its own.
TEST(DataLock, OneHolderAtATimeAndFreeOnceItEnds) {
  olvtest::TempDir dir;
  std::string error;
  auto first = std::make_unique<DataLock>(dir.path());
  ASSERT_EQ(first->take(0, error), State::Held) << error;
  DataLock second(dir.path());
  EXPECT_EQ(second.take(0.2, error), State::Busy);
  EXPECT_NE(error.find("another game"), std::string::npos) << error;
  first.reset();
  EXPECT_EQ(second.take(0, error), State::Held) << error;
  EXPECT_TRUE(second.stillHeld());
}

TEST(DataLock, ARemovedLockFileIsTakenAgainUnlessAnotherHolderCameFirst) {
  olvtest::TempDir dir;
  const std::string file = dir.file(host::kLockFile);
  std::string error;
  DataLock game(dir.path());
  ASSERT_EQ(game.take(0, error), State::Held) << error;
  std::filesystem::remove(file);
  EXPECT_TRUE(game.stillHeld());
  EXPECT_TRUE(std::filesystem::exists(file));

  std::filesystem::remove(file);
  {
    DataLock other(dir.path());  // started while the file was gone
    ASSERT_EQ(other.take(0, error), State::Held) << error;
    EXPECT_FALSE(game.stillHeld());
  }
  // Its memory is no longer the folder's: it writes nothing more, even with the other gone.
  EXPECT_FALSE(game.stillHeld());
}

TEST(DataLock, AFolderInPlaceOfTheLockFileStillLocks) {
  olvtest::TempDir dir;
  std::filesystem::create_directory(dir.file(host::kLockFile));
  std::string error;
  DataLock first(dir.path());
  ASSERT_EQ(first.take(0, error), State::Held) << error;
  DataLock second(dir.path());
  EXPECT_EQ(second.take(0, error), State::Busy);
}

}  // namespace
