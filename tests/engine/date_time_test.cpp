// Reading dates: only days that exist on the calendar.
#include "engine/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Leap years follow the century rule: 2100 divides by 100 but not by 400, so it has no February
// 29, while 2000 divides by 400 and has one.
TEST(DateTime, ParsesOnlyDaysThatExist) {
  const std::pair<const char*, bool> cases[] = {
      {"2026-02-28 23:59:59", true},  {"2026-02-29 12:00:00", false}, {"2028-02-29 12:00:00", true},
      {"2100-02-29 12:00:00", false}, {"2000-02-29 12:00:00", true},  {"2026-02-30 12:00:00", false},
      {"2026-04-31 12:00:00", false}, {"2026-12-31 12:00:00", true},  {"2026-13-01 12:00:00", false},
      {"2026-01-00 12:00:00", false}, {"2026-01-01 24:00:00", false},
  };
  for (const auto& [text, exists] : cases) {
    const auto parsed = DateTime::ParseIso(text);
    EXPECT_EQ(parsed.has_value(), exists) << text;
    if (parsed) {
      // Formatting back must give the same text, so a date shifted to a neighbouring day fails.
      EXPECT_EQ(parsed->Format("yyyy-MM-dd HH:mm:ss"), text);
    }
  }
}

}  // namespace
}  // namespace engine
