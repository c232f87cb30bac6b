// A loaded scene: the tree of its objects, attaching and instantiating, deferred destruction,
// and lookups by tag, name and component type.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  GameObject& root() { return *root_; }
  const GameObject& root() const { return *root_; }

  // Objects become live (and hear OnShown) once the scene runs; a scene is built, then run.
  void Run();
  bool Running() const { return running_; }

  // Attaches a detached tree under `parent` (the scene's top level when null).
  GameObject& Add(std::shared_ptr<GameObject> object, GameObject* parent = nullptr);
  // A copy of a template tree, attached under `parent`, optionally placed at a world position.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                          std::optional<Vec3> worldPosition = std::nullopt);
  // Removes the object and its children at the end of the frame (after `delay` game seconds).
  void Destroy(GameObject& object, double delay = 0);
  void FlushDestroyed(double now);
  // Game seconds from `now` until the next delayed destruction; empty when none is pending.
  std::optional<double> SecondsToNextDestroy(double now) const;

  GameObject* FindWithTag(std::string_view tag) const;  // live objects only
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;     // live object by name
  GameObject* FindAny(std::string_view name) const;  // by name, live or not
  // The one component of that type name in the scene (nullptr when none or several).
  Component* FindUniqueComponent(std::string_view typeName) const;
  // The first live object's in scene order (the walk stops there: the camera, found every frame,
  // comes first).
  template <class T>
  T* FindObjectOfType() const {
    return FirstLiveOfType<T>(*root_);
  }

  // Every component of every live object, in scene order (parents first, components in order).
  // The list is kept between frames and made again only after an object was shown, hidden, moved
  // or given a component.
  void ForEachLive(const std::function<void(Component&)>& fn) const;
  std::vector<Component*> LiveComponents() const;
  void LiveSetChanged() { liveListValid_ = false; }
  static void Walk(GameObject& object, const std::function<void(GameObject&)>& fn);

  // A hidden object likely shown next (the menu a title leads to): a window gets its textures and
  // texts ready while the screen before rests, so that its first frame is cheap. Forgotten once
  // it shows or goes.
  void ShowsNext(GameObject& object);
  // The same, ahead of the others said to show next: the likeliest of them, got ready first.
  void ShowsFirst(GameObject& object);
  // No longer said to show next: it showed, or the screen that could open it is left.
  void ComesNoMore(const GameObject& object);
  // The objects said to show next that are still hidden, but for those under a hidden object that
  // is not coming itself (a page of the menu while a stage plays: it stays named, and is coming
  // again once the menu is).
  std::vector<const GameObject*> ComingScreens() const;

  // Called by objects whose live state changed.
  void NotifyShown(Component& c);
  void NotifyHidden(Component& c);

 private:
  struct PendingDestroy {
    std::weak_ptr<GameObject> object;
    double due;
  };
  friend class Engine;
  void Detach(GameObject& object);
  // In scene order; the walk ends at the first found, and skips what is not live (nor is below it).
  template <class T>
  static T* FirstLiveOfType(const GameObject& o) {
    if (!o.IsLive()) return nullptr;
    if (T* found = o.GetComponent<T>()) return found;
    for (size_t i = 0; i < o.children().size(); ++i)
      if (T* found = FirstLiveOfType<T>(*o.children()[i])) return found;
    return nullptr;
  }

  Engine& engine_;
  std::string name_;
  std::shared_ptr<GameObject> root_;
  bool running_ = false;
  std::vector<PendingDestroy> destroyQueue_;
  mutable std::vector<std::weak_ptr<GameObject>> coming_;
  mutable std::vector<Component*> liveList_;
  mutable bool liveListValid_ = false;
  bool startsPending_ = false;  // a component became live that has not started yet
};

}  // namespace engine
