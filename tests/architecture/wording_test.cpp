// The tree speaks for the game itself: no comment, test, tool or file name refers to an outside
// write-up of its behaviour (its numbered sections or the document by that name). A view's
// children are named by position ("child 6"), never as a numbered section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(Wording, NoFileNamesAnOutsideWriteUpOrItsSections) {
  const fs::path root = fs::path(OLV_TEST_DIR) / "..";
  // Spelled in pieces, so this file does not name what it looks for.
  const std::string section = std::string("Par") + "t";
  const std::string document = std::string("sp") + "ec";
  // The section word alone or plural, the document word alone or plural or ending a name.
  const std::regex words("\\b" + section + "s?\\b|\\b" + document + "s?\\b|S" + document.substr(1) +
                         "\\b");
  const std::set<std::string> textFiles = {".cpp", ".h",   ".py",  ".sh",  ".cmake",
                                           ".md",  ".olv", ".mjs", ".txt", ".in"};
  std::vector<std::string> found;
  for (const char* top : {"src", "tests", "tools", "fuzz", "bench", "docs", "packaging"}) {
    const fs::path dir = root / top;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
      const fs::path& p = it->path();
      if (it->is_directory() && p.filename() == "node_modules") {
        it.disable_recursion_pending();
        continue;
      }
      const std::string rel = fs::relative(p, root).string();
      if (std::regex_search(p.filename().string(), words)) found.push_back(rel + ": its name");
      if (!it->is_regular_file() || !textFiles.contains(p.extension().string())) continue;
      std::ifstream in(p);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        if (std::regex_search(line, words))
          found.push_back(rel + ":" + std::to_string(n) + ": " + line);
    }
  }
  for (const char* file : {"README.md", "CMakeLists.txt"}) {
    std::ifstream in(root / file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, words))
        found.push_back(std::string(file) + ":" + std::to_string(n) + ": " + line);
  }
  std::string all;
  for (const std::string& f : found) all += f + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

}  // namespace
