// The game's side of the online services, on the hub's object: sign-in and its label, the identity
// exchange, the achievements and leaderboard screens, the achievement report and the analytics events.
#pragma once

#include <string>
#include <string_view>

#include "board/stage_events.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "services/platform_services.h"

namespace board {
class GameManager;
}

namespace services {

// Progress 100 for an achievement (a GPGSIds identifier), with the log line its callback writes.
// achievement_tutorial_clear is reported only while the local user is signed in.
void ReportAchievement(engine::Engine& engine, std::string_view achievementId);

class SocialManager : public engine::Behaviour<SocialManager>, public board::StageEvents {
 public:
  static constexpr const char* kTypeName = "SocialManager";
  static void Describe(engine::TypeBuilder<SocialManager>& t);

  void Start() override;

  // Sign-in
  void SignInCheck();
  void SignIn();
  void SignOut();
  void SelectLogin();
  void LoginCheck();
  bool CheckLogin();
  engine::Routine coLogin();

  // Achievements and leaderboard
  void ShowAchievementUI();
  void ShowLeaderBoaderUI();
  void BestScoreRankingSave();

  // Analytics
  void Event_LevelStart() override;
  void Event_StageComplete() override;
  void Event_StageFail() override;
  void Event_UsedHint() override;

  // Achievements earned in play
  void ReportStageClear(int stage) override;
  void ReportAchievement(board::Achievement achievement) override;

  // The loading panel, hidden again by a failed sign-in
  void OpenLoadingUI();
  void CloseLoadingUI();

  board::GameManager* GM = nullptr;
  engine::ObjectRef LoginStateText;  // the settings tab's sign-in button label
  engine::ObjectRef result_text;     // status of the identity exchange
  engine::ObjectRef LoadingUiOBJ, LoadingImgOBJ;
  engine::ObjectRef AchievementBTN, LeaderBoardBTN;  // the settings page's service buttons

 private:
  static void DescribeSignIn(engine::TypeBuilder<SocialManager>& t);
  static void DescribeAnalytics(engine::TypeBuilder<SocialManager>& t);

  GameService* Service();
  void SetSignInFlag(int value);
  void ShowLabel(bool signedIn);
  void SignedIn();
  void SignInFailed();
  void OnIdentityResult(const IdentityResult& result);
  void SendStageEvent(std::string_view event, std::string_view logPrefix, int offset);
  // A callback that runs `step` on this component if it still exists when the callback comes.
  template <class Step>
  SuccessCallback Later(Step step);
};

template <class Step>
SuccessCallback SocialManager::Later(Step step) {
  return [owner = engine::ObjectRef(&gameObject()), step](bool success) {
    if (auto* self = owner ? owner->GetComponent<SocialManager>() : nullptr) step(*self, success);
  };
}

}  // namespace services
