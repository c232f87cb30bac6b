// Random ranges and the system clock.
#include "engine/sources.h"

#include <chrono>
#include <ctime>

namespace engine {

int Random::Range(int lo, int hiExclusive) {
  // The distribution needs ordered bounds and includes both, hence the minus one below: Range(0,
  // 3) gives 0, 1 or 2.
  if (hiExclusive <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(generator_);
}

float Random::Range(float lo, float hiInclusive) {
  if (hiInclusive <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hiInclusive)(generator_);
}

DateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The part of a second that the whole-second time_t lacks: 100.25 less 100 leaves 0.25.
  const double fraction =
      std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
  // std::tm counts years from 1900 and months from zero.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec + fraction);
}

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // Positive east of UTC, with daylight saving included: two hours ahead gives 7200.
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
