// Former names of renamed objects.
#include "engine/former_name.h"

#include <utility>

#include "engine/game_object.h"

namespace engine {

// Stores an earlier name in a component on the object itself; matching tries the current name,
// then the first such component, if there is one.
GameObject& KeepFormerName(GameObject& object, std::string former) {
  object.AddComponent<FormerName>().name = std::move(former);
  return object;
}

bool KnownAs(const GameObject& object, std::string_view name) {
  if (object.name() == name) return true;
  const auto* former = object.GetComponent<FormerName>();
  return former && former->name == name;
}

}  // namespace engine
