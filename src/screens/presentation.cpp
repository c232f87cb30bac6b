// Spinner, self-destroying effect, muted-by-setting audio source and fading veil.
#include "screens/presentation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace screens {

namespace {
// Drives four small scene components through the engine's callbacks. Being shown starts the spin,
// sets the mute flag or resets the fade; the per-frame update then carries the fade on, and the
// start callback schedules the destruction. Each component works on its own game object and shares
// no state with the others.
constexpr float kDegreesPerSecond = 100;
}

void Rotation::OnShown() {
  engine()
      .tweens()
      .Rotate(gameObject(), {0, 0, 360}, 360 / kDegreesPerSecond)
      .SetRelative()
      .SetLoops(-1)
      .SetEase(engine::Ease::Linear)
      .Decorative();
}

void Rotation::OnHidden() { engine().tweens().Kill(gameObject()); }

void AutoDestroy::Describe(engine::TypeBuilder<AutoDestroy>& t) {
  t.Field("liveTime", &AutoDestroy::liveTime).Op("SelfDestroy", &AutoDestroy::SelfDestroy);
}

void AutoDestroy::Start() { gameObject().scene()->Destroy(gameObject(), liveTime); }
void AutoDestroy::SelfDestroy() { gameObject().scene()->Destroy(gameObject()); }

void SoundMager::OnShown() {
  AS = gameObject().GetComponent<engine::AudioSource>();
  if (AS) AS->mute = persistence::Sealed(engine()).GetInt(persistence::keys::Sound) != 0;
}

void FadeVeil::Describe(engine::TypeBuilder<FadeVeil>& t) {
  t.Field("duration", &FadeVeil::duration).Field("startAlpha", &FadeVeil::startAlpha);
}

void FadeVeil::OnShown() {
  elapsed_ = 0;
  SetAlpha(startAlpha);
}

void FadeVeil::Update() {
  // Also keeps a zero duration away from the division below.
  if (elapsed_ >= duration) return;
  elapsed_ += engine().deltaTime();
  // With the defaults, 0.15 s elapsed gives 1 - 0.15 / 0.6 = 0.75. The min holds the ratio at 1,
  // so a frame that overshoots the duration ends at alpha 0, not below.
  SetAlpha(startAlpha * (1.0f - std::min(1.0f, static_cast<float>(elapsed_ / duration))));
}

void FadeVeil::SetAlpha(float alpha) {
  if (auto* image = gameObject().GetComponent<engine::UiImage>()) image->color.a = alpha;
}

}  // namespace screens
