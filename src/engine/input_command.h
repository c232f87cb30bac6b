// What keys and gamepad buttons ask of the game, whatever device sent them: the back end maps its
// keys and buttons to these, and the game's navigator acts on them.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class InputCommand {
  Left,
  Right,
  Up,
  Down,
  Next,      // Tab: the next button
  Previous,  // Shift+Tab
  Activate,  // Enter, Space, gamepad A: tap or press what has the focus
  Back,      // Escape, gamepad B: the back key
  Pause,     // gamepad Start
  Undo,      // Ctrl+Z: the return item
  TurnItem,  // T
  HintItem,  // H
};

// The command of a key named as scripts name them: Left, Right, Up, Down, Tab, Shift+Tab, Enter,
// Space, Escape, Ctrl+Z, T, H; and of a gamepad button: A, B, Start, DpadLeft, DpadRight, DpadUp,
// DpadDown. Empty for any other name.
std::optional<InputCommand> CommandNamed(std::string_view name);

// Hears the commands (in the frame's input phase) and the pointer's moves, which hide the focus.
class CommandListener {
 public:
  virtual ~CommandListener() = default;
  virtual void OnCommand(InputCommand command) = 0;
  virtual void OnPointerMoved() = 0;
};

}  // namespace engine
