// The name an object went by before it was renamed: scripts written earlier may still name it so.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

class GameObject;

class FormerName : public Behaviour<FormerName> {
 public:
  static constexpr const char* kTypeName = "FormerName";
  static void Describe(TypeBuilder<FormerName>&) {}

  std::string name;
};

// Lets `object` still go by `former`, the name it had before; returns the object.
GameObject& KeepFormerName(GameObject& object, std::string former);

// Whether `object` goes by `name`, now or before it was renamed.
bool KnownAs(const GameObject& object, std::string_view name);

}  // namespace engine
