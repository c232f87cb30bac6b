// Runs an operation of another part of the game by its name, when that part provides it.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"

namespace board {

// Runs `operation` on `component`; false (and a log line) when there is no such component or operation.
bool CallIfPresent(engine::Component* component, std::string_view operation);
// The component of that class on the same object as `beside` (the hub's companions live on its object).
engine::Component* Companion(const engine::Component& beside, std::string_view typeName);

}  // namespace board
