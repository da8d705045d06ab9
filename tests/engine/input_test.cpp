#include <gtest/gtest.h>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;
using eng::Vec2;

// Camera at the origin showing 5 units above and below: 72 px per unit, world (0, 0) at the
// screen centre (640, 360).
struct Input : EngineFixture {
  Node* button = nullptr;
  Node* house = nullptr;
  Node* tree = nullptr;
  int clicks = 0;

  void SetUp() override {
    EngineFixture::SetUp();
    load([this](eng::Scene& s) {
      house = addSprite(s.root(), "house", "b/house", {0, 0}, {2, 2}, 100);
      house->add<eng::TapArea>(eng::RectF{-1, -1, 2, 2});
      house->add<Probe>(&log, "house");
      // The tree spans x 0.5 to 2.5 and the house -1 to 1, so they overlap from 0.5 to 1, where
      // the house's order of 100 beats the tree's 50.
      tree = addSprite(s.root(), "tree", "b/tree", {1.5f, 0}, {2, 2}, 50);
      tree->add<eng::TapArea>();  // drawn bounds
      tree->add<Probe>(&log, "tree");
      Node* canvas = addCanvas(s.root());
      button = canvas->createChild("btnShop");
      button->setAnchor({0, 0});
      button->setPosition(100, 100);  // bottom-left corner area
      button->setRectSize({100, 60});
      button->add<eng::Image>("ui/btn");
      button->add<eng::Button>()->addListener([this] { ++clicks; });
      button->add<Probe>(&log, "btn");
    });
    // The first frame lets the new nodes come to life; the clear after it drops their awake,
    // enable and start notes, so each test begins with an empty log.
    frames(1);
    log.clear();
  }
  Vec2 buttonCentre() { return eng::center(*engine->tapRectPx(*button)); }
};

TEST_F(Input, UiIsHitBeforeTheMapBehindIt) {
  Vec2 b = buttonCentre();
  EXPECT_NEAR(b.x, 100, 0.01);
  // Canvas y grows upwards from the bottom-left anchor and screen y grows downwards, so 100 units
  // up is pixel row 620.
  EXPECT_NEAR(b.y, 720 - 100, 0.01);
  // Put the house right behind the button.
  house->setPosition(engine->camera().screenToWorld(b).x, engine->camera().screenToWorld(b).y);
  EXPECT_TRUE(engine->isPointerOverUI(b));
  EXPECT_FALSE(engine->isPointerOverUI(Vec2{640, 360}));
  tap(b);
  EXPECT_EQ(clicks, 1);
  // The house lies under the same point but logs nothing: the button takes the whole press.
  EXPECT_EQ(log, (std::vector<std::string>{"btn:down", "btn:up", "btn:click"}));
}

// A dialog hidden by a zero scale shrinks to the point it is centred on; it must not take a tap
// there from the map (the middle of the screen, for most dialogs).
TEST_F(Input, ADialogHiddenByZeroScaleTakesNoTapAtItsPoint) {
  // Without an anchor or position of its own the dialog sits at the canvas centre, pixel (640,
  // 360), right over the house.
  Node* dialog = engine->find("btnShop")->parent()->createChild("dialog");
  dialog->setRectSize({400, 300});
  dialog->add<eng::Image>("ui/panel");
  dialog->setScale(0);
  frames(1);
  EXPECT_FALSE(engine->isPointerOverUI(Vec2{640, 360}));
  tap({640, 360});
  EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:up", "house:click"}));
}

