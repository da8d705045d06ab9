// Per-frame cost of the engine on a farm-sized scene: ~3000 sorted map sprites, ~300 labels,
// a few hundred behaviours, drawn through a renderer that only counts (the engine's own update
// and draw-list cost, without a real backend). Beside it, the game's own farm with every kind of
// factory: a frame with all of them running a full queue against the same farm idle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "base/log.h"
#include "base/random.h"
#include "buildings/dialog_shop.h"
#include "core/app_state.h"
#include "core/qen_system.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "farm/nha_may.h"
#include "ratio_reporter.h"
#include "state/game_data.h"
#include "world/manager.h"

namespace {

// Times engine frames on two farms. Farm builds a synthetic scene straight on the engine, and the
// first benchmarks each disturb it in one way, or not at all, before calling frame, so their
// differences show what a move, a reorder or a tree change costs. FactoryFarm instead boots the
// game in a temporary folder and brings its factories to a steady state before timing starts. Its
// idle and working runs meet in main, which reads both times from the reporter's shared results
// and prints their ratio.
class Ticking : public eng::Behaviour {
 public:
  // Touches only its own counter, so updating it never changes anything that is drawn.
  void update(double dt) override { t += dt; }
  double t = 0;
};

// The scene has 300 buildings of 10 parts plus 300 labels, 3300 drawables in all, placed from a
// fixed seed. The renderer and scheduler are declared before the engine because it uses them for
// as long as it lives.
struct Farm {
  eng::NullRenderer renderer;
  eng::Scheduler sched;
  std::unique_ptr<eng::Engine> engine;
  // Borrowed from the scene and set while it is built, so both pointers are valid only as long as
  // the engine.
  eng::Node* mover = nullptr;
  eng::Node* toggler = nullptr;

