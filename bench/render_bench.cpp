// Frame cost of the SDL renderer on the software backend at 1280 x 720: a farm-sized batch of
// depth-sorted sprites and a few hundred labels, against the 16.7 ms budget of a 60 Hz frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/log.h"
#include "host/sdl/sdl_renderer.h"

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kW = 1280, kH = 720;

// Sprites made here so the benchmark does not depend on the art pipeline: an isometric tile,
// a crop, a building and an icon, each with transparent surroundings.
void writeSprite(const fs::path& path, int w, int h, bool diamond, Uint32 seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = std::fabs(x + 0.5f - w / 2.f) / (w / 2.f);
      const float dy = std::fabs(y + 0.5f - h / 2.f) / (h / 2.f);
      const bool inside = diamond ? dx + dy <= 1 : dx * dx + dy * dy <= 1;
      const Uint32 c = (seed * 2654435761u + x * 97 + y * 31) & 0x3F3F3F;
      px[y * (s->pitch / 4) + x] = inside ? (0xFF000000u | 0x407020u | c) : 0;
    }
  fs::create_directories(path.parent_path());
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
}

struct Sprite {
  const char* id;
  float x, y, w, h;
  bool mirrored;
  int layer;
  eng::Color tint;
};

struct Label {
  std::string text;
  eng::TextStyle style;
  eng::RectF box;
};

struct Scene {
  std::unique_ptr<host::sdl::SdlRenderer> r;
  std::vector<Sprite> sprites;
  std::vector<Label> labels;
  fs::path dir;

  Scene(int spriteCount, int labelCount) {
    base::logToStderr(false);
    dir = fs::temp_directory_path() / "olv_render_bench";
    writeSprite(dir / "sprites/bench/tile.png", 128, 64, true, 1);
    writeSprite(dir / "sprites/bench/crop.png", 64, 64, false, 2);
    writeSprite(dir / "sprites/bench/house.png", 192, 192, false, 3);
    writeSprite(dir / "sprites/bench/icon.png", 48, 48, false, 4);
    host::sdl::RendererConfig cfg;
    cfg.assetRoots = {dir.string()};
    r = std::make_unique<host::sdl::SdlRenderer>(kW, kH, cfg);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(-64, kW), uy(-64, kH);
    // Ground: 64 x 32 diamonds on an isometric grid covering the screen (about a thousand);
    // the rest are crops, icons and buildings scattered over it, a third of them mirrored.
    int placed = 0;
    for (int rowi = 0; rowi < kH / 16 + 2 && placed < spriteCount / 4; ++rowi)
      for (int col = 0; col < kW / 64 + 2 && placed < spriteCount / 4; ++col, ++placed)
        sprites.push_back({"bench/tile",
                           col * 64.f - (rowi % 2) * 32.f - 32,
                           rowi * 16.f - 16,
                           64,
                           32,
                           false,
                           0,
                           {255, 255, 255, 255}});
    for (int i = placed; i < spriteCount; ++i) {
      const int kind = i % 20;
      const char* id = kind < 14 ? "bench/crop" : kind < 19 ? "bench/icon" : "bench/house";
      const float size = kind < 14 ? 32 : kind < 19 ? 24 : 112;
      sprites.push_back({id,
                         ux(rng),
                         uy(rng),
                         size,
                         size,
                         (i % 3) == 0,
                         1,
                         {255, 255, 255, static_cast<Uint8>(i % 7 == 0 ? 160 : 255)}});
    }
    const char* texts[] = {"Lúa mì", "12:45", "Cấp 12",          "x5",   "Thu hoạch", "农场",
                           "Ферма",  "1.250", "Nhà máy bánh mì", "किसान"};
    for (int i = 0; i < labelCount; ++i) {
      Label l;
      l.text = texts[i % 10];
      if (i % 4 == 0) l.text.append(1, ' ').append(std::to_string(i));
      l.style.sizePx = 16.f + (i % 3) * 6;
      l.style.color = {255, 255, 255, 255};
      if (i % 5 == 0) {
        l.style.outline = {60, 30, 0, 255};
        l.style.outlinePx = 2;
      }
      l.box = {ux(rng), uy(rng), 160, 40};
      labels.push_back(std::move(l));
    }
  }

  // changing: how many labels show a new text every frame (countdowns).
  void frame(int changing, int frameNo) {
    // The engine hands sprites over in draw order; sorting is part of what a frame costs.
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
      return a.layer != b.layer ? a.layer < b.layer : a.y + a.h < b.y + b.h;
    });
    r->beginFrame({90, 160, 70, 255});
    for (const Sprite& s : sprites) {
      const float x0 = s.mirrored ? s.x + s.w : s.x, x1 = s.mirrored ? s.x : s.x + s.w;
      const eng::Vec2 q[4] = {{x0, s.y}, {x1, s.y}, {x1, s.y + s.h}, {x0, s.y + s.h}};
      r->drawSprite(s.id, {}, q, s.tint);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const Label& l = labels[i];
      if (static_cast<int>(i) < changing) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(i) % 24,
                      (frameNo / 60) % 60, frameNo % 60);
        r->drawText(buf, l.style, l.box);
      } else {
        r->drawText(l.text, l.style, l.box);
      }
    }
    r->endFrame();
  }
};

void report(benchmark::State& state, double totalMs) {
  const double perFrame = totalMs / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = perFrame;
  state.counters["budget_ratio"] = perFrame / kBudgetMs;
}

void runFrames(benchmark::State& state, int sprites, int labels, int changing) {
  Scene scene(sprites, labels);
  scene.frame(changing, 0);  // textures and static labels load once, as on the farm
  double totalMs = 0;
  int n = 1;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    scene.frame(changing, n++);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  report(state, totalMs);
}

// A large farm: several thousand sprites, a few hundred labels, ten countdowns ticking.
void BM_FarmFrame(benchmark::State& state) {
  runFrames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 10);
}
BENCHMARK(BM_FarmFrame)->Args({3000, 200})->Args({5000, 300})->Unit(benchmark::kMillisecond);

void BM_SpritesOnly(benchmark::State& state) {
  runFrames(state, static_cast<int>(state.range(0)), 0, 0);
}
BENCHMARK(BM_SpritesOnly)->Arg(5000)->Unit(benchmark::kMillisecond);

// Labels only; the second form renders every label anew each frame (worst case, no cache hits).
void BM_LabelsOnly(benchmark::State& state) {
  runFrames(state, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_LabelsOnly)->Args({300, 0})->Args({300, 300})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
