/*
 * Works out what is left of a cooldown as the smaller of two counts: one by the local clock,
 * corrected for UTC offsets, and one by real time, which joins in once the clock reads before the
 * stamp.
 */
#include "engine/cooldown.h"

#include <algorithm>

namespace engine {

double Cooldown::Left(DateTime now, int utcOffset, double realTime) {
  if (!stampOffset_) stampOffset_ = utcOffset;
  const double elapsed = SecondsSince(stamp_, stampOffset_, now, utcOffset);
  if (elapsed >= 0 && !begunAt_) lastBegun_ = realTime - elapsed;
  // Set once and never cleared, so the real-time count goes on after the clock is put right.
  if (elapsed < 0 && !begunAt_) begunAt_ = lastBegun_.value_or(realTime);
  double left = period_ - elapsed;
  if (begunAt_) left = std::min(left, period_ - (realTime - *begunAt_));
  return std::clamp(left, 0.0, period_);
}

double SecondsSince(DateTime stamp, std::optional<int> stampOffset, DateTime now, int nowOffset) {
  // From 01:59 at offset 3600 to 03:00 at offset 7200 the clocks differ by 3660 s, but 60 s
  // passed.
  return stamp.SecondsUntil(now) - (nowOffset - stampOffset.value_or(nowOffset));
}

}  // namespace engine
