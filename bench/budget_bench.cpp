// The drawing, save and load figures of the large-farm budget, each beside its floor measured in
// the same run: the real game is booted headless at 1280 x 720 on a copy of DATA_DIR (a farm
// written by max_farm) and then
// - draws its farm frame, against replaying the same frame's sprites and labels as plain SDL
//   blits on the same renderer (the textures and label images already made);
// - saves (document text and one store commit), against an ordered-JSON dump of the same
//   document and one SQLite row written and committed with the store's settings;
// - loads (the store's text read, checked and parsed into a new document), against parsing the
//   same text as JSON.
// Each figure is the fastest of several repetitions: the floor is what the machine can do, a
// slower repetition is noise from elsewhere. One line per figure: name, value, floor, ratio,
// budget. Usage: budget_bench DATA_DIR [REPETITIONS]
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "base/log.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "host/sdl/sdl_renderer.h"
#include "plain_sqlite.h"
#include "state/game_data.h"
#include "state/player_document.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The fastest of `reps` repetitions of `inner` calls, in milliseconds per call.
double fastest(int reps, int inner, const std::function<void()>& body) {
  double best = 1e300;
  for (int r = 0; r < reps; ++r) {
    const auto t0 = Clock::now();
    for (int i = 0; i < inner; ++i) body();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / inner;
    best = std::min(best, ms);
  }
  return best;
}

void line(const char* figure, double value, double floor, double budget, const char* unit) {
  std::printf("%-34s %10.3f %s  floor %10.3f %s  ratio %5.2f  budget %.2fx  %s\n", figure, value,
              unit, floor, unit, value / floor, budget, value / floor <= budget ? "ok" : "MISSED");
}

