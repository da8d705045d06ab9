// The engine and the host services never include game code: they must stay reusable and free of
// game rules, and the game reaches them only through their interfaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The path of an #include line ("" for other lines).
std::string includedPath(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  size_t open = line.find_first_of("<\"", i + 7);
  if (open == std::string::npos) return {};
  size_t close = line.find_first_of(">\"", open + 1);
  if (close == std::string::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

TEST(Layering, EngineAndHostIncludeNoGameCode) {
  const fs::path src = fs::path(OLV_TEST_DIR) / ".." / "src";
  const std::vector<std::string> gameFolders = {"core/",    "state/",    "world/",      "buildings/",
                                                "farm/",    "storage/",  "orders/",     "missions/",
                                                "engagement/", "ads/",   "app/"};
  std::vector<std::string> offenders;
  for (const char* layer : {"engine", "host"}) {
    for (const auto& e : fs::recursive_directory_iterator(src / layer)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path());
      std::string line;
      int n = 0;
      while (std::getline(in, line)) {
        ++n;
        const std::string target = includedPath(line);
        if (target.empty()) continue;
        for (const auto& g : gameFolders)
          if (target.rfind(g, 0) == 0)
            offenders.push_back(fs::relative(e.path(), src).string() + ":" + std::to_string(n) +
                                " includes " + target);
      }
    }
  }
  EXPECT_TRUE(offenders.empty()) << [&] {
    std::string s;
    for (auto& o : offenders) s += o + "\n";
    return s;
  }();
}
