// Swell, fade and fly out over the lifetime; then destroy the object.
#include "board/burst_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace board {

void BurstEffect::Describe(engine::TypeBuilder<BurstEffect>& t) {
  t.Field("lifetime", &BurstEffect::lifetime);
}

void BurstEffect::Start() {
  // Children other than the first (the glow) are particles, each leaving along its own angle.
  const auto& children = gameObject().children();
  for (size_t i = 1; i < children.size(); ++i) {
    const float angle =
        engine::kPi * 2 * static_cast<float>(i - 1) / static_cast<float>(children.size() - 1) +
        engine().random().Range(-0.25f, 0.25f);
    directions_.push_back({std::cos(angle), std::sin(angle)});
  }
  engine().scene().Destroy(gameObject(), lifetime);
}

void BurstEffect::Update() {
  age_ += static_cast<float>(engine().deltaTime());
  const float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
  const float eased = 1 - (1 - t) * (1 - t);
  const float s = startScale + (endScale - startScale) * eased;
  gameObject().SetLocalScale({s, s, 1});
  const auto& children = gameObject().children();
  for (size_t i = 0; i < children.size(); ++i) {
    engine::GameObject& part = *children[i];
    if (auto* sprite = part.GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1 - t;
    if (i == 0) continue;
    const engine::Vec2 d = directions_[i - 1] * (particleSpeed * eased / std::max(s, 0.01f));
    part.SetLocalPosition({d.x, d.y, 0});
  }
}

}  // namespace board
