// The abnormal-account rule: which accounts are marked, and the stage limits a marked account gets.
#pragma once

#include <optional>

namespace stages {

// Marked when no stage was ever cleared yet the wallet holds more than 1000 coins or 100 hints.
constexpr bool IsAbnormalAccount(int lastClearStageID, int coins, int hintItems) {
  return lastClearStageID <= 0 && (coins > 1000 || hintItems > 100);
}

struct StageLimits {
  int star3 = 0;
  int star2 = 0;
  int play = 0;

  bool operator==(const StageLimits&) const = default;
};

// A marked account plays every stage with the tightest limits once more than 100 stages are
// cleared; otherwise the authored limits stand (nullopt).
constexpr std::optional<StageLimits> AbnormalLimits(bool marked, int lastClearStageID) {
  if (!marked || lastClearStageID <= 100) return std::nullopt;
  return StageLimits{1, 2, 3};
}

}  // namespace stages
