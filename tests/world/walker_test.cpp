// The walkers through the real game, drawn as in a window: one in sight steps on the ambient
// clock, one out of sight stands still (and draws nothing) until it is in view again.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/game_fixture.h"

namespace {

using olvtest::GameFixture;

class Walkers : public GameFixture {
 protected:
  eng::Node* walker() { return olv::Manager::instance ? olv::Manager::instance->nhanvat : nullptr; }
  // Frames until the walker's place changes (at most n); how many it took, n+1 when it did not.
  int framesToMove(int n) {
    const eng::Vec3 was = walker()->worldPosition();
    for (int i = 1; i <= n; ++i) {
      frame();
      if (walker()->worldPosition() != was) return i;
    }
    return n + 1;
  }
};

TEST_F(Walkers, OneOutOfSightStandsStillAndWalksOnWhenSeenAgain) {
  boot();
  tap("btnSkip");
  engine().setRenderEnabled(true);  // drawn, as in a window
  engine().setSkipUnchangedFrames(true);
  for (int i = 0; i < 60 * 8 && !walker(); ++i) frame();
  ASSERT_NE(walker(), nullptr) << "no walker came";
  frames(2);
  EXPECT_LE(framesToMove(30), 4);  // in sight: on the ambient clock's steps
  const eng::Vec2 home = engine().camera().position();
  // The camera away on the far side of the map: the walker is out of sight.
  const eng::Vec3 at = walker()->worldPosition();
  engine().camera().setZoomLimits(0.5f, 100);
  engine().camera().setOrthoSize(1);
  engine().camera().setPosition({at.x > home.x ? at.x - 40 : at.x + 40, at.y});
  frames(2);
  ASSERT_FALSE(engine().isShown(*walker()->child(0)) || engine().isShown(*walker()->child(1)));
  EXPECT_EQ(framesToMove(60), 61);
  engine().camera().setPosition({at.x, at.y});
  frames(2);
  EXPECT_LE(framesToMove(30), 4);
}

}  // namespace