  explicit Farm(bool render = true) {
    eng::Scheduler::setCurrent(&sched);
    engine = std::make_unique<eng::Engine>(renderer);
    engine->setRenderEnabled(render);
    engine->scenes().add(1, "Farm", [this](eng::Scene& s) {
      base::Random rng(7);
      eng::Node* map = s.root().createChild("map");
      for (int b = 0; b < 300; ++b) {  // buildings: a root with a behaviour and 10 parts
        eng::Node* building = map->createChild("ct0i" + std::to_string(b));
        float x = rng.range(-28.0f, 28.0f), y = rng.range(-14.0f, 14.0f);
        building->setPosition(x, y);
        building->add<Ticking>();
        building->add<eng::TapArea>(eng::RectF{-1, -1, 2, 2});
        for (int p = 0; p < 10; ++p) {
          eng::Node* part = building->createChild(std::to_string(p));
          part->setPosition(rng.range(-0.5f, 0.5f), rng.range(-0.5f, 0.5f));
          auto* sp = part->add<eng::Sprite>("buildings/part" + std::to_string(p), eng::Vec2{1, 1});
          // Depth comes from height on the map, in hundredths: a building at y = 10 with a part at
          // 0.25 gives (40 - 10.25) * 100 = 2975. Lower parts get larger numbers.
          sp->setOrder(static_cast<int>(std::lround((40 - (y + part->position().y)) * 100)));
        }
        if (b == 0) mover = building;
        if (b == 1) toggler = building;
      }
      eng::Node* canvas = s.root().createChild("Canvas");
      canvas->setCanvas(true);
      for (int l = 0; l < 300; ++l) {
        eng::Node* n = canvas->createChild("txt" + std::to_string(l));
        n->setPosition(rng.range(-600.0f, 600.0f), rng.range(-340.0f, 340.0f));
        n->setRectSize({160, 40});
        n->add<eng::Label>("12:34 " + std::to_string(l), 22);
      }
    });
    engine->loadSceneNow(1);
    engine->camera().setZoomLimits(1, 40);
    engine->camera().setOrthoSize(16);  // the whole farm on screen: nothing is culled
    // One frame runs here so that first-frame work stays out of the measurements.
    engine->frame(1.0 / 60);
  }
  ~Farm() {
    // The engine goes first, while its scheduler is still the current one.
    engine.reset();
    eng::Scheduler::setCurrent(nullptr);
  }
};

void BM_FrameNothingMoves(benchmark::State& st) {
  Farm f;
  for (auto _ : st) f.engine->frame(1.0 / 60);
  st.counters["draws"] = static_cast<double>(f.engine->drawListSize());
}
BENCHMARK(BM_FrameNothingMoves)->Unit(benchmark::kMicrosecond);

void BM_FrameOneBuildingMoves(benchmark::State& st) {
  Farm f;
  float x = 0;
  for (auto _ : st) {
    x += 0.01f;
    // Only the position changes. The parts keep the orders computed at build time, so this
    // measures movement without a depth change.
    f.mover->setPosition(x, 0);
    f.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameOneBuildingMoves)->Unit(benchmark::kMicrosecond);

void BM_FrameDraggedBuildingReorders(benchmark::State& st) {
  Farm f;
  int order = 0;
  for (auto _ : st) {
    // The value differs from the last one each frame and sweeps 1 to 7999, then 0, passing through
    // the 2550 to 5450 span that the other parts occupy.
    f.mover->child(1)->sprite()->setOrder(++order % 8000);  // depth order follows the finger
    f.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameDraggedBuildingReorders)->Unit(benchmark::kMicrosecond);

void BM_FrameTreeChanges(benchmark::State& st) {
  Farm f;
  bool on = true;
  for (auto _ : st) {
    // Switches off on the first iteration, taking the building's root and its ten parts along.
    f.toggler->setActive(on = !on);  // a dialog opens or closes every frame
    f.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameTreeChanges)->Unit(benchmark::kMicrosecond);

void BM_UpdateOnlyNoRender(benchmark::State& st) {
  Farm f(false);
  for (auto _ : st) f.engine->frame(1.0 / 60);
  st.counters["behaviours"] = static_cast<double>(f.engine->liveBehaviourCount());
}
BENCHMARK(BM_UpdateOnlyNoRender)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameSkipsRender(benchmark::State& st) {
  Farm f;
  f.engine->setSkipUnchangedFrames(true);
  for (auto _ : st) f.engine->frame(1.0 / 60);
}
BENCHMARK(BM_IdleFrameSkipsRender)->Unit(benchmark::kMicrosecond);

// The headless game with 10 factories of each of the six kinds, built; `working`: each runs a
// full queue of three entries that do not end during the run.
struct FactoryFarm {
  std::string dir;
  std::unique_ptr<olv::GameApp> app;
  int built = 0, working = 0;

  explicit FactoryFarm(bool run) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    base::logToStderr(false);
    std::string tmpl = (std::filesystem::temp_directory_path() / "olv-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    // The game keeps state in statics, and several farms are built one after another in this
    // process, so each must start from a clean slate.
    olv::QenSystem::clearClassState();
    olv::GameData::isPlayerLoads = false;
    olv::CommandLine cl;
    cl.headless = true;
    cl.dataDir = dir;
    cl.seed = 7;
    cl.clockSeconds = 1798000000;
    app = std::make_unique<olv::GameApp>(cl);
    std::string error;
    if (!app->init(error)) return;
    auto ready = [] {
      return olv::activeSceneIndex() == olv::kSceneFarm && olv::Manager::instance &&
             olv::Manager::instance->started();
    };
    for (int i = 0; i < 600 && !ready(); ++i) step(1);
    olv::GameData::mPlayer()->mmmItemSet(olv::Items::HuongDan, 0);
    std::vector<olv::NhaMay*> mills;
    for (int i = 0; i < 60; ++i) {
      const float x = -24.0f + static_cast<float>(i % 10) * 5.0f,
                  y = 2.0f + static_cast<float>(i / 10) * 5.0f;
      // Rows 2 to 7 in turn, ten of each, on a 10 by 6 grid with spacing 5: i = 37 gives row 3 at
      // x = 11, y = 17.
      auto* b = olv::mmmInitBuilder(olv::EmBuildType::Congtrinh, 2 + i % 6, {x, y, -4}, true);
      if (auto* f = dynamic_cast<olv::NhaMay*>(b)) mills.push_back(f);
    }
    step(40);
    for (olv::NhaMay* f : mills) {
      f->ButtonYes();
      // Moves the end of construction to the present, so the countdown is over without waiting for
      // it.
      f->mBuildingID->mTimeXayDung = olv::QenSystem::mTimeSystem;
    }
    step(80);
    for (olv::NhaMay* f : mills) f->HoanThanhXay();
    step(200);
    for (olv::NhaMay* f : mills) {
      built += f->mBuildingID->mTimeXayDung <= 0 ? 1 : 0;
      if (!run) continue;
      const double t = olv::QenSystem::mTimeSystem;
      f->mBuildingID->slosanxuat = 3;
      // Each entry is product, amount and end time. The ends lie one to three million seconds
      // ahead, far beyond the frames stepped here.
      f->mBuildingID->arrNhamaySX = {{0, 1, t + 1e6}, {0, 1, t + 2e6}, {0, 1, t + 3e6}};
      f->sanxuat(0);
      working += f->producing() ? 1 : 0;
    }
    step(120);  // the loops and the smoke are running
  }
  ~FactoryFarm() {
    // The game must be gone before its data folder is deleted. The error code keeps a failed
    // delete from throwing out of the destructor.
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) app->step(olv::GameApp::kHeadlessFrame);
  }
};

void BM_FactoryFarmFrame(benchmark::State& st) {
  // Built before the loop, so booting and construction are not timed.
  FactoryFarm farm(st.range(0) != 0);
  for (auto _ : st) farm.step(1);
  st.SetLabel(st.range(0) ? "every factory working" : "every factory idle");
  st.counters["factories"] = farm.built;
  st.counters["working"] = farm.working;
}
BENCHMARK(BM_FactoryFarmFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  olvbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto& r = olvbench::results();
  // The names carry the Arg values. A run left out by a filter reads as 0, which the check on idle
  // keeps from becoming a divisor. Times arrive in the unit set at registration, so the "us"
  // printed below depends on kMicrosecond there.
  const double idle = r["BM_FactoryFarmFrame/0"], working = r["BM_FactoryFarmFrame/1"];
  if (idle > 0)
    std::printf(
        "factories working / idle, per frame = %.2f  (working %.1f us, idle %.1f us; aim 1.1)\n",
        working / idle, working, idle);
  return 0;
}
