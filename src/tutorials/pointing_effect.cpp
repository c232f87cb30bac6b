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

// Near the bottom edge the hand comes from the side that faces the middle, so that it stays on
// screen and off the cards above the item bar: it turns a quarter about the ring's centre.
void TurnHand(engine::GameObject& effect, engine::Vec2 point) {
  const bool nearBottom = point.y < -engine::Canvas::kHeight / 4;
  const float angle = nearBottom ? (point.x > 0 ? -90.0f : 90.0f) : 0.0f;
  for (auto& child : effect.children()) {
    if (child->name() != PointingEffect::kHand) continue;
    const engine::Vec3 p = child->localPosition();
    // A widget's rotation turns it clockwise on screen, the other way from the offset's.
    const float current = -child->localEuler().z;
    if (current == angle) continue;
    const engine::Vec2 rest = engine::Affine2::Rotate(-current).Apply({p.x, p.y});
    const engine::Vec2 turned = engine::Affine2::Rotate(angle).Apply(rest);
    child->SetLocalPosition({turned.x, turned.y, p.z});
    child->SetLocalEuler({0, 0, -angle});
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
