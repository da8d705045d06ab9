// Instructions of the draw list's join step, for tools/bench-join.sh, which runs this under
// callgrind: the real game is booted headless on a fresh farm (or the farm of --data-dir), and a
// walker-like node (one sprite) appears under the buildings' root, where walkers appear; the
// counters cover the draw list taking it in (the join step and the list's upkeep), dumped once
// per join. --stack N first adds N times the list's items as sprites off the map's edge (a
// stacked farm no grid could hold). Prints the draw list's size. Outside callgrind it just runs.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

#include "engine/components.h"
#include "engine/engine.h"
#include "headless_game.h"

int main(int argc, char** argv) {
  std::string dataDir, setup = "wait 5\ntap btnSkip\nwait 2\n";
  int stack = 0, joins = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--data-dir")
      dataDir = argv[i + 1], setup = "wait 5\n";
    else if (a == "--stack")
      stack = std::stoi(argv[i + 1]);
    else if (a == "--joins")
      joins = std::stoi(argv[i + 1]);
  }
  auto game = startCountedGame("join_instr", dataDir, setup);
  if (!game) return 1;
  olv::GameApp& app = *game;
  eng::Engine& engine = app.engine();
  eng::Node& root = engine.scene()->root();
  eng::Node* parent = root.find("Buildings");
  if (!parent) parent = &root;
  const size_t base = engine.drawListSize();
  for (size_t i = 0; i < static_cast<size_t>(stack) * base; ++i) {
    eng::Node* n = parent->createChild("stacked");
    n->add<eng::Sprite>();
    n->setWorldPosition(
        {-5000.0f - static_cast<float>(i % 97), -5000.0f, static_cast<float>(i % 113)});
  }
  for (int f = 0; f < 3; ++f) app.step(olv::GameApp::kHeadlessFrame);
  const size_t n = engine.drawListSize();
  for (int j = 0; j < joins; ++j) {
    eng::Node* walker = parent->createChild("joining");
    walker->add<eng::Sprite>();
    walker->setWorldPosition({static_cast<float>(10 * j), 0.0f, 1.5f + static_cast<float>(j)});
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    engine.drawListSize();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("join");
    walker->destroy();
    app.step(olv::GameApp::kHeadlessFrame);
  }
  std::printf("join_instr: %zu items\n", n);
  return 0;
}
