// The coin wallet: the spend pattern, the spent-coins statistic and the count-up of a gain.
#include "economy/wallet.h"

#include <string>

#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board {

namespace keys = persistence::keys;

// Keeps the coin balance, its stored copy and its counter in step. A spend changes all three at
// once in TakeCoins, with RecordSpend adding it to the running total. A gain is final in
// GainCoins, and CountUpCoins afterwards only animates the text.
void GameManager::DescribeWallet(engine::TypeBuilder<GameManager>& t) {
  t.Op("SaveSpendCoins", &GameManager::SaveSpendCoins);
}

void GameManager::SaveSpendCoins() {
  auto sealed = persistence::Sealed(engine());
  sealed.SetInt(keys::SpendCoins, sealed.GetInt(keys::SpendCoins) + TempSpendCoins);
  TempSpendCoins = 0;
  engine::log::Info("SaveSpendCoins");
}

// Takes the price without checking the balance, so the caller must have made sure that it is
// covered.
void GameManager::TakeCoins(int price) {
  Coins -= price;
  persistence::Sealed(engine()).SetInt(keys::Coins, Coins);
  engine::SetText(CoinsText, std::to_string(Coins));
}

void GameManager::RecordSpend(int price) {
  // SaveSpendCoins takes its amount from this field and zeroes it, so saving again adds nothing.
  TempSpendCoins = price;
  SaveSpendCoins();
}

}  // namespace board

namespace economy {

namespace {

constexpr double kClickGap = 0.05;
constexpr float kCountingFontSize = 70;

engine::UiText* CounterText(const board::GameManager& GM) {
  return GM.CoinsText ? GM.CoinsText->GetComponent<engine::UiText>() : nullptr;
}

}  // namespace

void GainCoins(board::GameManager& GM, int gain) {
  GM.Coins += gain;
  persistence::Sealed(GM.engine()).SetInt(persistence::keys::Coins, GM.Coins);
}

engine::Routine CountUpCoins(board::GameManager& GM, engine::ObjectRef highlight, int gain, int step) {
  // Needs GainCoins to have run first, since the gain is subtracted from the new balance to find
  // where counting starts.
  const int PreviousCoins = GM.Coins - gain;
  int AddCoins = 0;
  float restingFontSize = 40;
  if (engine::UiText* counter = CounterText(GM)) {
    restingFontSize = counter->fontSize;
    counter->fontSize = kCountingFontSize;
  }
  engine::Show(highlight);
  co_await engine::WaitForSeconds(kClickGap);
  // With a balance of 150, a gain of 50 and a step of 20, the counter shows 120 and 140, then the
  // last text below gives 150. The step must be above zero for the loop to end.
  while (gain - step >= AddCoins) {
    AddCoins += step;
    GM.SoundPlay(1);
    engine::SetText(GM.CoinsText, std::to_string(PreviousCoins + AddCoins));
    co_await engine::WaitForSeconds(kClickGap);
  }
  engine::Hide(highlight);
  // Looked up afresh, as the widget may have changed during the waits.
  if (engine::UiText* counter = CounterText(GM)) counter->fontSize = restingFontSize;
  // The balance as it is now: a spend during the count-up shows at once.
  engine::SetText(GM.CoinsText, std::to_string(GM.Coins));
  engine::log::Info("Coins20");
  GM.SkinAlarm();
}

}  // namespace economy
