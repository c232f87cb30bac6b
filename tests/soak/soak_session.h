// One seeded soak run: random live buttons, tile taps, the back key, pauses and waits, every frame
// checked; its input log is a scenario script that replays the run up to its first broken rule.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "soak/soak_checks.h"

namespace soak {

enum class Start { Fresh, Advanced };

struct SoakOptions {
  uint64_t seed = 1;
  double minutes = 1;  // of virtual time
  Start start = Start::Fresh;
};

struct SoakResult {
  std::optional<Violation> violation;
  std::string script;  // the scenario that replays the run
  long inputs = 0;
  long frames = 0;
  std::set<board::GameState> states;  // every state some frame ended in
};

SoakResult RunSoak(const SoakOptions& options);

// The set-up lines of a well-advanced install: many stages cleared, coins, skins and items.
std::string AdvancedInstall();

}  // namespace soak
