// A farm-sized scene (thousands of sorted map sprites and a few hundred labels) drawn by the
// engine through the SDL software renderer at 1280 x 720: time per frame against the 16.7 ms
// budget of 60 frames per second, beside the engine's own update cost on the same scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "base/random.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "host/sdl/sdl_renderer.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

class Ticking : public eng::Behaviour {
 public:
  void update(double dt) override { t += dt; }
  double t = 0;
};

struct Scene {
  std::unique_ptr<host::sdl::SdlRenderer> renderer;
  eng::Scheduler sched;
  std::unique_ptr<eng::Engine> engine;

  Scene(int buildings, int labels, float ortho) {
    host::sdl::RendererConfig rc;
    rc.assetRoots = {OLV_BUILD_ASSET_DIR, OLV_ASSET_DIR};
    renderer = std::make_unique<host::sdl::SdlRenderer>(1280, 720, rc);
    eng::Scheduler::setCurrent(&sched);
    engine = std::make_unique<eng::Engine>(*renderer);
    engine->scenes().add(1, "Farm", [=](eng::Scene& s) {
      base::Random rng(7);
      eng::Node* map = s.root().createChild("map");
      const char* pictures[] = {"buildings/ct_0",  "buildings/ct_1", "crops/0_2",
                                "orchards/0_2",    "deco/0",         "scenery/tree_0",
                                "animals/0_ready", "tiles/grass"};
      for (int b = 0; b < buildings; ++b) {
        eng::Node* building = map->createChild("ct0i" + std::to_string(b));
        const float x = rng.range(-20.0f, 20.0f), y = rng.range(-10.0f, 10.0f);
        building->setPosition(x, y);
        building->add<Ticking>();
        for (int p = 0; p < 10; ++p) {
          eng::Node* part = building->createChild(std::to_string(p));
          part->setPosition(rng.range(-0.6f, 0.6f), rng.range(-0.3f, 0.3f));
          auto* sp = part->add<eng::Sprite>(pictures[(b + p) % 8]);
          sp->setPixelsPerUnit(256);
          sp->setOrder(static_cast<int>(std::lround((40 - (y + part->position().y)) * 100)));
          if (p % 3 == 0) part->setScale({-1, 1});  // mirrored buildings cost more on software
        }
      }
      eng::Node* canvas = s.root().createChild("Canvas");
      canvas->setCanvas(true);
      for (int l = 0; l < labels; ++l) {
        eng::Node* n = canvas->createChild("txt" + std::to_string(l));
        n->setPosition(rng.range(-600.0f, 600.0f), rng.range(-340.0f, 340.0f));
        n->setRectSize({160, 40});
        n->add<eng::Label>(std::to_string(l * 37) + " / 30", 22);
      }
    });
    engine->loadSceneNow(1);
    engine->camera().setZoomLimits(1, 40);
    engine->camera().setOrthoSize(ortho);  // the whole scene on screen: nothing is culled
    engine->frame(1.0 / 60);
  }
  ~Scene() {
    engine.reset();
    eng::Scheduler::setCurrent(nullptr);
  }
};

// Wall time per iteration as a share of one 60 fps frame.
template <typename F>
void timed(benchmark::State& st, F&& body) {
  double total = 0;
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    body();
    total +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  if (st.iterations() > 0)
    st.counters["x_budget"] = total / static_cast<double>(st.iterations()) / kBudgetMs;
}

void BM_DrawFrame(benchmark::State& st) {
  Scene s(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), 11);
  timed(st, [&] { s.engine->render(); });
  st.counters["sprites"] = static_cast<double>(st.range(0) * 10);
  st.counters["labels"] = static_cast<double>(st.range(1));
}
BENCHMARK(BM_DrawFrame)->Args({300, 300})->Args({500, 300})->Unit(benchmark::kMillisecond);

// The same scene at the farm's own zoom (orthographic size 7): what is off screen is skipped.
void BM_DrawFrameFarmZoom(benchmark::State& st) {
  Scene s(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), 7);
  timed(st, [&] { s.engine->render(); });
  st.counters["sprites"] = static_cast<double>(st.range(0) * 10);
}
BENCHMARK(BM_DrawFrameFarmZoom)->Args({300, 300})->Unit(benchmark::kMillisecond);

void BM_UpdateOnly(benchmark::State& st) {
  Scene s(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), 11);
  s.engine->setRenderEnabled(false);
  timed(st, [&] { s.engine->frame(1.0 / 60); });
}
BENCHMARK(BM_UpdateOnly)->Args({300, 300})->Args({500, 300})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
