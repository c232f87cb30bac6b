// Key and gamepad button names of scenario scripts, and the commands they give.
#include "engine/input_command.h"

#include <array>
#include <utility>

namespace engine {

// Looks up a script's key or button name in a fixed table and gives the command paired with it;
// several names may share a command, as Enter, Space and A all give Activate.
std::optional<InputCommand> CommandNamed(std::string_view name) {
  using C = InputCommand;
  // The size must equal the number of entries: a spare slot would pair an empty name with Left.
  static constexpr std::array<std::pair<std::string_view, InputCommand>, 19> kNames = {{
      {"Left", C::Left},      {"Right", C::Right},     {"Up", C::Up},
      {"Down", C::Down},      {"Tab", C::Next},        {"Shift+Tab", C::Previous},
      {"Enter", C::Activate}, {"Space", C::Activate},  {"Escape", C::Back},
      {"Ctrl+Z", C::Undo},    {"T", C::TurnItem},      {"H", C::HintItem},
      {"A", C::Activate},     {"B", C::Back},          {"Start", C::Pause},
      {"DpadLeft", C::Left},  {"DpadRight", C::Right}, {"DpadUp", C::Up},
      {"DpadDown", C::Down},
  }};
  // Names match exactly, case included, so "left" finds nothing.
  for (const auto& [n, command] : kNames)
    if (n == name) return command;
  return std::nullopt;
}

}  // namespace engine