TEST_F(Input, TapClicksButADragPansTheCameraInstead) {
  tap({620, 360});  // on the house only
  EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:up", "house:click"}));
  EXPECT_FALSE(house->get<Probe>()->last.overUI);

  log.clear();
  engine->injectPointerDown({620, 360});
  frames(1);
  engine->injectPointerMove({650, 360});
  engine->injectPointerMove({692, 360});
  frames(1);
  engine->injectPointerUp({692, 360});
  frames(1);
  // The press still ends with an "up", but the travel was too long for a click.
  EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:up"}));
  auto& e = house->get<Probe>()->last;
  EXPECT_FLOAT_EQ(e.movedPx, 72);
  // 692 - 620 = 72 px, at 720 / 10 = 72 px per unit, is one unit. The map follows the finger to
  // the right, so the camera itself moves to x = -1.
  EXPECT_FLOAT_EQ(e.movedWorld, 1);  // finger travel in map units
  // The first move already passed the slop (12 px): the camera followed the whole way.
  EXPECT_NEAR(engine->camera().position().x, -1, 1e-4);
}

TEST_F(Input, LockedCameraDoesNotPanAndObjectStillGetsDrags) {
  engine->camera().setLocked(true);
  engine->injectPointerDown({640, 360});
  engine->injectPointerMove({740, 400});
  engine->injectPointerUp({740, 400});
  frames(1);
  EXPECT_EQ(engine->camera().position(), (Vec2{0, 0}));
  // With panning locked, the one injected move still reaches the pressed object as one drag.
  EXPECT_EQ(house->get<Probe>()->drags, 1);
  EXPECT_EQ(log.back(), "house:up");
}

TEST_F(Input, TopmostObjectBySortOrderGetsThePress) {
  Vec2 overlap = engine->camera().worldToScreen({0.8f, 0});  // inside both
  tap(overlap);
  EXPECT_EQ(log.front(), "house:down");
  log.clear();
  tree->sprite()->setOrder(200);
  tap(overlap);
  EXPECT_EQ(log.front(), "tree:down");
  log.clear();
  tree->setActive(false);
  // Hiding the tree makes its probe log "disable", which would otherwise be the front entry
  // checked below.
  log.clear();
  tap(overlap);
  EXPECT_EQ(log.front(), "house:down");
}

TEST_F(Input, SlowReleaseIsNoClickAndAHeldPressBecomesALongPress) {
  engine->injectPointerDown({640, 360});
  // 0.6 s falls between the two limits: too slow for a click, too short for a long press.
  frames(36);  // 0.6 s
  engine->injectPointerUp({640, 360});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:up"}));
  EXPECT_NEAR(house->get<Probe>()->last.duration, 0.6, 0.02);

  log.clear();
  engine->injectPointerDown({640, 360});
  // 59 frames are 0.98 s and three more make 1.03 s, so the long press must fire between them,
  // while the finger is still down.
  frames(59);
  EXPECT_EQ(log, (std::vector<std::string>{"house:down"}));
  frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:long"}));
}

