#pragma once
// A folder of the running test's own, named after it so a failed run's files are easy to find:
// <temp>/<prefix>_<pid>_<test name>, emptied first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace olvtest {

inline std::filesystem::path freshTestFolder(const std::string& prefix) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

}  // namespace olvtest
