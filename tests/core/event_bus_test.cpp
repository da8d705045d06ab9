/*
 * Checks the event bus of QenSystem: listeners are added under a number and run in the order they
 * were added when that number is called. They write to a log or a list, and the tests compare its
 * contents to see who ran and in which order. The bus is reached through static calls, so the
 * tests make no QenSystem object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qen_system.h"
#include "support/game_env.h"

namespace {

using olv::QenSystem;

struct Hud {
  std::vector<std::string>* log;
  std::string name;
  void refresh(const std::any&) { log->push_back(name + ".refresh"); }
  void other(const std::any&) { log->push_back(name + ".other"); }
};

struct EventBus : olvtest::GameEnv {
  std::vector<std::string> log;
  Hud a{&log, "a"};
  Hud b{&log, "b"};
  QenSystem::Listener aRefresh = QenSystem::Listener::of(&a, &Hud::refresh);
};

TEST_F(EventBus, SamePairTwiceRunsTwiceAndOneRemovalLeavesOne) {
  QenSystem::mmmEventEnable(QenSystem::EVENT_UITEXT, aRefresh);
  QenSystem::mmmEventEnable(QenSystem::EVENT_UITEXT, QenSystem::Listener::of(&a, &Hud::refresh));
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  EXPECT_EQ(log, (std::vector<std::string>{"a.refresh", "a.refresh"}));
  log.clear();
  QenSystem::mmmEventDisable(QenSystem::EVENT_UITEXT, aRefresh);
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  EXPECT_EQ(log, (std::vector<std::string>{"a.refresh"}));
}

TEST_F(EventBus, PairsDifferByTargetAndByMethodAndRemovalTakesTheLatest) {
  QenSystem::mmmEventEnable(0, aRefresh);
  QenSystem::mmmEventEnable(0, QenSystem::Listener::of(&b, &Hud::refresh));
  QenSystem::mmmEventEnable(0, QenSystem::Listener::of(&a, &Hud::other));
  // Standing last tells the two a.refresh apart: had removal taken the first, the log would start
  // with b.refresh.
  QenSystem::mmmEventEnable(0, aRefresh);
  QenSystem::mmmEventDisable(0, aRefresh);  // the last a.refresh goes, the first stays
  QenSystem::mmmEventCall(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a.refresh", "b.refresh", "a.other"}));
}

TEST_F(EventBus, RemovingTheLastListenerDropsTheEntry) {
  QenSystem::mmmEventEnable(5, aRefresh);
  QenSystem::mmmEventDisable(5, aRefresh);
  EXPECT_FALSE(QenSystem::hasEventEntry(5));
  QenSystem::mmmEventCall(5);
  EXPECT_TRUE(log.empty());
  // Unknown ids and never-added listeners are ignored.
  QenSystem::mmmEventDisable(6, aRefresh);
  // b keeps the entry alive: removing a's listener under this number finds no match.
  QenSystem::mmmEventEnable(7, QenSystem::Listener::of(&b, &Hud::refresh));
  QenSystem::mmmEventDisable(7, aRefresh);
  EXPECT_TRUE(QenSystem::hasEventEntry(7));
}

TEST_F(EventBus, ChangesDuringACallApplyToTheNextCall) {
  std::vector<std::string> order;
  QenSystem::Listener late =
      QenSystem::Listener::make(&order, &order, [&](const std::any&) { order.push_back("late"); });
  int token = 0;
  // first is captured by reference inside its own initializer; that works because the function
  // reads it only when called, after it is built. The token address makes it a different pair from
  // late, so removing one leaves the other.
  QenSystem::Listener first = QenSystem::Listener::make(&order, &token, [&](const std::any&) {
    order.push_back("first");
    QenSystem::mmmEventEnable(0, late);
    QenSystem::mmmEventDisable(0, first);  // removes itself, and the entry would become empty
  });
  QenSystem::mmmEventEnable(0, first);
  QenSystem::mmmEventEnable(0, QenSystem::Listener::of(&a, &Hud::refresh));
  // a.refresh still runs after first has removed itself, and late does not run yet: the call keeps
  // the list it started with.
  QenSystem::mmmEventCall(0);
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  EXPECT_EQ(log, (std::vector<std::string>{"a.refresh"}));
  QenSystem::mmmEventCall(0);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventBus, PayloadReachesListeners) {
  int seen = 0;
  QenSystem::mmmEventEnable(3, QenSystem::Listener::make(nullptr, &seen, [&](const std::any& p) {
                              // any_cast needs the exact type: the int 42 matches, a long would
                              // throw.
                              seen = std::any_cast<int>(p);
                            }));
  QenSystem::mmmEventCall(3, 42);
  EXPECT_EQ(seen, 42);
}

}  // namespace
