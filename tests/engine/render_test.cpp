#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;
using eng::Vec2;

struct Render : EngineFixture {};

TEST_F(Render, WorldSortsByLayerOrderAndDepthThenCanvasInTreeOrder) {
  load([](eng::Scene& s) {
    addSprite(s.root(), "front", "front", {0, -1}, {1, 1}, 4100);
    addSprite(s.root(), "back", "back", {0, 1}, {1, 1}, 3900);
    addSprite(s.root(), "moving", "moving", {0, 0}, {1, 1}, 1, "canvas");
    Node* farZ = addSprite(s.root(), "far", "far", {0, 0}, {1, 1}, 3900);
    farZ->setPosition({0, 0, 5});  // same order as "back" but farther: drawn before it
    Node* c = addCanvas(s.root());
    addSprite(*c, "hud1", "hud1", {0, 0}, {10, 10});
    addSprite(*c, "hud2", "hud2", {0, 0}, {10, 10});
  });
  frames(1);
  EXPECT_EQ(renderer.spriteOrder(),
            (std::vector<std::string>{"far", "back", "front", "moving", "hud1", "hud2"}));
  engine->find("back")->sprite()->setOrder(5000);
  engine->find("hud1")->setSiblingIndex(1);
  frames(1);
  EXPECT_EQ(renderer.spriteOrder(),
            (std::vector<std::string>{"far", "front", "back", "moving", "hud2", "hud1"}));
}

// A few changed orders per frame (a walker, a dragged building) move just those sprites: the
// order drawn is the one a full sort gives, and no full sort runs.
TEST_F(Render, AFewReorderedSpritesMoveWithoutAFullSort) {
  constexpr int kSprites = 400;
  load([](eng::Scene& s) {
    for (int i = 0; i < kSprites; ++i)
      addSprite(s.root(), "s" + std::to_string(i), "s" + std::to_string(i),
                {static_cast<float>(i % 20) * 0.1f, 0}, {0.1f, 0.1f}, (i * 37) % 50,
                i % 7 == 0 ? "canvas" : "Default");
  });
  frames(1);
  const uint64_t sortsBefore = engine->fullSortCount();
  std::mt19937 rng(3);
  std::vector<int> orders(kSprites);
  std::vector<bool> canvas(kSprites);
  for (int i = 0; i < kSprites; ++i) orders[i] = (i * 37) % 50, canvas[i] = i % 7 == 0;
  for (int frame = 0; frame < 60; ++frame) {
    for (int k = 0; k < 3; ++k) {
      const int i = static_cast<int>(rng() % kSprites);
      orders[i] = static_cast<int>(rng() % 60) - 5;  // ties with others keep tree order
      engine->find("s" + std::to_string(i))->sprite()->setOrder(orders[i]);
    }
    frames(1);
    std::vector<int> expect(kSprites);
    std::iota(expect.begin(), expect.end(), 0);
    std::stable_sort(expect.begin(), expect.end(), [&](int a, int b) {
      if (canvas[a] != canvas[b]) return !canvas[a];
      return orders[a] < orders[b];
    });
    std::vector<std::string> names;
    for (int i : expect) names.push_back("s" + std::to_string(i));
    ASSERT_EQ(renderer.spriteOrder(), names) << "frame " << frame;
  }
  EXPECT_EQ(engine->fullSortCount(), sortsBefore);
  // A destroyed sprite with a pending reorder is forgotten, not touched.
  engine->find("s5")->sprite()->setOrder(99);
  engine->find("s5")->destroy();
  frames(2);
  EXPECT_EQ(renderer.spriteOrder().size(), static_cast<size_t>(kSprites - 1));
}

