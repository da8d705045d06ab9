// Each folder under tests/fixtures/content is the shipped content with one kind of break: a
// patch.json of edits (JSON pointer set/remove/append/truncate, file delete, language key drop)
// and/or files/ laid over it, and expect.txt with the messages the validator must give.
#include "app/content_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace olv {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

const fs::path kFixtures = fs::path(OLV_TEST_DIR) / "fixtures" / "content";

// The open is not checked, so a file that does not exist reads as an empty string. The fixture
// test relies on this to notice an absent expect.txt.
std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Makes the parent folders first, so a fixture may add a file in a folder the copy does not have.
// An existing file is replaced whole.
void writeAll(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A scratch copy of the shipped content that a test may break.
class ScratchAssets {
 public:
  // The process id in the folder name keeps test processes running side by side apart. Within one
  // process each live copy needs its own name.
  explicit ScratchAssets(const std::string& name)
      : dir_(fs::temp_directory_path() /
             ("olv-content-" + name + "-" + std::to_string(::getpid()))) {
    // Leftovers must go first, since the copies below do not overwrite and would throw on a file
    // already there.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path src = OLV_ASSET_DIR;
    fs::copy(src / "content", dir_ / "content", fs::copy_options::recursive);
    fs::copy(src / "lg", dir_ / "lg", fs::copy_options::recursive);
    fs::copy_file(src / "sprite-ids.txt", dir_ / "sprite-ids.txt");
  }
  ~ScratchAssets() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

  // Carries out one edit of a patch.json. The delete and dropkey operations work on the plain file
  // and return early; the others parse it as JSON, change the place the pointer names and write
  // the whole document back.
  void apply(const json& edit) {
    fs::path file = dir_ / edit.at("file").get<std::string>();
    std::string op = edit.at("op");
    if (op == "delete") {
      fs::remove(file);
      return;
    }
    if (op == "dropkey") {
      std::string want = edit.at("key"), out, line;
      std::istringstream in(readAll(file));
      // Drops a line only if it starts with the key and its equals sign, so dropping a key named
      // ab removes ab=x but keeps abc=x.
      while (std::getline(in, line))
        if (line.rfind(want + "=", 0) != 0) out += line + "\n";
      writeAll(file, out);
      return;
    }
    json doc = json::parse(readAll(file));
    json::json_pointer ptr(edit.at("pointer").get<std::string>());
    if (op == "set") {
      // Indexing by pointer creates an object member that is absent, so set can add a field as
      // well as change one.
      doc[ptr] = edit.at("value");
    } else if (op == "remove") {
      // Erasing goes through the container: for /rows/3 the parent is /rows and the last part
      // becomes index 3, while in an object the last part is the key itself.
      json& parent = doc[ptr.parent_pointer()];
      if (parent.is_array())
        parent.erase(std::stoul(ptr.back()));
      else
        parent.erase(ptr.back());
    } else if (op == "append") {
      doc[ptr].push_back(edit.at("value"));
    } else if (op == "truncate") {
      // The value is the number of elements to keep: 2 on an array of five erases indexes 2 to 4.
      // It must not exceed the array's length.
      doc[ptr].erase(doc[ptr].begin() + edit.at("value").get<int>(), doc[ptr].end());
    } else {
      // FAIL returns from this void function, so an unknown operation leaves the file unwritten.
      FAIL() << "unknown op " << op;
    }
    writeAll(file, doc.dump(1));
  }

 private:
  fs::path dir_;
};

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& m : v) s += "  " + m + "\n";
  return s;
}

// Blank lines are skipped because an empty expectation would be found in whatever message came
// first.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(line);
  return out;
}

// The edits run before files/ is laid over, so a file present in both ends up as the one from
// files/. The copy is passed by reference because destroying a ScratchAssets deletes its folder.
void applyFixture(ScratchAssets& a, const fs::path& fixture) {
  if (fs::exists(fixture / "patch.json")) {
    for (const auto& edit : json::parse(readAll(fixture / "patch.json"))) a.apply(edit);
  }
  if (fs::exists(fixture / "files"))
    for (const auto& e : fs::recursive_directory_iterator(fixture / "files"))
      if (e.is_regular_file())
        writeAll(a.dir() / fs::relative(e.path(), fixture / "files"), readAll(e.path()));
}

TEST(ContentCheck, ShippedContentPasses) {
  auto problems = checkContent(OLV_ASSET_DIR);
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Shows that the scratch copy holds all the validator reads, so problems in the tests below come
// from their edits.
TEST(ContentCheck, AnUntouchedCopyPasses) {
  ScratchAssets a("copy");
  auto problems = checkContent(a.dir().string());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

class BrokenContent : public ::testing::TestWithParam<std::string> {};

TEST_P(BrokenContent, IsReportedByFileRowAndField) {
  const fs::path fixture = kFixtures / GetParam();
  ScratchAssets a(GetParam());
  applyFixture(a, fixture);
  auto problems = checkContent(a.dir().string());
  auto expected = lines(readAll(fixture / "expect.txt"));
  // Without this guard an empty list would skip the loop and the test would pass with nothing
  // checked.
  ASSERT_FALSE(expected.empty()) << "fixture without expect.txt";
  // Each expected line need only be part of some message; order is ignored and further problems
  // are allowed.
  for (const auto& want : expected) {
    bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& m) {
      return m.find(want) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected: " << want << "\ngot:\n" << joined(problems);
  }
}

std::vector<std::string> fixtureNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kFixtures))
    if (e.is_directory()) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so sorting keeps the test order the same between runs.
  std::sort(names.begin(), names.end());
  return names;
}

// The folder name becomes the end of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContent, ::testing::ValuesIn(fixtureNames()),
                         [](const auto& info) { return info.param; });

TEST(ContentCheck, StartUpRefusesBrokenContentWithTheFirstMessage) {
  ScratchAssets a("startup");
  applyFixture(a, kFixtures / "missing_field");
  try {
    loadCheckedCatalog(a.dir().string());
    FAIL() << "broken content was accepted";
  } catch (const ContentError& e) {
    // An exact match, so a single problem must come without a note about more.
    EXPECT_STREQ(e.what(), "broken content: nongsan.json: row 3: time: missing");
  }
}

TEST(ContentCheck, StartUpNamesHowManyMoreProblemsThereAre) {
  ScratchAssets a("startup-more");
  applyFixture(a, kFixtures / "first_orders");
  try {
    loadCheckedCatalog(a.dir().string());
    FAIL() << "broken content was accepted";
  } catch (const ContentError& e) {
    std::string msg = e.what();
    EXPECT_EQ(msg.rfind("broken content: manager.json: ", 0), 0u) << msg;
    // Only the tail is compared, which leaves the number of further problems free to change.
    EXPECT_NE(msg.find("more; run olvarin --check-content)"), std::string::npos) << msg;
  }
}

}  // namespace
}  // namespace olv
