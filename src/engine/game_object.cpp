// Scene objects: hierarchy, derived world transform, liveness and deep copies.
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {

// Keeps the object tree consistent while objects are shown, hidden, moved between parents and
// copied. Parents own their children, while the links back up to parent and scene are plain
// pointers. Whether an object is live is cached, so a change of active flag or parent runs
// RefreshLive, which walks down and reports shown or hidden components to the scene. World
// transforms are derived through the parents on each call.
ObjectRef::ObjectRef(GameObject* object) {
  if (object) object_ = object->weak_from_this();
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
  return std::make_shared<GameObject>(std::move(name));
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Without a parent, only the root of a running scene can go live; a detached object just records
  // the flag.
  RefreshLive(parent_ ? parent_->live_ : (scene_ && scene_->Running() && &scene_->root() == this));
}

// Only a subtree whose top changed is walked: below an object that stays as it was, every object
// stays as it was too.
void GameObject::RefreshLive(bool parentLive) {
  const bool live = parentLive && active_ && !pendingDestroy_ && scene_ && scene_->Running();
  if (live == live_) return;
  // Set before the handlers run, so that one calling SetActive works from the new state and the
  // check after each call can notice the reversal.
  live_ = live;
  if (scene_) scene_->LiveSetChanged();
  if (scene_ && live) scene_->ComesNoMore(*this);
  // Indexed, since a handler may attach a component and reallocate the vector, which would
  // invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (live)
      scene_->NotifyShown(*components_[i]);
    else
      scene_->NotifyHidden(*components_[i]);
    // A handler may have changed this object's state again; stop following a stale change.
    if (live_ != live) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLive(live_);
}

void GameObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

Affine2 GameObject::LocalMatrix() const {
  // Turning about x or y shows as a squash of the other axis: a flat card flipping in 3D.
  const float sx = localScale_.x * std::cos(localEuler_.y * kDegToRad);
  // Turning 60 degrees about x halves the height; past 90 the cosine is negative and mirrors it.
  const float sy = localScale_.y * std::cos(localEuler_.x * kDegToRad);
  return Affine2::Translate(localPosition_.x, localPosition_.y) * Affine2::Rotate(localEuler_.z) *
         Affine2::Scale(sx, sy);
}

Affine2 GameObject::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 GameObject::position() const {
  const Vec2 p = parent_ ? parent_->WorldMatrix().Apply(localPosition_.XY()) : localPosition_.XY();
  return {p.x, p.y, localPosition_.z + (parent_ ? parent_->position().z : 0)};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.XY());
  // Depth ignores the parents' rotation and scale and simply adds up: world z 5 under a parent at
  // z 2 is stored as 3.
  localPosition_ = {local.x, local.y, world.z - parent_->position().z};
}

GameObject& GameObject::AddChild(std::shared_ptr<GameObject> child) {
  GameObject& added = *child;
  if (child->parent_) child->parent_->RemoveChild(*child);
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The scene comes first: RefreshLive reads scene_ and makes nothing live without one.
  added.SetScene(scene_);
  added.RefreshLive(live_);
  return added;
}

std::shared_ptr<GameObject> GameObject::RemoveChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::shared_ptr<GameObject> removed = std::move(*it);
  children_.erase(it);
  // Hidden while still in the scene, because the notices go through scene_, which SetScene then
  // clears for the whole subtree.
  removed->RefreshLive(false);
  removed->parent_ = nullptr;
  removed->SetScene(nullptr);
  return removed;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  // Without a slash the whole path is the head; "a/b" looks for b under the first child named a
  // and tries no later namesake.
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& c : children_)
    if (c->name_ == head)
      return slash == std::string_view::npos ? c.get() : c->FindChild(path.substr(slash + 1));
  return nullptr;
}

GameObject* GameObject::FindInChildren(std::string_view name) {
  if (name_ == name) return this;
  for (auto& c : children_)
    if (auto* found = c->FindInChildren(name)) return found;
  return nullptr;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
  for (const GameObject* p = other.parent_; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.owner_ = this;
  attached.started_ = false;
  components_.push_back(std::move(component));
  if (live_) {
    scene_->LiveSetChanged();
    scene_->NotifyShown(attached);
  }
  return attached;
}

Component* GameObject::FindComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->Type().name == typeName) return c.get();
  return nullptr;
}

std::shared_ptr<GameObject> GameObject::CloneInto(RefMap& map) const {
  auto copy = Create(name_);
  copy->tag_ = tag_;
  copy->active_ = active_;
  copy->localPosition_ = localPosition_;
  copy->localEuler_ = localEuler_;
  copy->localScale_ = localScale_;
  map[this] = copy;
  for (auto& c : components_) {
    auto clone = c->Clone();
    clone->owner_ = copy.get();
    clone->started_ = false;
    copy->components_.push_back(std::move(clone));
  }
  for (auto& child : children_) {
    auto childCopy = child->CloneInto(map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

std::shared_ptr<GameObject> GameObject::CloneTree() const {
  RefMap map;
  auto copy = CloneInto(map);
  // Remapped only once the map is complete, since a component may refer to an object copied after
  // its own, such as a later sibling.
  for (auto& [original, clone] : map)
    for (auto& c : clone->components_) c->RemapRefs(map);
  return copy;
}

}  // namespace engine
