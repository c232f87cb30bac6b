// SocialManager's start-up and its field and operation tables.
#include "social/social_manager.h"

#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "persistence/sealed_store.h"

namespace social {

void SocialManager::Describe(engine::TypeBuilder<SocialManager>& t) {
  t.Field("LoginStateText", &SocialManager::LoginStateText)
      .Field("result_text", &SocialManager::result_text)
      .Field("LoadingUiOBJ", &SocialManager::LoadingUiOBJ)
      .Field("LoadingImgOBJ", &SocialManager::LoadingImgOBJ)
      .Field("AchievementBTN", &SocialManager::AchievementBTN)
      .Field("LeaderBoardBTN", &SocialManager::LeaderBoardBTN);
  DescribeSignIn(t);
  DescribeAnalytics(t);
  DescribeCloud(t);
}

// The sealed store's key strings are constants of the build, so there is no key list to install.
void SocialManager::Start() {
  GM = gameObject().GetComponent<board::GameManager>();
  services::GameService* service = Service();
  if (!service) return;
  services::ClientConfiguration configuration;
  configuration.requestIdToken = true;
  configuration.enableSavedGames = true;
  service->Initialize(configuration);
  service->SetDebugLogging(true);
  service->Activate();
  // A device that never cleared a stage signs in with the service's own screen and offers the cloud copy.
  if (persistence::Sealed(engine()).HasKey(persistence::keys::LastclearStage)) {
    SignInCheck();
  } else {
    CloudDataLoad();
  }
  Delaytimer();
}

services::GameService* SocialManager::Service() {
  services::Platform* platform = services::Of(engine());
  if (!platform) engine::log::Warning("SocialManager: no platform services");
  return platform ? &platform->game() : nullptr;
}

}  // namespace social
