// Starting a generated board as a stage.
#include "endless/generated_play.h"

#include "engine/game_object.h"
#include "stages/level_loader.h"

namespace endless {

// Puts a generated board on the hub as its current stage, or leaves the hub's fields as they were.
// The model, stage number and hint count are set before StartStage is called, and the old values
// are kept until it answers so that a refusal can put them back.
bool GeneratedPlay::StartBoard(board::GameManager& gm, const puzzle::LevelTemplate* level, int stageId,
                               const std::string& name) {
  board::GeneratedStage* const previous = gm.Generated;
  const int previousStage = gm.CurrentStageID;
  // This copy keeps the earlier model alive while model_ is replaced.
  std::shared_ptr<engine::GameObject> previousModel = model_;
  model_ = level ? stages::BuildLevel(*level, name) : nullptr;
  gm.Generated = this;
  gm.CurrentStageID = stageId;
  const int openHints = gm.OpenHintNum;
  gm.OpenHintNum = 0;  // no hint taps opened yet for this board
  if (!gm.StartStage()) {
    gm.Generated = previous;
    gm.CurrentStageID = previousStage;
    gm.OpenHintNum = openHints;
    model_ = std::move(previousModel);
    return false;
  }
  gm.Events().Event_LevelStart();
  return true;
}

std::string Filled(const localization::Entry& entry, std::string_view language, std::string_view name,
                   int value) {
  std::string text(localization::TextFor(entry, language));
  const std::string field = "{" + std::string(name) + "}";
  // Only the first "{name}" is replaced; a text without it is returned unchanged.
  if (const size_t at = text.find(field); at != std::string::npos)
    text.replace(at, field.size(), std::to_string(value));
  return text;
}

}  // namespace endless
