/*
 * Drives coroutine routines with a scheduler stepped by hand: a test starts them through an owner,
 * advances time with tick, and reads a log or counter that they write by reference. The fixture
 * makes its scheduler the current one, which is how owners and waits reach it without being passed
 * it. Time moves only in tick, so the results don't depend on the real clock.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SchedulerFixture : ::testing::Test {
  eng::Scheduler sched;
  void SetUp() override { eng::Scheduler::setCurrent(&sched); }
  void TearDown() override { eng::Scheduler::setCurrent(nullptr); }
};

// name is taken by value so that the coroutine frame holds its own copy; log stays a reference to
// the test's vector, which must outlive the routine.
eng::Routine logAfter(std::vector<std::string>& log, std::string name, double s) {
  co_await eng::wait(s);
  log.push_back(name);
}

TEST_F(SchedulerFixture, WaitResumesOnFirstTickPastDueAndTiesKeepSchedulingOrder) {
  std::vector<std::string> log;
  eng::RoutineOwner owner;
  owner.startRoutine(logAfter(log, "b", 1.0));
  owner.startRoutine(logAfter(log, "a", 0.5));
  owner.startRoutine(logAfter(log, "c", 1.0));
  sched.tick(0.4);
  EXPECT_TRUE(log.empty());
  // 0.8 s have passed: beyond a's 0.5 but short of 1.0.
  sched.tick(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  sched.tick(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(owner.hasRoutines());
}

eng::Routine ticker(int& count) {
  while (true) {
    co_await eng::wait(1.0);
    ++count;
  }
}

TEST_F(SchedulerFixture, OwnerDestructionStopsItsRoutines) {
  int count = 0;
  {
    eng::RoutineOwner owner;
    owner.startRoutine(ticker(count));
    sched.tick(1.0);
    EXPECT_EQ(count, 1);
  }
  sched.tick(5.0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(sched.taskCount(), 0u);
}

eng::Routine inner(std::vector<std::string>& log) {
  log.push_back("inner start");
  co_await eng::wait(1.0);
  log.push_back("inner end");
}
eng::Routine outer(std::vector<std::string>& log) {
  co_await inner(log);
  log.push_back("outer end");
}

TEST_F(SchedulerFixture, AwaitedRoutineRunsInsideAndStopsWithOuter) {
  std::vector<std::string> log;
  eng::RoutineOwner owner;
  owner.startRoutine(outer(log));
  sched.tick(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer end"}));

  log.clear();
  auto id = owner.startRoutine(outer(log));
  // Starting has already run outer into inner up to its wait. Stopping outer must drop the
  // suspended inner too, or "inner end" would follow on the tick.
  owner.stopRoutine(id);
  sched.tick(2.0);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));
}

eng::Routine selfDestroying(eng::RoutineOwner*& owner, int& steps) {
  ++steps;
  co_await eng::nextFrame();
  ++steps;
  delete owner;  // the routine's owner goes away while the routine runs
  owner = nullptr;
  // Never resumed, since the owner is gone, so steps stays at 2.
  co_await eng::wait(1.0);
  ++steps;
}

TEST_F(SchedulerFixture, RoutineMayDestroyItsOwnOwner) {
  int steps = 0;
  auto* owner = new eng::RoutineOwner;
  owner->startRoutine(selfDestroying(owner, steps));
  sched.tick(0.0);
  EXPECT_EQ(owner, nullptr);
  sched.tick(2.0);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(sched.taskCount(), 0u);
}

eng::Routine untilFlag(bool& flag, int& hits) {
  co_await eng::waitUntil([&] { return flag; });
  ++hits;
}

TEST_F(SchedulerFixture, WaitUntilChecksEachTick) {
  bool flag = false;
  int hits = 0;
  eng::RoutineOwner owner;
  owner.startRoutine(untilFlag(flag, hits));
  sched.tick(0.1);
  EXPECT_EQ(hits, 0);
  flag = true;
  sched.tick(0.1);
  EXPECT_EQ(hits, 1);
}

}  // namespace
