// The gameplay events: each names the player's progress stage, read from the store when it is sent.
#include "engine/log.h"
#include "persistence/sealed_store.h"
#include "social/social_manager.h"

namespace social {

void SocialManager::DescribeAnalytics(engine::TypeBuilder<SocialManager>& t) {
  t.Op("Event_LevelStart", &SocialManager::Event_LevelStart)
      .Op("Event_StageComplete", &SocialManager::Event_StageComplete)
      .Op("Event_StageFail", &SocialManager::Event_StageFail)
      .Op("Event_UsedHint", &SocialManager::Event_UsedHint);
}

void SocialManager::Event_LevelStart() { SendStageEvent("Game_Start", 1); }
void SocialManager::Event_StageComplete() { SendStageEvent("Game_Complete", 0); }
void SocialManager::Event_StageFail() { SendStageEvent("Game_Fail", 1); }
void SocialManager::Event_UsedHint() { SendStageEvent("Used_Hint", 1); }

// `offset` is added to the highest stage ever cleared: 1 names the stage being played next.
void SocialManager::SendStageEvent(std::string_view event, int offset) {
  const int lastCleared = persistence::Sealed(engine()).GetInt(persistence::keys::LastclearStage);
  const std::string level = "Stage_" + std::to_string(lastCleared + offset);
  engine::log::Info("analytics event " + std::string(event) + " for " + level);
  if (services::Platform* platform = services::Of(engine()))
    platform->analytics().LogEvent(event, {{std::string(services::Analytics::kParameterLevelName), level}});
}

}  // namespace social
