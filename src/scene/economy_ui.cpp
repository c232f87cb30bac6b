// Pop-in slots, swelling effects and price tags.
#include "scene/economy_ui.h"

#include "art/effects_art.h"
#include "economy/effect_flash.h"
#include "engine/former_name.h"

namespace scene {

// Supplies the building blocks that the shop, hint and continue screens share. A pop slot is two
// nested nodes: callers keep the outer one for scaling and fill the inner one, whose scale is the
// inverse, so a rest of {0.2, 0.2, 1} gives {5, 5, 1}. No component of the rest scale may be zero,
// because each is a divisor.
GameObject& PopSlot(GameObject& parent, const std::string& name, Vec2 position, engine::Vec3 rest,
                    engine::ObjectRef& element) {
  GameObject& slot = Node(parent, name, position);
  slot.SetLocalScale(rest);
  element = engine::ObjectRef(&slot);
  GameObject& body = Node(slot, "Body");
  body.SetLocalScale({1 / rest.x, 1 / rest.y, 1 / rest.z});
  return body;
}

GameObject& SlotButton(GameObject& button) { return engine::KeepFormerName(button, "Button"); }

GameObject& FlashEffect(GameObject& parent, const std::string& name, Vec2 position, float size,
                        engine::Color tint, float lifetime) {
  GameObject& effect = Node(parent, name, position, false);
  Image(effect, "Glow", {}, art::SoftGlow(), {size, size}, tint);
  Image(effect, "Ring", {}, art::RingWave(), {size * 0.8f, size * 0.8f}, tint);
  // Puts one sparkle in each corner: at size 200 they sit at x ±56 and y ±44, with i = 0 at upper
  // left.
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 ? 1 : -1) * size * 0.28f, y = (i < 2 ? 1 : -1) * size * 0.22f;
    Image(effect, "Sparkle" + std::to_string(i), {x, y}, art::Sparkle(), {size * 0.22f, size * 0.22f},
          art::palette::kWhite);
  }
  auto& flash = effect.AddComponent<economy::EffectFlash>();
  flash.lifetime = lifetime;
  // Lifetime 0 selects the pulse with its own start scale and duration; other lifetimes keep the
  // component's defaults for both.
  flash.pulse = lifetime == 0;
  if (flash.pulse) {
    flash.startScale = 0.85f;
    flash.duration = 0.9f;
  }
  return effect;
}

void PriceTag(GameObject& parent, Vec2 position, int price, engine::Color color) {
  Icon(parent, "Coin", {position.x - 40, position.y}, art::IconId::kCoin, 44);
  Label(parent, "Price", {position.x + 35, position.y + 2}, engine::Grouped(price), font::kSmall, color,
        {90, 44}, engine::TextAlign::Left, true);
}

}  // namespace scene
