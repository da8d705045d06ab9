// The engine and the host services never include game code: they must stay reusable and free of
// game rules, and the game reaches them only through their interfaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(Layering, EngineAndHostIncludeNoGameCode) {
  const fs::path src = fs::path(OLV_TEST_DIR) / ".." / "src";
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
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
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        for (const auto& g : gameFolders)
          if (m[1].str().rfind(g, 0) == 0)
            offenders.push_back(fs::relative(e.path(), src).string() + ":" + std::to_string(n) +
                                " includes " + m[1].str());
      }
    }
  }
  EXPECT_TRUE(offenders.empty()) << [&] {
    std::string s;
    for (auto& o : offenders) s += o + "\n";
    return s;
  }();
}