TEST_F(Input, ButtonsRewireAndRespectInteractableAndReleaseOutside) {
  auto* btn = button->button();
  Vec2 b = buttonCentre();
  // Removes the counting listener from SetUp, which is why clicks stays 0 below while the new
  // listeners run in the order they were added.
  btn->removeAllListeners();
  std::vector<int> order;
  btn->addListener([&] { order.push_back(1); });
  btn->addListener([&] { order.push_back(2); });
  tap(b);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(clicks, 0);

  btn->setInteractable(false);
  tap(b);
  EXPECT_EQ(order.size(), 2u);
  EXPECT_TRUE(engine->isPointerOverUI(b));  // a disabled button still blocks the map

  btn->setInteractable(true);
  engine->injectPointerDown(b);
  frames(1);
  EXPECT_TRUE(btn->pressed());
  // The button is 100 px wide, so 300 px to the side is well outside: the release ends the pressed
  // state without a click.
  engine->injectPointerUp({b.x + 300, b.y});
  frames(1);
  EXPECT_FALSE(btn->pressed());
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(Input, DraggingAScrollListScrollsItAndCancelsTheButtonUnderTheFinger) {
  Node* canvas = engine->find("Canvas");
  Node* view = canvas->createChild("list");
  view->setRectSize({300, 200});
  view->add<eng::Image>("ui/panel");
  auto* sv = view->add<eng::ScrollView>();
  Node* content = view->createChild("Content");
  content->setAnchor({0.5f, 1});
  content->setRectPivot({0.5f, 1});
  content->setRectSize({300, 600});
  Node* row = content->createChild("row");
  row->setAnchor({0.5f, 1});
  row->setPosition(0, -50);
  row->setRectSize({300, 100});
  row->add<eng::Image>("ui/row");
  int rowClicks = 0;
  row->add<eng::Button>()->addListener([&] { ++rowClicks; });
  frames(1);
  Vec2 r = eng::center(*engine->tapRectPx(*row));
  // The view's top edge is at 360 - 100 = 260, and the row's centre lies 50 below the content's
  // top, which gives 310.
  EXPECT_NEAR(r.y, 360 - 100 + 50, 0.01);

  engine->injectPointerDown(r);
  engine->injectPointerMove({r.x, r.y - 40});  // finger up: content goes up
  engine->injectPointerUp({r.x, r.y - 40});
  frames(1);
  // Press, move and release all arrive in one frame, yet the 40 px drag goes to the list and the
  // row's button is not clicked.
  EXPECT_EQ(rowClicks, 0);
  EXPECT_FLOAT_EQ(content->position().y, 40);
  sv->dragBy({0, 10000});
  // The content is 600 high in a view of 200, so its position can run from 0 to 600 - 200 = 400.
  EXPECT_FLOAT_EQ(content->position().y, 400);  // clamped: bottom of the content at the bottom
  sv->dragBy({0, -10000});
  EXPECT_FLOAT_EQ(content->position().y, 0);

  engine->injectWheel({640, 360}, -1);  // scroll down by one notch
  frames(1);
  EXPECT_FLOAT_EQ(content->position().y, 60);
  EXPECT_FLOAT_EQ(engine->camera().orthoSize(), 5);  // the map behind did not zoom
}

TEST_F(Input, PinchAndWheelZoomAroundTheFingers) {
  Vec2 cursor{900, 200};
  Vec2 before = engine->camera().screenToWorld(cursor);
  engine->injectWheel(cursor, 2);
  frames(1);
  // Each notch divides the zoom size by 1.1, so two give 5 / 1.21 = 4.13, while the world point
  // under the cursor stays where it was.
  EXPECT_NEAR(engine->camera().orthoSize(), 5 / (1.1f * 1.1f), 1e-4);
  Vec2 after = engine->camera().screenToWorld(cursor);
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);

  float ortho = engine->camera().orthoSize();
  engine->injectPointerDown({500, 500}, 1);
  engine->injectPointerDown({700, 500}, 2);
  engine->injectPointerMove({400, 500}, 1);
  engine->injectPointerMove({800, 500}, 2);  // fingers twice as far apart
  engine->injectPointerUp({400, 500}, 1);
  engine->injectPointerUp({800, 500}, 2);
  frames(1);
  // The gap between the fingers grows from 200 to 400 px, so the visible height halves.
  EXPECT_NEAR(engine->camera().orthoSize(), ortho / 2, 1e-3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "house:click"), 0);
}

