/*
 * Reads the system time and its UTC offset, or steps a simulated time by hand.
 */
#include "host/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace host {

int64_t SystemClock::utcNowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::localOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

void VirtualClock::advanceSeconds(double seconds) {
  carryMs_ += seconds * 1000.0;
  // The epsilon lets a carry of 15.9999999 count as 16 ms; the carry then goes slightly negative
  // and evens out later.
  double whole = std::floor(carryMs_ + 1e-6);
  nowMs_ += static_cast<int64_t>(whole);
  carryMs_ -= whole;
}

}  // namespace host
