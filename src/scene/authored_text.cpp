// Picks the column of the game's language.
#include "scene/authored_text.h"

#include "engine/engine.h"

namespace scene {

std::string Text(const engine::Scene& scene, const localization::Entry& text) {
  return std::string(localization::TextFor(text, scene.engine().language()));
}

}  // namespace scene
