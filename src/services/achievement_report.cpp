// The one way any part of the game reports an achievement.
#include "engine/log.h"
#include "services/gpgs_ids.h"
#include "services/social_manager.h"

namespace services {

namespace {

// The callback's log line; stage achievements have none.
const char* ReportLine(std::string_view id) {
  if (id == GPGSIds::achievement_bijungsang) return "Bijungsang업적완료!";
  if (id == GPGSIds::achievement_new_skin) return "스킨언락 업적완료!";
  if (id == GPGSIds::achievement_tutorial_clear) return "튜토리얼 업적완료!";
  if (id == GPGSIds::achievement_use_hint_item) return "힌트사용 업적완료!";
  return nullptr;
}

}  // namespace

void ReportAchievement(engine::Engine& engine, std::string_view achievementId) {
  Platform* platform = Of(engine);
  if (!platform) return engine::log::Warning("achievement not reported: no platform services");
  GameService& service = platform->game();
  if (achievementId == GPGSIds::achievement_tutorial_clear && !service.IsSignedIn()) return;
  const char* line = ReportLine(achievementId);
  service.ReportProgress(achievementId, 100.0, [line](bool) {
    if (line) engine::log::Info(line);
  });
}

}  // namespace services