// Nodes added, destroyed, hidden and re-ordered among their siblings: the order drawn is the
// one a full sort gives, and adding or removing a few nodes keeps the sorted list instead of
// sorting it again.
TEST_F(Render, TreeChangesKeepTheDrawOrderWithoutAFullSort) {
  load([](eng::Scene& s) {
    for (int i = 0; i < 300; ++i)
      addSprite(s.root(), "s" + std::to_string(i), "s" + std::to_string(i), {0, 0}, {0.1f, 0.1f},
                (i * 53) % 40);
  });
  frames(1);
  std::mt19937 rng(5);
  int next = 300;
  auto expected = [&] {
    std::vector<std::pair<int, std::string>> v;  // (order, name) in tree order
    Node& r = root();
    for (size_t i = 0; i < r.childCount(); ++i) {
      Node* n = r.child(i);
      if (n->activeSelf() && !n->isDestroyed()) v.emplace_back(n->sprite()->order(), n->name());
    }
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [o, name] : v) names.push_back(name);
    return names;
  };
  const uint64_t sortsBefore = engine->fullSortCount();
  for (int frame = 0; frame < 40; ++frame) {
    Node& r = root();
    addSprite(r, "s" + std::to_string(next), "s" + std::to_string(next), {0, 0}, {0.1f, 0.1f},
              static_cast<int>(rng() % 40));
    ++next;
    r.child(rng() % r.childCount())->destroy();
    r.child(rng() % r.childCount())->setActive(frame % 2 == 0);
    r.child(rng() % r.childCount())->sprite()->setOrder(static_cast<int>(rng() % 40));
    frames(1);
    ASSERT_EQ(renderer.spriteOrder(), expected()) << "frame " << frame;
  }
  EXPECT_EQ(engine->fullSortCount(), sortsBefore);
  // A node moved among its siblings changes the tree order: the list is sorted again, right.
  root().child(10)->setSiblingIndex(200);
  frames(1);
  EXPECT_EQ(renderer.spriteOrder(), expected());
}

// Nodes and components coming and going in nested subtrees (world and canvas, under a clipping
// view): the draw, behaviour and tap lists follow the tree without walking it again, and equal
// what a fresh walk of the whole tree collects, in the same order.
TEST_F(Render, NodeAndComponentChangesKeepTheListsWithoutWalkingTheTree) {
  load([](eng::Scene& s) {
    for (int i = 0; i < 20; ++i) {
      Node* group = s.root().createChild("g" + std::to_string(i));
      for (int j = 0; j < 5; ++j)
        addSprite(*group, "s" + std::to_string(j), "t" + std::to_string(i % 3), {0, 0},
                  {0.1f, 0.1f}, j % 2);
    }
    Node* c = addCanvas(s.root());
    Node* scroll = c->createChild("scroll");
    scroll->add<eng::ScrollView>();
    for (int j = 0; j < 5; ++j)
      addSprite(*scroll, "row" + std::to_string(j), "row", {0, 0}, {1, 1});
  });
  frames(1);
  ASSERT_TRUE(engine->listsMatchTree());
  uint64_t collections = engine->collectionCount();
  std::mt19937 rng(11);
  int made = 0;
  auto anyNode = [&]() -> Node* {
    Node* n = &root();
    while (n->childCount() > 0 && (n == &root() || rng() % 3 != 0))
      n = n->child(rng() % n->childCount());
    return n;
  };
  for (int frame = 0; frame < 120; ++frame) {
    for (int k = 0; k < 4; ++k) {
      Node* n = anyNode();
      switch (rng() % 8) {
        case 0:  // a behaviour-only component (an animal's first animation)
          n->add<Probe>();
          break;
        case 1:  // a new drawable on a live node
          n->add<eng::Sprite>()->setOrder(static_cast<int>(rng() % 3));
          break;
        case 2:  // a new small subtree
          addSprite(*addSprite(*n, "n" + std::to_string(made), "n", {0, 0}, {1, 1}, 1), "leaf",
                    "leaf", {0, 0}, {1, 1});
          ++made;
          break;
        case 3:
          if (n != &root()) n->destroy();
          break;
        case 4:
          if (n != &root()) n->setActive(!n->activeSelf());
          break;
        case 5:
          if (n != &root()) n->setSiblingIndex(static_cast<int>(rng() % 4));
          break;
        case 6:
          if (n != &root() && n->parent() != &root()) n->setParent(&root(), 1);
          break;
        case 7:
          if (n->tapArea() == nullptr) n->add<eng::TapArea>();
          break;
      }
    }
    frames(1);
    ASSERT_EQ(engine->collectionCount(), collections) << "frame " << frame;
    ASSERT_TRUE(engine->listsMatchTree()) << "frame " << frame;
    collections = engine->collectionCount();  // the check itself walked the tree
  }
}

