// The engine over the real SDL renderer: a frame drawn in part (only the areas that changed,
// over the last frame's pixels) is pixel for pixel the whole frame drawn afresh, and a frame
// where nothing on screen changed is not drawn at all. Each on the headless software surface and
// on a window's renderer (OpenGL where the machine has it).
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "base/log.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/routine.h"
#include "host/sdl/sdl_renderer.h"
#include "sdl_test_util.h"

namespace {

using eng::Node;

// Where the frames are drawn.
enum class Target { Surface, Window };

class PartialFrame : public ::testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    base::logToStderr(false);
    if (GetParam() == Target::Window) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      window = SDL_CreateWindow("partial", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
      ASSERT_NE(window, nullptr) << SDL_GetError();
      owned = std::make_unique<host::sdl::SdlRenderer>(window, sdltest::config(), false);
    } else {
      owned = std::make_unique<host::sdl::SdlRenderer>(320, 240, sdltest::config());
    }
    eng::Scheduler::setCurrent(&sched);
    engine = std::make_unique<eng::Engine>(*owned);
    engine->setSkipUnchangedFrames(true);
    engine->camera().setOrthoSize(5);
    engine->scenes().add(0, "Test", [this](eng::Scene& s) { build(s); });
    ASSERT_TRUE(engine->loadSceneNow(0));
  }
  void TearDown() override {
    engine.reset();
    owned.reset();
    if (window) {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    eng::Scheduler::setCurrent(nullptr);
    base::logToStderr(true);
  }

  // Overlapping sprites of every kind the map and the HUD draw: scaled, mirrored, rotated,
  // see-through, tinted, a flat quad, a label, smoke.
  void build(eng::Scene& s) {
    auto sprite = [&](Node& parent, const char* name, eng::Vec3 at, eng::Vec2 size) {
      Node* n = parent.createChild(name);
      n->setPosition(at);
      n->add<eng::Sprite>("test/quad", size);
      return n;
    };
    Node& r = s.root();
    for (int i = 0; i < 24; ++i)
      sprite(
          r, ("ground" + std::to_string(i)).c_str(),
          {-6.0f + static_cast<float>(i % 6) * 2.1f, -4.0f + static_cast<float>(i / 6) * 2.3f, 0},
          {2.4f, 2.6f});
    sprite(r, "walker", {0.3f, 0.2f, 0}, {1.3f, 1.7f})->sprite()->setOrder(10);
    sprite(r, "mirrored", {1.7f, -0.6f, 0}, {1.9f, 1.1f})->setScale({-1, 1});
    sprite(r, "turned", {-1.9f, 1.1f, 0}, {1.5f, 1.5f})->setRotation(33);
    sprite(r, "faint", {-0.4f, -1.3f, 0}, {2.2f, 1.2f})->sprite()->setTint({255, 200, 90, 140});
    Node* flat = r.createChild("flat");
    flat->setPosition(2.6f, 1.9f);
    flat->add<eng::Sprite>("", eng::Vec2{1.1f, 0.8f})->setTint({20, 40, 200, 170});
    Node* smoke = r.createChild("smoke");
    smoke->setPosition(-3.1f, -1.7f);
    eng::ParticleSettings ps;
    ps.rate = 30;
    ps.loop = true;
    ps.sizeStart = 0.5f;
    ps.spinMin = 90, ps.spinMax = 200;
    ps.colorStart = {240, 240, 240, 220};
    smoke->add<eng::ParticleEmitter>(ps);
    Node* canvas = r.createChild("Canvas");
    canvas->setCanvas(true);
    Node* hud = canvas->createChild("hud");
    hud->setPosition(-40, 25);
    hud->setRectSize({180, 60});
    hud->add<eng::Sprite>("test/quad", eng::Vec2{180, 60})->setTint({255, 255, 255, 200});
    Node* text = canvas->createChild("text");
    text->setPosition(-40, 25);
    text->setRectSize({170, 50});
    text->add<eng::Label>("1,250", 30);
    // A list clipped by its scroll view, its rows reaching past it.
    Node* list = canvas->createChild("list");
    list->setPosition(50, -30);
    list->setRectSize({140, 90});
    list->add<eng::ScrollView>();
    Node* content = list->createChild("Content");
    for (int i = 0; i < 3; ++i) {
      Node* row = content->createChild(("row" + std::to_string(i)).c_str());
      row->setPosition(10, 30.0f - 40.0f * static_cast<float>(i));
      row->add<eng::Sprite>("test/quad", eng::Vec2{190, 34})->setTint({255, 230, 200, 230});
    }
  }

  // The last finished frame's pixels.
  std::string pixels() {
    // One file per test and process: ctest runs these side by side.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    const std::string path =
        ::testing::TempDir() + "partial_frame_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(owned->saveScreenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    EXPECT_NE(s, nullptr);
    std::string px;
    if (s) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      for (int y = 0; y < c->h; ++y)
        px.append(static_cast<const char*>(c->pixels) + y * c->pitch, c->w * 4);
      SDL_FreeSurface(c);
      SDL_FreeSurface(s);
    }
    std::remove(path.c_str());
    return px;
  }

  // Draws the frame after `change` in part, then the same frame whole, and compares them.
  void expectSameAsWhole(const char* what, const std::function<void()>& change) {
    SCOPED_TRACE(what);
    change();
    const uint64_t partial = engine->partialFrameCount();
    ASSERT_TRUE(engine->frame(1.0 / 60));
    EXPECT_EQ(engine->partialFrameCount(), partial + 1) << "drawn whole, not in part";
    const std::string inPart = pixels();
    engine->setBackdropEnabled(false);  // every item drawn, none from the backdrop
    engine->render();
    engine->setBackdropEnabled(true);
    const std::string whole = pixels();
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < std::min(inPart.size(), whole.size()); i += 4)
      if (inPart.compare(i, 4, whole, i, 4) != 0 && differ++ == 0) first = i / 4;
    EXPECT_EQ(differ, 0u) << "pixels differ from the whole frame's, the first at (" << first % 320
                          << ", " << first / 320 << ")";
  }

  Node* find(const char* name) { return engine->find(name); }

  // The ground sprites, kept in the backdrop from the start.
  void setGround() {
    for (int i = 0; i < 24; ++i)
      if (Node* n = find(("ground" + std::to_string(i)).c_str()))
        if (n->sprite()) n->sprite()->setStaticGround(true);
  }
  // The last frame against the same scene drawn whole with no backdrop at all.
  void expectSameAsWithoutBackdrop() {
    const std::string drawn = pixels();
    engine->setBackdropEnabled(false);
    engine->render();
    const std::string fresh = pixels();
    engine->setBackdropEnabled(true);
    size_t differ = 0;
    for (size_t i = 0; i < std::min(drawn.size(), fresh.size()); i += 4)
      differ += drawn.compare(i, 4, fresh, i, 4) != 0;
    EXPECT_EQ(differ, 0u) << "pixels differ from the frame drawn without a backdrop";
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<host::sdl::SdlRenderer> owned;
  eng::Scheduler sched;
  std::unique_ptr<eng::Engine> engine;
};

