// The one way any part of the game reports an achievement.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "services/gpgs_ids.h"
#include "social/social_manager.h"

namespace social {

namespace {

// Whether the report's callback writes a log line; those of the stage achievements do not.
bool LogsItsReport(std::string_view id) {
  // An identifier outside these four is reported without a log line, so a new achievement that
  // should log must be added here.
  return id == services::GPGSIds::achievement_bijungsang || id == services::GPGSIds::achievement_new_skin ||
         id == services::GPGSIds::achievement_tutorial_clear ||
         id == services::GPGSIds::achievement_use_hint_item;
}

// The achievement that a clear of a stage reports, every time.
std::optional<std::string_view> StageAchievement(int stage) {
  static constexpr std::pair<int, std::string_view> kTable[] = {
      {50, services::GPGSIds::achievement_stage50_clear},
      {100, services::GPGSIds::achievement_stage100_clear},
      {150, services::GPGSIds::achievement_stage150_clear},
      {200, services::GPGSIds::achievement_stage200_clear},
      {250, services::GPGSIds::achievement_stage250_clear},
      {300, services::GPGSIds::achievement_stage300_clear},
      {350, services::GPGSIds::achievement_stage350_clear},
      {400, services::GPGSIds::achievement_stage400_clear},
      {450, services::GPGSIds::achievement_stage450_clear},
      {500, services::GPGSIds::achievement_stage500_clear},
  };
  // Only an exact stage number counts: 100 finds its entry, while 99, 101 and 550 find none.
  for (const auto& [number, achievement] : kTable)
    if (number == stage) return achievement;
  // ReportStageClear takes the empty result to mean that there is nothing to report.
  return std::nullopt;
}

// The platform's identifier of an achievement of play.
std::string_view Identifier(board::Achievement achievement) {
  // There is no default case, so a compiler that checks enum switches can point out an enumerator
  // without an identifier.
  switch (achievement) {
    case board::Achievement::TutorialClear:
      return services::GPGSIds::achievement_tutorial_clear;
    case board::Achievement::UseHintItem:
      return services::GPGSIds::achievement_use_hint_item;
    case board::Achievement::NewSkin:
      return services::GPGSIds::achievement_new_skin;
    case board::Achievement::Bijungsang:
      return services::GPGSIds::achievement_bijungsang;
  }
  // Reached only by a value that none of the cases names.
  return {};
}

}  // namespace

void ReportAchievement(engine::Engine& engine, std::string_view achievementId) {
  services::Platform* platform = services::Of(engine);
  if (!platform) return engine::log::Warning("achievement not reported: no platform services");
  services::GameService& service = platform->game();
  // A tutorial clear while signed out is dropped here, not queued. Other achievements go to the
  // service whatever the sign-in state.
  if (achievementId == services::GPGSIds::achievement_tutorial_clear && !service.IsSignedIn()) return;
  const bool logged = LogsItsReport(achievementId);
  // The callback may run after this function has returned, when the text behind the caller's view
  // could be gone, so it owns a copy of the identifier. The log flag is settled beforehand and
  // captured by value.
  service.ReportProgress(achievementId, 100.0, [logged, id = std::string(achievementId)](bool done) {
    if (logged) engine::log::Info("achievement " + id + (done ? " reported" : " not reported"));
  });
}

void SocialManager::ReportStageClear(int stage) {
  // The namespace is spelled out because, inside the class, the plain name finds the member
  // ReportAchievement, which takes a board::Achievement and hides the free function.
  if (const auto achievement = StageAchievement(stage)) social::ReportAchievement(engine(), *achievement);
}

void SocialManager::ReportAchievement(board::Achievement achievement) {
  // Play code names achievements by enum; they become platform identifiers here and then follow
  // the same path as stage clears, with its checks for the platform and sign-in.
  social::ReportAchievement(engine(), Identifier(achievement));
}

}  // namespace social