// The frame's draws as plain blits: upright copies, mirrored ones through SDL's flip, turned
// ones through SDL's own turned copy.
void replay(host::sdl::SdlRenderer& r, const std::vector<host::sdl::Blit>& blits) {
  SDL_Renderer* sdl = r.sdlRenderer();
  r.beginFrame({0, 0, 0, 255});
  for (const host::sdl::Blit& b : blits) {
    const bool tinted = b.tint.r != 255 || b.tint.g != 255 || b.tint.b != 255 || b.tint.a != 255;
    if (tinted) {
      SDL_SetTextureColorMod(b.texture, b.tint.r, b.tint.g, b.tint.b);
      SDL_SetTextureAlphaMod(b.texture, b.tint.a);
    }
    SDL_RenderCopyExF(sdl, b.texture, b.src.w > 0 ? &b.src : nullptr, &b.dst, b.angle, nullptr,
                      b.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    if (tinted) {
      SDL_SetTextureColorMod(b.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(b.texture, 255);
    }
  }
  r.endFrame();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: budget_bench DATA_DIR [REPETITIONS]\n");
    return 2;
  }
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  const fs::path work = fs::temp_directory_path() / ("olv-budget-" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::copy(argv[1], work, fs::copy_options::recursive);

  olv::CommandLine cl;
  cl.headless = true;
  cl.dataDir = work.string();
  cl.seed = 7;
  cl.clockSeconds = 1798000000;
  base::logToStderr(false);
  int status = 0;
  {
    olv::GameApp app(cl);
    std::string error;
    if (!app.init(error)) {
      std::fprintf(stderr, "budget_bench: %s\n", error.c_str());
      return 1;
    }
    // Frames drawn as in a window, so that what moves on the farm is known to move (and is
    // drawn in each frame, not kept in the backdrop).
    app.engine().setRenderEnabled(true);
    auto script = olv::parseScript("wait 12\n", error);
    olv::ScriptDriver driver(app);
    if (!script || !driver.run(*script, error)) {
      std::fprintf(stderr, "budget_bench: %s\n", error.c_str());
      return 1;
    }
    auto& renderer = static_cast<host::sdl::SdlRenderer&>(app.renderer());
    eng::Engine& engine = app.engine();

    // --- Drawing ---
    for (int i = 0; i < 5; ++i) engine.render();  // textures and label images made once
    std::vector<host::sdl::Blit> blits;
    renderer.setBlitLog(&blits);
    engine.render();
    renderer.setBlitLog(nullptr);
    const double frame = fastest(reps, 20, [&] { engine.render(); });
    const double blitFloor = fastest(reps, 20, [&] { replay(renderer, blits); });
    std::printf("drawing: %zu items in the draw list, %zu drawn (sprites and labels)\n",
                engine.drawListSize(), blits.size());
    line("draw 1280x720 max-farm frame", frame, blitFloor, 1.1, "ms");
    // Every pixel each draw covers on screen, against the window's pixels.
    double blended = 0;
    const eng::Vec2 size = renderer.outputSize();
    for (const host::sdl::Blit& b : blits) {
      if (!b.blended) continue;  // copied over what was there (the backdrop, opaque art)
      // A turned draw blends its bounding box's pixels.
      const double r = b.angle * M_PI / 180.0;
      const float bw =
          static_cast<float>(std::fabs(b.dst.w * std::cos(r)) + std::fabs(b.dst.h * std::sin(r)));
      const float bh =
          static_cast<float>(std::fabs(b.dst.w * std::sin(r)) + std::fabs(b.dst.h * std::cos(r)));
      const float bx = b.dst.x + (b.dst.w - bw) / 2, by = b.dst.y + (b.dst.h - bh) / 2;
      const float w = std::min(bx + bw, size.x) - std::max(bx, 0.0f);
      const float h = std::min(by + bh, size.y) - std::max(by, 0.0f);
      if (w > 0 && h > 0) blended += static_cast<double>(w) * h;
    }
    std::printf("%-34s %10.2f Mpx floor %10.2f Mpx  ratio %5.2f  budget %.2fx  %s\n",
                "pixels blended, max-farm frame", blended / 1e6, size.x * size.y / 1e6,
                blended / (size.x * size.y), 3.0,
                blended <= 3.0 * size.x * size.y ? "ok" : "MISSED");

    // --- Culling: ten times the draw list's items, off screen, cost the frame next to nothing ---
    {
      const size_t items = engine.drawListSize();
      eng::Node* far = engine.scene()->root().createChild("bench-off-screen");
      far->setPosition(5000, 5000);
      for (size_t k = 0; k < 10 * items; ++k) {
        eng::Node* n = far->createChild("s");
        n->setPosition(static_cast<float>(k % 100), static_cast<float>(k / 100));
        n->add<eng::Sprite>(blits.empty() ? std::string() : std::string("buildings/ct_0"));
      }
      for (int i = 0; i < 3; ++i) engine.render();
      const double withFar = fastest(reps, 20, [&] { engine.render(); });
      far->destroy();
      for (int i = 0; i < 3; ++i) engine.frame(0);
      const double without = fastest(reps, 20, [&] { engine.render(); });
      std::printf("culling: %zu items off screen beside %zu\n", 10 * items, items);
      line("draw with 10x the items off screen", withFar, without, 1.05, "ms");
    }

    // --- Save ---
    olv::PlayerInfo* player = olv::GameData::mPlayer();
    const std::string text = olv::playerDocumentText(*player);
    int change = 0;
    const double save = fastest(reps, 10, [&] {
      player->succhua += (++change % 2) ? 1 : -1;  // a real change each time
      olv::GameData::mmmSave();
    });
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
    double saveFloor = 0;
    {
      olvbench::PlainSqliteRow row((work / "plain.sqlite").string());
      saveFloor = fastest(reps, 10, [&] { row.write(doc.dump()); });
    }
    const size_t buildings = player->mBuildingData.arrBuildingID.size();
    std::printf("save: document %zu bytes, %zu buildings\n", text.size(), buildings);
    line("save (document + store commit)", save, saveFloor, 1.3, "ms");

    // --- Load (last: it replaces the live document) ---
    const double loadFloor = fastest(reps, 10, [&] {
      auto parsed = nlohmann::json::parse(text);
      (void)parsed;
    });
    const double load = fastest(reps, 10, [&] { olv::GameData::mIns->mmmRead(); });
    line("load (store read + parse)", load, loadFloor, 1.5, "ms");
    // The loaded farm is the saved one, or the figure measured something else.
    if (!olv::GameData::mPlayer() ||
        olv::GameData::mPlayer()->mBuildingData.arrBuildingID.size() != buildings) {
      std::fprintf(stderr, "budget_bench: the farm read back is not the saved one\n");
      status = 1;
    }
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return status;
}
