// The tree speaks for the game itself: no comment, test, tool or file name refers to an outside
// write-up of its behaviour (its numbered sections or the document by that name). A view's
// children are named by position ("child 6"), never as a numbered section.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether text holds word, or its plural, as a whole word (alone: not the end of a longer name).
bool holds(const std::string& text, const std::string& word, bool alone) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if (end < text.size() && text[end] == 's') ++end;
    const bool before = at == 0 || !isNameChar(text[at - 1]);
    const bool after = end == text.size() || !isNameChar(text[end]);
    if (after && (before || !alone)) return true;
  }
  return false;
}

TEST(Wording, NoFileNamesAnOutsideWriteUpOrItsSections) {
  const fs::path root = fs::path(OLV_TEST_DIR) / "..";
  // Spelled in pieces, so this file does not name what it looks for.
  const std::string section = std::string("Par") + "t";
  const std::string document = std::string("sp") + "ec";
  // The section word or the document word alone, or the document word ending a name.
  const auto named = [&](const std::string& text) {
    std::string capital = document;
    capital[0] = 'S';
    return holds(text, section, true) || holds(text, document, true) || holds(text, capital, false);
  };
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
      if (named(p.filename().string())) found.push_back(rel + ": its name");
      if (!it->is_regular_file() || !textFiles.contains(p.extension().string())) continue;
      std::ifstream in(p);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        if (named(line)) found.push_back(rel + ":" + std::to_string(n) + ": " + line);
    }
  }
  for (const char* file : {"README.md", "CMakeLists.txt"}) {
    std::ifstream in(root / file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (named(line)) found.push_back(std::string(file) + ":" + std::to_string(n) + ": " + line);
  }
  std::string all;
  for (const std::string& f : found) all += f + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

}  // namespace
