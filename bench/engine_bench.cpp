// Per-frame cost of the engine on a farm-sized scene: ~3000 sorted map sprites, ~300 labels,
// a few hundred behaviours, drawn through a renderer that only counts (the engine's own update
// and draw-list cost, without a real backend).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/routine.h"
#include "base/random.h"

namespace {

class Ticking : public eng::Behaviour {
 public:
  void update(double dt) override { t += dt; }
  double t = 0;
};

struct Farm {
  eng::NullRenderer renderer;
  eng::Scheduler sched;
  std::unique_ptr<eng::Engine> engine;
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
    engine->frame(1.0 / 60);
  }
  ~Farm() {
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
    f.mover->setPosition(x, 0);
    f.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameOneBuildingMoves)->Unit(benchmark::kMicrosecond);

void BM_FrameDraggedBuildingReorders(benchmark::State& st) {
  Farm f;
  int order = 0;
  for (auto _ : st) {
    f.mover->child(1)->sprite()->setOrder(++order % 8000);  // depth order follows the finger
    f.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameDraggedBuildingReorders)->Unit(benchmark::kMicrosecond);

void BM_FrameTreeChanges(benchmark::State& st) {
  Farm f;
  bool on = true;
  for (auto _ : st) {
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

}  // namespace

BENCHMARK_MAIN();
