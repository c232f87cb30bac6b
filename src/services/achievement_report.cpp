// The one way any part of the game reports an achievement.
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "services/gpgs_ids.h"
#include "services/social_manager.h"

namespace services {

namespace {

// The callback's log line; stage achievements have none.
const char* ReportLine(std::string_view id) {
  // These literals live for the whole run, so the callback in ReportAchievement can keep the bare
  // pointer until it is called.
  if (id == GPGSIds::achievement_bijungsang) return "Bijungsang업적완료!";
  if (id == GPGSIds::achievement_new_skin) return "스킨언락 업적완료!";
  if (id == GPGSIds::achievement_tutorial_clear) return "튜토리얼 업적완료!";
  if (id == GPGSIds::achievement_use_hint_item) return "힌트사용 업적완료!";
  return nullptr;
}

// The achievement that a clear of a stage reports, every time.
std::optional<std::string_view> StageAchievement(int stage) {
  static constexpr std::pair<int, std::string_view> kTable[] = {
      {50, GPGSIds::achievement_stage50_clear},   {100, GPGSIds::achievement_stage100_clear},
      {150, GPGSIds::achievement_stage150_clear}, {200, GPGSIds::achievement_stage200_clear},
      {250, GPGSIds::achievement_stage250_clear}, {300, GPGSIds::achievement_stage300_clear},
      {350, GPGSIds::achievement_stage350_clear}, {400, GPGSIds::achievement_stage400_clear},
      {450, GPGSIds::achievement_stage450_clear}, {500, GPGSIds::achievement_stage500_clear},
  };
  // Only an exact match counts: stage 100 finds its row, while 99 and 101 run through the table
  // and report nothing.
  for (const auto& [number, achievement] : kTable)
    if (number == stage) return achievement;
  return std::nullopt;
}

// The platform's identifier of an achievement of play.
std::string_view Identifier(board::Achievement achievement) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when one is added.
  switch (achievement) {
    case board::Achievement::TutorialClear:
      return GPGSIds::achievement_tutorial_clear;
    case board::Achievement::UseHintItem:
      return GPGSIds::achievement_use_hint_item;
    case board::Achievement::NewSkin:
      return GPGSIds::achievement_new_skin;
    case board::Achievement::Bijungsang:
      return GPGSIds::achievement_bijungsang;
  }
  // Reached only by a value outside the enumerators above; the caller then passes on an empty
  // identifier.
  return {};
}

}  // namespace

void ReportAchievement(engine::Engine& engine, std::string_view achievementId) {
  Platform* platform = Of(engine);
  if (!platform) return engine::log::Warning("achievement not reported: no platform services");
  GameService& service = platform->game();
  // While signed out, only the tutorial achievement is dropped here. The others still go to the
  // service, which decides for itself; the local one counts the report and then refuses it.
  if (achievementId == GPGSIds::achievement_tutorial_clear && !service.IsSignedIn()) return;
  const char* line = ReportLine(achievementId);
  // Progress is on a scale where 100 means done: the local service records the unlock time from
  // 100 up.
  service.ReportProgress(achievementId, 100.0, [line](bool) {
    if (line) engine::log::Info(line);
  });
}

void SocialManager::ReportStageClear(int stage) {
  // No memory of earlier clears is kept here, so clearing stage 50 twice reports twice.
  if (const auto achievement = StageAchievement(stage)) services::ReportAchievement(engine(), *achievement);
}

void SocialManager::ReportAchievement(board::Achievement achievement) {
  services::ReportAchievement(engine(), Identifier(achievement));
}

}  // namespace services
