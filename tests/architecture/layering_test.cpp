// The folders of src/ are layers: each may include only the folders its row below allows, so
// the engine and the host services stay free of game code and no two game folders lean on each
// other. A new folder, or a new edge between folders, fails here until this table says so (and
// docs/folders.md, which describes the same table, is updated with it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Folders = std::set<std::string>;

const std::map<std::string, Folders>& allowedEdges() {
  static const Folders kBelowGame = {"base", "engine", "host"};
  static const std::map<std::string, Folders> table = [] {
    std::map<std::string, Folders> t;
    auto with = [](Folders s, std::initializer_list<const char*> more) {
      for (const char* m : more) s.insert(m);
      return s;
    };
    t["base"] = {};
    t["engine"] = {"base"};
    t["host"] = {"base", "engine"};
    t["core"] = kBelowGame;
    t["content"] = {"base", "core"};
    t["state"] = with(kBelowGame, {"core", "content"});
    // The farm's rules: no engine, no host, no view reaches them from below.
    t["model"] = {"base", "core", "content", "state"};
    t["ui"] = with(t["state"], {"state", "model"});
    t["world"] = with(t["ui"], {"ui"});
    t["buildings"] = with(t["world"], {"world"});
    t["storage"] = with(t["buildings"], {"buildings"});
    t["farm"] = with(t["storage"], {"storage"});
    t["orders"] = with(t["farm"], {"farm"});
    t["missions"] = with(t["orders"], {"orders"});
    t["ads"] = with(t["world"], {"world"});
    t["engagement"] = with(t["missions"], {"missions", "ads"});
    t["app"] = with(t["engagement"], {"engagement"});
    return t;
  }();
  return table;
}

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

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

}  // namespace

TEST(Layering, EveryFolderIncludesOnlyTheFoldersItsRowAllows) {
  const fs::path src = fs::path(OLV_TEST_DIR) / ".." / "src";
  std::set<std::string> folders;
  for (const auto& e : fs::directory_iterator(src))
    if (e.is_directory()) folders.insert(e.path().filename().string());

  std::vector<std::string> offenders;
  for (const std::string& folder : folders) {
    auto row = allowedEdges().find(folder);
    if (row == allowedEdges().end()) {
      offenders.push_back("src/" + folder + " has no row in the table of layers");
      continue;
    }
    for (const auto& e : fs::recursive_directory_iterator(src / folder)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string target = includedPath(line);
        const size_t slash = target.find('/');
        if (slash == std::string::npos) continue;
        const std::string to = target.substr(0, slash);
        if (to == folder || !folders.count(to) || row->second.count(to)) continue;
        offenders.push_back(fs::relative(e.path(), src).string() + ":" + std::to_string(n) +
                            " includes " + target + " (" + folder + " may not include " + to + ")");
      }
    }
  }
  EXPECT_TRUE(offenders.empty()) << joined(offenders);
}

TEST(Layering, TheTableHasNoCycle) {
  // A folder reaching itself through allowed edges would let two layers include each other.
  for (const auto& [start, _] : allowedEdges()) {
    std::set<std::string> seen;
    std::vector<std::string> todo(allowedEdges().at(start).begin(), allowedEdges().at(start).end());
    while (!todo.empty()) {
      const std::string f = todo.back();
      todo.pop_back();
      ASSERT_NE(f, start) << start << " reaches itself";
      if (!seen.insert(f).second) continue;
      auto it = allowedEdges().find(f);
      ASSERT_NE(it, allowedEdges().end()) << f << " is allowed but has no row";
      todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
  }
}
