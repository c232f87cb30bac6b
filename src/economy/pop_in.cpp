// Panel entrances shared by the shop, the hint question and the continue screen.
#include "economy/pop_in.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace economy {

void SwellIn(engine::Engine& engine, const engine::ObjectRef& object, float from, float duration) {
  engine::GameObject* target = object.get();
  if (!target) return;
  engine.tweens().Kill(*target);
  engine.tweens().Pop(*target, target->localScale(), from, duration);
}

void PopIn(engine::Engine& engine, const engine::ObjectRef& panel) {
  if (engine::GameObject* target = panel.get()) target->SetLocalScale(engine::Vec3::One());
  SwellIn(engine, panel, 1.5f, 0.3f);
}

}  // namespace economy
