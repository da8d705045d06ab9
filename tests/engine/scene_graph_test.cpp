/*
 * Exercises the node tree inside a running engine: a test loads a scene from a builder lambda,
 * finds or creates nodes, changes them, and compares the tree, the lifecycle log or a counter.
 * load comes before any use of the tree. Some effects are immediate, such as unlinking a destroyed
 * node, while freeing its memory and switching scenes need a frame to run, so the calls to frames
 * are part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;
using eng::Vec2;
using eng::Vec3;

struct SceneGraph : EngineFixture {};

TEST_F(SceneGraph, PathsAndNamesFindTheFirstActiveMatchAndChildrenKeepTheirOrder) {
  load([](eng::Scene& s) {
    Node* dlg = s.root().createChild("DialogXemTime");
    Node* bg = dlg->createChild("bg")->createChild("bg");
    bg->createChild("btnDungVang");
    Node* hidden = s.root().createChild("btnShop");
    hidden->setActive(false);
    s.root().createChild("Other")->createChild("btnShop");
  });
  // Segments after the first match direct children one by one, so both nested bg nodes have to be
  // named. path() gives the same string back, leaving out the scene root.
  Node* btn = engine->find("DialogXemTime/bg/bg/btnDungVang");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->path(), "DialogXemTime/bg/bg/btnDungVang");
  EXPECT_EQ(engine->find("DialogXemTime/bg/btnDungVang"), nullptr);  // one bg short

  Node* shop = engine->find("btnShop");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->parent()->name(), "Other");  // the active one wins over the earlier hidden one
  // Turning Other off makes the btnShop below it inactive through its parent. No active match is
  // left, so find falls back to an inactive one.
  engine->find("Other")->setActive(false);
  ASSERT_NE(engine->find("btnShop"), nullptr);  // inactive ones are still found for checks
  EXPECT_FALSE(engine->find("btnShop")->activeInHierarchy());

  Node* list = root().createChild("list");
  for (const char* n : {"a", "b", "c"}) list->createChild(n);
  // Moving c to the front gives c, a, b; creating "first" at index 0 then pushes all three back by
  // one.
  list->child(2)->setSiblingIndex(0);
  list->createChild("first", 0);
  std::vector<std::string> names;
  for (size_t i = 0; i < list->childCount(); ++i) names.push_back(list->child(i)->name());
  EXPECT_EQ(names, (std::vector<std::string>{"first", "c", "a", "b"}));
  EXPECT_EQ(list->child(1)->siblingIndex(), 1);
}

TEST_F(SceneGraph, ChangesDuringAWalkWaitForItsEnd) {
  load([](eng::Scene& s) {
    Node* list = s.root().createChild("list");
    for (const char* n : {"a", "b", "c"}) list->createChild(n);
  });
  Node* list = engine->find("list");
  std::vector<std::string> seen;
  // During the walk the child list stays a, b, c, so d is not visited and c is still seen last.
  // Once it ends, a is gone, d is at the end and c has moved to the front, which gives c, b, d.
  list->forEachChild([&](Node& c) {
    seen.push_back(c.name());
    if (c.name() == "a") {
      c.destroy();             // removal waits
      list->createChild("d");  // so does the addition
      list->child(2)->setSiblingIndex(0);
      EXPECT_EQ(list->childCount(), 3u);
      EXPECT_TRUE(c.isDestroyed());  // but it is dead at once
      EXPECT_FALSE(c.live());
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  std::vector<std::string> after;
  for (size_t i = 0; i < list->childCount(); ++i) after.push_back(list->child(i)->name());
  EXPECT_EQ(after, (std::vector<std::string>{"c", "b", "d"}));
}

TEST_F(SceneGraph, DestroyIsImmediateOutsideWalksAndFreesAtFrameEnd) {
  load([&](eng::Scene& s) { s.root().createChild("x")->add<Probe>(&log); });
  Node* x = engine->find("x");
  // x dangles once the node is freed, but the ref can still be tested then, because it turns
  // false.
  eng::NodeRef ref(x);
  x->destroy();
  EXPECT_EQ(root().childCount(), 0u);
  EXPECT_EQ(engine->find("x"), nullptr);
  EXPECT_TRUE(ref);  // memory stays until the frame ends
  frames(1);
  EXPECT_FALSE(ref);
  // There is no "start" in the log, since x was destroyed before its first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "disable", "destroy"}));
}

TEST_F(SceneGraph, DelayedDestroyWaitsItsTimeEvenWhenDeactivated) {
  load([](eng::Scene& s) { s.root().createChild("notice"); });
  eng::NodeRef n = engine->find("notice");
  // A frame is 1/60 s. After 60 frames 1.0 s has passed, short of 1.1; 7 more make 67/60, about
  // 1.12 s, and the node is freed although it is inactive.
  n->destroy(1.1);
  n->setActive(false);
  frames(60);  // 1.0 s
  EXPECT_TRUE(n);
  frames(7);
  EXPECT_FALSE(n);
}

TEST_F(SceneGraph, LifecycleFollowsActivityAndRoutinesStopWhenDeactivatedOrDestroyed) {
  int ticks = 0;
  load([&](eng::Scene& s) { s.root().createChild("p")->add<Probe>(&log); });
  Node* n = engine->find("p");
  auto* probe = n->get<Probe>();
  // The lambda captures nothing, so the coroutine doesn't depend on the closure object staying
  // alive; the reference to the counter is kept in the coroutine frame as a parameter.
  auto tick = [](int& count) -> eng::Routine {
    while (true) {
      co_await eng::wait(0.5);
      ++count;
    }
  };
  probe->startRoutine(tick(ticks));
  frames(2);
  EXPECT_EQ(probe->updates, 2);
  // 32 frames in all make about 0.53 s, enough for one 0.5 s wait but not for a second.
  frames(30);
  EXPECT_EQ(ticks, 1);
  n->setActive(false);
  EXPECT_FALSE(probe->hasRoutines());
  frames(60);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(probe->updates, 32);  // no updates while inactive
  // Deactivation dropped the routine for good, so a new one is started here to show that destroy
  // stops routines as well. The log gains a second "enable" but no second "start".
  n->setActive(true);
  probe->startRoutine(tick(ticks));
  n->destroy();
  frames(60);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(sched.taskCount(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "disable", "enable",
                                           "disable", "destroy"}));
}

TEST_F(SceneGraph, DetachedTreesWakeWhenAddedToALoadedScene) {
  load([](eng::Scene&) {});
  auto tree = std::make_unique<Node>("fx");
  tree->createChild("inner")->add<Probe>(&log);
  EXPECT_TRUE(log.empty());
  // The scene takes ownership, and awake and enable run inside this call, without waiting for a
  // frame. Until then the detached Probe received no callbacks.
  root().addChild(std::move(tree));
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
}

// Claims the single instance slot on waking. The first claim wins: a later Service gets its own
// node destroyed and mIns keeps pointing to the first.
struct Service : eng::Behaviour, eng::SingleInstance<Service> {
  void awake() override { claimInstance(this); }
};

TEST_F(SceneGraph, PersistentServicesSurviveSceneLoadsAndDuplicatesDestroyThemselves) {
  engine->scenes().add(1, "Farm", [](eng::Scene& s) { s.root().createChild("Manager"); });
  load([&](eng::Scene& s) { s.root().createChild("Loading"); });
  Node* svc = engine->persistentRoot().createChild("QenSystem");
  svc->add<Service>();
  EXPECT_EQ(Service::mIns, svc->get<Service>());
  Node* dup = engine->persistentRoot().createChild("QenSystem");
  // awake runs inside add, so the duplicate's node is already marked destroyed when add returns.
  dup->add<Service>();
  EXPECT_TRUE(dup->isDestroyed());
  EXPECT_EQ(Service::mIns, svc->get<Service>());

  engine->loadScene(1);
  EXPECT_EQ(engine->scene()->buildIndex(), 0);  // waits for the next frame
  frames(1);
  EXPECT_EQ(engine->scene()->buildIndex(), 1);
  EXPECT_EQ(engine->find("Loading"), nullptr);
  EXPECT_NE(engine->find("Manager"), nullptr);
  // Nodes under the persistent root are outside the scene being replaced, so this is the very same
  // node, not a copy.
  EXPECT_EQ(engine->find("QenSystem"), svc);
  // Destroying the holder must also empty the slot, or mIns would point to freed memory.
  svc->destroy();
  frames(1);
  EXPECT_EQ(Service::mIns, nullptr);
}

TEST_F(SceneGraph, WorldTransformComposesMirrorRotationAndAnchors) {
  load([](eng::Scene&) {});
  Node* a = root().createChild("a");
  a->setPosition({2, 1, -4});
  a->setScale({-2, 2});  // mirrored
  Node* b = a->createChild("b");
  b->setPosition({1, 0, 1});
  // Parent position plus scaled local position: x = 2 + (-2 * 1) = 0 and y = 1 + 2 * 0 = 1. Depth
  // is added unscaled: -4 + 1 = -3.
  EXPECT_EQ(b->worldPosition(), (Vec3{0, 1, -3}));
  EXPECT_LT(b->worldScale().x, 0);
  // The inverse of the sum above: x = (4 - 2) / -2 = -1, y = (5 - 1) / 2 = 2, z = 0 - (-4) = 4.
  b->setWorldPosition({4, 5, 0});
  EXPECT_FLOAT_EQ(b->position().x, -1);
  EXPECT_FLOAT_EQ(b->position().y, 2);
  EXPECT_FLOAT_EQ(b->position().z, 4);
  a->setRotation(90);
  a->setScale({1, 1});
  Vec3 w = b->worldPosition();
  EXPECT_NEAR(w.x, 2 - 2, 1e-5);  // (-1, 2) turned a quarter: (-2, -1)
  EXPECT_NEAR(w.y, 1 - 1, 1e-5);

  Node* panel = root().createChild("panel");
  panel->setRectSize({400, 200});
  Node* corner = panel->createChild("corner");
  // The panel's origin is its centre, so anchor (1, 1) lies at (200, 100), half its size away. The
  // offset of -10 on each axis gives (190, 90).
  corner->setAnchor({1, 1});
  corner->setPosition(-10, -10);
  EXPECT_FLOAT_EQ(corner->worldPosition().x, 190);
  EXPECT_FLOAT_EQ(corner->worldPosition().y, 90);
}

TEST_F(SceneGraph, ReparentKeepsLocalTransformAndRefusesCycles) {
  load([](eng::Scene& s) {
    s.root().createChild("a")->createChild("b");
    s.root().createChild("c")->setPosition(10, 0);
  });
  Node* a = engine->find("a");
  Node* b = engine->find("b");
  b->setPosition(1, 1);
  // The local position (1, 1) is kept, so the world x becomes 10 + 1 = 11.
  b->setParent(engine->find("c"));
  EXPECT_EQ(b->parent()->name(), "c");
  EXPECT_FLOAT_EQ(b->worldPosition().x, 11);
  // Allowed, because b has already moved from a to c.
  a->setParent(b);
  b->setParent(a);  // a is under b: refused
  EXPECT_EQ(b->parent()->name(), "c");
  EXPECT_EQ(a->parent(), b);
}

}  // namespace
