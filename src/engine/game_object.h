// Scene objects: name, tag, active flag, transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Creates a detached object; attach it with AddChild or Scene::Add.
  static std::shared_ptr<GameObject> Create(std::string name = "GameObject");

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // Shown / hidden. Live means this and every parent are active, and the tree is in a running scene.
  bool activeSelf() const { return active_; }
  void SetActive(bool active);
  bool IsLive() const { return live_; }

  // Transform: local values, world values derived through the parents.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEuler() const { return localEuler_; }
  void SetLocalEuler(Vec3 degrees) { localEuler_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  GameObject& AddChild(std::shared_ptr<GameObject> child);
  std::shared_ptr<GameObject> RemoveChild(GameObject& child);
  GameObject* FindChild(std::string_view name) const;  // direct child by name, or a path "a/b"
  GameObject* FindInChildren(std::string_view name);   // this or any descendant by name
  bool IsAncestorOf(const GameObject& other) const;
  Scene* scene() const { return scene_; }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AttachComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  Component* FindComponent(std::string_view typeName) const;

  // A deep copy of this tree, detached and not started, references inside it remapped.
  std::shared_ptr<GameObject> CloneTree() const;

  bool PendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Scene;
  std::shared_ptr<GameObject> CloneInto(RefMap& map) const;
  void RefreshLive(bool parentLive);
  void SetScene(Scene* scene);

  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool live_ = false;
  bool pendingDestroy_ = false;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_ = Vec3::One();
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