TEST_P(PartialFrame, DrawnInPartEqualsTheWholeFrame) {
  find("smoke")->setActive(false);
  engine->frame(1.0 / 60);
  expectSameAsWhole("a walker steps", [&] { find("walker")->setPosition(0.55f, 0.35f); });
  expectSameAsWhole("a mirrored sprite grows", [&] { find("mirrored")->setScale({-1.2f, 1.1f}); });
  expectSameAsWhole("a turned sprite turns", [&] { find("turned")->setRotation(61); });
  expectSameAsWhole("a tint fades", [&] { find("faint")->sprite()->setTint({255, 90, 90, 60}); });
  expectSameAsWhole("two far apart", [&] {
    find("flat")->setPosition(2.2f, 1.6f);
    find("ground0")->sprite()->setTint({200, 255, 200, 255});
  });
  expectSameAsWhole("one leaves", [&] { find("walker")->setActive(false); });
  expectSameAsWhole("one comes", [&] { find("walker")->setActive(true); });
  expectSameAsWhole("a new sprite", [&] {
    Node* n = engine->scene()->root().createChild("new");
    n->setPosition(-0.8f, 0.9f);
    n->add<eng::Sprite>("test/quad", eng::Vec2{0.9f, 0.7f});
  });
  expectSameAsWhole("drawn in front", [&] { find("ground7")->sprite()->setOrder(20); });
  expectSameAsWhole("the counter counts", [&] { find("text")->label()->setText("1,260"); });
  expectSameAsWhole("a clipped row moves", [&] { find("row1")->setPosition(16, -12); });
  expectSameAsWhole("one destroyed", [&] { find("new")->destroy(); });
  find("smoke")->setActive(true);
  engine->frame(1.0 / 60);
  // Smoke moves on the ambient clock: the frames between its steps draw nothing.
  const auto untilItsStep = [this] {
    const auto step = [](double t) { return std::floor(t * eng::Engine::kAmbientHz); };
    while (step(engine->time() + 1.0 / 60) == step(engine->time()))
      EXPECT_FALSE(engine->frame(1.0 / 60));
  };
  for (int i = 0; i < 5; ++i) expectSameAsWhole("smoke rises", untilItsStep);
}

TEST_P(PartialFrame, NothingChangedOnScreenDrawsNothing) {
  find("smoke")->setActive(false);
  engine->frame(1.0 / 60);
  EXPECT_FALSE(engine->frame(1.0 / 60)) << "at rest";
  Node* far = engine->scene()->root().createChild("far");
  far->setPosition(60, 40);
  far->add<eng::Sprite>("test/quad", eng::Vec2{1, 1});
  engine->frame(1.0 / 60);  // it came: its place is off screen
  const uint64_t drawn = engine->partialFrameCount() + engine->wholeFrameCount();
  for (int i = 0; i < 30; ++i) {
    far->setPosition(60.0f + static_cast<float>(i) * 0.1f, 40);
    far->setScale(1.0f + static_cast<float>(i % 3) * 0.1f);
    EXPECT_FALSE(engine->frame(1.0 / 60)) << "moving off screen";
  }
  EXPECT_EQ(engine->partialFrameCount() + engine->wholeFrameCount(), drawn);
  // A step on screen draws only what it covers, not the whole list (the first step takes the
  // walker out of the backdrop, which is drawn again).
  find("walker")->setPosition(0.45f, 0.2f);
  ASSERT_TRUE(engine->frame(1.0 / 60));
  find("walker")->setPosition(0.4f, 0.2f);
  ASSERT_TRUE(engine->frame(1.0 / 60));
  EXPECT_LT(engine->drawnItemCount(), engine->drawListSize() / 2);
}

