// The screen-state table the soak checks every frame against: which screen each state shows, and in
// which states each panel may be live. A new state or panel gets its row here, beside its back-key step.
#pragma once

#include <string>
#include <vector>

#include "board/game_state.h"

namespace soak {

using board::GameState;

// A state's own screen: while `GS` is `state`, at least one of `shows` is live (none for the states of a
// moment, such as `Turn`, that sit over the screen they came from).
struct StateScreen {
  GameState state;
  std::vector<std::string> shows;  // scenario REFs
};

// A panel that belongs to some screens: it is live only while `GS` is one of `states`.
struct PanelStates {
  std::string panel;  // a scenario REF
  std::vector<GameState> states;
};

const std::vector<StateScreen>& StateScreens();
const std::vector<PanelStates>& PanelRows();
// Screens a run's report counts when reached, beyond the table's panels (no rule of their own).
const std::vector<std::string>& ReportedScreens();

}  // namespace soak
