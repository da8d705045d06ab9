#pragma once
// What the tests through the binary write and read in a data folder: a file's whole text, a
// returning player's farm document at a given level and money, and the store as exported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace olvtest {

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline nlohmann::json farmDocument(int usd, int level) {
  using nlohmann::json;
  return json{{"mTimeSystem", 1797990000000.0},
              {"mLanguage", "en"},
              {"arrItem", json::array({{{"mItems", 2}, {"mAmount", level}},
                                       {{"mItems", 7}, {"mAmount", usd}},
                                       {{"mItems", 8}, {"mAmount", 25}},
                                       {{"mItems", 6}, {"mAmount", 10}},
                                       {{"mItems", 10}, {"mAmount", 60}}})},
              {"mBaseItemNongSan", {{"arrItemNode", json::array({{{"id", 0}, {"mAmount", 7}}})}}}};
}

// The store's whole text as `store export FILE` writes it; `olvarin` runs the binary with the
// test's data folder and returns its RunResult.
template <typename Run>
std::string exportedStore(Run&& olvarin, const std::filesystem::path& file) {
  std::filesystem::remove(file);
  auto r = olvarin("store export " + file.string());
  EXPECT_EQ(r.status, 0) << r.output;
  return readFile(file);
}

}  // namespace olvtest
