#pragma once
// The device clock. Times are Unix milliseconds; "local" adds the device's UTC offset.
#include <cstdint>

namespace host {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t utcNowMs() const = 0;
  // Offset of the device's local time from UTC, in seconds (east positive).
  virtual int64_t localOffsetSeconds() const = 0;
  int64_t localNowMs() const { return utcNowMs() + localOffsetSeconds() * 1000; }
};

// The real device clock.
class SystemClock final : public Clock {
 public:
  int64_t utcNowMs() const override;
  int64_t localOffsetSeconds() const override;
};

// Headless runs and tests: starts where told and moves only when advanced.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int64_t startUtcMs = 0, int64_t localOffsetSeconds = 0)
      : nowMs_(startUtcMs), offset_(localOffsetSeconds) {}
  int64_t utcNowMs() const override { return nowMs_; }
  int64_t localOffsetSeconds() const override { return offset_; }
  void setUtcMs(int64_t ms) { nowMs_ = ms; }
  void setLocalOffsetSeconds(int64_t s) { offset_ = s; }
  // Fractions of a millisecond accumulate so 60 frames of 1/60 s add exactly one second.
  void advanceSeconds(double seconds);

 private:
  int64_t nowMs_;
  int64_t offset_;
  double carryMs_ = 0;
};

}  // namespace host
