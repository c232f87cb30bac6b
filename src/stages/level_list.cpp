// The level page button: the current page stands out, a page opens once the last stage of the
// page before it has a star, and choosing a page shows its stage list.
#include "stages/level_list.h"

#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "stages/stage_list.h"

namespace stages {

namespace {

constexpr engine::Color kCurrentLabel{1, 1, 1, 1};
constexpr engine::Color kOtherLabel{73 / 255.0f, 84 / 255.0f, 93 / 255.0f, 1};

}  // namespace

void LevelList::Describe(engine::TypeBuilder<LevelList>& t) {
  t.Field("ListNum", &LevelList::ListNum)
      .Field("SelectIMG", &LevelList::SelectIMG)
      .Field("SelectBtnTXT", &LevelList::SelectBtnTXT)
      .Field("LockIMG", &LevelList::LockIMG)
      .Op("BtnCtrl", &LevelList::BtnCtrl)
      .Op("SelectLevel", &LevelList::SelectLevel)
      .Op("DelayStarLoad", &LevelList::DelayStarLoad);
}

void LevelList::OnShown() {
  GM = board::FindHub(*this);
  if (!GM) return;
  const bool current = ListNum == GM->CurrentLevelID;
  engine::SetShown(SelectIMG, current);
  if (auto* label = SelectBtnTXT ? SelectBtnTXT->GetComponent<engine::UiText>() : nullptr)
    label->color = current ? kCurrentLabel : kOtherLabel;
  BtnCtrl();
}

// Page 0 is always open; page N opens once stage N x 100 has a star.
void LevelList::BtnCtrl() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  if (ListNum == 0) {
    button->interactable = true;
    return;
  }
  const int stars = persistence::Sealed(engine()).GetInt(persistence::keys::Stage(ListNum * kStagesPerPage));
  button->interactable = stars > 0;
  engine::SetShown(LockIMG, stars <= 0);
}

void LevelList::SelectLevel() {
  if (!GM) return;
  GM->SoundPlay(0);
  BeginPageChange(*GM, *this, ListNum, true);
  GM->LastStageLoad();
  engine::Hide(GM->LevelListUi);
  engine::Show(GM->ListUi);
  EndPageChange(*GM);
}

void LevelList::DelayStarLoad() {
  if (GM) GM->b_StartStarLoad = false;
}

}  // namespace stages
