// Stars from taps: the grade of a clear and the in-stage preview.
#include "puzzle/grading.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

// Up to 3 taps earn three stars, 4 or 5 earn two, and more still earn one. Both star tables below
// are worked out from these limits, so they change together.
constexpr StarLimits kLimits{.star3 = 3, .star2 = 5};

TEST(Grading, EarlyStagesGetARangeBonusEndingAfterStage300) {
  struct Case {
    int stageId, star2, play;
  };
  // The ids sit on both sides of each step: 100 and 101, 200 and 201, 300 and 301.
  const Case cases[] = {{1, 3, 6},   {100, 3, 6}, {101, 2, 4}, {200, 2, 4},
                        {201, 1, 2}, {300, 1, 2}, {301, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RangeBonusFor(c.stageId).star2, c.star2) << c.stageId;
    EXPECT_EQ(RangeBonusFor(c.stageId).play, c.play) << c.stageId;
  }
}

TEST(Grading, AClearEarnsStarsByTheTapsItSpent) {
  struct Case {
    int spent;
    bool usedContinue;
    int stars;
  };
  // A continue holds the clear to one star, even after a single tap.
  const Case cases[] = {
      {1, false, 3}, {3, false, 3}, {4, false, 2}, {5, false, 2}, {6, false, 1}, {1, true, 1}, {4, true, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StarsForClear(c.spent, kLimits, c.usedContinue), c.stars)
        << c.spent << " taps, continue " << c.usedContinue;
}

TEST(Grading, ThePreviewCountsDownToNoneOncePastTheBudget) {
  const int budget = 7;
  // The tap count is the index, so the array needs nine entries.
  const int expected[] = {3, 3, 3, 3, 2, 2, 1, 1, 0};  // after 0 to 8 taps
  for (int taps = 0; taps <= 8; ++taps)
    EXPECT_EQ(StarsPreviewed(taps, kLimits, budget), expected[taps]) << taps;
}

}  // namespace
}  // namespace puzzle
