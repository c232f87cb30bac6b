// Play time and the statistics panel of the main-menu controller: the running count with its pause,
// resume and quit notices, and the panel's twelve lines.
#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "persistence/sealed_store.h"
#include "screens/select_menu.h"
#include "social/social_manager.h"

namespace screens {

using board::GameState;
namespace keys = persistence::keys;

// Keeps the play-time count and fills the statistics panel from it and from stored counters.
// PlayTimer holds the running value: PlayTimeCheck loads it from the store, adds one per second
// and writes it back at intervals, while a pause or a quit writes it at once. A pause also stops
// the count and a resume restarts it, with bPaused pairing the two. The panel reads its values at
// the moment SelectStatistics opens it.
void SelectMenu::DescribeStatistics(engine::TypeBuilder<SelectMenu>& t) {
  t.Field("PlayTimer", &SelectMenu::PlayTimer)
      .Field("bPaused", &SelectMenu::bPaused)
      .Field("StatisticsMenu", &SelectMenu::StatisticsMenu)
      .Op("Check_login", &SelectMenu::Check_login)
      .Op("SelectStatistics", &SelectMenu::SelectStatistics)
      .Op("CloseStatistics", &SelectMenu::CloseStatistics)
      .Routine("PlayTimeCheck", &SelectMenu::PlayTimeCheck);
}

void SelectMenu::StorePlayTime() {
  persistence::Sealed(engine()).SetInt(keys::PlayTimer, PlayTimer);
  engine::log::Info("PlaytimeSave");
}

void SelectMenu::ReloadPlayTime() { PlayTimer = persistence::Sealed(engine()).GetInt(keys::PlayTimer); }

// Counts on real time, on every screen; stored once a minute too, so that a crash loses little.
engine::Routine SelectMenu::PlayTimeCheck() {
  engine::log::Info("PlayTimeCheck");
  ReloadPlayTime();
  // The counter restarts with each run of the routine, so the writes follow the length of this
  // run, not the value of PlayTimer: loaded with 130, the first write comes at counted = 60 and
  // stores 190.
  for (int counted = 1;; ++counted) {
    ++PlayTimer;
    if (counted % kPlayTimeStoreSeconds == 0)
      persistence::Sealed(engine()).SetInt(keys::PlayTimer, PlayTimer);
    co_await engine::WaitForSecondsRealtime(1);
  }
}

void SelectMenu::OnApplicationPause(bool pause) {
  if (pause) {
    bPaused = true;
    // Stopped before the write, so the stored value and PlayTimer agree during the pause.
    StopCoroutine(&SelectMenu::PlayTimeCheck);
    StorePlayTime();
    return;
  }
  // A resume notice with no pause before it is ignored; going on would start the count again
  // although it was not stopped.
  if (!bPaused) return;
  bPaused = false;
  ReloadPlayTime();
  StartCoroutine(&SelectMenu::PlayTimeCheck);
  engine::log::Info("play time reloaded on resume");
  // ShowTab sets b_Option only for the settings tab, so the sign-in check follows a resume on that
  // tab alone.
  if (!b_Option) return;
  Invoke(&SelectMenu::Check_login, 1);
  engine::log::Info("sign-in check in 1 s");
}

void SelectMenu::OnApplicationQuit() { StorePlayTime(); }

void SelectMenu::Check_login() {
  if (auto* social = gameObject().GetComponent<social::SocialManager>()) social->SignInCheck();
}

void SelectMenu::SelectStatistics() {
  // GS is an input of the back key's decision; CloseStatistics sets it back to Main.
  GM->GS = GameState::Statistics;
  GM->SoundPlay(0);
  Show(StatisticsMenu);
  if (StatisticsMenu) {
    StatisticsMenu->SetLocalScale({0.9f, 0.9f, 1});
    engine().tweens().Pop(*StatisticsMenu, {0.9f, 0.9f, 1}, 1.5f, 0.5f);
  }
  FillStatistics();
}

void SelectMenu::FillStatistics() {
  const auto sealed = persistence::Sealed(engine());
  const auto count = [&](const keys::Key& key) { return std::to_string(sealed.GetInt(key)); };
  // The order is tied to the panel. Value i goes to StatisticsTxt[i + 1], because entry 0 is the
  // title, with label StatisticsSTR[i] in front: the play time, i = 1, lands in StatisticsTxt[2].
  // A value inserted here needs its text object and label at the matching places, and
  // StatisticsTxt needs at least 13 entries.
  const std::string values[] = {
      sealed.GetString(keys::FirstPlayTime) + " (M/D/Y)",
      engine::FormatTimeSpan(PlayTimer),
      count(keys::SpendCoins),
      count(keys::RandomSkins),
      count(keys::BoughtSkins),
      count(keys::UsedHints),
      count(keys::StageClear) + " (" + count(keys::Clear3Stars) + ")",
      count(keys::GameOver),
      count(keys::Replay),
      count(keys::Continue),
      count(keys::DestroyLock),
      count(keys::TouchHexa),
  };
  // Without a localizing manager the values appear with no labels.
  const auto* texts = GM->LocalMng;
  for (size_t i = 0; i < std::size(values); ++i)
    SetText(StatisticsTxt[i + 1], (texts ? texts->StatisticsSTR[i] : std::string()) + values[i]);
}

void SelectMenu::CloseStatistics() {
  GM->GS = GameState::Main;
  Hide(StatisticsMenu);
  GM->SoundPlay(0);
}

}  // namespace screens
