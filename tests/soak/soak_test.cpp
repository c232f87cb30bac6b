// The soak from each start. The suite runs a short budget; a long run sets V7_SOAK_MINUTES (virtual
// minutes per seed) and V7_SOAK_SEEDS ("1-40" or "7"). A failing seed prints its replay script.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "soak/screen_table.h"
#include "soak/soak_session.h"

namespace soak {
namespace {

double Minutes() {
  const char* given = std::getenv("V7_SOAK_MINUTES");
  return given ? std::atof(given) : 2;
}

std::vector<uint64_t> Seeds() {
  const std::string given = std::getenv("V7_SOAK_SEEDS") ? std::getenv("V7_SOAK_SEEDS") : "1-3";
  const size_t dash = given.find('-');
  const uint64_t first = std::stoull(given.substr(0, dash));
  const uint64_t last = dash == std::string::npos ? first : std::stoull(given.substr(dash + 1));
  std::vector<uint64_t> seeds;
  for (uint64_t s = first; s <= last; ++s) seeds.push_back(s);
  return seeds;
}

void Soak(Start start) {
  for (uint64_t seed : Seeds()) {
    const auto began = std::chrono::steady_clock::now();
    const SoakResult result = RunSoak({.seed = seed, .minutes = Minutes(), .start = start});
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "soak " << (start == Start::Fresh ? "fresh" : "advanced") << " seed " << seed << ": "
              << result.inputs << " inputs, " << result.frames << " frames, " << wall << " s; states:";
    for (GameState state : result.states)
      std::cout << " " << engine::EnumNames<GameState>::names[static_cast<size_t>(state)];
    std::cout << "\n";
    if (!result.violation) continue;
    const std::string replay = std::string("soak-") + (start == Start::Fresh ? "fresh" : "advanced") + "-" +
                               std::to_string(seed) + ".scn";
    std::ofstream(replay) << result.script;
    FAIL() << result.violation->what << "\nReplay (also in " << replay << "):\n" << result.script;
  }
}

TEST(Soak, FromAFreshInstall) { Soak(Start::Fresh); }
TEST(Soak, FromAWellAdvancedInstall) { Soak(Start::Advanced); }

// A state added without its row would pass every frame unchecked.
TEST(ScreenTable, HasARowForEveryState) {
  for (std::string_view name : engine::EnumNames<GameState>::names) {
    const auto& rows = StateScreens();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const StateScreen& row) {
      return engine::EnumNames<GameState>::names[static_cast<size_t>(row.state)] == name;
    })) << name;
  }
}

}  // namespace
}  // namespace soak
