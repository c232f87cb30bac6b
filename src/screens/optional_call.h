// Reaches routines of other parts of the game by name, when their owner has them (their
// operations go through board::CallIfPresent): parts added later take effect as they arrive.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"

namespace screens {

// Starts the timed routine `routine` on `owner` by name, when it has one.
bool StartIfPresent(engine::Component* owner, std::string_view routine);

}  // namespace screens
