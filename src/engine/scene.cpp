// Scene tree management; liveness changes reach components through the engine's phases.
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

// Owns the object tree under one root and keeps the lists that hang on it: pending destructions,
// screens expected next and a cached list of live components. Destruction is queued and carried
// out by a later flush, which hides an object, drops its tweens and routines and only then unhooks
// it. Lookups walk the tree parents first, so the first match is the first in scene order.
Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
  root_ = GameObject::Create(name_);
  root_->SetScene(this);
}

Scene::~Scene() {
  // Components must not hear anything while the tree is torn down.
  running_ = false;
  root_->SetScene(nullptr);
}

void Scene::Run() {
  running_ = true;
  root_->RefreshLive(true);
}

GameObject& Scene::Add(std::shared_ptr<GameObject> object, GameObject* parent) {
  GameObject& target = parent ? *parent : *root_;
  return target.AddChild(std::move(object));
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent,
                               std::optional<Vec3> worldPosition) {
  std::shared_ptr<GameObject> copy = original.CloneTree();
  copy->SetActive(original.activeSelf());
  GameObject& target = parent ? *parent : *root_;
  if (worldPosition) {
    // Place before attaching so that the copy is never seen anywhere else.
    const Affine2 inverse = target.WorldMatrix().Inverse();
    // The wanted world point is turned into the parent's units: under an unrotated, unscaled
    // parent at (3, 0), world (5, 1) becomes local (2, 1). The z value is passed on as it is.
    const Vec2 local = inverse.Apply(worldPosition->XY());
    copy->SetLocalPosition({local.x, local.y, worldPosition->z});
  }
  return target.AddChild(std::move(copy));
}

void Scene::Destroy(GameObject& object, double delay) {
  // Without a delay the object is marked at once, so tag lookups skip it although it stays in the
  // tree until the flush. A delayed one can still be found by tag.
  if (delay <= 0) object.pendingDestroy_ = true;
  destroyQueue_.push_back({object.weak_from_this(), engine_.clock().time + delay});
}

void Scene::FlushDestroyed(double now) {
  std::vector<std::shared_ptr<GameObject>> due;
  // Due objects are collected before any is detached, because hiding them can run component code
  // that queues more destructions while this loop would still be going through the queue. The
  // shared pointers keep them alive meanwhile. An object queued twice is harmless: the second
  // Detach finds no parent and returns.
  std::erase_if(destroyQueue_, [&](const PendingDestroy& p) {
    auto object = p.object.lock();
    if (!object) return true;
    if (p.due > now + 1e-6) return false;
    due.push_back(object);
    return true;
  });
  for (auto& object : due) Detach(*object);
}

std::optional<double> Scene::SecondsToNextDestroy(double now) const {
  std::optional<double> soonest;
  for (const auto& p : destroyQueue_)
    if (!p.object.expired()) soonest = std::min(soonest.value_or(p.due), p.due);
  // Overdue entries give 0, not a negative wait. With entries due at 5 and 3 and `now` at 1, the
  // answer is 2.
  if (soonest) soonest = std::max(0.0, *soonest - now);
  return soonest;
}

void Scene::Detach(GameObject& object) {
  if (!object.parent()) return;
  object.pendingDestroy_ = true;
  // Hidden first, so that tweens or routines started by OnHidden are dropped by the walk below as
  // well.
  object.RefreshLive(false);
  Walk(object, [&](GameObject& o) {
    engine_.tweens().Kill(o);
    for (auto& c : o.components()) engine_.scheduler().Forget(*c);
  });
  auto keep = object.parent()->RemoveChild(object);
}

void Scene::Walk(GameObject& object, const std::function<void(GameObject&)>& fn) {
  fn(object);
  // Children may be added while walking; index-based so additions are safe.
  for (size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], fn);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  Walk(*root_, [&](GameObject& o) {
    if (o.IsLive() && !o.PendingDestroy() && o.tag() == tag) found.push_back(&o);
  });
  return found;
}