TEST_F(Input, BackAndLifecycleReachBehavioursAndListeners) {
  int backs = 0;
  engine->addListener([&](const eng::HostEvent& e) {
    if (e.type == eng::HostEvent::Type::Back) ++backs;
  });
  engine->injectPointerDown({640, 360});
  frames(1);
  log.clear();
  engine->injectBack();
  // A second press gives the pause a finger to let go of; it accounts for the "house:down" and
  // "house:up" between the back and pause notes.
  engine->injectPointerDown({640, 360});
  eng::HostEvent pause;
  pause.type = eng::HostEvent::Type::Pause;
  engine->pushEvent(pause);
  frames(1);
  EXPECT_EQ(backs, 1);
  // The back key (a desktop's Escape) lets go of the finger first, and so does the app going
  // away; neither clicks.
  EXPECT_EQ(log, (std::vector<std::string>{"house:up", "house:back", "tree:back", "btn:back",
                                           "house:down", "house:up", "house:pause", "tree:pause",
                                           "btn:pause"}));
  eng::HostEvent quit;
  quit.type = eng::HostEvent::Type::Quit;
  engine->pushEvent(quit);
  frames(1);
  // The quit event only raises a flag that the host can read; the engine object lives on until
  // TearDown.
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace

namespace {
using namespace enginetest;

// The interface scale: the canvas is drawn larger or smaller, and taps land where it is drawn.
TEST_F(Input, TheInterfaceScaleMovesTheCanvasAndItsTaps) {
  engine->setInterfaceScale(1.5f);
  frames(1);
  // The button anchored 100 units in from the bottom-left corner, 100x60 units, now 1.5 times.
  const eng::Vec2 b = buttonCentre();
  EXPECT_NEAR(b.x, 150, 0.01);
  EXPECT_NEAR(b.y, 720 - 150, 0.01);
  tap({100, 720 - 100 + 25});  // inside the button as it stood, outside it as drawn now
  EXPECT_EQ(clicks, 0);
  tap(b);
  EXPECT_EQ(clicks, 1);
}

// A dialog takes the size asked for where the window holds what it shows, else the largest
// size that does, never below the fitted size; its taps follow. The HUD beside it takes the
// size in full.
TEST_F(Input, ADialogTakesTheLargestSizeTheWindowHolds) {
  Node* canvas = button->parent();
  Node* dialog = canvas->createChild("dialog");
  dialog->setFitsWindow(true);
  Node* panel = dialog->createChild("panel");
  panel->add<eng::Image>("ui/panel");
  Node* ok = panel->createChild("btnOk");
  ok->setPosition(0, -100);
  ok->setRectSize({100, 50});
  ok->add<eng::Image>("ui/btn");
  int oks = 0;
  ok->add<eng::Button>()->addListener([&] { ++oks; });
  // A backdrop over the whole screen does not count.
  Node* dim = dialog->createChild("dim", 0);
  dim->setCoversScreen(true);
  dim->add<eng::Image>("ui/dim");
  struct Case {
    Vec2 window, panel;
    float asked, inForce;
  };
  const Case cases[] = {
      {{1280, 720}, {400, 300}, 1.5f, 1.5f},            // room to spare
      {{1280, 720}, {800, 600}, 1.5f, 712 / 600.0f},    // the height holds it, less the margins
      {{960, 720}, {800, 600}, 1.5f, 1.5f},             // canvas 1280x960: 1200 by 900 fits
      {{960, 720}, {1000, 600}, 1.5f, 1272 / 1000.0f},  // the width holds less
      {{1280, 720}, {1400, 800}, 1.5f, 1.0f},           // never below the fitted size
      {{1280, 720}, {1400, 800}, 0.8f, 0.8f},           // smaller as asked
  };
  for (const Case& c : cases) {
    renderer.size = c.window;
    panel->setRectSize(c.panel);
    engine->setInterfaceScale(c.asked);
    frames(2);
    const std::string where = std::to_string(int(c.window.x)) + "x" +
                              std::to_string(int(c.window.y)) + " panel " +
                              std::to_string(int(c.panel.x));
    const float fitted = std::min(c.window.x / 1280, c.window.y / 720);
    EXPECT_NEAR(engine->dialogScale(*dialog), c.inForce, 1e-3) << where;
    EXPECT_NEAR(engine->canvasScale(), fitted * c.asked, 1e-4) << where;
    // The HUD's button keeps the size asked for.
    EXPECT_NEAR(engine->tapRectPx(*button)->w, 100 * fitted * c.asked, 0.01) << where;
    const eng::RectF okPx = *engine->tapRectPx(*ok);
    EXPECT_NEAR(okPx.w, 100 * fitted * c.inForce, 0.01) << where;
    oks = 0;
    tap(eng::center(okPx));
    EXPECT_EQ(oks, 1) << where;
  }
}

}  // namespace
