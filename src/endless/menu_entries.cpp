// The endless card and the daily button: lock, stage number and streak from the store.
#include "endless/menu_entries.h"

#include "board/game_manager.h"
#include "endless/daily_puzzle.h"
#include "endless/endless_stages.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/scene_texts.h"

namespace endless {

namespace {

// Sets the look of the menu's endless card and daily button from the state held by the components
// on the hub. Both refresh on being shown, and neither stores progress itself. The daily button
// also remembers the date it was drawn for and checks it at this interval, so a new day can take
// up to about ten seconds to appear.
constexpr double kDateCheckSeconds = 10;

// Null when there is no hub or it lacks the component; the callers then leave the look as it is.
template <class C>
C* OnHub(const engine::Component& from) {
  board::GameManager* hub = board::FindHub(from);
  return hub ? hub->gameObject().GetComponent<C>() : nullptr;
}

}  // namespace

void EndlessCard::Describe(engine::TypeBuilder<EndlessCard>& t) {
  t.Field("LockIMG", &EndlessCard::LockIMG)
      .Field("StageNumTXT", &EndlessCard::StageNumTXT)
      .Field("ListBTN", &EndlessCard::ListBTN);
}

void EndlessCard::OnShown() { Refresh(); }

void EndlessCard::Refresh() {
  const auto* stages = OnHub<EndlessStages>(*this);
  if (!stages) return;
  const bool open = stages->Unlocked();
  // The card itself is the button, so a locked card stays visible but cannot be pressed.
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = open;
  engine::SetShown(LockIMG, !open);
  engine::SetShown(ListBTN, open && stages->AnyReached());
  const auto& texts = localization::kSceneTexts.endless;
  // The number is the stage a press would open, which is past the newest one once that is cleared.
  engine::SetText(StageNumTXT,
                  open ? Filled(texts.stageNumber, engine().language(), "stage", stages->StageToOpen())
                       : std::string(localization::TextFor(texts.unlockRule, engine().language())));
}

void DailyButton::Describe(engine::TypeBuilder<DailyButton>& t) {
  t.Field("StreakTXT", &DailyButton::StreakTXT)
      .Field("DoneIMG", &DailyButton::DoneIMG)
      .Field("ShownDate", &DailyButton::ShownDate)
      .Routine("WatchDate", &DailyButton::WatchDate);
}

void DailyButton::OnShown() {
  // Comes first so that ShownDate is set before WatchDate compares with it.
  Refresh();
  StartCoroutine(&DailyButton::WatchDate);
}

engine::Routine DailyButton::WatchDate() {
  for (;;) {
    co_await engine::WaitForSeconds(kDateCheckSeconds);
    const auto* daily = OnHub<DailyPuzzle>(*this);
    // Compares for difference, not for later, so a clock set back refreshes the button as well.
    if (daily && daily->Today() != ShownDate) Refresh();
  }
}

void DailyButton::Refresh() {
  const auto* daily = OnHub<DailyPuzzle>(*this);
  if (!daily) return;
  ShownDate = daily->Today();
  const auto& texts = localization::kSceneTexts.endless;
  const int streak = daily->ShownStreak();
  // A streak of 0 has a text of its own instead of a zero.
  engine::SetText(StreakTXT, streak > 0
                                 ? Filled(texts.streak, engine().language(), "days", streak)
                                 : std::string(localization::TextFor(texts.noStreak, engine().language())));
  engine::SetShown(DoneIMG, daily->ClearedToday());
}

}  // namespace endless
