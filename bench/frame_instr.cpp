// Instructions per frame of the game's logic, for tools/bench-instr.sh, which runs this under
// callgrind. Boots the real game headless on a fresh farm (or the farm of --data-dir), plays
// the set-up script, then runs the frames to measure, dumping callgrind's counters after each
// one so the script can tell the average frame from the worst. Outside callgrind it just runs.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

#include "headless_game.h"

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
  auto game = startCountedGame("frame_instr", dataDir, setup);
  if (!game) return 1;
  olv::GameApp& app = *game;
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
