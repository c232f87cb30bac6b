// The achievements and leaderboard buttons: sign in first when needed, post the three-star count.
#include "persistence/sealed_store.h"
#include "services/gpgs_ids.h"
#include "social/social_manager.h"

namespace social {

// The screen is asked for at once; while signed out that shows nothing, and a sign-in shows it after.
void SocialManager::ShowAchievementUI() {
  services::GameService* service = Service();
  if (!service) return;
  if (!service->IsSignedIn()) {
    service->Authenticate(services::SignInMode::Interactive, Later([](SocialManager& self, bool success) {
                            self.SetSignInFlag(success ? 1 : 0);
                            if (services::GameService* signedIn = success ? self.Service() : nullptr)
                              signedIn->ShowAchievementsUI();
                            self.ShowLabel(success);
                          }));
  }
  service->ShowAchievementsUI();
}

void SocialManager::ShowLeaderBoaderUI() {
  services::GameService* service = Service();
  if (!service) return;
  if (!service->IsSignedIn()) {
    service->Authenticate(services::SignInMode::Interactive, Later([](SocialManager& self, bool success) {
                            self.SetSignInFlag(success ? 1 : 0);
                            if (success) self.BestScoreRankingSave();
                            self.ShowLabel(success);
                          }));
  }
  BestScoreRankingSave();
}

void SocialManager::BestScoreRankingSave() {
  services::GameService* service = Service();
  if (!service) return;
  const int64_t score = persistence::Sealed(engine()).GetInt(persistence::keys::Clear3Stars);
  service->ReportScore(score, services::GPGSIds::leaderboard_clear3stars,
                       Later([](SocialManager& self, bool success) {
                         if (!success) return;
                         if (services::GameService* posted = self.Service()) posted->ShowLeaderboardUI();
                       }));
}

}  // namespace social
