// Instructions per frame of the game's logic, for tools/bench-instr.sh, which runs this under
// callgrind. Boots the real game headless on a fresh farm (or the farm of --data-dir), plays
// the set-up script, then runs the frames to measure, dumping callgrind's counters after each
// one so the script can tell the average frame from the worst. Outside callgrind it just runs.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "base/log.h"

int main(int argc, char** argv) {
  std::string dataDir, setup = "wait 5\ntap btnSkip\nwait 2\n";
  int frames = 3600;  // a minute
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--data-dir")
      dataDir = argv[i + 1];
    else if (a == "--frames")
      frames = std::stoi(argv[i + 1]);
    else if (a == "--setup")
      setup = std::string(argv[i + 1]) + "\n";
  }
  if (dataDir.empty()) {
    dataDir = (std::filesystem::temp_directory_path() / "olv-frame-instr").string();
    std::filesystem::remove_all(dataDir);
  }
  olv::CommandLine cl;
  cl.headless = true;
  cl.dataDir = dataDir;
  cl.seed = 7;
  cl.clockSeconds = 1798000000;
  base::logToStderr(false);
  olv::GameApp app(cl);
  std::string error;
  if (!app.init(error)) {
    std::fprintf(stderr, "frame_instr: %s\n", error.c_str());
    return 1;
  }
  auto script = olv::parseScript(setup, error);
  olv::ScriptDriver driver(app);
  if (!script || !driver.run(*script, error)) {
    std::fprintf(stderr, "frame_instr: set-up script: %s\n", error.c_str());
    return 1;
  }
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  for (int f = 0; f < frames; ++f) {
    app.step(olv::GameApp::kHeadlessFrame);
    CALLGRIND_DUMP_STATS_AT("frame");
  }
  CALLGRIND_TOGGLE_COLLECT;
  std::printf("frame_instr: %d frames\n", frames);
  return 0;
}
