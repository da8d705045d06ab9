/*
 * Drives game time and carries events from callers to listeners. update turns frame time into
 * one-second ticks, advances mTimeSystem and calls the tick listeners, while mmmIE_Start sets
 * mTimeSystem anew from the player's stored first-run moment once that is available. The event bus
 * is a function-local static, so it works without an instance; tick listeners belong to the live
 * instance and are lost with it. Construct the service first, then call start once and update
 * every frame.
 */
#include "core/qen_system.h"

#include <limits>

#include "base/log.h"
#include "core/formats.h"
#include "host/services.h"

namespace olv {

QenSystem* QenSystem::mIns = nullptr;
double QenSystem::mTimeSystem = 0;
int QenSystem::mDayGet = -1;
int QenSystem::mLocalDay = -1;

namespace {
std::function<double*()>& firstRunSource() {
  static std::function<double*()> source;
  return source;
}

std::function<QenSystem::PointerPosition()>& pointerSource() {
  static std::function<QenSystem::PointerPosition()> fn;
  return fn;
}
// The representable date range: 0001-01-01 to 9999-12-31 23:59:59.999, in Unix milliseconds.
constexpr double kMinMs = -62135596800000.0;
constexpr double kMaxMs = 253402300799999.0;
bool fitsMs(double ms) { return ms >= kMinMs && ms <= kMaxMs; }
// Clamps before rounding, since llround has no defined result for values outside its range.
UtcTime atMs(double ms) {
  if (ms < kMinMs) ms = kMinMs;
  if (ms > kMaxMs) ms = kMaxMs;
  return UtcTime(std::chrono::milliseconds(static_cast<int64_t>(std::llround(ms))));
}
}  // namespace

std::map<int, MulticastList<const std::any&>>& QenSystem::eventDictionary() {
  static std::map<int, MulticastList<const std::any&>> d;
  return d;
}

QenSystem::QenSystem() {
  if (mIns) {
    duplicate_ = true;
    return;
  }
  mIns = this;
  host::ScreenSize screen;
  if (host::Device* dev = host::services().device) {
    dev->setKeepAwake(true);
    screen = dev->screenSize();
  }
  mTimeUpdate = 1;
  mTime3SCount = 0;
  // On a 1920 x 1080 screen the bounds are 240, 1680, 270 and 810. They are computed once, here,
  // and isTouchSpam measures against them.
  mXLeft = screen.width / 8;
  mXRight = screen.width - mXLeft;
  mYBottom = screen.height / 4;
  mYTop = screen.height - mYBottom;
}

QenSystem::~QenSystem() { destroy(); }

void QenSystem::destroy() {
  stopAllRoutines();
  // The check lets a duplicate be destroyed without taking the live instance's place away.
  if (mIns == this) mIns = nullptr;
}

void QenSystem::start() {
  if (duplicate_) return;
  startRoutine(mmmIE_Start(UtcTime(std::chrono::milliseconds(host::clock().utcNowMs()))));
}

void QenSystem::update(double realDt) {
  if (duplicate_) return;
  mTimeUpdate -= static_cast<float>(realDt);
  // At most one tick per call: a frame of 2.5 s takes the countdown from 1 to -1.5 and still
  // counts one second. After a long pause, mmmTimeUpdate brings the clock back in line.
  if (!(mTimeUpdate < 0)) return;
  mTimeSystem += 1;
  mTimeUpdate = 1;  // the overshoot is dropped on purpose
  update1S_.call();
  if (++mTime3SCount >= 3) {
    mTime3SCount = 0;
    update3S_.call();
  }
}

void QenSystem::mmmEventEnable(int eventID, Listener listener) {
  eventDictionary()[eventID].add(std::move(listener));
}

void QenSystem::mmmEventDisable(int eventID, const Listener& listener) {
  auto& d = eventDictionary();
  auto it = d.find(eventID);
  if (it == d.end()) return;
  it->second.removeLast(listener);
  if (it->second.empty()) d.erase(it);
}

void QenSystem::mmmEventCall(int eventID, const std::any& payload) {
  auto& d = eventDictionary();
  auto it = d.find(eventID);
  if (it == d.end() || it->second.empty()) return;
  // Copy: a listener may add or remove listeners of this id.
  const auto list = it->second;
  // The copy also outlives the map entry, which mmmEventDisable may erase during the call.
  list.call(payload);
}

bool QenSystem::hasEventEntry(int eventID) { return eventDictionary().count(eventID) != 0; }

void QenSystem::mmmUpdate1SAdd(TickCallback cb) {
  if (mIns) mIns->update1S_.add(std::move(cb));
}
void QenSystem::mmmUpdate1SRemove(const TickCallback& cb) {
  if (mIns) mIns->update1S_.removeLast(cb);
}
void QenSystem::mmmUpdate3SAdd(TickCallback cb) {
  if (mIns) mIns->update3S_.add(std::move(cb));
}
void QenSystem::mmmUpdate3SRemove(const TickCallback& cb) {
  if (mIns) mIns->update3S_.removeLast(cb);
}

void QenSystem::mmmTimeUpdate() {
  if (!mIns) return;
  mIns->startRoutine(
      mIns->mmmIE_Start(UtcTime(std::chrono::milliseconds(host::clock().utcNowMs()))));
}

eng::Routine QenSystem::mmmIE_Start(UtcTime now) {
  double* firstRun = nullptr;
  while (!(firstRun = firstRunSource() ? firstRunSource()() : nullptr)) co_await eng::wait(0.3);
  // A new player's 0 fails this test, so now is recorded as the first run, in milliseconds,
  // through the pointer. A stored 1700000000 (seconds) with now at 1700000060000 ms gives a game
  // time of 60.
  if (*firstRun > 100) {
    const UtcTime first = mmmUnixTimeConvert(*firstRun);
    mTimeSystem = static_cast<double>((now - first).count()) / 1000.0;
  } else {
    mTimeSystem = 0;
    *firstRun = static_cast<double>(mmmDataTimeToUnixTimeSeconds(now));
  }
  base::logDebug("QenSystem Time=" + formatDouble(mTimeSystem));
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(now)};
  mDayGet = static_cast<int>(static_cast<unsigned>(ymd.day()));
  // The offset is in seconds, localDayOf takes milliseconds. At 23:30 UTC on 1970-01-01 with an
  // offset of 7200, 84600000 + 7200000 = 91800000 gives local day 1, the second of January.
  mLocalDay =
      localDayOf(mmmDataTimeToUnixTimeSeconds(now) + host::clock().localOffsetSeconds() * 1000);
}

