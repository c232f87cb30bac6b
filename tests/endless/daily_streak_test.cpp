// The daily streak across the calendar: two clears on consecutive dates (over a month's end, a
// year's end, a leap day) make a streak of two; a day skipped starts it again; each clear of a new
// date pays the bonus once.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace endless {
namespace {

struct StreakCase {
  const char* first;
  const char* second;
  int streak;
};

std::string ClearDailyOn(const std::string& date, board::GameManager& hub, testing_support::TestGame& game) {
  if (!game.Run("clock \"" + date + " 12:00:00\"\npress DailyPuzzle.DailyBtnOBJ\nwait 2.1\n"))
    return game.errors();
  std::string taps;
  for (int k = 0; k < hub.HintMaxNum; ++k) taps += "taphint " + std::to_string(k) + "\nwait 0.6\n";
  if (!game.Run(taps + "expect GM.ResultStarNum == 3\nwait 6.6\ncall GM.CloseBonusItemUI\n"
                       "press GM.ClearMenuOBJ[1]\nwait 1.6\nexpect GM.GS == Main\n"))
    return game.errors();
  return "";
}

TEST(DailyStreakTest, ConsecutiveDatesMakeAStreakAcrossTheCalendar) {
  const StreakCase cases[] = {
      {"2026-12-31", "2027-01-01", 2},
      {"2028-02-28", "2028-02-29", 2},
      {"2028-02-29", "2028-03-01", 2},
      {"2026-12-23", "2026-12-25", 1},
  };
  for (const StreakCase& c : cases) {
    testing_support::TestGame game(std::string("daily-streak-") + c.first);
    ASSERT_TRUE(game.Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n")) << game.errors();
    EXPECT_EQ(ClearDailyOn(c.first, game.Hub(), game), "") << c.first;
    EXPECT_EQ(ClearDailyOn(c.second, game.Hub(), game), "") << c.second;
    EXPECT_TRUE(game.Run("expect pref dailyStreak == " + std::to_string(c.streak) +
                         "\nexpect prefs dailyBonusDate == " + c.second + "\nexpect pref coins == 16\n"))
        << c.first << " " << c.second << ": " << game.errors();
  }
}

}  // namespace
}  // namespace endless
