// Ambient motion (looping animations, endless emitters) moves on the engine's ambient clock and
// only where it can be seen: what is off screen does no animation work and draws no frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation.h"
#include "engine/particles.h"
#include "engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;

struct Ambient : EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    engine->setSkipUnchangedFrames(true);
  }
  // A 1x1 sprite at x (the view shows x within about -8.9..8.9 at the default zoom).
  Node* icon(eng::Scene& s, const std::string& name, float x) {
    return addSprite(s.root(), name, "icon", {x, 0}, {1, 1});
  }
  // Counts the frames drawn out of n.
  int drawn(int n) {
    int k = 0;
    for (int i = 0; i < n; ++i) k += engine->frame(1.0 / 60) ? 1 : 0;
    return k;
  }
};

TEST_F(Ambient, OffScreenLoopsAndEmittersDoNoWorkAndDrawNoFrame) {
  load([this](eng::Scene& s) {
    icon(s, "far", 100);
    Node* smoke = s.root().createChild("smoke");
    smoke->setPosition(-100, 0);
    eng::ParticleSettings p;
    p.rate = 30;
    p.loop = true;
    smoke->add<eng::ParticleEmitter>(p);
  });
  frames(2);  // the first frame is drawn whole
  Node* far = engine->find("far");
  auto* smoke = engine->find("smoke")->get<eng::ParticleEmitter>();
  eng::playAnimation(far, "pulse");
  eng::playAnimation(far, "sway");  // replaces the pulse
  EXPECT_EQ(drawn(120), 0);
  EXPECT_EQ(far->scale(), (eng::Vec2{1, 1}));
  EXPECT_EQ(far->rotation(), 0);
  EXPECT_EQ(smoke->aliveCount(), 0u);
  ASSERT_TRUE(far->get<eng::Animator>()->playing());  // it waits, it has not stopped
}

TEST_F(Ambient, AnIconThatComesOnScreenResumesInPhase) {
  load([this](eng::Scene& s) {
    icon(s, "seen", 0);
    icon(s, "unseen", 40);
  });
  frames(2);
  Node* seen = engine->find("seen");
  Node* unseen = engine->find("unseen");
  eng::playAnimation(seen, "pulse");
  eng::playAnimation(unseen, "pulse");
  frames(17);  // 0.28 s: well into the pulse
  EXPECT_GT(seen->scale().x, 1.05f);
  EXPECT_EQ(unseen->scale().x, 1);
  // Zoomed out, both are on screen: the one that waited moves as if it had never stopped.
  engine->camera().setZoomLimits(1, 100);
  engine->camera().setOrthoSize(40);
  frames(4);
  EXPECT_NE(unseen->scale().x, 1);
  EXPECT_EQ(unseen->scale(), seen->scale());
}

TEST_F(Ambient, LoopsStepTogetherOnTheAmbientClockAndTapFeedbackEveryFrame) {
  load([this](eng::Scene& s) {
    icon(s, "a", -2);
    icon(s, "b", 2);
    icon(s, "tapped", 0);
  });
  frames(2);
  Node* a = engine->find("a");
  Node* b = engine->find("b");
  Node* tapped = engine->find("tapped");
  eng::playAnimation(a, "pulse");
  frames(1);
  eng::playAnimation(b, "sway");  // a frame later, in step all the same
  eng::playAnimation(tapped, "ClickOb");
  int steps = 0, moves = 0, tapMoves = 0;
  for (int i = 0; i < 60; ++i) {
    const eng::Vec2 aWas = a->scale(), tapWas = tapped->scale();
    const float bWas = b->rotation();
    frames(1);
    const bool step = engine->ambientStep();
    const bool aMoved = a->scale() != aWas, bMoved = b->rotation() != bWas;
    EXPECT_TRUE(step || (!aMoved && !bMoved)) << "frame " << i;
    steps += step;
    moves += aMoved && bMoved;
    if (i < 17) tapMoves += tapped->scale() != tapWas;
  }
  const int rate = static_cast<int>(eng::Engine::kAmbientHz);
  EXPECT_GE(steps, rate - 1);
  EXPECT_LE(steps, rate + 1);
  EXPECT_GE(moves, steps - 2);  // a pulse may stand still across its peak
  EXPECT_EQ(tapMoves, 17);      // the squash of a tap answers at the frame rate
}

}  // namespace
