// Shared pieces of the shop, hint and continue screens: elements that pop in at a rest scale,
// and swelling effects.
#pragma once

#include <string>

#include "engine/math.h"
#include "scene/ui_kit.h"

namespace scene {

// An element of a pop-in row, kept at `rest` scale while shown; its content goes into the returned
// body, which undoes the rest scale so that the content is laid out at its natural size.
GameObject& PopSlot(GameObject& parent, const std::string& name, Vec2 position, engine::Vec3 rest,
                    engine::ObjectRef& element);
// The button in a pop slot's body, named for what it does; scripts written earlier knew it as "Button".
GameObject& SlotButton(GameObject& button);
// A glow that swells when shown and hides itself after `lifetime` seconds (0: stays, pulsing).
GameObject& FlashEffect(GameObject& parent, const std::string& name, Vec2 position, float size,
                        engine::Color tint, float lifetime);
// The coin icon with a price beside it, centred on `position`.
void PriceTag(GameObject& parent, Vec2 position, int price, engine::Color color = art::palette::kTextOnLight);

}  // namespace scene
