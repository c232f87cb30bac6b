// Losing a stage: the continue screen, and the continue for coins that sets the taps left to 5
// (or, in a time stage, restarts the clock).
#include <string>

#include "board/game_manager.h"
#include "board/mode_time.h"
#include "economy/pop_in.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board {

namespace keys = persistence::keys;

namespace {

constexpr int kContinuePrice = 20;
constexpr int kContinueTaps = 5;

void AddOne(engine::Engine& engine, const persistence::keys::Key& key) {
  auto sealed = persistence::Sealed(engine);
  sealed.SetInt(key, sealed.GetInt(key) + 1);
}

}  // namespace

void GameManager::DescribeContinue(engine::TypeBuilder<GameManager>& t) {
  t.Op("ContinueEffect", &GameManager::ContinueEffect)
      .Op("SelectCoincontinue", &GameManager::SelectCoincontinue)
      .Op("Selectcontinue2", &GameManager::Selectcontinue2)
      .Routine("ContinueEff", &GameManager::ContinueEff);
}

void GameManager::ContinueEffect() {
  AddOne(engine(), keys::GameOver);
  // The continue screen takes the place of an item panel left open while the time ran out.
  engine::Hide(ShopUI_Ingame);
  engine::Hide(CollectCoinsOBJ);
  if (Generated) Generated->Lost();
  // It shows after a short wait: the window gets it ready meanwhile.
  engine::ShowsNext(GameOverUi);
  StartCoroutine(&GameManager::ContinueEff);
}

engine::Routine GameManager::ContinueEff() {
  co_await engine::WaitForSeconds(0.5);
  engine::Show(GameOverUi);
  economy::SwellIn(engine(), GameOverUi, 1.5f, 0.5f);
  StartCoroutine(&GameManager::ContinueBtnAni);
}

void GameManager::SelectCoincontinue() {
  // Only once the loss is declared: earlier, the declaration would undo the continue.
  if (GS != GameState::Gameover) return;
  if (Coins >= kContinuePrice) {
    // One unit: the continue, its price and the spending record.
    persistence::Sealed(engine()).Atomically([&] {
      Selectcontinue2();
      TakeCoins(kContinuePrice);
      RecordSpend(kContinuePrice);
    });
    return;
  }
  // The coin page over the continue screen; the state stays Gameover, so closing it comes back here.
  engine::Hide(GameOverUi);
  engine::Show(ShopUI_Main);
  engine::Show(ShopUI_Ingame);
  engine::Show(ShopUI_Coin);
  engine::Hide(ShopUI_Hint);
  PopInShop();
  StartCoroutine(&GameManager::CoinShopBtnAni);
}

void GameManager::Selectcontinue2() {
  SoundPlay(7);
  engine::Hide(CollectCoinsOBJ);
  _UsedContinue = true;
  if (b_TimeMode) {
    GS = GameState::Play;
    engine::Hide(GameOverUi);
    if (auto* clock = CurrentLevelOBJ ? CurrentLevelOBJ->GetComponent<Mode_Time>() : nullptr) {
      clock->StopTimer();
      clock->StartTimer();
    }
    if (PlayCount > 4) {
      AddOne(engine(), keys::Continue);
      return;
    }
    PlayCount = kContinueTaps;
    engine::SetText(CountText, std::to_string(PlayCount));
  } else {
    PlayCount = kContinueTaps;
    engine::SetText(CountText, std::to_string(PlayCount));
    GS = GameState::Play;
    engine::Hide(GameOverUi);
  }
  engine::Hide(AddCountOn_Eff);
  engine::Show(AddCountOn_Eff);
  AddOne(engine(), keys::Continue);
}

}  // namespace board
