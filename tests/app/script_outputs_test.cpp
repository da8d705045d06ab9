// What scripts write (screenshot, dump) never lands in the source tree: the script parser's seed
// scripts write under /tmp, and a script test runs in a fresh folder beside its data folder, so
// its relative paths land there, not where ctest (or a person) started it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/script.h"
#include "support/binary_run.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(ScriptOutputs, TheParsersSeedScriptsWriteOnlyUnderTmp) {
  const fs::path corpus = fs::path(OLV_TEST_DIR) / ".." / "fuzz" / "corpus" / "script";
  int outputs = 0;
  for (const auto& e : fs::directory_iterator(corpus)) {
    if (e.path().extension() != ".olv") continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto commands = olv::parseScript(text.str(), error);
    if (!commands) continue;  // a seed of a bad line runs nothing
    for (const olv::ScriptCommand& c : *commands)
      if (c.verb == olv::ScriptCommand::Verb::Screenshot ||
          c.verb == olv::ScriptCommand::Verb::Dump) {
        ++outputs;
        EXPECT_EQ(c.path.rfind("/tmp/", 0), 0u) << e.path().filename() << ": " << c.source;
      }
  }
  EXPECT_GT(outputs, 0);  // the seeds keep both commands
}

TEST(ScriptOutputs, AScriptTestWritesItsRelativePathsBesideItsDataFolder) {
  olvtest::TempDir dir;
  const fs::path started = fs::path(dir.path()) / "started-here",
                 data = fs::path(dir.path()) / "data";
  fs::create_directories(started);
  const fs::path script = fs::path(dir.path()) / "s.olv";
  std::ofstream(script) << "wait 1\nscreenshot out/shot.png\ndump d.json\n";
  const olvtest::RunResult r = olvtest::runShell(
      "cd " + started.string() +
      " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy cmake -DOLVARIN=" + OLV_BINARY +
      " -DDATA_DIR=" + data.string() + " -DSCRIPT=" + script.string() + " -P " + OLV_TEST_DIR +
      "/run_script.cmake 2>&1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::is_empty(started));
  EXPECT_TRUE(fs::exists(data.string() + "-files/out/shot.png"));
  EXPECT_TRUE(fs::exists(data.string() + "-files/d.json"));
}

}  // namespace