GameObject* Scene::Find(std::string_view name) const {
  GameObject* found = nullptr;
  Walk(*root_, [&](GameObject& o) {
    // The root is passed over because it carries the scene's own name.
    if (!found && o.IsLive() && o.name() == name && &o != root_.get()) found = &o;
  });
  return found;
}

GameObject* Scene::FindAny(std::string_view name) const {
  GameObject* found = nullptr;
  Walk(*root_, [&](GameObject& o) {
    if (!found && o.name() == name && &o != root_.get()) found = &o;
  });
  return found;
}

// Hidden objects count too, so a second component of the type on an inactive object makes the
// answer null.
Component* Scene::FindUniqueComponent(std::string_view typeName) const {
  Component* found = nullptr;
  int count = 0;
  Walk(*root_, [&](GameObject& o) {
    for (auto& c : o.components())
      if (c->Type().name == typeName) found = c.get(), ++count;
  });
  return count == 1 ? found : nullptr;
}

void Scene::ForEachLive(const std::function<void(Component&)>& fn) const {
  // This is a copy, so `fn` may show or hide objects without disturbing the loop. Liveness is
  // asked again because an earlier call may have hidden a later object; one shown during the pass
  // waits for the next.
  for (Component* c : LiveComponents())
    if (c->gameObject().IsLive()) fn(*c);
}

namespace {

void CollectLive(const GameObject& o, std::vector<Component*>& live) {
  if (!o.IsLive()) return;
  for (auto& c : o.components()) live.push_back(c.get());
  for (auto& child : o.children()) CollectLive(*child, live);
}

}  // namespace

std::vector<Component*> Scene::LiveComponents() const {
  if (!liveListValid_) {
    liveList_.clear();
    CollectLive(*root_, liveList_);
    liveListValid_ = true;
  }
  return liveList_;
}

void Scene::ShowsNext(GameObject& object) {
  for (const auto& coming : coming_)
    if (coming.lock().get() == &object) return;
  coming_.push_back(object.weak_from_this());
}

void Scene::ShowsFirst(GameObject& object) {
  // Removed first so that an object already named moves to the front instead of being listed
  // twice.
  ComesNoMore(object);
  coming_.insert(coming_.begin(), object.weak_from_this());
}

void Scene::ComesNoMore(const GameObject& object) {
  std::erase_if(coming_,
                [&](const std::weak_ptr<GameObject>& coming) { return coming.lock().get() == &object; });
}

std::vector<const GameObject*> Scene::ComingScreens() const {
  std::erase_if(coming_, [this](const std::weak_ptr<GameObject>& coming) {
    const auto object = coming.lock();
    return !object || object->IsLive() || object->scene() != this;
  });
  std::vector<const GameObject*> screens;
  for (const auto& coming : coming_) screens.push_back(coming.lock().get());
  // One under a hidden object that is not coming cannot show before that object does.
  const auto waits = [&](const GameObject* screen) {
    // Climbs to the first live ancestor. A hidden one whose own flag is on is hidden only by
    // something higher, so it is passed. With menu and page both switched off, the page alone
    // waits; once the menu is named too, both are ready.
    for (const GameObject* at = screen->parent(); at && !at->IsLive(); at = at->parent())
      if (!at->activeSelf() && std::find(screens.begin(), screens.end(), at) == screens.end()) return true;
    return false;
  };
  std::vector<const GameObject*> ready;
  for (const GameObject* screen : screens)
    if (!waits(screen)) ready.push_back(screen);
  return ready;
}

void Scene::NotifyShown(Component& c) {
  engine_.physics().Track(c);
  // A component that has already started does not raise the flag when it is shown again.
  if (!c.started_) startsPending_ = true;
  c.OnShown();
}

void Scene::NotifyHidden(Component& c) {
  engine_.physics().Untrack(c);
  // Hiding an object ends its routines.
  engine_.scheduler().Stop(c, "");
  c.OnHidden();
}

}  // namespace engine
