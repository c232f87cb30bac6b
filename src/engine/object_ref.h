// A weak reference to a scene object: empty once the object is destroyed.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

namespace engine {

class GameObject;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const std::shared_ptr<GameObject>& object) : object_(object) {}
  ObjectRef(GameObject* object);  // the object must belong to a tree owned by shared pointers

  GameObject* get() const { return object_.lock().get(); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }

 private:
  std::weak_ptr<GameObject> object_;
};

// Source object -> its clone, used to point references inside an instantiated copy at the copy.
using RefMap = std::map<const GameObject*, std::shared_ptr<GameObject>>;

inline void Remap(ObjectRef& ref, const RefMap& map) {
  if (auto it = map.find(ref.get()); it != map.end()) ref = it->second;
}

}  // namespace engine
