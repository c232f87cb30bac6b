// An overlay piece that stays over what it points at: a button on a screen layer or a tile in the
// world, followed every frame (the item buttons are laid out again and tiles slide in), and drawn
// only while that shows. Its child named "Ring", if any, breathes gently so that the eye finds it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace tutorials {

class PointingEffect : public engine::Behaviour<PointingEffect> {
 public:
  static constexpr const char* kTypeName = "PointingEffect";
  static void Describe(engine::TypeBuilder<PointingEffect>& t);
  static constexpr const char* kRing = "Ring";
  static constexpr const char* kHand = "Hand";  // under the ring, or beside it near the bottom edge

  engine::ObjectRef target;  // none: the effect stays where it was authored
  float pulse = 0.08f;       // the ring's scale swing
  float period = 1.1f;       // seconds per breath

  void Update() override;

 private:
  float phase_ = 0;
};

// Where `object` appears on the 720 x 1280 reference canvas (origin at the centre, y up).
engine::Vec2 CanvasPoint(const engine::Engine& engine, const engine::GameObject& object);

// Points `effect`'s pointing effect at `target` and moves it there at once.
void Aim(const engine::ObjectRef& effect, const engine::ObjectRef& target);

}  // namespace tutorials
