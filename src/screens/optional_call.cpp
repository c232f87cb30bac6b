// By-name access to routines and flags that other parts provide.
#include "screens/optional_call.h"

#include <variant>

namespace screens {

bool StartIfPresent(engine::Component* owner, std::string_view routine) {
  if (!owner || !owner->Type().routines.contains(routine)) return false;
  owner->StartCoroutine(routine);
  return true;
}

std::optional<bool> FlagIfPresent(const engine::GameObject& object, std::string_view component,
                                  std::string_view field) {
  const engine::Component* owner = object.FindComponent(component);
  if (!owner) return std::nullopt;
  const engine::FieldAccess* access = owner->Type().FindField(field);
  if (!access) return std::nullopt;
  const auto value = access->Get(*owner, std::nullopt);
  if (!value || !std::holds_alternative<bool>(*value)) return std::nullopt;
  return std::get<bool>(*value);
}

}  // namespace screens
