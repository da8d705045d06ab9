// Every modal's dark backdrop covers the whole window at every window shape, so nothing under a
// popup (the HUD's buttons in the bands beyond 16:9 included) is seen bright or takes a tap.
// Walks every template the library holds; a failure names the template, the backdrop and the
// window size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/geometry.h"
#include "engine/templates.h"
#include "support/game_fixture.h"

namespace olvtest {
namespace {

// Every backdrop is drawn with the dim picture.
bool isBackdrop(const eng::Node& n) {
  const eng::Image* i = n.get<eng::Image>();
  return i && i->texture() == "ui/dim";
}

std::string pathOf(const eng::Node& n) {
  std::string p = n.name();
  for (const eng::Node* a = n.parent(); a && a->parent(); a = a->parent()) p = a->name() + "/" + p;
  return p;
}

class BackdropCover : public GameFixture,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BackdropCover, EveryBackdropCoversTheWholeWindow) {
  std::tie(width, height) = GetParam();
  launch();
  ASSERT_FALSE(HasFatalFailure());
  eng::Engine& e = engine();
  const eng::Vec2 win = e.renderer().outputSize();
  ASSERT_EQ(win.x, static_cast<float>(width));
  ASSERT_EQ(win.y, static_cast<float>(height));
  // The canvas as the engine lays it out for this window: the reference height or width
  // stretched to the window's shape.
  const float s = e.canvasScale();
  const eng::Vec2 canvasSize{win.x / s, win.y / s};

  std::vector<std::string> problems;
  int backdrops = 0;
  eng::TemplateLibrary& lib = app->templates();
  for (const std::string& id : lib.ids()) {
    auto tree = lib.instantiate(id);
    if (!tree) continue;
    auto canvas = std::make_unique<eng::Node>("canvas");
    canvas->setCanvas(true);
    canvas->setRectSize(canvasSize);
    eng::Node* root = tree->isCanvasRoot() ? tree.get() : canvas->addChild(std::move(tree));
    // Canvases are laid out as the engine lays them; a dialog hidden by a scale of 0 is
    // measured as it shows.
    root->walk([&](eng::Node& n) {
      if (n.isCanvasRoot()) n.setRectSize(canvasSize);
      if (n.scale().x == 0 || n.scale().y == 0) n.setScale({1, 1});
    });
    root->walk([&](eng::Node& n) {
      if (!isBackdrop(n)) return;
      ++backdrops;
      const eng::RectF px = eng::transformRect(e.nodeToPx(n), n.localRect());
      const bool covers = px.x <= 0.5f && px.y <= 0.5f && px.x + px.w >= win.x - 0.5f &&
                          px.y + px.h >= win.y - 0.5f;
      if (!covers)
        problems.push_back(id + ": " + pathOf(n) + " draws " + std::to_string(px.x) + "," +
                           std::to_string(px.y) + " " + std::to_string(px.w) + "x" +
                           std::to_string(px.h));
    });
    if (tree) tree.reset();
  }
  EXPECT_GT(backdrops, 0);  // the walk found the dialogs' backdrops
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " backdrops leave part of the " << width
                                << "x" << height << " window bright:\n"
                                << all;
}

// The sizes players use, the smallest window, and a very wide and a very tall one.
INSTANTIATE_TEST_SUITE_P(Sizes, BackdropCover,
                         ::testing::Values(std::pair{1280, 720}, std::pair{960, 720},
                                           std::pair{960, 600}, std::pair{2560, 720},
                                           std::pair{960, 1400}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace olvtest
