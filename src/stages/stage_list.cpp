// The hub's stage list operations: page changes by the arrows and at the game's start, the return
// to the level page panel, the scroll to the page's last stage, and the arrows and marker.
#include "stages/stage_list.h"

#include <array>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "persistence/sealed_store.h"

namespace stages {

namespace keys = persistence::keys;

float ScrollPositionFor(int d) {
  // Last position of each band of eight stages, and the list position that shows the band.
  static constexpr std::array<std::pair<int, float>, 12> kBands = {{{16, 1.0f},
                                                                    {24, 0.8566f},
                                                                    {32, 0.7495f},
                                                                    {40, 0.6556f},
                                                                    {48, 0.5696f},
                                                                    {56, 0.4745f},
                                                                    {64, 0.3855f},
                                                                    {72, 0.29f},
                                                                    {80, 0.188f},
                                                                    {88, 0.1042f},
                                                                    {96, 0.0458f},
                                                                    {100, 0.0f}}};
  for (const auto& [last, position] : kBands)
    if (d <= last) return position;
  return 1.0f;
}

std::string PageTitle(const board::GameManager& gm, int page) {
  return (gm.LocalMng ? gm.LocalMng->LevelSTR : std::string()) + std::to_string(page + 1);
}

void SetPage(board::GameManager& gm, int page, bool storePage) {
  gm.ListNum = page;
  gm.CurrentLevelID = page;
  if (storePage) persistence::Sealed(gm.engine()).SetInt(keys::CurrentLevelID, page);
  engine::SetText(gm.LevelNumTXT, PageTitle(gm, page));
  gm.b_StartStarLoad = true;
}

void EndPageChange(board::GameManager& gm) {
  gm.b_StageList = true;
  gm.SelectLevelBtn_Ctrl();
  gm.StageSelectEff_Ctrl();
}

void MoveMarker(board::GameManager& gm, const engine::ObjectRef& button) {
  engine::GameObject* marker = gm.StageSelectEff.get();
  if (marker && button) marker->SetPosition(button->position());
}

}  // namespace stages

namespace board {

void GameManager::DescribeStageList(engine::TypeBuilder<GameManager>& t) {
  t.Op("LastStageLoad", &GameManager::LastStageLoad)
      .Op("SelectLevel_Start", &GameManager::SelectLevel_Start)
      .Op("SelectLevel_R", &GameManager::SelectLevel_R)
      .Op("SelectLevel_L", &GameManager::SelectLevel_L)
      .Op("SelectLevel_NextLevel", &GameManager::SelectLevel_NextLevel)
      .Op("SelectLevelRetrun", &GameManager::SelectLevelRetrun)
      .Op("SelectLevelBtn_Ctrl", &GameManager::SelectLevelBtn_Ctrl)
      .Op("StageSelectEff_Ctrl", &GameManager::StageSelectEff_Ctrl)
      .Op("DelayStarLoad", &GameManager::DelayStarLoad);
}

void GameManager::LastStageLoad() {
  LastStageID = persistence::Sealed(engine()).GetInt(persistence::keys::LastStage(CurrentLevelID));
  CurrentStageID = LastStageID;
  const int d = LastStageID - CurrentLevelID * stages::kStagesPerPage;
  engine::GameObject* list = LevelScrollRect.get();
  if (auto* view = list ? list->GetComponent<engine::ScrollView>() : nullptr) {
    view->verticalNormalizedPosition = stages::ScrollPositionFor(d);
    view->Apply();
  }
}

// Opening the list at the game's start, on the page stored last time.
void GameManager::SelectLevel_Start() {
  stages::BeginPageChange(*this, *this,
                          persistence::Sealed(engine()).GetInt(persistence::keys::CurrentLevelID), false);
  LastStageLoad();
  engine::Show(ListUi);
  stages::EndPageChange(*this);
}

// The right arrow, hidden on the last page.
void GameManager::SelectLevel_R() {
  SoundPlay(0);
  stages::BeginPageChange(*this, *this, ListNum + 1, true);
  LastStageLoad();
  // Shown anew, every stage button loads the new page's stars and locks.
  engine::Hide(ListUi);
  engine::Show(ListUi);
  stages::EndPageChange(*this);
}

// The left arrow; there is no page before the first.
void GameManager::SelectLevel_L() {
  if (ListNum == 0) return;
  SoundPlay(0);
  stages::BeginPageChange(*this, *this, ListNum - 1, true);
  engine::Hide(ListUi);
  LastStageLoad();
  engine::Hide(LevelListUi);
  engine::Show(ListUi);
  stages::EndPageChange(*this);
}

// One page on, without a sound and without storing the page.
void GameManager::SelectLevel_NextLevel() {
  stages::BeginPageChange(*this, *this, ListNum + 1, false);
  LastStageLoad();
  engine::Show(ListUi);
  stages::EndPageChange(*this);
}

// The stage list's return button: back to the level page panel.
void GameManager::SelectLevelRetrun() {
  SoundPlay(0);
  b_StageList = false;
  engine::Show(LevelListUi);
  engine::Hide(ListUi);
}

void GameManager::SelectLevelBtn_Ctrl() {
  engine::SetShown(LevelSelectBtn_L, ListNum != 0);
  engine::SetShown(LevelSelectBtn_R, ListNum < LastOpenLevel);
}

// The marker shows on the first page, and on a later page once its first stage has been reached.
void GameManager::StageSelectEff_Ctrl() {
  if (CurrentLevelID == 0) {
    engine::Show(StageSelectEff);
    return;
  }
  const persistence::keys::Key firstStage =
      persistence::keys::Stage(CurrentLevelID * stages::kStagesPerPage + 1);
  engine::log::Info("stage list marker key " + firstStage.Text());
  engine::SetShown(StageSelectEff, persistence::Sealed(engine()).HasKey(firstStage));
}

void GameManager::DelayStarLoad() { b_StartStarLoad = false; }

}  // namespace board
