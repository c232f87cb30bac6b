// A weak reference to a scene object: empty once the object is destroyed.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>

namespace engine {

class GameObject;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const std::shared_ptr<GameObject>& object) : object_(object) {}
  ObjectRef(GameObject* object);  // the object must belong to a tree owned by shared pointers
  ObjectRef(const ObjectRef& other) : object_(other.object_) { Enlist(); }
  ObjectRef(ObjectRef&& other) noexcept : object_(std::move(other.object_)) { Enlist(); }
  ObjectRef& operator=(const ObjectRef&) = default;
  ObjectRef& operator=(ObjectRef&&) = default;
  ~ObjectRef() {
    if (census) census->erase(this);
  }

  GameObject* get() const { return object_.lock().get(); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }

  // While a census is set, every reference copied is listed in it until it goes: a copy of a tree
  // can then be checked for references the copy did not point at itself.
  using Census = std::set<const ObjectRef*>;
  static inline Census* census = nullptr;

 private:
  void Enlist() {
    if (census) census->insert(this);
  }
  std::weak_ptr<GameObject> object_;
};

// Source object -> its clone, used to point references inside an instantiated copy at the copy.
using RefMap = std::map<const GameObject*, std::shared_ptr<GameObject>>;

inline void Remap(ObjectRef& ref, const RefMap& map) {
  if (auto it = map.find(ref.get()); it != map.end()) ref = it->second;
}

}  // namespace engine
