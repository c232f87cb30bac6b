// What endless stages and the daily board share: a proven board built into a template object,
// started as a stage on the hub, and texts with a number filled in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/game_manager.h"
#include "board/generated_stage.h"
#include "localization/text_tables.h"
#include "puzzle/level_template.h"

namespace endless {

class GeneratedPlay : public board::GeneratedStage {
 public:
  std::shared_ptr<engine::GameObject> Model() const override { return model_; }

 protected:
  // Starts `level` (null: no board could be proven; the hub then shows its load message) as stage
  // `stageId` of the hub. False, with the hub as it was, when the hub does not start it.
  bool StartBoard(board::GameManager& gm, const puzzle::LevelTemplate* level, int stageId,
                  const std::string& name);

 private:
  std::shared_ptr<engine::GameObject> model_;
};

// `entry` in the engine's language with `{name}` replaced by `value`.
std::string Filled(const localization::Entry& entry, std::string_view language, std::string_view name,
                   int value);

}  // namespace endless
