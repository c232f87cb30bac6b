// Picks the column of the game's language.
#include "scene/authored_text.h"

#include "engine/engine.h"

namespace scene {

std::string Text(const engine::Scene& scene, const Authored& text) {
  const std::string& language = scene.engine().language();
  if (language == "ko") return text.ko;
  if (language == "ja") return text.ja;
  return text.en;
}

}  // namespace scene
