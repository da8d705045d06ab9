/*
 * Checks the small visual helpers and components of core/effects.h, and the engine's particle
 * emitter that two of the helpers drive. The first two tests call plain functions on values. The
 * others load a scene through the engine fixture, find its nodes by name and advance time with
 * frames(n), where 60 frames are one second; rotation, tint and self-removal are then read at
 * chosen moments.
 */
#include "core/effects.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;
using eng::Vec2;

TEST(UpdateRotated, MirrorsOnlyWhenTheSignDisagrees) {
  struct Case {
    bool rotated;
    float scaleX, expect;
  } cases[] = {
      {true, 1.5f, -1.5f}, {true, -1.5f, -1.5f}, {false, -1.5f, 1.5f}, {false, 1.5f, 1.5f}};
  for (const Case& c : cases) {
    Node n;
    n.setScale({c.scaleX, 2});
    olv::mmmUpdateRotated(c.rotated, &n);
    EXPECT_EQ(n.scale(), (Vec2{c.expect, 2})) << c.rotated << " " << c.scaleX;
  }
}

TEST(TouchSpam, TheEdgeBandIsAnEighthAcrossAndAQuarterUpAndDown) {
  // The other limits follow: right 1281 - 160 = 1121 and top 721 - 180 = 541. A point on a limit
  // is not in the band, so 160 and 541 are false while 159 and 542 are true.
  Vec2 screen{1281, 721};  // integer divisions: left 160, bottom 180
  struct Case {
    Vec2 p;
    bool edge;
  } cases[] = {
      {{640, 360}, false}, {{159, 360}, true}, {{160, 360}, false}, {{1122, 360}, true},
      {{1200, 700}, true}, {{640, 179}, true}, {{640, 541}, false}, {{640, 542}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(olv::isTouchSpam(c.p, screen), c.edge) << c.p.x << "," << c.p.y;
}

struct Effects : EngineFixture {};

TEST_F(Effects, ClearingAContainerAndPositioningAScrollList) {
  load([](eng::Scene& s) {
    Node* list = s.root().createChild("list");
    for (int i = 0; i < 4; ++i)
      list->createChild("row" + std::to_string(i))->setPosition(10.0f * i, -50.0f * i);
  });
  Node* list = engine->find("list");
  // The list moves to offset minus the child's position, axis by axis: row3 is at y -150, so y
  // becomes 20 + 150 = 170. In the next call row1 at x 10 gives 5 - 10 = -5, and y keeps 170
  // because that offset is 0.
  olv::mmmScrollViewChild(list, list->child(3), {0, 20});
  EXPECT_EQ(list->position(), (eng::Vec3{0, 170, 0}));  // x unchanged: offset x is 0
  olv::mmmScrollViewChild(list, list->child(1), {5, 0});
  EXPECT_EQ(list->position(), (eng::Vec3{-5, 170, 0}));
  olv::mmmRemoveAllChildFromTranform(list);
  EXPECT_EQ(list->childCount(), 0u);
}

TEST_F(Effects, CorotineStartNeedsAnActiveRunnerAndStopsThePreviousOne) {
  load([](eng::Scene& s) { s.root().createChild("r")->add<Probe>(); });
  auto* runner = engine->find("r")->get<Probe>();
  int a = 0, b = 0;
  auto count = [](int& c) -> eng::Routine {
    while (true) {
      co_await eng::wait(0.1);
      ++c;
    }
  };
  eng::TaskId first = olv::mmmCorotineStart(0, count(a), runner);
  olv::mmmCorotineStart(first, count(b), runner);
  // Seven frames are about 0.117 s: one wait of 0.1 s has ended, a second has not. The routine
  // counting a was stopped before its first wait ended.
  frames(7);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  runner->node()->setActive(false);
  EXPECT_EQ(olv::mmmCorotineStart(0, count(a), runner), 0u);
  runner->node()->setActive(true);
  runner->setEnabled(false);
  EXPECT_EQ(olv::mmmCorotineStart(0, count(a), runner), 0u);
  frames(12);
  EXPECT_EQ(a, 0);
}

TEST_F(Effects, RotationTwinkleAndSelfRemoval) {
  load([](eng::Scene& s) {
    s.root().createChild("spin0")->add<olv::EffRotation>();
    s.root().createChild("spin1")->add<olv::EffRotation>()->mType = 1;
    Node* dot = s.root().createChild("dot");
    dot->add<eng::Image>("ui/dot")->setTint({255, 0, 0, 204});
    dot->add<olv::DotTwinkEffect>();
    s.root().createChild("fx")->add<olv::VpTha>();
    s.root().createChild("keep")->add<olv::VpTha>()->mTimeDestroy = 0;
  });
  // A quarter second gives -90 degrees for the default type, so it turns at -360 a second; type 1
  // turns about y at 180 a second.
  frames(15);  // 0.25 s
  EXPECT_NEAR(engine->find("spin0")->rotation(), -90, 0.01);
  EXPECT_NEAR(engine->find("spin1")->rotationY(), 45, 0.01);
  Node* dot = engine->find("dot");
  // Half-way down from 0.8 to 0.2.
  EXPECT_NEAR(dot->sprite()->tint().a / 255.0f, 0.5f, 0.01);
  frames(15);
  EXPECT_NEAR(dot->sprite()->tint().a / 255.0f, 0.2f, 0.01);
  frames(15);
  EXPECT_NEAR(dot->sprite()->tint().a / 255.0f, 0.5f, 0.01);
  // Disabling restores the authored tint, whatever point the twinkle had reached.
  dot->get<olv::DotTwinkEffect>()->setEnabled(false);
  EXPECT_EQ(dot->sprite()->tint(), (eng::Color{255, 0, 0, 204}));
  engine->find("spin0")->get<olv::EffRotation>()->setEnabled(false);
  frames(137);                                                 // past 3 s in all
  EXPECT_NEAR(engine->find("spin0")->rotation(), -270, 0.01);  // stopped at 0.75 s
  EXPECT_EQ(engine->find("fx"), nullptr);
  EXPECT_NE(engine->find("keep"), nullptr);
}

TEST_F(Effects, TestResolustionLetterboxesTheCamera) {
  // 1440 wide at 16:9 is 810 high; 810 / 1080 = 0.75, and the rest is split into two bars of
  // 0.125.
  renderer.size = {1440, 1080};
  load([](eng::Scene& s) { s.root().createChild("cam")->add<olv::TestResolustion>(); });
  frames(1);
  eng::RectF v = engine->camera().viewport();
  EXPECT_FLOAT_EQ(v.y, 0.125f);
  EXPECT_FLOAT_EQ(v.h, 0.75f);
}

TEST_F(Effects, ParticlesBurstFallFadeAndStop) {
  load([](eng::Scene& s) {
    eng::ParticleSettings ps;
    ps.burst = 20;
    ps.duration = 0.5;
    ps.rate = 0;
    ps.lifetimeMin = ps.lifetimeMax = 1;
    ps.speedMin = ps.speedMax = 0;
    ps.gravity = {0, -2};
    s.root().createChild("fw")->add<eng::ParticleEmitter>(ps);
  });
  auto* p = engine->find("fw")->get<eng::ParticleEmitter>();
  frames(1);
  EXPECT_EQ(p->aliveCount(), 20u);
  EXPECT_EQ(renderer.calls.size(), 20u);  // the particles (the background is the clear)
  // 62 frames in all pass both the 0.5 s duration and the 1 s lifetime.
  frames(61);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->aliveCount(), 0u);
  olv::mmmParticlePlay(p);
  EXPECT_EQ(p->aliveCount(), 20u);
  olv::mmmParticleStop(p);
  EXPECT_FALSE(p->isPlaying());
  olv::mmmParticlePlay(nullptr);  // nothing for a missing one
}

}  // namespace
