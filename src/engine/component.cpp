// Component defaults and the by-name calls that go through the engine's scheduler.
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

// Only fields described in Type() are visited, so a reference left out of the description keeps
// pointing at the template's object in the copy.
void Component::RemapRefs(const RefMap& map) {
  for (auto& [name, field] : Type().fields) field->Remap(*this, map);
}

// owner_ is null until the component is attached, so neither this nor the scheduler calls below
// can be used from a constructor.
Engine& Component::engine() const { return owner_->scene()->engine(); }

void Component::Invoke(std::string_view operation, double seconds) {
  engine().scheduler().Invoke(*this, operation, seconds);
}
void Component::CancelInvoke(std::string_view operation) {
  engine().scheduler().CancelInvoke(*this, operation);
}
void Component::CancelInvoke() { engine().scheduler().CancelInvoke(*this, ""); }
bool Component::IsInvoking(std::string_view operation) const {
  return engine().scheduler().IsInvoking(*this, operation);
}

void Component::StartCoroutine(std::string_view routine) {
  const auto& routines = Type().routines;
  auto it = routines.find(routine);
  if (it == routines.end()) {
    // An unknown name starts nothing and leaves only this warning; Call below reports the same
    // case through its result instead.
    log::Warning("no routine named " + std::string(routine) + " on " + Type().name);
    return;
  }
  // A hidden object runs no routines.
  if (!owner_->IsLive()) return;
  // The routine object is made only here, after both checks, so a refused start creates nothing.
  engine().scheduler().Start(*this, routine, it->second(*this));
}

void Component::StopCoroutine(std::string_view routine) { engine().scheduler().Stop(*this, routine); }
void Component::StopAllCoroutines() { engine().scheduler().Stop(*this, ""); }
bool Component::IsRunning(std::string_view routine) const {
  return engine().scheduler().IsRunning(*this, routine);
}

// Runs the operation at once on the caller's stack, without asking whether the object is live or
// the component started.
bool Component::Call(std::string_view operation) {
  const auto& ops = Type().operations;
  auto it = ops.find(operation);
  if (it == ops.end()) return false;
  it->second(*this);
  return true;
}

}  // namespace engine
