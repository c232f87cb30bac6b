// Sign-in to the platform game service, the sign-in label and flag, the loading panel that a failed
// sign-in hides, and the identity exchange that follows a sign-in.
#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "persistence/sealed_store.h"
#include "social/social_manager.h"

namespace social {

// Signs the player in to the game service, silently at start-up or interactively from the button,
// and then trades the service's token for an identity. Both ways end in SignedIn or SignInFailed,
// which change the stored flag and the label together; after a success coLogin waits for the token
// and OnIdentityResult takes the outcome on the main thread. The loading panel is shared with the
// cloud flows, whose timeout is cancelled when it closes. The table registers the operations by
// name.
void SocialManager::DescribeSignIn(engine::TypeBuilder<SocialManager>& t) {
  t.Op("SignInCheck", &SocialManager::SignInCheck)
      .Op("SignIn", &SocialManager::SignIn)
      .Op("SignOut", &SocialManager::SignOut)
      .Op("SelectLogin", &SocialManager::SelectLogin)
      .Op("LoginCheck", &SocialManager::LoginCheck)
      .Op("ShowAchievementUI", &SocialManager::ShowAchievementUI)
      .Op("ShowLeaderBoaderUI", &SocialManager::ShowLeaderBoaderUI)
      .Op("BestScoreRankingSave", &SocialManager::BestScoreRankingSave)
      .Op("OpenLoadingUI", &SocialManager::OpenLoadingUI)
      .Op("CloseLoadingUI", &SocialManager::CloseLoadingUI)
      .Routine("coLogin", &SocialManager::coLogin);
}

void SocialManager::SetSignInFlag(int value) {
  persistence::Sealed(engine()).SetInt(persistence::keys::GooglePlayLogin, value);
}

// The label names what a press will do, so a signed-in player sees Str_Logout. Without GM or its
// texts the label is emptied.
void SocialManager::ShowLabel(bool signedIn) {
  const auto* texts = GM ? GM->LocalMng : nullptr;
  engine::SetText(LoginStateText, texts ? (signedIn ? texts->Str_Logout : texts->Str_Login) : std::string());
}

void SocialManager::SignedIn() {
  SetSignInFlag(1);
  ShowLabel(true);
}

void SocialManager::SignInFailed() {
  SetSignInFlag(0);
  ShowLabel(false);
  // CloudDataLoad opens the loading panel before it asks for the sign-in, so a refusal has to take
  // it down here.
  CloseLoadingUI();
}

bool SocialManager::CheckLogin() {
  services::GameService* service = Service();
  return service && service->IsSignedIn();
}

void SocialManager::SignInCheck() {
  engine::log::Info("SignInCheck");
  services::GameService* service = Service();
  if (!service) return;
  // An open session just refreshes the label; the flag is not rewritten and coLogin is not started
  // again.
  if (service->IsSignedIn()) {
    engine::log::Info("We're already signed in");
    ShowLabel(true);
    return;
  }
  service->Authenticate(services::SignInMode::Silent, Later([](SocialManager& self, bool success) {
                          if (success) {
                            self.SignedIn();
                            self.StartCoroutine(&SocialManager::coLogin);
                          } else {
                            engine::log::Info("Not signed in");
                            self.SignInFailed();
                          }
                        }));
}

void SocialManager::SignIn() {
  services::GameService* service = Service();
  if (!service) return;
  if (service->IsSignedIn()) return ShowLabel(true);
  ShowLabel(false);
  service->Authenticate(services::SignInMode::Interactive, Later([](SocialManager& self, bool success) {
                          if (!success) return self.SignInFailed();
                          self.SignedIn();
                          self.LoginCheck();
                          self.StartCoroutine(&SocialManager::coLogin);
                        }));
}

// The label changes before the service has signed out.
void SocialManager::SignOut() {
  ShowLabel(false);
  if (services::GameService* service = Service()) service->SignOut();
}

void SocialManager::SelectLogin() {
  // The service decides the direction, not the label or the stored flag, which may lag behind it.
  if (CheckLogin()) {
    SignOut();
  } else {
    SignIn();
  }
}

void SocialManager::LoginCheck() { ShowLabel(CheckLogin()); }

void SocialManager::OpenLoadingUI() {
  engine::Show(LoadingUiOBJ);
  if (LoadingImgOBJ) {
    // Starts from zero whatever angle the last run stopped at. A full turn of -360 ends in the
    // pose it began with, and the linear ease keeps the speed even, so the repeats join without a
    // jump.
    LoadingImgOBJ->SetLocalEuler({0, 0, 0});
    engine().tweens().Rotate(*LoadingImgOBJ, {0, 0, -360}, 3).SetEase(engine::Ease::Linear).SetLoops(-1);
  }
  if (GM) GM->b_Loding = true;
}

void SocialManager::CloseLoadingUI() {
  engine::Hide(LoadingUiOBJ);
  if (LoadingImgOBJ) engine().tweens().Kill(*LoadingImgOBJ);
  if (GM) GM->b_Loding = false;
  // Cloud requests end through this method, whether they succeed or fail. Without the cancel,
  // CloudNoAnswer would still fire after 30 seconds and put the failure panel over a finished
  // request.
  CancelInvoke(&SocialManager::CloudNoAnswer);
}

engine::Routine SocialManager::coLogin() {
  services::Platform* platform = services::Of(engine());
  if (!platform) co_return;
  services::IdentityService& identity = platform->identity();
  co_await engine::WaitForSeconds(1);
  engine::SetText(result_text, "Try to get Token...");
  std::string token = platform->game().IdToken();
  // The token may not be there yet after the sign-in, so it is asked for again each frame while it
  // is empty.
  while (token.empty()) {
    co_await engine::NextFrame();
    token = platform->game().IdToken();
  }
  const auto task = identity.SignInWithCredentialAsync(services::GameServiceCredential(token));
  // The task may end on another thread: its handling waits for the main thread.
  task->ContinueWith(
      [&engine = engine(), owner = engine::ObjectRef(&gameObject())](const services::IdentityResult& result) {
        // The result is copied, since the reference need not outlive the continuation. The
        // component is looked up inside the posted step, so an object destroyed in the meantime is
        // skipped.
        engine.Post([owner, result] {
          if (auto* self = owner ? owner->GetComponent<SocialManager>() : nullptr)
            self->OnIdentityResult(result);
        });
      });
}

void SocialManager::OnIdentityResult(const services::IdentityResult& result) {
  using Kind = services::IdentityResult::Kind;
  // A cancelled or failed exchange is just logged: the flag and label follow the game service's
  // sign-in, which still stands.
  if (result.kind == Kind::Cancelled) return engine::log::Error("SignInWithCredentialAsync was canceled.");
  if (result.kind == Kind::Faulted)
    return engine::log::Error("SignInWithCredentialAsync encountered an error: " + result.error);
  if (services::Platform* platform = services::Of(engine())) platform->analytics().LogEvent("Login");
  engine::SetText(result_text, "User signed in successfully: " + result.user.displayName + " (" +
                                   result.user.userId + ")");
}

}  // namespace social
