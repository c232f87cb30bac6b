// The base of every component: lifecycle hooks, delayed calls and routines addressed by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflection.h"

namespace engine {

class Engine;
class GameObject;

class Component {
 public:
  Component() = default;
  Component(const Component&) = default;  // copies authored values; the owner is set on attach
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const TypeInfo& Type() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Points references to objects of an instantiated template at their copies.
  virtual void RemapRefs(const RefMap& map);

  // Lifecycle, in the order the engine calls them.
  virtual void OnShown() {}     // each time the object becomes live
  virtual void Start() {}       // once, on the first frame it is live, before its first Update
  virtual void Update() {}      // every frame while live
  virtual void LateUpdate() {}  // every frame while live, once the tweens have moved everything
  virtual void OnHidden() {}    // each time the object stops being live
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnMouseDown() {}  // a tap on the object's collider

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  bool Started() const { return started_; }

  // Delayed calls and routines named by member (`Invoke(&GameManager::gameplay, 0.5)`): the member's
  // described name is what is scheduled, so stopping by name still reaches them.
  template <class C>
  void Invoke(void (C::*operation)(), double seconds) {
    Invoke(NameOfMember(operation), seconds);
  }
  template <class C>
  void CancelInvoke(void (C::*operation)()) {
    CancelInvoke(NameOfMember(operation));
  }
  template <class C>
  bool IsInvoking(void (C::*operation)()) const {
    return IsInvoking(NameOfMember(operation));
  }
  template <class C>
  void StartCoroutine(Routine (C::*routine)()) {
    StartCoroutine(NameOfMember(routine));
  }
  template <class C>
  void StopCoroutine(Routine (C::*routine)()) {
    StopCoroutine(NameOfMember(routine));
  }
  template <class C>
  bool IsRunning(Routine (C::*routine)()) const {
    return IsRunning(NameOfMember(routine));
  }

  // The same by name, for targets that data names (level templates, scenario scripts).
  void Invoke(std::string_view operation, double seconds);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();  // every delayed call of this component
  bool IsInvoking(std::string_view operation) const;

  // Timed routines by name; stopping a name stops every instance started under it.
  void StartCoroutine(std::string_view routine);
  void StopCoroutine(std::string_view routine);
  void StopAllCoroutines();
  bool IsRunning(std::string_view routine) const;

  // Runs an operation of this component by name; false if it has none of that name.
  bool Call(std::string_view operation);

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool started_ = false;
};

// Base for concrete components: `class Foo : public Behaviour<Foo>` with kTypeName and Describe.
template <class Derived>
class Behaviour : public Component {
 public:
  const TypeInfo& Type() const override { return TypeOf<Derived>(); }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
