// Starting, replaying and leaving a stage: the stage-start routine, the board swap, the way home
// and the next-stage hand-off.
#include <utility>

#include "board/game_manager.h"
#include "board/stage_pictures.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "persistence/sealed_store.h"
#include "stages/level_loader.h"

namespace board {

namespace keys = persistence::keys;

void GameManager::DescribeStageFlow(engine::TypeBuilder<GameManager>& t) {
  t.Op("PlayButton", &GameManager::PlayButton)
      .Op("RePlayButton", &GameManager::RePlayButton)
      .Op("NextLevel", &GameManager::NextLevel)
      .Op("AddNextHexa", &GameManager::AddNextHexa)
      .Op("GoHome", &GameManager::GoHome)
      .Op("NextStage", &GameManager::NextStage)
      .Op("NextStage2", &GameManager::NextStage2)
      .Op("Replay", &GameManager::Replay)
      .Op("Reset", &GameManager::Reset)
      .Op("HideStageMessage", &GameManager::HideStageMessage)
      .Field("StageErrorOBJ", &GameManager::StageErrorOBJ)
      .Field("InGamePauseBtn", &GameManager::InGamePauseBtn)
      .Routine("PlayButton2", &GameManager::PlayButton2)
      .Routine("GoHome2", &GameManager::GoHome2);
}

namespace {

void Restart(const engine::ObjectRef& effect) {
  engine::Hide(effect);
  engine::Show(effect);
}

}  // namespace

// The way home counts until the menu is back; its last second only waits to hide the veil.
bool GameManager::StageRoutineRunning() const {
  return IsRunning(&GameManager::PlayButton2) || (IsRunning(&GameManager::GoHome2) && GS != GameState::Main);
}

bool GameManager::StartStage() {
  // A second press while a stage starts or is left is ignored.
  if (StageRoutineRunning()) return false;
  // A stage whose template cannot be read is not started: the menu stays, with a short message.
  std::string error;
  const std::shared_ptr<engine::GameObject> model = LoadStageModel(error);
  if (!model) {
    engine::log::Error(error);
    engine::Show(StageErrorOBJ);
    CancelInvoke(&GameManager::HideStageMessage);
    Invoke(&GameManager::HideStageMessage, 2.5);
    return false;
  }
  // The board comes in under the way in's veil, the bars after it: their pictures are painted meanwhile.
  PaintStageAhead(*this, *model);
  // A start from the menu takes over from the way home; hiding the veil is the start's own step.
  StopCoroutine(&GameManager::GoHome2);
  // Flags of a stage left early do not carry over into this one.
  _UsedContinue = false;
  b_Tutorial = false;
  StartCoroutine(&GameManager::PlayButton2);
  return true;
}

std::shared_ptr<engine::GameObject> GameManager::LoadStageModel(std::string& error) {
  if (Generated) {
    if (!Generated->Model()) error = "no proven board for stage " + std::to_string(CurrentStageID);
    return Generated->Model();
  }
  return engine().resources().Load(stages::LevelPath(CurrentStageID), error);
}

void GameManager::PlayButton() { StartStage(); }

void GameManager::RePlayButton() {
  if (!StartStage()) return;
  auto sealed = persistence::Sealed(engine());
  sealed.SetInt(keys::Replay, sealed.GetInt(keys::Replay) + 1);
  engine::SetShown(PlayAgainHIntEff, OpenHintNum == 0);
}

void GameManager::HideStageMessage() { engine::Hide(StageErrorOBJ); }

engine::Routine GameManager::PlayButton2() {
  // From the first frame of the way in, the stage takes no tap, no pause panel and no back step.
  GS = GameState::Pause;
  Restart(SeneEffect2);
  // The menu's shop page lies outside the menu (the stage's shops share its frame): it goes too.
  if (ShopUI_Main && ShopUI_Main->IsLive() && MainUi && MainUi->IsLive()) {
    b_MenuShopLeft = true;
    engine::Hide(ShopUI_Main);
  }
  for (auto* ref : {&CollectCoinsOBJ, &GameUi, &TitleUi, &MainUi, &ClearTextOBJ, &AddCountOn_Eff, &OptionUi,
                    &HintTouchEff})
    engine::Hide(*ref);
  // The stage's bars show at the end of the way in: the window gets them ready meanwhile.
  engine::ShowsNext(GameUi);
  engine::ShowsNext(InGameUpUi);
  b_TimeMode = false;
  // A turn item armed and not used does not carry over into this stage.
  b_TurnItem = false;
  engine::Hide(TurnOn_Eff);
  for (auto* ref : {&TimerOBJ, &GameOverUi, &NewIconOBJ}) engine::Hide(*ref);
  for (auto& star : StarPreviewOBJ) engine::Show(star);
  b_StartStarLoad = false;
  engine::Show(HintItemTextOBJ);
  engine::Hide(HintReplayEff);
  HintMaxNum = 0;
  b_Hint = false;
  CurrentHintNum = 0;
  if (OpenHintNum > 0) {
    engine::Hide(HintItemTextOBJ);
    engine::Show(HintReplayEff);
  }
  co_await engine::WaitForSeconds(0.5);
  GS = GameState::Pause;
  LightOffNUM = TurnCount = FreezeHexaNum = 0;
  NextLevel();
  co_await engine::WaitForSeconds(1.5);
  engine::Show(GameUi);
  engine::Show(InGameUpUi);
  GS = GameState::Play;
  engine::Hide(SeneEffect2);
  const bool hintButton = CurrentStageID >= 5 || persistence::Sealed(engine()).GetInt(keys::TutoClear) > 1;
  engine::SetShown(HintBtnOBJ, hintButton);
  // The hint button's question is what a stage in play opens first: the window gets it ready.
  if (hintButton) engine::ShowsFirst(HintUseMenu);
}

void GameManager::NextLevel() {
  if (auto* level = CurrentLevelOBJ.get()) engine().scene().Destroy(*level);
  std::string error;
  LevelModel = LoadStageModel(error);
  if (!LevelModel) {
    engine::log::Error(error);
    CurrentLevelOBJ = nullptr;
    return;
  }
  engine::GameObject& level = engine().scene().Instantiate(*LevelModel, nullptr, LevelModel->localPosition());
  level.SetLocalEuler(gameObject().localEuler());
  CurrentLevelOBJ = engine::ObjectRef(&level);
  AllHexa.clear();
  Invoke(&GameManager::AddNextHexa, 0.5);
  engine::Hide(GameOverUi);
}

void GameManager::AddNextHexa() {
  AllHexa.clear();
  for (engine::GameObject* tile : engine().scene().FindAllWithTag("Hexagon"))
    AllHexa.push_back(engine::ObjectRef(tile));
}

void GameManager::HideStagePanels() {
  for (auto* ref : {&PlayAgainHIntEff, &OptionUi, &GameOverUi, &BonusUI_Ingame, &BonusUI_Coins, &BonusUI_Hint,
                    &ShopUI_Ingame, &ShopUI_Hint, &HintUseMenu, &HintTouchEff})
    engine::Hide(*ref);
  b_HintMenu = false;
  // A hint playback ends with its stage.
  b_Hint = false;
  CurrentHintNum = 0;
}

// The stage's panels named coming that did not show are not coming once it is left, so that the
// window gets the next screen ready instead (the result's parts wait for the result itself).
void GameManager::ForgetStagePanelsComing() {
  for (const engine::ObjectRef* panel : {&HintUseMenu, &GameOverUi, &ClearTextOBJ, &BonusUI_Ingame})
    engine::ComesNoMore(*panel);
}

void GameManager::GoHome() {
  if (StageRoutineRunning()) return;
  // Every in-stage panel goes with the stage, so none is left over the menu.
  HideStagePanels();
  ForgetStagePanelsComing();
  // The list's numbered stages take over from a generated one.
  Generated = nullptr;
  // Until the way home writes Main, the stage being left takes no tap, pause or back step.
  GS = GameState::BackLock;
  StartCoroutine(&GameManager::GoHome2);
  LastStageLoad();
  const int review = persistence::Sealed(engine()).GetInt(keys::Review);
  if (CurrentStageID >= 20 && CurrentStageID <= 39 && review == 0) {
    engine::Show(ReviewBtn_Later);
    engine::Hide(ReviewBtn_No);
    Invoke(&GameManager::ReviewMenuON, 0.7);
  } else if (CurrentStageID >= 40 && review == 1) {
    engine::Hide(ReviewBtn_Later);
    engine::Show(ReviewBtn_No);
    Invoke(&GameManager::ReviewMenuON, 0.7);
  }
  SkinAlarm();
  if (UnlockSkinNum == 1 && LastClearStageID > 0) engine::Show(SkinAlarmOBJ);
}

engine::Routine GameManager::GoHome2() {
  if (auto* level = CurrentLevelOBJ.get()) engine().scene().Destroy(*level);
  CurrentLevelOBJ = nullptr;
  if (_NextLevel) {
    co_await engine::NextFrame();
  } else {
    engine::ShowsNext(MainUi);
    Restart(SeneEffect2);
    co_await engine::WaitForSeconds(0.5);
  }
  engine::Show(CollectCoinsOBJ);
  engine::Hide(GameUi);
  engine::Hide(TitleUi);
  engine::Hide(ClearEffect);
  engine::Hide(ClearTextOBJ);
  // The menu's state comes first: showing the list may hand off to the next stage at once, and
  // that stage's start then writes its own state.
  GS = GameState::Main;
  engine::Show(MainUi);
  if (std::exchange(b_MenuShopLeft, false)) ShowMenuShopPage();
  co_await engine::WaitForSeconds(1.0);
  engine::Hide(SeneEffect2);
}

void GameManager::NextStage() {
  if (StageRoutineRunning()) return;
  engine::Hide(PlayAgainHIntEff);
  if (Generated) {
    HideStagePanels();
    Generated->Next();
    return;
  }
  if (CurrentStageID == CurrentLevelID * 100 + 100) {
    if (ListNum == LastOpenLevel) {
      GoHome();
      return;
    }
    ListNum += 1;
    CurrentLevelID = ListNum;
    LastStageID = 1;
    engine::SetText(LevelNumTXT,
                    (LocalMng ? LocalMng->LevelSTR : std::string()) + std::to_string(ListNum + 1));
  }
  _NextLevel = true;
  HideStagePanels();
  StartCoroutine(&GameManager::GoHome2);
}

void GameManager::NextStage2() {
  SoundPlay(0);
  engine::Hide(ClearTextOBJ);
  NextLevel();
}

// The scenes "Level" + N that these two load are not part of this game: both go back to the menu.
void GameManager::Replay() { GoHome(); }

void GameManager::Reset() {
  engine().preferences().SetInt(std::string(keys::StageID.Text()), 0);
  CurrentStageID = 0;
  GoHome();
}

}  // namespace board
