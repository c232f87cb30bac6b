// Picks the column of the game's language, by the same rule as the text tables.
#include "scene/authored_text.h"

#include "engine/engine.h"
#include "localization/text_tables.h"

namespace scene {

std::string Text(const engine::Scene& scene, const Authored& text) {
  switch (localization::LanguageFor(scene.engine().language())) {
    case localization::Language::Korean:
      return text.ko;
    case localization::Language::Japanese:
      return text.ja;
    case localization::Language::English:
      break;
  }
  return text.en;
}

}  // namespace scene
