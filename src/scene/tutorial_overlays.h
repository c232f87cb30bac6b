// The authored overlays of the tutorial components: their cards, pointers and dimmed backgrounds,
// laid out on a screen layer of the level template in front of the stage.
#pragma once

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "puzzle/level_template.h"

namespace scene {

// Builds the overlay of `tutorial` on the template root and wires the component's references;
// the step texts are the template's own, in the game's language.
void BuildTutorialOverlay(const engine::Engine& engine, engine::GameObject& root, engine::Component& tutorial,
                          const puzzle::TutorialTemplate& authored);

}  // namespace scene