int QenSystem::localDayOf(int64_t localMs) {
  // A clock before 1970 or beyond what a day count can hold must not give a negative day.
  if (localMs <= 0) return 0;
  const int64_t day = localMs / 86400000;
  return day > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(day);
}

int64_t QenSystem::mmmDataTimeToUnixTimeSeconds(UtcTime t) { return t.time_since_epoch().count(); }

UtcTime QenSystem::mmmUnixTimeConvert(double unixTime) {
  const std::string text = formatDouble(unixTime);
  if (text.size() >= 12) {
    base::logDebug("Time Double " + text);
    if (fitsMs(unixTime)) return atMs(unixTime);
    // Too far out for milliseconds, so multiplying moves it further out and atMs clamps it to the
    // end of the range.
    return atMs(unixTime * 1000.0);
  }
  if (fitsMs(unixTime * 1000.0)) return atMs(unixTime * 1000.0);
  base::logDebug("UIRanking Time Double " + text);
  return atMs(unixTime);
}

void QenSystem::setFirstRunSource(std::function<double*()> source) {
  firstRunSource() = std::move(source);
}

void QenSystem::setPointerSource(std::function<PointerPosition()> source) {
  pointerSource() = std::move(source);
}

bool QenSystem::isTouchSpam(PointerPosition) {
  if (!mIns) return false;
  const PointerPosition p = pointerSource() ? pointerSource()() : PointerPosition{};
  // A point exactly on a bound is outside the band. Without a source the point is (0, 0), which
  // counts as in the band whenever mYBottom is above 0.
  return p.y < static_cast<float>(mIns->mYBottom) || p.y > static_cast<float>(mIns->mYTop) ||
         p.x < static_cast<float>(mIns->mXLeft) || p.x > static_cast<float>(mIns->mXRight);
}

// Leaves mIns, the tick lists and the first-run source in place.
void QenSystem::clearClassState() {
  eventDictionary().clear();
  mTimeSystem = 0;
  mDayGet = -1;
  mLocalDay = -1;
  pointerSource() = nullptr;
}

}  // namespace olv