// One wide parent (the buildings' root) whose children join and leave at any place, many of
// them tied on layer, order and depth so their places among the siblings decide: after every
// frame the draw list equals a full sort of the tree's items.
TEST_F(Render, JoinsAndLeavesUnderAWideParentKeepTheFullSortOrder) {
  load([](eng::Scene& s) {
    Node* wide = s.root().createChild("wide");
    for (int i = 0; i < 200; ++i)
      addSprite(*wide, "b" + std::to_string(i), "t", {0, 0}, {0.1f, 0.1f}, i % 2);
  });
  frames(1);
  Node* wide = root().findChild("wide");
  std::mt19937 rng(5);
  for (int frame = 0; frame < 60; ++frame) {
    for (int k = 0; k < 1 + static_cast<int>(rng() % 6); ++k) {
      const size_t count = wide->childCount();
      if (rng() % 3 == 0 && count > 0) {
        wide->child(rng() % count)->destroy();
      } else {
        Node* n = wide->createChild("j", static_cast<int>(rng() % (count + 1)));
        n->add<eng::Sprite>()->setOrder(static_cast<int>(rng() % 2));
        n->setWorldPosition({0, 0, static_cast<float>(rng() % 2)});
      }
    }
    frames(1);
    ASSERT_TRUE(engine->listsMatchTree()) << "frame " << frame;
  }
}

TEST_F(Render, QuadsFollowCameraMirroringFillAndCanvasScale) {
  renderer.size = {2560, 1440};  // twice the reference: the UI scales by 2
  load([](eng::Scene& s) {
    Node* b = addSprite(s.root(), "b", "b", {1, 0}, {2, 1});
    b->setScale({-1, 1});
    Node* c = addCanvas(s.root());
    Node* bar = c->createChild("bar");
    bar->setAnchor({0, 1});  // top-left corner
    bar->setPosition(110, -20);
    bar->setRectSize({200, 40});
    auto* img = bar->add<eng::Image>("ui/bar");
    img->setFillMethod(eng::FillMethod::Horizontal);
    img->setFillAmount(0.25f);
  });
  frames(1);
  ASSERT_EQ(renderer.calls.size(), 2u);  // map sprite, bar (the background is the clear)
  const DrawCall& b = renderer.calls[0];
  float ppu = 1440.0f / 10;
  // Mirrored: the first corner (top-left of the texture) is on the right.
  EXPECT_FLOAT_EQ(b.quad[0].x, 1280 + (1 + 1) * ppu);
  EXPECT_FLOAT_EQ(b.quad[1].x, 1280 + (1 - 1) * ppu);
  EXPECT_FLOAT_EQ(b.quad[0].y, 720 - 0.5f * ppu);
  const DrawCall& bar = renderer.calls[1];
  EXPECT_FLOAT_EQ(bar.quad[0].x, 20);   // (110 - 100) * 2
  EXPECT_FLOAT_EQ(bar.quad[1].x, 120);  // a quarter of 400 px
  EXPECT_FLOAT_EQ(bar.quad[0].y, 0);
  EXPECT_FLOAT_EQ(bar.src.w, 16);  // a quarter of the 64 px texture
}

