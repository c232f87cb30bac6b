// The soak from each start. The suite runs a short budget; a long run sets V7_SOAK_MINUTES (virtual
// minutes per seed) and V7_SOAK_SEEDS ("1-40" or "7"), and locks the store once in every seed's run.
// A failing seed prints its replay script; each run prints what it reached.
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

bool LongRun() { return std::getenv("V7_SOAK_MINUTES") != nullptr; }

double Minutes() { return LongRun() ? std::atof(std::getenv("V7_SOAK_MINUTES")) : 2; }

const char* Name(Start start) {
  switch (start) {
    case Start::Fresh:
      return "fresh";
    case Start::Advanced:
      return "advanced";
    case Start::Finished:
      return "finished";
  }
  return "";
}

template <typename Set>
void Print(const char* title, const Set& names) {
  std::cout << "  " << title << ":";
  for (const auto& name : names) std::cout << " " << name;
  std::cout << "\n";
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

void Soak(Start start, bool lockStore = LongRun()) {
  for (uint64_t seed : Seeds()) {
    const auto began = std::chrono::steady_clock::now();
    const SoakResult result =
        RunSoak({.seed = seed, .minutes = Minutes(), .start = start, .lockStore = lockStore});
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "soak " << Name(start) << " seed " << seed << ": " << result.inputs << " inputs, "
              << result.frames << " frames, " << wall << " s\n";
    std::vector<std::string_view> states;
    for (GameState state : result.states)
      states.push_back(engine::EnumNames<GameState>::names[static_cast<size_t>(state)]);
    Print("states", states);
    Print("panels", result.panels);
    Print("stages", result.stages);
    if (!result.violation) continue;
    const std::string replay = std::string("soak-") + Name(start) + "-" + std::to_string(seed) + ".scn";
    std::ofstream(replay) << result.script;
    ADD_FAILURE() << result.violation->what << "\nReplay (also in " << replay << "):\n" << result.script;
  }
}

TEST(Soak, FromAFreshInstall) { Soak(Start::Fresh); }
TEST(Soak, FromAWellAdvancedInstall) { Soak(Start::Advanced); }
TEST(Soak, FromAFinishedInstall) { Soak(Start::Finished); }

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
