// The stage button: stars and open-or-locked from the store each time it is shown, the stage start
// on a click, and the start of the following stage during the next-stage hand-off.
#include "stages/stage_select.h"

#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "stages/stage_list.h"

namespace stages {

namespace keys = persistence::keys;

namespace {

// A locked button's face is dimmed under its lock.
constexpr engine::Color kOpenTint{1, 1, 1, 1};
constexpr engine::Color kLockedTint{0.45f, 0.5f, 0.6f, 1};

}  // namespace

void StageSelect::Describe(engine::TypeBuilder<StageSelect>& t) {
  t.Field("PerfectCount", &StageSelect::PerfectCount)
      .Field("MiddleCount", &StageSelect::MiddleCount)
      .Field("GameoverCount", &StageSelect::GameoverCount)
      .Field("TempStageID", &StageSelect::TempStageID)
      .Field("CurrentStage", &StageSelect::CurrentStage)
      .Field("ResultStarImg", &StageSelect::ResultStarImg)
      .Field("StageNumTxt", &StageSelect::StageNumTxt)
      .Field("StageName", &StageSelect::StageName)
      .Field("ClearStarNum", &StageSelect::ClearStarNum)
      .Field("LockIMG", &StageSelect::LockIMG)
      .Field("StarSlotsOBJ", &StageSelect::StarSlotsOBJ)
      .Op("LoadStar", &StageSelect::LoadStar)
      .Op("LoadClearResult", &StageSelect::LoadClearResult)
      .Op("SelectStage", &StageSelect::SelectStage)
      .Op("SelectStage_Next", &StageSelect::SelectStage_Next);
}

void StageSelect::OnShown() {
  GM = board::FindHub(*this);
  if (!GM) return;
  LoadStar();
  if (GM->b_StartStarLoad) {
    // Right after a page change the button of the page's last stage takes the marker.
    if (TempStageID == GM->LastStageID) BecomeMarkedButton();
    LoadClearResult();
  } else if (!GM->_NextLevel) {
    CancelInvoke(&StageSelect::LoadClearResult);
    Invoke(&StageSelect::LoadClearResult, 0.2);
  } else {
    LoadClearResult();
  }
}

void StageSelect::LoadStar() {
  TempStageID = CurrentStage + GM->CurrentLevelID * kStagesPerPage;
  const keys::Key key = keys::Stage(TempStageID);
  StageName = key.Text();
  ClearStarNum = persistence::Sealed(engine()).GetInt(key);
  if (ClearStarNum < 0 || ClearStarNum > 3) return;
  for (int i = 0; i < 3; ++i) engine::SetShown(ResultStarImg[i], i < ClearStarNum);
}

void StageSelect::LoadClearResult() {
  SelectBTN = gameObject().GetComponent<engine::Button>();
  if (!GM || !SelectBTN) return;
  if (GM->_NextLevel) {
    // The hand-off: only the button of the following stage acts, and starts it.
    if (TempStageID != GM->CurrentStageID + 1) return;
    SelectBTN->interactable = true;
    SelectStage_Next();
    return;
  }
  auto sealed = persistence::Sealed(engine());
  if (ClearStarNum >= 1) {
    SetOpen(true);
    if (TempStageID == GM->CurrentStageID) {
      if (sealed.HasKey(keys::Stage(GM->CurrentStageID + 1))) MoveMarker(*GM, GM->StageSelectButton);
      GM->ResultStarNum = 0;
    }
    return;
  }
  if (TempStageID == 1) {
    SetOpen(true);
  } else if (TempStageID == GM->LastClearStageID + 1) {
    SetOpen(true);
    // The one uncleared open stage is reached for the first time: it opens now and takes the marker.
    if (!sealed.HasKey(keys::Stage(TempStageID))) {
      sealed.Atomically([&] {
        sealed.SetInt(keys::Stage(TempStageID), 0);
        sealed.SetInt(keys::LastStage(GM->CurrentLevelID), TempStageID);
      });
      GM->LastStageID = TempStageID;
      BecomeMarkedButton();
    }
  } else {
    SetOpen(false);
  }
}

void StageSelect::SelectStage_Next() {
  if (!GM) return;
  GM->_NextLevel = false;
  GM->ClearCount = GameoverCount;
  GM->PlayCount = GameoverCount;
  GM->Star2Count = MiddleCount;
  GM->Star3Count = PerfectCount;
  // The next stage's start takes over from the way home that showed this list; its last step,
  // hiding the transition effect, is the stage start's own.
  GM->StopCoroutine(&board::GameManager::GoHome2);
  SelectStage();
}

// The click, and the end of the hand-off. The stage starts first, so that a second press while a
// stage starts, or a stage that cannot be loaded, leaves the stored progress and the marker alone.
void StageSelect::SelectStage() {
  if (!GM) return;
  const int previousStage = GM->CurrentStageID, previousHints = GM->OpenHintNum;
  GM->CurrentStageID = TempStageID;
  GM->OpenHintNum = 0;
  if (!GM->StartStage()) {
    GM->CurrentStageID = previousStage;
    GM->OpenHintNum = previousHints;
    return;
  }
  BecomeMarkedButton();
  persistence::Sealed(engine()).SetInt(keys::LastStage(GM->CurrentLevelID), TempStageID);
  GM->LastStageID = TempStageID;
  GM->Events().Event_LevelStart();
}

void StageSelect::SetOpen(bool open) {
  if (SelectBTN) SelectBTN->interactable = open;
  if (auto* number = StageNumTxt ? StageNumTxt->GetComponent<engine::UiText>() : nullptr)
    number->enabled = open;
  engine::SetShown(LockIMG, !open);
  engine::SetShown(StarSlotsOBJ, open);
  if (auto* face = gameObject().GetComponent<engine::UiImage>()) face->color = open ? kOpenTint : kLockedTint;
}

void StageSelect::BecomeMarkedButton() {
  GM->StageSelectButton = engine::ObjectRef(&gameObject());
  MoveMarker(*GM, GM->StageSelectButton);
}

}  // namespace stages
