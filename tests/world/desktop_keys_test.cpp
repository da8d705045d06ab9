// The camera keys in the running game: + and - zoom toward the mouse within the zoom limits,
// the arrows and WASD pan the way they point; neither moves a locked camera nor the map behind
// a dialog.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/game_fixture.h"

namespace {

using olvtest::GameFixture;

class DesktopKeys : public GameFixture {
 protected:
  eng::Camera& cam() { return engine().camera(); }
  void key(const std::string& name) { ASSERT_TRUE(run("key " + name)); }
};

TEST_F(DesktopKeys, ZoomKeysZoomTowardTheMouseWithinTheLimits) {
  boot();
  tap("btnSkip");
  wait(1.5);
  // The mouse rests over the map, off the middle: the point under it stays under it.
  const eng::Vec2 mouse{900, 300};
  engine().injectPointerMove(mouse);
  frame();
  const eng::Vec2 under = cam().screenToWorld(mouse);
  const float ortho = cam().orthoSize();
  key("plus");
  EXPECT_LT(cam().orthoSize(), ortho);
  const eng::Vec2 after = cam().screenToWorld(mouse);
  EXPECT_NEAR(after.x, under.x, 1e-3);
  EXPECT_NEAR(after.y, under.y, 1e-3);
  for (int i = 0; i < 30; ++i) key("plus");
  EXPECT_FLOAT_EQ(cam().orthoSize(), cam().minOrtho());
  for (int i = 0; i < 30; ++i) key("minus");
  EXPECT_FLOAT_EQ(cam().orthoSize(), cam().maxOrtho());
}

TEST_F(DesktopKeys, PanKeysMoveTheViewTheWayTheyPointUnlessLockedOrCovered) {
  boot();
  // The tutorial locks the camera: no key moves it.
  const eng::Vec2 start = cam().position();
  for (const char* k : {"left", "d", "plus"}) key(k);
  EXPECT_EQ(cam().position(), start);
  tap("btnSkip");
  wait(1.5);
  cam().setOrthoSize(5);
  cam().setPosition({0, 24});
  struct Case {
    const char* key;
    float dx, dy;  // the sign of the view's move (world y points up)
  };
  for (const Case& c : std::vector<Case>{{"left", -1, 0},
                                         {"a", -1, 0},
                                         {"right", 1, 0},
                                         {"d", 1, 0},
                                         {"up", 0, 1},
                                         {"w", 0, 1},
                                         {"down", 0, -1},
                                         {"s", 0, -1}}) {
    const eng::Vec2 before = cam().position();
    key(c.key);
    wait(0.2);  // a tap's step glides
    const eng::Vec2 d = cam().position() - before;
    EXPECT_GT(d.x * c.dx + d.y * c.dy, 0.5f) << c.key;
    EXPECT_NEAR(d.x * c.dy + d.y * c.dx, 0, 1e-4) << c.key << ": straight, not aslant";
  }
  // The shop covers the map: the keys leave it alone.
  key("b");
  wait(0.5);
  ASSERT_TRUE(shown("DialogShop/window"));
  const eng::Vec2 behind = cam().position();
  const float ortho = cam().orthoSize();
  for (const char* k : {"left", "up", "plus", "minus"}) key(k);
  EXPECT_EQ(cam().position(), behind);
  EXPECT_EQ(cam().orthoSize(), ortho);
}

}  // namespace
