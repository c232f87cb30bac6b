// The swell of interface effects.
#include "economy/effect_flash.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace economy {

// Each showing restarts a scale tween toward full size and, given a positive lifetime, schedules
// Finish to switch the object off; hiding cancels both.
void EffectFlash::Describe(engine::TypeBuilder<EffectFlash>& t) {
  t.Field("startScale", &EffectFlash::startScale)
      .Field("duration", &EffectFlash::duration)
      .Field("lifetime", &EffectFlash::lifetime)
      .Field("pulse", &EffectFlash::pulse)
      .Op("Finish", &EffectFlash::Finish);
}

void EffectFlash::OnShown() {
  engine::GameObject& self = gameObject();
  // A tween left over from an earlier showing would compete with the new one for the same scale.
  engine().tweens().Kill(self);
  self.SetLocalScale(engine::Vec3::One());
  const float s = startScale;
  engine()
      .tweens()
      .Scale(self, engine::Vec3::One(), duration)
      .From({s, s, s})
      .SetEase(pulse ? engine::Ease::OutQuad : engine::Ease::OutElastic)
      .SetLoops(pulse ? -1 : 1)
      .Decorative();
  // Otherwise a hide scheduled by the previous showing could cut this one short.
  CancelInvoke(&EffectFlash::Finish);
  if (lifetime > 0) Invoke(&EffectFlash::Finish, lifetime);
}

void EffectFlash::OnHidden() {
  engine().tweens().Kill(gameObject());
  CancelInvoke(&EffectFlash::Finish);
}

void EffectFlash::Finish() { gameObject().SetActive(false); }

}  // namespace economy
