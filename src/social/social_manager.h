// The game's side of the online services, on the hub's object: sign-in and its label, the identity
// exchange, the achievements and leaderboard screens, the achievement report, the analytics events,
// and the cloud save with its panels and cooldown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/game_state.h"
#include "board/stage_events.h"
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "services/platform_services.h"

namespace board {
class GameManager;
}

namespace social {

// Progress 100 for an achievement (a services::GPGSIds identifier), with the log line its callback writes.
// achievement_tutorial_clear is reported only while the local user is signed in.
void ReportAchievement(engine::Engine& engine, std::string_view achievementId);

// Whoever counts play time in memory: it stores the count before a save reads it, and reloads it
// after a restore replaced it.
class PlayTimeKeeper {
 public:
  virtual ~PlayTimeKeeper() = default;
  virtual void StorePlayTime() = 0;
  virtual void ReloadPlayTime() = 0;
};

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

  // Cloud save: the panel, its flows and the first load at a fresh start
  void SelectCloudMenu();
  void CloseCloudMenu();
  void SaveToCloud();
  void LoadFromCloud();
  void LoadFromCloud_Auto();
  void CloudDataLoad();
  void CloseCloudMenu_Load();
  void OpenSavedGame(const std::string& filename, bool bSave);
  void UserDataSave();
  void SaveGame(const services::SavedGame& game, const std::string& savedData, double totalPlaytime);
  void LoadGameData(const services::SavedGame& game);
  // A cloud request that never answered: the loading panel gives way to the failure panel.
  void CloudNoAnswer();

  // Cloud result panels
  void OpenCompleteUI();
  void CloseCompleteUI();
  void OpenLoadCompleteUI();
  void CloseCompleteUI_Load();
  void OpenNotLoginUI();
  void CloseNotLoginUI();
  void OpenFaildUI();
  void CloseFaildUI();
  void OpenNoInternetUI();
  void CloseNoInternetUI();

  // Cloud-save cooldown
  void saveCurrentTime();
  void Delaytimer();
  engine::Routine DailyTimer_Cloud();

  static constexpr int kCloudAnswerSeconds = 30;

  board::GameManager* GM = nullptr;
  engine::ObjectRef LoginStateText;  // the settings tab's sign-in button label
  engine::ObjectRef result_text;     // status of the identity exchange
  engine::ObjectRef LoadingUiOBJ, LoadingImgOBJ;
  engine::ObjectRef AchievementBTN, LeaderBoardBTN;  // the settings page's service buttons

  // Cloud save
  std::string MySaveData;  // the bytes of the last document built
  int nTotalelemListCount = 1000;
  bool LoadDataON = false;
  engine::ObjectRef CloudPopUpOBJ, CloudPopUpOBJ_Load;
  engine::ObjectRef CompleteUiOBJ, CompleteUiOBJ_Load, LoginFaildUiOBJ, FaildUiOBJ, NoInternetUiOBJ;
  engine::ObjectRef TestStateText;
  engine::ObjectRef CloudSaveBTN;  // covered by SaveDelayBtn while the cooldown runs
  engine::DateTime nowTime, startTime;
  std::optional<int> startOffset;  // startTime's offset from UTC, unknown for a stamp of older data
  double compareTime = 0;          // seconds since startTime
  std::string _startTime;
  int TargetTime = 7200;
  engine::ObjectRef CloudTimerTxt, SaveDelayBtn;
  PlayTimeKeeper* playTime = nullptr;  // set by the main menu at its start

 private:
  static void DescribeSignIn(engine::TypeBuilder<SocialManager>& t);
  static void DescribeAnalytics(engine::TypeBuilder<SocialManager>& t);
  static void DescribeCloud(engine::TypeBuilder<SocialManager>& t);

  services::GameService* Service();
  void SetSignInFlag(int value);
  void ShowLabel(bool signedIn);
  void SignedIn();
  void SignInFailed();
  void OnIdentityResult(const services::IdentityResult& result);
  void SendStageEvent(std::string_view event, int offset);

  bool Flagged();
  void SignInThen(const std::function<void(SocialManager&)>& signedIn,
                  const std::function<void(SocialManager&)>& refused);
  void OnSavedGameOpenedToSave(bool success, const services::SavedGame& game);
  void OnSavedGameWritten(bool success);
  void OnSavedGameOpenedToRead(bool success, const services::SavedGame& game);
  void OnSavedGameDataRead(bool success, const std::optional<std::string>& bytes);
  void AskToLoad();
  void HideQuestion();
  void ApplyLoad(const std::string& bytes);
  void ShowResult(engine::ObjectRef& panel, board::GameState state);
  void CloseResult(engine::ObjectRef& panel);
  void ShowCooldown(bool shown);
  // A callback of the current cloud request; one that comes after the request was given up is dropped.
  template <class... Args, class Step>
  std::function<void(Args...)> ForRequest(Step step);

  int cloudRequest_ = 0;
  board::GameState underQuestion_ = board::GameState::Title;
  // A callback that runs `step` on this component if it still exists when the callback comes.
  template <class Step>
  services::SuccessCallback Later(Step step);
};

template <class Step>
services::SuccessCallback SocialManager::Later(Step step) {
  return [owner = engine::ObjectRef(&gameObject()), step](bool success) {
    if (auto* self = owner ? owner->GetComponent<SocialManager>() : nullptr) step(*self, success);
  };
}

template <class... Args, class Step>
std::function<void(Args...)> SocialManager::ForRequest(Step step) {
  return [owner = engine::ObjectRef(&gameObject()), request = cloudRequest_, step](Args... args) {
    auto* self = owner ? owner->GetComponent<SocialManager>() : nullptr;
    if (self && self->cloudRequest_ == request) step(*self, args...);
  };
}

}  // namespace social