TEST_F(Render, NineSliceKeepsCornersAndAFilledBarShortens) {
  load([](eng::Scene& s) {
    Node* c = addCanvas(s.root());
    Node* panel = c->createChild("panel");
    panel->setRectSize({400, 200});
    auto* img = panel->add<eng::Image>("ui/panel");  // the fixture texture is 64 x 64
    img->setSlice({16, 16, 8, 24});
    Node* bar = c->createChild("bar");
    bar->setRectSize({20, 10});  // narrower than both borders: they squeeze evenly
    auto* fill = bar->add<eng::Image>("ui/bar");
    fill->setSlice({16, 16, 0, 0});
    fill->setFillMethod(eng::FillMethod::Horizontal);
    fill->setFillAmount(0.5f);
  });
  frames(1);
  // Nine panel pieces and the bar's two ends (its middle has no width left).
  ASSERT_EQ(renderer.calls.size(), 9u + 2u);
  // Panel top-left corner: 16 x 8 texture pixels drawn at 16 x 8 canvas units (UI scale 1).
  const DrawCall& tl = renderer.calls[0];
  EXPECT_FLOAT_EQ(tl.src.w, 16);
  EXPECT_FLOAT_EQ(tl.src.h, 8);
  EXPECT_FLOAT_EQ(tl.quad[1].x - tl.quad[0].x, 16);
  EXPECT_FLOAT_EQ(tl.quad[3].y - tl.quad[0].y, 8);
  // Middle piece stretches over what the borders leave: 400 - 32 wide.
  const DrawCall& mid = renderer.calls[4];
  EXPECT_FLOAT_EQ(mid.src.w, 32);
  EXPECT_FLOAT_EQ(mid.quad[1].x - mid.quad[0].x, 368);
  // The half-filled 20-wide bar is 10 wide, its two 16 px ends squeezed to 5 each.
  const DrawCall& left = renderer.calls[9];
  const DrawCall& right = renderer.calls[10];
  EXPECT_FLOAT_EQ(right.quad[1].x - left.quad[0].x, 10);
  EXPECT_FLOAT_EQ(left.quad[1].x - left.quad[0].x, 5);
  EXPECT_FLOAT_EQ(left.src.w, 16);
}

TEST_F(Render, IdleFramesAreSkippedWhenAsked) {
  load([](eng::Scene& s) { addSprite(s.root(), "a", "a", {0, 0}, {1, 1}); });
  engine->setSkipUnchangedFrames(true);
  EXPECT_TRUE(engine->frame(1.0 / 60));
  EXPECT_FALSE(engine->frame(1.0 / 60));
  EXPECT_FALSE(engine->needsRedraw());
  engine->find("a")->setPosition(0.5f, 0);
  EXPECT_TRUE(engine->needsRedraw());
  EXPECT_TRUE(engine->frame(1.0 / 60));
  engine->tweens().fade(engine->find("a"), 0, 0.1);
  int drawn = 0;
  for (int i = 0; i < 10; ++i) drawn += engine->frame(1.0 / 60);
  EXPECT_EQ(drawn, 6);                           // while the fade runs, then idle again
  EXPECT_EQ(renderer.spriteOrder().size(), 0u);  // faded out: not drawn
}

TEST_F(Render, ScrollContentIsClippedAndLetterboxBandsStayEmpty) {
  renderer.size = {1440, 1080};
  load([](eng::Scene& s) {
    Node* c = addCanvas(s.root());
    Node* view = c->createChild("view");
    view->setRectSize({200, 100});
    view->add<eng::ScrollView>();
    Node* content = view->createChild("Content");
    addSprite(*content, "inside", "inside", {0, 0}, {50, 50});
    addSprite(*content, "outside", "outside", {0, 400}, {50, 50});
  });
  engine->camera().setFixedAspect(16.0f / 9);
  frames(1);
  EXPECT_EQ(renderer.spriteOrder(), (std::vector<std::string>{"inside"}));  // culled by the clip
  ASSERT_GE(renderer.clips.size(), 2u);
  // First the picture (bands above and below), then the scroll view's viewport.
  EXPECT_FLOAT_EQ(renderer.clips[0].y, 135);
  EXPECT_FLOAT_EQ(renderer.clips[0].h, 810);
  EXPECT_FLOAT_EQ(renderer.clips[1].w, 200 * 1.125f);
}

