#pragma once
// The core service: the event bus, the one- and three-second tick registries and the game clock
// (seconds since the player's first run). One instance lives for the whole run; its class-wide
// state is read without holding a reference.
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "core/delegate.h"
#include "engine/routine.h"

namespace olv {

// A UTC moment with millisecond resolution.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// A pointer position on the screen, in pixels.
struct PointerPosition {
  float x = 0;
  float y = 0;
};

class QenSystem : public eng::RoutineOwner {
 public:
  using Listener = Delegate<const std::any&>;
  using TickCallback = Delegate<>;

  // The only event the game raises: the player's counters changed, refresh their texts.
  static constexpr int EVENT_UITEXT = 0;

  static QenSystem* mIns;
  static double mTimeSystem;  // game time, seconds since the first run
  static int mDayGet;         // UTC day of the month at the last clock sync, -1 before
  // Local calendar day at the last clock sync, as days since 1970-01-01 on the device's local
  // clock (never negative, clamped to int); -1 before the first sync.
  static int mLocalDay;
  // The local calendar day of a local-clock moment, clamped to [0, INT_MAX].
  static int localDayOf(int64_t localMs);

  // The first instance becomes mIns and keeps the screen awake; a later one is a duplicate that
  // does nothing (its owner destroys it at once).
  QenSystem();
  ~QenSystem() override;
  QenSystem(const QenSystem&) = delete;
  QenSystem& operator=(const QenSystem&) = delete;
  bool isDuplicate() const { return duplicate_; }

  // Starts the first clock sync with the current UTC time.
  void start();
  // The per-frame step with the frame's real elapsed time (seconds).
  void update(double realDt);
  // Stops the clock syncs and gives up the single-instance place.
  void destroy();

  // Event bus (works with or without an instance).
  static void mmmEventEnable(int eventID, Listener listener);
  static void mmmEventDisable(int eventID, const Listener& listener);
  static void mmmEventCall(int eventID, const std::any& payload = {});
  static bool hasEventEntry(int eventID);

  // Tick registries: do nothing while no instance exists.
  static void mmmUpdate1SAdd(TickCallback callback);
  static void mmmUpdate1SRemove(const TickCallback& callback);
  static void mmmUpdate3SAdd(TickCallback callback);
  static void mmmUpdate3SRemove(const TickCallback& callback);

  // Re-synchronises the game clock with the device clock (on resume and focus regained).
  static void mmmTimeUpdate();
  // Where the player's first-run moment is kept (Unix time in either unit, 0 for a new player);
  // the source answers nullptr until the player document is handed over. The sync waits for it.
  static void setFirstRunSource(std::function<double*()> source);
  // The clock sync routine, given the UTC moment it was started at.
  eng::Routine mmmIE_Start(UtcTime now);

  // Milliseconds (not seconds) from the Unix epoch to t.
  static int64_t mmmDataTimeToUnixTimeSeconds(UtcTime t);
  // A stored Unix time in either unit: 12 or more characters of text means milliseconds.
  static UtcTime mmmUnixTimeConvert(double unixTime);

  // Edge-band test for the current pointer (the position argument is not used).
  using PointerPosition = olv::PointerPosition;
  static void setPointerSource(std::function<PointerPosition()> source);
  static bool isTouchSpam(PointerPosition unused = {});

  // Forgets the class-wide bus and clock (between tests, or a tool starting over).
  static void clearClassState();

  float mTimeUpdate = 1;
  int mTime3SCount = 0;
  int mXLeft = 0;
  int mXRight = 0;
  int mYBottom = 0;
  int mYTop = 0;

 private:
  static std::map<int, MulticastList<const std::any&>>& eventDictionary();
  bool duplicate_ = false;
  MulticastList<> update1S_;
  MulticastList<> update3S_;
};

}  // namespace olv
