// Following the target through the canvas or the world camera, and the breathing of the first child.
#include "tutorials/pointing_effect.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace tutorials {

namespace {

const engine::GameObject* CanvasOf(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o->GetComponent<engine::Canvas>()) return o;
  return nullptr;
}

// Near the bottom edge the hand comes from above, pointing down, so that it stays on screen.
void TurnHand(engine::GameObject& effect, engine::Vec2 point) {
  const bool fromAbove = point.y < -engine::Canvas::kHeight / 4;
  for (auto& child : effect.children()) {
    if (child->name() != PointingEffect::kHand) continue;
    const engine::Vec3 p = child->localPosition();
    if ((p.y > 0) != fromAbove) child->SetLocalPosition({-p.x, -p.y, p.z});
    child->SetLocalEuler({0, 0, fromAbove ? 180.0f : 0.0f});
  }
}

void MoveOnCanvas(engine::GameObject& effect, engine::Vec2 point) {
  // Overlays hang straight under their canvas, so the canvas point is the local position.
  effect.SetLocalPosition({point.x, point.y, effect.localPosition().z});
  TurnHand(effect, point);
}

}  // namespace

void PointingEffect::Describe(engine::TypeBuilder<PointingEffect>& t) {
  t.Field("target", &PointingEffect::target)
      .Field("pulse", &PointingEffect::pulse)
      .Field("period", &PointingEffect::period);
}

engine::Vec2 CanvasPoint(const engine::Engine& engine, const engine::GameObject& object) {
  if (const engine::GameObject* canvas = CanvasOf(object)) {
    engine::Affine2 toCanvas;
    for (const engine::GameObject* o = &object; o != canvas; o = o->parent())
      toCanvas = o->LocalMatrix() * toCanvas;
    return toCanvas.Apply({0, 0});
  }
  const engine::Vec3 world = object.position();
  const engine::Vec2 screen = engine.WorldToScreen({world.x, world.y});
  return {screen.x - engine::Canvas::kWidth / 2, engine::Canvas::kHeight / 2 - screen.y};
}

void PointingEffect::Update() {
  if (engine::GameObject* t = target.get()) {
    MoveOnCanvas(gameObject(), CanvasPoint(engine(), *t));
    // Nothing to point at until the target shows.
    for (auto& child : gameObject().children()) child->SetActive(t->IsLive());
  }
  if (period <= 0) return;
  phase_ = std::fmod(phase_ + static_cast<float>(engine().deltaTime()) / period, 1.0f);
  const float s = 1 + pulse * std::sin(phase_ * 2 * engine::kPi);
  for (auto& child : gameObject().children())
    if (child->name() == kRing) child->SetLocalScale({s, s, 1});
}

void Aim(const engine::ObjectRef& effect, const engine::ObjectRef& target) {
  engine::GameObject* o = effect.get();
  if (!o) return;
  if (auto* pointing = o->GetComponent<PointingEffect>()) pointing->target = target;
  if (engine::GameObject* t = target.get()) MoveOnCanvas(*o, CanvasPoint(o->scene()->engine(), *t));
}

}  // namespace tutorials
