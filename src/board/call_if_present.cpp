// By-name calls between the parts of the game.
#include "board/call_if_present.h"

#include <string>

#include "engine/log.h"

namespace board {

// Lets one part of the game run another's operation by name, treating a null component like an
// unknown operation: both end in a log line and false.
bool CallIfPresent(engine::Component* component, std::string_view operation) {
  if (component && component->Call(operation)) return true;
  engine::log::Info("no operation " + std::string(operation) +
                    (component ? " on " + component->Type().name : ""));
  return false;
}

engine::Component* Companion(const engine::Component& beside, std::string_view typeName) {
  return beside.gameObject().FindComponent(typeName);
}

}  // namespace board
