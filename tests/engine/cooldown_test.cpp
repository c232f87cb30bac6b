// The cooldown against clock changes: forward ends it, back never holds it past its period, back and
// forward again ends nothing early; across midnight and a daylight-saving switch it keeps its length.
#include "engine/cooldown.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::DateTime;

// A sample: the local clock, the real seconds since the cooldown began, the seconds left then, and the
// local clock's offset from UTC.
struct Sample {
  DateTime now;
  double realTime;
  double left;
  int utcOffset = 0;
};

struct Case {
  const char* name;
  DateTime stamp;
  std::vector<Sample> samples;
  std::optional<int> stampOffset = {};  // the offset the stamp was written in, when it is known
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const DateTime kClaim(2026, 10, 24, 23, 30, 0);

class CooldownLeft : public ::testing::TestWithParam<Case> {};

TEST_P(CooldownLeft, FollowsTheClockWithinItsPeriod) {
  engine::Cooldown cooldown(GetParam().stamp, 7200, GetParam().stampOffset);
  for (const Sample& s : GetParam().samples)
    EXPECT_NEAR(cooldown.Left(s.now, s.utcOffset, s.realTime), s.left, 1e-6)
        << "at real second " << s.realTime;
}

INSTANTIATE_TEST_SUITE_P(
    ClockMoves, CooldownLeft,
    ::testing::Values(
        Case{"Untouched",
             kClaim,
             {{kClaim, 0, 7200}, {kClaim.AddSeconds(3600), 3600, 3600}, {kClaim.AddSeconds(7200), 7200, 0}}},
        Case{"AcrossMidnight",
             kClaim,
             {{DateTime(2026, 10, 25, 0, 10, 0), 2400, 4800}, {DateTime(2026, 10, 25, 1, 30, 0), 7200, 0}}},
        Case{"ForwardEndsIt", kClaim, {{kClaim.AddSeconds(60), 60, 7140}, {kClaim.AddSeconds(9000), 61, 0}}},
        Case{"BackADayNeverHoldsItPastItsPeriod",
             kClaim,
             {{kClaim.AddSeconds(600), 600, 6600},
              {kClaim.AddSeconds(-86400 + 601), 601, 6599},
              {kClaim.AddSeconds(-86400 + 4201), 4201, 2999},
              {kClaim.AddSeconds(-86400 + 7200), 7200, 0}}},
        Case{"BackAndForwardAgainEndsNothingEarly",
             kClaim,
             {{kClaim.AddSeconds(-3 * 3600), 10, 7200},
              {kClaim.AddSeconds(20), 20, 7180},
              {kClaim.AddSeconds(-3 * 3600), 30, 7180},
              {kClaim.AddSeconds(7000), 7000, 200},
              {kClaim.AddSeconds(-3 * 3600), 7100, 110},
              {kClaim.AddSeconds(7205), 7205, 0}}},
        // The clocks go back an hour at 03:00 and forward an hour at 02:00 while the cooldown runs; the
        // offset from UTC changes with them.
        Case{"DaylightSavingEnds",
             DateTime(2026, 10, 25, 2, 30, 0),
             {{DateTime(2026, 10, 25, 2, 59, 59), 1799, 5401, 7200},
              {DateTime(2026, 10, 25, 2, 0, 0), 1800, 5400, 3600},
              {DateTime(2026, 10, 25, 3, 29, 59), 7199, 1, 3600}}},
        Case{"DaylightSavingBegins",
             DateTime(2026, 3, 29, 1, 30, 0),
             {{DateTime(2026, 3, 29, 1, 59, 59), 1799, 5401, 3600},
              {DateTime(2026, 3, 29, 3, 0, 0), 1800, 5400, 7200},
              {DateTime(2026, 3, 29, 4, 29, 59), 7199, 1, 7200}}},
        // The clocks went back an hour between the stamp, written in summer time, and the first reading.
        Case{"DaylightSavingEndedBeforeTheFirstReading",
             DateTime(2026, 10, 25, 2, 30, 0),
             {{DateTime(2026, 10, 25, 2, 10, 0), 2400, 4800, 3600},
              {DateTime(2026, 10, 25, 3, 30, 0), 7200, 0, 3600}},
             7200}),
    [](const auto& info) { return info.param.name; });

}  // namespace
