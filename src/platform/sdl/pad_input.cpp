// The key map and the controller map of the game's commands.
#include "platform/sdl/pad_input.h"

namespace platform {

using engine::InputCommand;

// Turns keys, controller buttons and the left stick into the same set of commands, with an empty
// optional for input that means nothing. KeyCommand and PadCommand are plain lookups without
// state, while StickSteps remembers the last side of each axis, so a held stick does not repeat
// its step.
std::optional<InputCommand> KeyCommand(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0, ctrl = (key.mod & KMOD_CTRL) != 0;
  switch (key.sym) {
    case SDLK_LEFT:
      return InputCommand::Left;
    case SDLK_RIGHT:
      return InputCommand::Right;
    case SDLK_UP:
      return InputCommand::Up;
    case SDLK_DOWN:
      return InputCommand::Down;
    case SDLK_TAB:
      return shift ? InputCommand::Previous : InputCommand::Next;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return InputCommand::Activate;
    case SDLK_ESCAPE:
      return InputCommand::Back;
    case SDLK_z:
      // The optional is spelled out because a bare command and std::nullopt have no common type
      // for the conditional.
      return ctrl ? std::optional(InputCommand::Undo) : std::nullopt;
    case SDLK_t:
      return ctrl ? std::nullopt : std::optional(InputCommand::TurnItem);
    case SDLK_h:
      return ctrl ? std::nullopt : std::optional(InputCommand::HintItem);
    default:
      return std::nullopt;
  }
}

std::optional<InputCommand> PadCommand(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return InputCommand::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return InputCommand::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return InputCommand::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return InputCommand::Down;
    case SDL_CONTROLLER_BUTTON_A:
      return InputCommand::Activate;
    case SDL_CONTROLLER_BUTTON_B:
      return InputCommand::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return InputCommand::Pause;
    default:
      return std::nullopt;
  }
}

bool IsArrow(InputCommand command) {
  return command == InputCommand::Left || command == InputCommand::Right || command == InputCommand::Up ||
         command == InputCommand::Down;
}

std::optional<InputCommand> StickSteps::Move(const SDL_ControllerAxisEvent& event) {
  constexpr int kDeadZone = 16000;  // of 32767
  // The limits themselves count as centred: 16000 gives 0, 16001 gives 1 and -20000 gives -1.
  const int side = event.value > kDeadZone ? 1 : event.value < -kDeadZone ? -1 : 0;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    // Events that stay on one side stop here. Returning to the centre yields no command but stores
    // 0, so the next push counts again; a jump from 1 straight to -1 gives Left at once.
    if (side == x_) return std::nullopt;
    x_ = side;
    return side > 0   ? std::optional(InputCommand::Right)
           : side < 0 ? std::optional(InputCommand::Left)
                      : std::nullopt;
  }
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    if (side == y_) return std::nullopt;
    y_ = side;
    // SDL's vertical stick axis grows downwards, so a positive side is Down.
    return side > 0   ? std::optional(InputCommand::Down)
           : side < 0 ? std::optional(InputCommand::Up)
                      : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform
