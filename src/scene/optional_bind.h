// Binds a control to an operation only when the target's component already provides it, so that a
// screen offers the controls whose parts exist.
#pragma once

#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/widgets.h"

namespace scene {

inline std::optional<engine::Binding> BindIfPresent(engine::GameObject& target, const std::string& component,
                                                    const std::string& operation) {
  const engine::Component* owner = target.FindComponent(component);
  if (!owner || !owner->Type().operations.contains(operation)) return std::nullopt;
  return engine::Binding{engine::ObjectRef(&target), component, operation};
}

}  // namespace scene
