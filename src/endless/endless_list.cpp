// The list of reached endless stages: its pages, its rows filled from the store, and the ways in
// and out of it.
#include "endless/endless_list.h"

#include <algorithm>

#include "board/game_manager.h"
#include "endless/endless_stages.h"
#include "endless/generated_play.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/scene_texts.h"
#include "persistence/sealed_store.h"

namespace endless {

namespace keys = persistence::keys;
using board::GameState;

// Lists the reached endless stages a page at a time and starts the one whose row is pressed.
// Opening from the menu or from a result goes through ShowOn, which picks the page, fills its rows
// and then scrolls. A pressed row climbs to its list, which hands the stage number to
// EndlessStages on the hub. The hub's state GS decides whether an opening, a closing or a row
// press is taken at all.
void EndlessList::Describe(engine::TypeBuilder<EndlessList>& t) {
  t.Field("ScrollOBJ", &EndlessList::ScrollOBJ)
      .Field("PageTXT", &EndlessList::PageTXT)
      .Field("PageBtn_L", &EndlessList::PageBtn_L)
      .Field("PageBtn_R", &EndlessList::PageBtn_R)
      .Field("RowOBJ", &EndlessList::RowOBJ)
      .Field("Page", &EndlessList::Page)
      .Op("OpenEndlessList", &EndlessList::OpenEndlessList)
      .Op("OpenFromResult", &EndlessList::OpenFromResult)
      .Op("CloseEndlessList", &EndlessList::CloseEndlessList)
      .Op("SelectPage_L", &EndlessList::SelectPage_L)
      .Op("SelectPage_R", &EndlessList::SelectPage_R);
}

void EndlessList::OnShown() { Refresh(); }

// Null when GM is not set or its object carries no EndlessStages.
EndlessStages* EndlessList::Stages() const {
  return GM ? GM->gameObject().GetComponent<EndlessStages>() : nullptr;
}

// Pages count from 0 and the division rounds down: with 501 as the first stage, 550 is on page 0
// and 551 on page 1.
int EndlessList::PageOf(int stage) { return (stage - keys::kFirstEndlessStage) / kRowsPerPage; }

int EndlessList::LastPage() const {
  const EndlessStages* stages = Stages();
  return stages ? PageOf(stages->NewestStage()) : 0;
}

void EndlessList::OpenEndlessList() {
  const EndlessStages* stages = Stages();
  // Only from the menu in front, once endless is open.
  if (!GM || !stages || GM->GS != GameState::Main || !GM->MainUi || !GM->MainUi->IsLive() ||
      !stages->Unlocked())
    return;
  GM->SoundPlay(0);
  const int newest = stages->NewestStage();
  ShowOn(PageOf(newest), newest);
  GM->GS = GameState::Main;
}

void EndlessList::OpenFromResult() {
  const EndlessStages* stages = Stages();
  // A daily board can end in GameClear too, so the result must belong to the endless stages
  // themselves.
  if (!GM || !stages || GM->GS != GameState::GameClear || GM->Generated != stages) return;
  // Read before GoHome, so that the page does not depend on what going home changes.
  const int stage = stages->StageNum;
  GM->GoHome();
  // The way home shows the menu, with this list in the list tab, and writes Main as it does.
  if (GM->GS != GameState::BackLock) return;
  ShowOn(PageOf(stage), stage);
}

void EndlessList::CloseEndlessList() {
  if (!GM || GM->GS != GameState::Main || !gameObject().IsLive()) return;
  GM->SoundPlay(0);
  GM->b_StageList = false;
  gameObject().SetActive(false);
  engine::Show(GM->LevelListUi);
  GM->GS = GameState::Main;
}

void EndlessList::ShowOn(int page, int stage) {
  GM->b_StageList = false;
  engine::Hide(GM->LevelListUi);
  engine::Hide(GM->ListUi);
  // LastPage is 0 without EndlessStages, so the bounds stay in order.
  Page = std::clamp(page, 0, LastPage());
  gameObject().SetActive(true);
  // Must come before ScrollTo, which measures with the page and content height set here.
  Refresh();
  ScrollTo(stage);
}

void EndlessList::SelectPage_L() {
  if (Page == 0) return;
  GM->SoundPlay(0);
  Page -= 1;
  Refresh();
  ScrollTo(0);
}

void EndlessList::SelectPage_R() {
  if (Page >= LastPage()) return;
  GM->SoundPlay(0);
  Page += 1;
  Refresh();
  ScrollTo(0);
}

// Clamps the page again because it may be out of range for the newest stage. With 620 as the
// newest, page 2 runs from 601 to 620: twenty rows are filled, the rest are hidden, and the right
// arrow goes.
void EndlessList::Refresh() {
  const EndlessStages* stages = Stages();
  if (!stages) return;
  const int newest = stages->NewestStage();
  Page = std::clamp(Page, 0, PageOf(newest));
  const int first = keys::kFirstEndlessStage + Page * kRowsPerPage;
  const int last = std::min(newest, first + kRowsPerPage - 1);
  for (size_t i = 0; i < RowOBJ.size(); ++i) {
    const int stage = first + static_cast<int>(i);
    engine::SetShown(RowOBJ[i], stage <= last);
    auto* row = RowOBJ[i] ? RowOBJ[i]->GetComponent<EndlessRow>() : nullptr;
    // Rows past the last stage are hidden and keep whatever they held before.
    if (row && stage <= last) row->Fill(stage, stage == newest);
  }
  // A page with a single stage shows one number instead of a range.
  engine::SetText(PageTXT, std::to_string(first) + (last > first ? " - " + std::to_string(last) : ""));
  engine::SetShown(PageBtn_L, Page > 0);
  engine::SetShown(PageBtn_R, Page < PageOf(newest));
  if (auto* view = ScrollOBJ ? ScrollOBJ->GetComponent<engine::ScrollView>() : nullptr) {
    // The height follows the rows in use, so a short last page does not scroll into empty space.
    view->contentHeight = 2 * ListMargin + (last - first + 1) * RowStep;
    view->Apply();
  }
}

// Scrolls so that the row of `stage` is in the middle of the view, as far as the list goes; a stage
// before the page keeps the top.
void EndlessList::ScrollTo(int stage) {
  auto* view = ScrollOBJ ? ScrollOBJ->GetComponent<engine::ScrollView>() : nullptr;
  if (!view) return;
  const float range = view->contentHeight - view->viewport.y;
  const int index = stage - (keys::kFirstEndlessStage + Page * kRowsPerPage);
  // The middle of the row, measured from the top of the content. With a margin of 20, a step of
  // 100 and index 24 it is 2470; a view 600 high then starts at 2170.
  const float centre = ListMargin + (std::max(index, 0) + 0.5f) * RowStep;
  // A list shorter than the view gives a negative range; raising it to 0 keeps the clamp's upper
  // bound from falling below its lower one.
  const float offset = std::clamp(centre - view->viewport.y / 2, 0.0f, std::max(range, 0.0f));
  // Position 1 is the top and 0 the bottom, hence the subtraction. The test on range also prevents
  // a division by zero.
  view->verticalNormalizedPosition = range > 0 && index > 0 ? 1 - offset / range : 1;
  view->Apply();
}

// ChosenStage has to be set before PlayChosenStage, which reads it and refuses a stage not yet
// reached.
void EndlessList::PlayStage(int stage) {
  EndlessStages* stages = Stages();
  if (!GM || !stages || GM->GS != GameState::Main) return;
  GM->SoundPlay(0);
  stages->ChosenStage = stage;
  stages->PlayChosenStage();
}

void EndlessResultEntry::Describe(engine::TypeBuilder<EndlessResultEntry>& t) {
  t.Field("ListBTN", &EndlessResultEntry::ListBTN);
}

// Decided at each showing, because the same result screen serves other stages, for which the
// button is hidden.
void EndlessResultEntry::OnShown() {
  const board::GameManager* hub = board::FindHub(*this);
  const auto* stages = hub ? hub->gameObject().GetComponent<EndlessStages>() : nullptr;
  engine::SetShown(ListBTN, stages && hub->Generated == stages);
}

void EndlessRow::Describe(engine::TypeBuilder<EndlessRow>& t) {
  t.Field("StageNum", &EndlessRow::StageNum)
      .Field("StageNumTXT", &EndlessRow::StageNumTXT)
      .Field("TapsTXT", &EndlessRow::TapsTXT)
      .Field("StarIMG", &EndlessRow::StarIMG)
      .Field("NewestIMG", &EndlessRow::NewestIMG)
      .Op("SelectRow", &EndlessRow::SelectRow);
}

// The stored stars are held to the three images there are. The taps line needs both a star and a
// positive tap count; otherwise the row reads as not cleared.
void EndlessRow::Fill(int stage, bool newest) {
  StageNum = stage;
  auto sealed = persistence::Sealed(engine());
  const int stars = std::clamp(sealed.GetInt(keys::EndlessStars(stage)), 0, 3);
  const int taps = sealed.GetInt(keys::EndlessTaps(stage));
  engine::SetText(StageNumTXT, std::to_string(stage));
  for (int i = 0; i < 3; ++i) engine::SetShown(StarIMG[i], i < stars);
  const auto& texts = localization::kSceneTexts.endless;
  engine::SetText(TapsTXT, stars > 0 && taps > 0
                               ? Filled(texts.fewestTaps, engine().language(), "taps", taps)
                               : std::string(localization::TextFor(texts.notCleared, engine().language())));
  engine::SetShown(NewestIMG, newest);
}

// The nearest list among the ancestors takes the press; without one nothing happens.
void EndlessRow::SelectRow() {
  for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* list = o->GetComponent<EndlessList>()) return list->PlayStage(StageNum);
}

}  // namespace endless
