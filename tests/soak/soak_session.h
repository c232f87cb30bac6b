// One seeded soak run: random live buttons (also twice, or two in one frame), tile taps, keys and
// gamepad buttons, the back key, focus losses, clock moves, service answers, restarts and a locked
// store, every frame checked; its input log is a scenario script that replays the run up to its
// first broken rule.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "soak/soak_checks.h"

namespace soak {

enum class Start { Fresh, Advanced, Finished };

struct SoakOptions {
  uint64_t seed = 1;
  double minutes = 1;  // of virtual time
  Start start = Start::Fresh;
  bool lockStore = false;  // once in the run another process holds the store's file locked
};

struct SoakResult {
  std::optional<Violation> violation;
  std::string script;  // the scenario that replays the run
  long inputs = 0;
  long frames = 0;
  std::set<board::GameState> states;  // every state some frame ended in
  std::set<std::string> panels;       // every table panel some frame showed
  std::set<std::string> stages;       // the kinds of stage played (mirror, time, hidden, ...)
};

SoakResult RunSoak(const SoakOptions& options);

// The set-up lines of a well-advanced install: many stages cleared, coins, skins and items.
std::string AdvancedInstall();
// Every listed stage cleared: endless play and the daily puzzle are open.
std::string FinishedInstall();

}  // namespace soak
