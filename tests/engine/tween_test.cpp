/*
 * Checks timed changes to a node's position, scale and alpha, and named animations played on it. A
 * test loads a one-node scene, starts the motion, steps a fixed number of frames and reads the
 * node back. Sixty frames make one second, so the expected values follow from the frame count.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;

struct Tweens : EngineFixture {};

TEST_F(Tweens, MoveScaleFadeReachTheirEndsAndCallBack) {
  load([](eng::Scene& s) { s.root().createChild("n"); });
  Node* n = engine->find("n");
  auto& tw = engine->tweens();
  int done = 0;
  tw.move(n, {4, 2, 0}, 1.0, {eng::Ease::Linear, 0, [&] { ++done; }});
  tw.scale(n, {2, 2}, 1.0, {eng::Ease::OutQuad, 0, {}});
  tw.fade(n, 0, 0.5, {eng::Ease::Linear, 0.5, [&] { ++done; }});  // starts after 0.5 s
  frames(30);
  EXPECT_NEAR(n->position().x, 2, 1e-3);
  // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, added to the starting scale of 1.
  EXPECT_NEAR(n->scale().x, 1 + 0.75f, 1e-3);  // eased: three quarters of the way at half time
  EXPECT_FLOAT_EQ(n->alpha(), 1);
  // Frame 45 is 0.75 s: the fade has run 0.25 s of its 0.5 s.
  frames(15);
  EXPECT_NEAR(n->alpha(), 0.5f, 1e-3);
  // Frame 61, one past the full second, so rounding in the summed time cannot leave a tween
  // unfinished.
  frames(16);
  EXPECT_EQ(n->position(), (eng::Vec3{4, 2, 0}));
  EXPECT_FLOAT_EQ(n->alpha(), 0);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweens, KillCompletesOnRequestAndFreedNodesEndTheirTweensSilently) {
  load([](eng::Scene& s) { s.root().createChild("n"); });
  Node* n = engine->find("n");
  auto& tw = engine->tweens();
  int done = 0;
  auto id = tw.move(n, {1, 0, 0}, 1.0, {eng::Ease::Linear, 0, [&] { ++done; }});
  // With true, the kill moves the node to its end and runs the callback before returning; no frame
  // is stepped.
  tw.kill(id, true);
  EXPECT_EQ(n->position().x, 1);
  EXPECT_EQ(done, 1);
  tw.move(n, {5, 0, 0}, 1.0, {eng::Ease::Linear, 0, [&] { ++done; }});
  n->destroy();
  // Longer than the 1 s tween, so a callback that survived the node would have fired.
  frames(70);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweens, NamedAnimationsRestoreThePoseAndGameCodeCanAddMore) {
  load([](eng::Scene& s) { s.root().createChild("n")->setScale(2); });
  Node* n = engine->find("n");
  bool done = false;
  ASSERT_NE(eng::playAnimation(n, "ClickOb", [&] { done = true; }), nullptr);
  frames(5);
  EXPECT_NE(n->scale().x, 2);
  EXPECT_GT(n->scale().x * n->scale().y, 0);
  frames(20);
  EXPECT_TRUE(done);
  EXPECT_EQ(n->scale(), (eng::Vec2{2, 2}));
  EXPECT_EQ(eng::playAnimation(n, "nope"), nullptr);

  eng::AnimationRegistry::global().add(
      "DialogMission", {0.2, false, [](Node& x, const eng::Pose& b, float t) {
                          // Offsets from the resting pose b: 100 below at t = 0, none at t = 1.
                          x.setPosition({b.position.x, b.position.y - 100 * (1 - t), 0});
                        }});
  auto* anim = eng::playAnimation(n, "DialogMission");
  frames(1);
  EXPECT_LT(n->position().y, 0);
  n->setActive(false);  // stopping puts it back
  EXPECT_FALSE(anim->playing());
  EXPECT_EQ(n->position().y, 0);
}

}  // namespace
