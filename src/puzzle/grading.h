// Stars from taps: the range bonus of early stages, the grade of a clear and the stars the in-stage
// preview shows.
#pragma once

namespace puzzle {

// A stage's star thresholds in taps: three stars up to `star3`, two up to `star2`.
struct StarLimits {
  int star3 = 0;
  int star2 = 0;
};

// The extra taps a stage gets on top of its authored two-star threshold and tap budget.
struct RangeBonus {
  int star2 = 0;
  int play = 0;
};

constexpr RangeBonus RangeBonusFor(int stageId) {
  if (stageId <= 100) return {3, 6};
  if (stageId <= 200) return {2, 4};
  if (stageId <= 300) return {1, 2};
  return {};
}

// The stars of a clear that spent this many of the stage's taps; a continue caps it at one.
constexpr int StarsForClear(int tapsSpent, StarLimits limits, bool usedContinue) {
  if (usedContinue || tapsSpent > limits.star2) return 1;
  return tapsSpent <= limits.star3 ? 3 : 2;
}

// The stars the preview shows after this many taps; 0 once the tap budget is passed.
constexpr int StarsPreviewed(int taps, StarLimits limits, int tapBudget) {
  if (taps <= limits.star3) return 3;
  if (taps <= limits.star2) return 2;
  return taps <= tapBudget ? 1 : 0;
}

}  // namespace puzzle
