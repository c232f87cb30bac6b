// Injected sources of the outside world: uniform random numbers and the local clock, so that
// tests and scenario scripts can fix both.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/date_time.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : generator_(seed) {}
  void Seed(uint64_t seed) { generator_.seed(seed); }
  int Range(int lo, int hiExclusive);  // lo when the range is empty
  float Range(float lo, float hiInclusive);
  float Value() { return Range(0.0f, 1.0f); }  // 0..1

 private:
  std::mt19937_64 generator_;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual DateTime Now() const = 0;
  // How far local time is ahead of UTC now, in seconds; it changes at a daylight-saving switch.
  virtual int UtcOffsetSeconds() const { return 0; }
};

// The machine's local time.
class SystemClock : public LocalClock {
 public:
  DateTime Now() const override;
  int UtcOffsetSeconds() const override;
};

// Starts at a given local time and moves only as it is told: the headless game advances it with
// its virtual frames, and scripts can move it.
class ManualClock : public LocalClock {
 public:
  explicit ManualClock(DateTime start) : now_(start) {}
  DateTime Now() const override { return now_; }
  int UtcOffsetSeconds() const override { return utcOffset_; }
  void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
  void Set(DateTime t) { now_ = t; }
  // A new offset from UTC at the same instant: local time moves by the change, as at a daylight-saving
  // switch.
  void SwitchUtcOffset(int seconds) {
    Advance(seconds - utcOffset_);
    utcOffset_ = seconds;
  }

 private:
  DateTime now_;
  int utcOffset_ = 0;
};

}  // namespace engine
