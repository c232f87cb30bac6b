// The cloud save flows of SocialManager: saving the document to the slot "UseData", loading it
// back (asked first, then applied), and the first load at a fresh start.
#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "persistence/cloud_document.h"
#include "persistence/sealed_store.h"
#include "social/social_manager.h"

namespace social {

// Saves the player's progress to a cloud slot and restores it through a chain of game service
// callbacks: open the slot, then commit a freshly built document or read the stored bytes. Loading
// passes through that chain twice, told apart by LoadDataON: the first pass checks the copy and
// asks the player, the second reads the slot again and applies it. cloudRequest_ numbers the
// running request, so callbacks of a superseded or timed-out one are dropped. The table registers
// the fields and operations by name.
void SocialManager::DescribeCloud(engine::TypeBuilder<SocialManager>& t) {
  t.Field("MySaveData", &SocialManager::MySaveData)
      .Field("nTotalelemListCount", &SocialManager::nTotalelemListCount)
      .Field("LoadDataON", &SocialManager::LoadDataON)
      .Field("CloudPopUpOBJ", &SocialManager::CloudPopUpOBJ)
      .Field("CloudPopUpOBJ_Load", &SocialManager::CloudPopUpOBJ_Load)
      .Field("CompleteUiOBJ", &SocialManager::CompleteUiOBJ)
      .Field("CompleteUiOBJ_Load", &SocialManager::CompleteUiOBJ_Load)
      .Field("LoginFaildUiOBJ", &SocialManager::LoginFaildUiOBJ)
      .Field("FaildUiOBJ", &SocialManager::FaildUiOBJ)
      .Field("NoInternetUiOBJ", &SocialManager::NoInternetUiOBJ)
      .Field("TestStateText", &SocialManager::TestStateText)
      .Field("CloudSaveBTN", &SocialManager::CloudSaveBTN)
      .Field("compareTime", &SocialManager::compareTime)
      .Field("_startTime", &SocialManager::_startTime)
      .Field("TargetTime", &SocialManager::TargetTime)
      .Field("CloudTimerTxt", &SocialManager::CloudTimerTxt)
      .Field("SaveDelayBtn", &SocialManager::SaveDelayBtn)
      .Op("SelectCloudMenu", &SocialManager::SelectCloudMenu)
      .Op("CloseCloudMenu", &SocialManager::CloseCloudMenu)
      .Op("SaveToCloud", &SocialManager::SaveToCloud)
      .Op("LoadFromCloud", &SocialManager::LoadFromCloud)
      .Op("LoadFromCloud_Auto", &SocialManager::LoadFromCloud_Auto)
      .Op("CloudDataLoad", &SocialManager::CloudDataLoad)
      .Op("CloseCloudMenu_Load", &SocialManager::CloseCloudMenu_Load)
      .Op("UserDataSave", &SocialManager::UserDataSave)
      .Op("CloudNoAnswer", &SocialManager::CloudNoAnswer)
      .Op("OpenCompleteUI", &SocialManager::OpenCompleteUI)
      .Op("CloseCompleteUI", &SocialManager::CloseCompleteUI)
      .Op("OpenLoadCompleteUI", &SocialManager::OpenLoadCompleteUI)
      .Op("CloseCompleteUI_Load", &SocialManager::CloseCompleteUI_Load)
      .Op("OpenNotLoginUI", &SocialManager::OpenNotLoginUI)
      .Op("CloseNotLoginUI", &SocialManager::CloseNotLoginUI)
      .Op("OpenFaildUI", &SocialManager::OpenFaildUI)
      .Op("CloseFaildUI", &SocialManager::CloseFaildUI)
      .Op("OpenNoInternetUI", &SocialManager::OpenNoInternetUI)
      .Op("CloseNoInternetUI", &SocialManager::CloseNoInternetUI)
      .Op("saveCurrentTime", &SocialManager::saveCurrentTime)
      .Op("Delaytimer", &SocialManager::Delaytimer)
      .Routine("DailyTimer_Cloud", &SocialManager::DailyTimer_Cloud);
}

// Just the value 1 counts; LoadFromCloud and LoadFromCloud_Auto stop on it before the slot is
// opened.
bool SocialManager::Flagged() {
  return persistence::Sealed(engine()).GetInt(persistence::keys::Bijungsang) == 1;
}

// An interactive sign-in when signed out; `signedIn` or `refused` runs with its answer.
void SocialManager::SignInThen(const std::function<void(SocialManager&)>& signedIn,
                               const std::function<void(SocialManager&)>& refused) {
  services::GameService* service = Service();
  // With a session already open neither function runs, so the caller must do its own work after
  // this call.
  if (!service || service->IsSignedIn()) return;
  service->Authenticate(services::SignInMode::Interactive,
                        Later([signedIn, refused](SocialManager& self, bool success) {
                          if (success) {
                            self.SignedIn();
                            signedIn(self);
                          } else {
                            self.SetSignInFlag(0);
                            self.ShowLabel(false);
                            refused(self);
                          }
                        }));
}

void SocialManager::SaveToCloud() {
  SignInThen(
      [](SocialManager& self) {
        self.CloseCloudMenu();
        self.OpenLoadingUI();
        self.OpenSavedGame(services::kCloudSlot, true);
      },
      [](SocialManager& self) { self.CloseCloudMenu(); });
  // These steps do not wait for the sign-in answer; with a session already open they are the whole
  // save. A sign-in that succeeds later opens the slot again under a new request number, and
  // answers to this first request are then ignored.
  CloseCloudMenu();
  OpenLoadingUI();
  OpenSavedGame(services::kCloudSlot, true);
}

void SocialManager::LoadFromCloud() {
  if (Flagged()) return;
  SignInThen(
      [](SocialManager& self) {
        self.OpenLoadingUI();
        self.OpenSavedGame(services::kCloudSlot, false);
      },
      [](SocialManager& self) { self.OpenNotLoginUI(); });
  OpenLoadingUI();
  // Closing the menu sets the state to Main before the slot is opened, so Main is what AskToLoad
  // remembers and HideQuestion gives back.
  CloseCloudMenu();
  OpenSavedGame(services::kCloudSlot, false);
}

// The question's accept button, and the first load after the first sign-in.
void SocialManager::LoadFromCloud_Auto() {
  // Hidden before the checks, so the question goes away even when a flagged or signed-out player
  // loads nothing. Unlike LoadFromCloud, no sign-in is started here.
  HideQuestion();
  if (Flagged() || !CheckLogin()) return;
  OpenLoadingUI();
  OpenSavedGame(services::kCloudSlot, false);
}

// The loading panel opens before the sign-in, so the paths that load nothing must close it
// themselves: directly when there is no service, through SignInFailed after a refusal.
void SocialManager::CloudDataLoad() {
  OpenLoadingUI();
  services::GameService* service = Service();
  if (!service) return CloseLoadingUI();
  service->Authenticate(services::SignInMode::Interactive, Later([](SocialManager& self, bool success) {
                          if (!success) return self.SignInFailed();
                          self.SignedIn();
                          self.LoginCheck();
                          self.StartCoroutine(&SocialManager::coLogin);
                          self.LoadFromCloud_Auto();
                          // A flagged account loads nothing: the panel opened above closes again.
                          if (self.Flagged()) self.CloseLoadingUI();
                        }));
}

void SocialManager::CloseCloudMenu_Load() {
  HideQuestion();
  // Turning the question down clears the mark, so the next read asks again instead of applying the
  // copy at once.
  LoadDataON = false;
  if (GM) GM->SoundPlay(0);
}

void SocialManager::OpenSavedGame(const std::string& filename, bool bSave) {
  engine::SetText(TestStateText, bSave ? "데이터 저장 시작" : "데이터 불러오기 시작");
  engine::log::Info(std::string("cloud save: opening slot ") + filename + (bSave ? " to save" : " to load"));
  services::GameService* service = Service();
  if (!service) return CloseLoadingUI();
  // The number goes up before ForRequest copies it into the callback; raised afterwards, it would
  // make the new callback stale. If request 4 is still open, this one becomes 5 and an answer
  // carrying 4 is ignored.
  ++cloudRequest_;
  // One timeout of 30 seconds covers the open and the commit or read after it: those later steps
  // neither raise the number nor restart the timer.
  Invoke(&SocialManager::CloudNoAnswer, kCloudAnswerSeconds);
  service->OpenSavedGame(filename,
                         ForRequest<bool, const services::SavedGame&>(
                             [bSave](SocialManager& self, bool success, const services::SavedGame& game) {
                               if (bSave)
                                 self.OnSavedGameOpenedToSave(success, game);
                               else
                                 self.OnSavedGameOpenedToRead(success, game);
                             }));
}

void SocialManager::CloudNoAnswer() {
  engine::log::Warning("cloud save: no answer from the game service");
  // Gives the request up: an answer arriving from now on no longer matches the number, so it
  // cannot start a restore or show a second result.
  ++cloudRequest_;
  CloseLoadingUI();
  OpenFaildUI();
}

void SocialManager::OnSavedGameOpenedToSave(bool success, const services::SavedGame& game) {
  if (!success) return CloseLoadingUI();
  // Must run before PlayTimer is read below, because it first stores the play time counted in
  // memory. Read earlier, the figure could be older than the one in the document.
  UserDataSave();
  // The played time decides conflicts: the total play time, so that the copy with more play wins.
  const double playtime = persistence::Sealed(engine()).GetInt(persistence::keys::PlayTimer);
  SaveGame(game, MySaveData, playtime);
}

void SocialManager::UserDataSave() {
  engine::SetText(TestStateText, "UserDataSave2-1");
  if (playTime) playTime->StorePlayTime();
  MySaveData = persistence::BuildCloudDocument(persistence::Sealed(engine()));
}

void SocialManager::SaveGame(const services::SavedGame& game, const std::string& savedData,
                             double totalPlaytime) {
  services::GameService* service = Service();
  if (!service) return CloseLoadingUI();
  const std::string description =
      "Saved game at " + engine().localClock().Now().Format("yyyy-MM-dd HH:mm:ss");
  service->CommitSavedGame(
      game, totalPlaytime, description, savedData,
      ForRequest<bool>([](SocialManager& self, bool ok) { self.OnSavedGameWritten(ok); }));
}

// The cooldown starts only once the copy is written.
void SocialManager::OnSavedGameWritten(bool success) {
  CloseLoadingUI();
  if (!success) return OpenFaildUI();
  // Sets startTime and startOffset, which DailyTimer_Cloud reads as it begins, so it comes before
  // the restart. Stopping the routine first keeps two countdowns from running side by side. With
  // TargetTime at 7200, the overlay goes once 7199 seconds have passed.
  saveCurrentTime();
  StopCoroutine(&SocialManager::DailyTimer_Cloud);
  StartCoroutine(&SocialManager::DailyTimer_Cloud);
  OpenCompleteUI();
}

void SocialManager::OnSavedGameOpenedToRead(bool success, const services::SavedGame& game) {
  if (!success) return CloseLoadingUI();
  LoadGameData(game);
}

void SocialManager::LoadGameData(const services::SavedGame& game) {
  services::GameService* service = Service();
  if (!service) return CloseLoadingUI();
  service->ReadSavedGame(game, ForRequest<bool, const std::optional<std::string>&>(
                                   [](SocialManager& self, bool ok, const std::optional<std::string>& bytes) {
                                     self.OnSavedGameDataRead(ok, bytes);
                                   }));
}

void SocialManager::OnSavedGameDataRead(bool success, const std::optional<std::string>& bytes) {
  if (!bytes) {
    engine::log::Info("OnSavedGameDataRead: data is null return");
    return CloseLoadingUI();
  }
  if (!success || bytes->empty()) return CloseLoadingUI();
  if (LoadDataON) return ApplyLoad(*bytes);
  std::string reason;
  // First pass: the copy is parsed to see whether it is readable and how far it got, and nothing
  // is stored. Accepting the question reads the slot afresh.
  const auto copy = persistence::ReadCloudDocument(*bytes, reason);
  CloseLoadingUI();
  if (!copy) {
    engine::log::Warning("cloud copy refused: " + reason);
    return OpenFaildUI();
  }
  // A readable copy whose lastclearStage is 0 is passed over without a question or a failure
  // panel.
  if (copy->lastclearStage >= 1) AskToLoad();
}

// The question holds the screen until it is answered.
void SocialManager::AskToLoad() {
  engine::Show(CloudPopUpOBJ_Load);
  LoadDataON = true;
  if (!GM) return;
  // Remembered before the lock replaces it: a question asked over Main takes the state from Main
  // to BackLock and back to Main.
  underQuestion_ = GM->GS;
  GM->GS = board::GameState::BackLock;
}

// Hides the question and gives back the state it was asked over.
void SocialManager::HideQuestion() {
  // LoadFromCloud_Auto also comes here with no question up, as in the first load. Without this
  // test the state would be overwritten by a leftover underQuestion_, which starts as Title.
  if (!CloudPopUpOBJ_Load || !CloudPopUpOBJ_Load->activeSelf()) return;
  engine::Hide(CloudPopUpOBJ_Load);
  if (GM) GM->GS = underQuestion_;
}

// The copy is checked whole before anything is written; then it is written as one unit.
void SocialManager::ApplyLoad(const std::string& bytes) {
  std::string reason;
  const auto copy = persistence::ReadCloudDocument(bytes, reason);
  if (!copy) {
    engine::log::Warning("cloud copy refused: " + reason);
    CloseLoadingUI();
    return OpenFaildUI();
  }
  engine::SetText(TestStateText, "통계 로드 시작.");
  auto sealed = persistence::Sealed(engine());
  persistence::RestoreCloudCopy(sealed, *copy);
  // The keeper may still hold the old count in memory; without the reload, the StorePlayTime in
  // CloseCompleteUI_Load could write it over the restored one.
  if (playTime) playTime->ReloadPlayTime();
  CloseLoadingUI();
  OpenLoadCompleteUI();
}

}  // namespace social
