/*
 * Checks the one-second clock, the tick callbacks, the edge-touch test and the sync of the clock
 * with the player's stored first run. update() counts a timer down and each tick moves the static
 * mTimeSystem by one second; the sync sets the same value from the device clock minus the first
 * run. The plain tests drive update() by hand, while ClockSync starts GameData first, because the
 * sync waits until the player document has been handed over. The last tests cover the conversion
 * of stored times.
 */
#include "core/qen_system.h"

#include <gtest/gtest.h>

#include "support/game_env.h"

namespace {

using olv::GameData;
using olv::QenSystem;
using olv::UtcTime;

// Keeps the clock value of each tick beside the count, so a test can check when a callback ran and
// not only how often.
struct Counter {
  int ticks = 0;
  std::vector<double> at;
  void tick() {
    ++ticks;
    at.push_back(QenSystem::mTimeSystem);
  }
};

struct QenSystemTest : olvtest::GameEnv {
  Counter one, three;
};

TEST_F(QenSystemTest, ALongFrameGivesOneTickAndShortFramesAddUp) {
  QenSystem sys;
  QenSystem::mmmUpdate1SAdd(QenSystem::TickCallback::of(&one, &Counter::tick));
  sys.update(2.5);
  EXPECT_EQ(one.ticks, 1);
  EXPECT_EQ(QenSystem::mTimeSystem, 1);
  EXPECT_EQ(sys.mTimeUpdate, 1.0f);  // reset, not carried over
  // The timer is at 1.0 here: two steps of 0.4 leave 0.2, the third takes it to -0.2 and so gives
  // the tick and a reset to 1.0.
  sys.update(0.4);
  sys.update(0.4);
  EXPECT_EQ(one.ticks, 1);
  sys.update(0.4);
  EXPECT_EQ(one.ticks, 2);
  // Exactly one second leaves the timer at 0, which is not below 0 yet.
  sys.update(1.0);
  EXPECT_EQ(one.ticks, 2);
}

TEST_F(QenSystemTest, ThreeSecondRegistryRunsOnEveryThirdTick) {
  QenSystem sys;
  QenSystem::mmmUpdate3SAdd(QenSystem::TickCallback::of(&three, &Counter::tick));
  // 1.5 s is more than the one-second timer, so each update gives one tick and the rest is
  // dropped: nine updates are nine ticks.
  for (int i = 0; i < 9; ++i) sys.update(1.5);
  EXPECT_EQ(three.at, (std::vector<double>{3, 6, 9}));
}

TEST_F(QenSystemTest, RegistrationsBeforeTheServiceExistsAreLost) {
  QenSystem::mmmUpdate1SAdd(QenSystem::TickCallback::of(&one, &Counter::tick));
  QenSystem sys;
  sys.update(2);
  EXPECT_EQ(one.ticks, 0);
  auto cb = QenSystem::TickCallback::of(&one, &Counter::tick);
  QenSystem::mmmUpdate1SAdd(cb);
  // The same callback may be registered twice and then runs twice per tick; one removal takes one
  // of them, so the count goes from 2 to 3.
  QenSystem::mmmUpdate1SAdd(cb);
  sys.update(2);
  EXPECT_EQ(one.ticks, 2);
  QenSystem::mmmUpdate1SRemove(cb);
  sys.update(2);
  EXPECT_EQ(one.ticks, 3);
}

TEST_F(QenSystemTest, ASecondInstanceIsADuplicateAndTheFirstSetsUpTheDevice) {
  // Set before the first service, which takes its limits from it: 800 / 8 = 100 and 800 - 100 =
  // 700 across, 600 / 4 = 150 and 600 - 150 = 450 up and down.
  device.screen = {800, 600};
  QenSystem first;
  QenSystem second;
  EXPECT_FALSE(first.isDuplicate());
  EXPECT_TRUE(second.isDuplicate());
  EXPECT_EQ(QenSystem::mIns, &first);
  EXPECT_TRUE(device.keepAwake);
  EXPECT_EQ(first.mXLeft, 100);
  EXPECT_EQ(first.mXRight, 700);
  EXPECT_EQ(first.mYBottom, 150);
  EXPECT_EQ(first.mYTop, 450);
  second.update(5);
  EXPECT_EQ(QenSystem::mTimeSystem, 0);
}

TEST_F(QenSystemTest, EdgeTouchesAreInTheScreenBand) {
  device.screen = {800, 600};
  QenSystem sys;
  olv::PointerPosition p;
  QenSystem::setPointerSource([&] { return p; });
  const std::vector<std::tuple<float, float, bool>> cases = {
      {400, 300, false}, {701, 300, true}, {701, 10, true},   {99, 300, true},
      {400, 149, true},  {400, 451, true}, {700, 450, false}, {100, 150, false},
  };
  for (auto [x, y, spam] : cases) {
    p = {x, y};
    // The argument plays no part while a pointer source is set: {0, 0} would lie in the band, yet
    // points inside the limits give false. A point on a limit counts as inside.
    EXPECT_EQ(QenSystem::isTouchSpam({0, 0}), spam) << x << "," << y;
  }
}

// The clock sync against a player document handed over by GameData.
struct ClockSync : olvtest::GameEnv {
  std::unique_ptr<GameData> data;
  std::unique_ptr<QenSystem> sys;
  void SetUp() override {
    GameEnv::SetUp();
    data = std::make_unique<GameData>();
    data->start();
    sys = std::make_unique<QenSystem>();
  }
  void TearDown() override {
    sys.reset();
    data.reset();
    GameEnv::TearDown();
  }
};

TEST_F(ClockSync, ANewPlayerStartsAtZeroAndStoresTheFirstRunInMilliseconds) {
  sys->start();
  EXPECT_EQ(QenSystem::mTimeSystem, 0);
  EXPECT_EQ(GameData::mPlayer()->mTimeSystem, static_cast<double>(kStartMs));
  EXPECT_TRUE(logged("QenSystem Time=0"));
  EXPECT_EQ(QenSystem::mDayGet, 23);
  EXPECT_EQ(QenSystem::mLocalDay, static_cast<int>(kStartMs / 86400000));  // offset 0
}

TEST_F(ClockSync, StoredFirstRunInEitherUnitGivesTheTimeSinceIt) {
  // The device time is 1798000000 s. A first run stored 90061500 ms earlier gives 90061.5 s; one
  // stored as 1797990000 s gives 10000. The third field only says whether the log line is
  // expected, which of these two the milliseconds case alone writes.
  const std::vector<std::tuple<double, double, const char*>> cases = {
      {kStartMs - 90061500.0, 90061.5, "Time Double "},  // milliseconds, 13 characters
      {1797990000.0, 10000.0, nullptr},                  // seconds, 10 characters
  };
  for (auto [stored, expected, logLine] : cases) {
    logs.clear();
    GameData::mPlayer()->mTimeSystem = stored;
    sys->mmmTimeUpdate();
    EXPECT_DOUBLE_EQ(QenSystem::mTimeSystem, expected) << stored;
    EXPECT_EQ(logged("Time Double "), logLine != nullptr) << stored;
  }
}

TEST_F(ClockSync, ResyncMovesTheClockByTheTimeAwayAndWaitsForTheHandOver) {
  GameData::mPlayer()->mTimeSystem = static_cast<double>(kStartMs);
  sys->start();
  EXPECT_EQ(QenSystem::mTimeSystem, 0);
  const double deadline = 3600;
  clock.advanceSeconds(7200);  // the app was away two hours
  GameData::isPlayerLoads = false;
  QenSystem::mmmTimeUpdate();  // captures now, then waits for the hand-over
  run(1.0);
  EXPECT_EQ(QenSystem::mTimeSystem, 0);
  clock.advanceSeconds(30);  // later than the captured moment: must not count
  GameData::isPlayerLoads = true;
  run(0.4);
  EXPECT_DOUBLE_EQ(QenSystem::mTimeSystem, 7200);
  EXPECT_FALSE(QenSystem::mTimeSystem < deadline);
}

TEST_F(ClockSync, DeviceClockBeforeTheFirstRunGivesNegativeTime) {
  // A first run 5 s ahead of the device clock is not clamped to 0.
  GameData::mPlayer()->mTimeSystem = static_cast<double>(kStartMs + 5000);
  sys->start();
  EXPECT_DOUBLE_EQ(QenSystem::mTimeSystem, -5);
}

TEST(UnixTime, UnitRuleAndConversions) {
  using namespace std::chrono;
  const auto ms = [](int64_t v) { return UtcTime(milliseconds(v)); };
  // The result is in milliseconds, whatever the name says.
  EXPECT_EQ(QenSystem::mmmDataTimeToUnixTimeSeconds(ms(1734567890123)), 1734567890123);
  EXPECT_EQ(QenSystem::mmmUnixTimeConvert(1734567890123.0), ms(1734567890123));
  EXPECT_EQ(QenSystem::mmmUnixTimeConvert(1734567890.0), ms(1734567890000));
  // The length of the printed number picks the unit: up to 11 characters are seconds, from 12 on
  // milliseconds. 1734567890.5 has 12 with its point and is rounded up to 1734567891 ms.
  EXPECT_EQ(QenSystem::mmmUnixTimeConvert(99999999999.0), ms(99999999999000));  // 11 characters
  EXPECT_EQ(QenSystem::mmmUnixTimeConvert(100000000000.0), ms(100000000000));   // 12 characters
  // 12 characters with a fraction: milliseconds too.
  EXPECT_EQ(QenSystem::mmmUnixTimeConvert(1734567890.5), ms(1734567891));
}

TEST(UnixTime, OutOfRangeValuesFallBackToTheOtherUnitWithALogLine) {
  base::logToStderr(false);
  std::vector<std::string> logs;
  int id = base::logListen([&](std::string_view l, base::LogLevel) { logs.emplace_back(l); });
  // 1E+15 is short text (seconds) but beyond the date range as seconds: taken as milliseconds,
  // which is beyond it too, so it stops at the last representable moment.
  EXPECT_EQ(QenSystem::mmmUnixTimeConvert(1e15),
            olv::UtcTime(std::chrono::milliseconds(int64_t{253402300799999})));
  // Undone before the checks, because ASSERT_EQ leaves the test at once when it fails, and the
  // listener holds a reference to the local logs.
  base::logUnlisten(id);
  base::logToStderr(true);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "UIRanking Time Double 1E+15");
}

}  // namespace
