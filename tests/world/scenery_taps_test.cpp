// The farm's scenery (market house, truck depot, pier, the returning truck, the boats) answers
// taps where it is drawn; the empty corners of its tap rectangle belong to what is seen there.
#include <gtest/gtest.h>

#include "engine/components.h"
#include "support/game_fixture.h"

namespace {

using olvtest::GameFixture;

class SceneryTaps : public GameFixture {};

TEST_F(SceneryTaps, AnEmptyCornerOfTheRectangleIsNotTheObject) {
  boot();
  tap("btnSkip");
  wait(1.5);
  for (const char* name : {"NhaCho", "TruckDepot", "BenTau"}) {
    SCOPED_TRACE(name);
    eng::Node* n = find(name);
    ASSERT_NE(n, nullptr);
    eng::TapArea* ta = n->tapArea();
    ASSERT_NE(ta, nullptr);
    ASSERT_TRUE(ta->hasRect());
    engine().camera().setPosition(n->worldMatrix().apply({0, 0}));
    frame();
    const eng::RectF r = ta->rect();
    auto screenAt = [&](float fx, float fy) {
      return engine().camera().worldToScreen(
          n->worldMatrix().apply({r.x + r.w * fx, r.y + r.h * fy}));
    };
    // The top corners of an isometric picture are sky, not building.
    EXPECT_NE(engine().mapSeen(screenAt(0.03f, 0.97f)), n);
    EXPECT_NE(engine().mapSeen(screenAt(0.97f, 0.97f)), n);
    // Its middle is drawn and answers.
    EXPECT_EQ(engine().mapSeen(screenAt(0.5f, 0.4f)), n);
  }
}

}  // namespace
