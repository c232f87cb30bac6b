// Keys and game controller input as the game's commands: the key map, the controller's buttons
// and the left stick, which gives one step each time it is pushed past its dead zone.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input_command.h"

namespace platform {

std::optional<engine::InputCommand> KeyCommand(const SDL_Keysym& key);
std::optional<engine::InputCommand> PadCommand(SDL_GameControllerButton button);
bool IsArrow(engine::InputCommand command);

class StickSteps {
 public:
  // The step of a stick move that crosses out of the dead zone; nothing while it stays out.
  std::optional<engine::InputCommand> Move(const SDL_ControllerAxisEvent& event);

 private:
  int x_ = 0, y_ = 0;  // -1, 0 or 1: where each axis was last
};

}  // namespace platform