// The static ground is drawn once into the backdrop and copied into every frame; whatever
// changes under it (a tile's look, place or presence, the view) is drawn again, not left stale.
TEST_P(PartialFrame, GroundKeptInTheBackdropFollowsWhatChangesUnderIt) {
  find("smoke")->setActive(false);
  setGround();
  engine->frame(1.0 / 60);
  engine->frame(1.0 / 60);
  find("walker")->setPosition(0.35f, 0.25f);
  ASSERT_TRUE(engine->frame(1.0 / 60));
  ASSERT_GE(engine->backdropItemCount(), 24u) << "the ground is not in the backdrop";
  // A walker stepping over the ground redraws only its area, from the backdrop.
  const uint64_t drawn = engine->backdropDrawCount();
  for (int i = 0; i < 5; ++i) {
    find("walker")->setPosition(0.4f + 0.1f * static_cast<float>(i), 0.25f);
    ASSERT_TRUE(engine->frame(1.0 / 60));
  }
  EXPECT_EQ(engine->backdropDrawCount(), drawn) << "the backdrop drawn again for a walker";
  expectSameAsWithoutBackdrop();

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a tile's tint",
       [&] {
         find("ground3")->sprite()->setTint({120, 255, 160, 255});
       }},
      {"a tile's picture", [&] { find("ground8")->sprite()->setTexture("test/pick"); }},
      {"a tile moved", [&] { find("ground5")->setPosition(-3.2f, -3.1f); }},
      {"a tile hidden", [&] { find("ground9")->setActive(false); }},
      {"a tile shown again", [&] { find("ground9")->setActive(true); }},
      {"a tile destroyed", [&] { find("ground14")->destroy(); }},
      {"a tile laid",
       [&] {
         Node* n = engine->scene()->root().createChild("tile");
         n->setPosition(-1.0f, 0.4f);
         auto* t = n->add<eng::Sprite>("test/pick", eng::Vec2{1.6f, 1.6f});
         t->setOrder(-1);
         t->setStaticGround(true);
       }},
      {"the view panned",
       [&] {
         engine->camera().setPosition({0.6f, -0.4f});
       }},
      {"the view zoomed", [&] { engine->camera().setOrthoSize(4.5f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = engine->backdropDrawCount();
    c.change();
    ASSERT_TRUE(engine->frame(1.0 / 60));
    // A view that moved draws its ground in the frame; the next change on screen draws the
    // backdrop anew.
    find("walker")->setPosition(find("walker")->position().x + 0.05f, 0.25f);
    ASSERT_TRUE(engine->frame(1.0 / 60));
    EXPECT_GT(engine->backdropDrawCount(), before) << "the backdrop kept what changed";
    EXPECT_GT(engine->backdropItemCount(), 0u);
    expectSameAsWithoutBackdrop();
  }

  // What moves is left out of the backdrop, and so is what it slides under there.
  Node* mirrored = find("mirrored");
  mirrored->setPosition(2.4f, -0.6f);
  ASSERT_TRUE(engine->frame(1.0 / 60));
  const uint64_t before = engine->backdropDrawCount();
  mirrored->setPosition(-0.4f, -1.1f);  // under "faint", drawn after it
  ASSERT_TRUE(engine->frame(1.0 / 60));
  EXPECT_GT(engine->backdropDrawCount(), before) << "kept in front of one that moved under it";
  expectSameAsWithoutBackdrop();
  // Once it has held still a while, it is kept in the backdrop again.
  const size_t kept = engine->backdropItemCount();
  for (int i = 0; i < 3; ++i) {
    engine->frame(3.0);
    find("walker")->setPosition(find("walker")->position().x - 0.05f, 0.25f);
    ASSERT_TRUE(engine->frame(1.0 / 60));
  }
  EXPECT_GT(engine->backdropItemCount(), kept);
  expectSameAsWithoutBackdrop();
}

// The sanitizer build draws on the surface only: the window's GPU driver (Mesa) keeps
// allocations past the end of the process, which LeakSanitizer reports as leaks of its own.
#if defined(__SANITIZE_ADDRESS__)
const auto kTargets = ::testing::Values(Target::Surface);
#else
const auto kTargets = ::testing::Values(Target::Surface, Target::Window);
#endif
INSTANTIATE_TEST_SUITE_P(Renderers, PartialFrame, kTargets,
                         [](const ::testing::TestParamInfo<Target>& i) {
                           return i.param == Target::Surface ? "Surface" : "Window";
                         });

}  // namespace
