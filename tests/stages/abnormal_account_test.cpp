// The abnormal-account rule: the mark and the limits it brings.
#include "stages/abnormal_account.h"

#include <gtest/gtest.h>

namespace stages {
namespace {

// Pins both rules at their edges: with no stage cleared, 1001 coins or 101 hints bring the mark,
// while 1000 and 100 together do not; one clear lifts it even at 5000 coins.
TEST(AbnormalAccount, MarksOnlyAWalletTooRichForAnAccountWithoutClears) {
  struct Case {
    int lastClear, coins, hints;
    bool marked;
  };
  const Case cases[] = {
      {0, 1001, 0, true},    {0, 0, 101, true},     {-1, 5000, 0, true},
      {0, 1000, 100, false}, {1, 5000, 500, false}, {0, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsAbnormalAccount(c.lastClear, c.coins, c.hints), c.marked)
        << "last clear " << c.lastClear << ", coins " << c.coins << ", hints " << c.hints;
}

TEST(AbnormalAccount, AMarkedAccountGetsTheTightLimitsPastStageHundred) {
  const StageLimits tight{1, 2, 3};
  EXPECT_EQ(AbnormalLimits(true, 101), tight);
  EXPECT_EQ(AbnormalLimits(true, 150), tight);
  // Stage 100 itself still has no limits, marked or not; the first limited stage is 101.
  EXPECT_EQ(AbnormalLimits(true, 100), std::nullopt);
  EXPECT_EQ(AbnormalLimits(false, 150), std::nullopt);
}

}  // namespace
}  // namespace stages
