// Scene objects named by their path of names from the scene's root, so that a script can name any
// object, including the many that no field holds: "Canvas/MainUi/ListBtn", with "Name[k]" for the
// k-th (from 0) of several siblings that share a name.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace automation {

// The path that ObjectAtPath turns back into `object`.
std::string ObjectPath(const engine::GameObject& object);

// The object at `path` below `root` (the scene's root), live or not; nullptr when none is there.
engine::GameObject* ObjectAtPath(engine::GameObject& root, std::string_view path);

}  // namespace automation