TEST_F(Render, WhatFallsOffScreenIsNotDrawnAndAnOpaqueBackgroundIsTheClear) {
  load([](eng::Scene& s) {
    Node* c = addCanvas(s.root());
    c->createChild("shown")->add<eng::Label>("here", 20);
    Node* gone = c->createChild("gone");
    gone->setPosition(3000, 0);
    gone->add<eng::Label>("there", 20);
    Node* near = s.root().createChild("near");
    near->add<eng::Label>("map", 1);
    Node* far = s.root().createChild("far");
    far->setPosition(100, 0);
    far->add<eng::Label>("away", 1);
  });
  frames(1);
  std::vector<std::string> texts;
  int quads = 0;
  for (const auto& c : renderer.calls) {
    if (c.kind == enginetest::DrawCall::Text) texts.push_back(c.id);
    quads += c.kind == enginetest::DrawCall::Quad;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"map", "here"}));
  // The map's background fills the whole output: it is the clear colour, not a quad over it.
  EXPECT_EQ(quads, 0);
  EXPECT_EQ(renderer.clear, engine->camera().background);
  // Letterboxed, the bands keep the clear colour and the background is a quad inside them.
  renderer.size = {1440, 1080};
  engine->camera().setFixedAspect(16.0f / 9);
  frames(1);
  ASSERT_FALSE(renderer.calls.empty());
  EXPECT_EQ(renderer.calls[0].kind, enginetest::DrawCall::Quad);
  EXPECT_EQ(renderer.clear, engine->clearColor);
}

TEST_F(Render, DriverQueriesSeeWhatThePlayerSees) {
  load([](eng::Scene& s) {
    Node* c = addCanvas(s.root());
    Node* btn = c->createChild("btnCollect");
    btn->setRectSize({120, 50});
    btn->add<eng::Image>("ui/btn");
    Node* t = btn->createChild("txt");
    t->add<eng::Label>("Collect", 20);
    Node* house = addSprite(s.root(), "MainHouse", "b/main", {2, 1}, {2, 2});
    house->add<eng::TapArea>(eng::RectF{-0.5f, -0.5f, 1, 1});
    addSprite(s.root(), "far", "x", {100, 0}, {1, 1});
  });
  frames(1);
  Node* btn = engine->find("btnCollect");
  EXPECT_EQ(engine->labelText(*btn), "Collect");
  EXPECT_EQ(engine->labelText(*engine->find("MainHouse")), std::nullopt);
  auto r = engine->tapRectPx(*btn);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->x, 640 - 60);
  EXPECT_FLOAT_EQ(r->w, 120);
  auto h = engine->tapRectPx(*engine->find("MainHouse"));
  ASSERT_TRUE(h);
  EXPECT_FLOAT_EQ(h->w, 72);  // the tap area, not the 2-unit picture
  EXPECT_FLOAT_EQ(eng::center(*h).x, 640 + 2 * 72);

  struct Case {
    const char* what;
    std::function<void()> change;
    bool shown;
  } cases[] = {
      {"as built", [] {}, true},
      {"scale 0", [&] { btn->setScale(0); }, false},
      {"inactive", [&] { btn->setActive(false); }, false},
      {"faded", [&] { btn->setAlpha(0); }, false},
      {"transparent image",
       [&] {
         btn->sprite()->setTint({255, 255, 255, 0});
       },
       false},
      {"off screen", [&] { btn->setPosition(2000, 0); }, false},
  };
  for (const Case& c : cases) {
    btn->setScale(1), btn->setActive(true), btn->setAlpha(1), btn->setPosition(0, 0);
    btn->sprite()->setTint({});
    c.change();
    EXPECT_EQ(engine->isShown(*btn), c.shown) << c.what;
  }
  EXPECT_FALSE(engine->isShown(*engine->find("far")));
  EXPECT_TRUE(engine->isShown(*engine->find("MainHouse")));
}

}  // namespace
