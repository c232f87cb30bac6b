// The assembled game with the test stages of tests/scenarios/levels, driven by script lines;
// screenshots are rendered offscreen when the SDL back end is built.
#pragma once

#include "support/game_fixture.h"

namespace economy_test {

// Stage 9701: three tiles in a row, the outer two unlit and the solution (left, then right), 3 taps.
// Stage 9702: the same board as a time stage of 3 seconds with 9 taps.
inline constexpr const char* kToStage9701 =
    "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 9701\ncall GM.PlayButton\nwait 2.1\n"
    "expect GM.GS == Play\n";
inline constexpr const char* kToStage9702 =
    "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 9702\ncall GM.PlayButton\nwait 2.1\n"
    "expect GM.GS == Play\n";

class EconomyGame : public testing_support::GameFixture {
 protected:
  testing_support::GameSetup Configure() override {
    return {.levelFolders = {testing_support::ScenarioLevels()}, .screenshots = true};
  }
};

}  // namespace economy_test
