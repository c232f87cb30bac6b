// The item shop: hint packs for coins, the coin page when coins are short, the free return and
// turn grants of the in-stage item panel, and the closing of the shop and the clear-bonus panel.
#include <string>

#include "board/game_manager.h"
#include "economy/pop_in.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board {

namespace keys = persistence::keys;

// Sells hint packs, grants turn and return items without taking coins, and moves the game between
// its shop states. GS decides what closing the shop means: the coin page falls back to the hint
// page, the hint page to play, and a lost stage to its continue screen. Purchases and grants
// change the counts in memory first, then write the new totals to the sealed store and the labels.
void GameManager::DescribeItemShop(engine::TypeBuilder<GameManager>& t) {
  t.Op("SelectAddHintItem01", &GameManager::SelectAddHintItem01)
      .Op("SelectAddHintItem05", &GameManager::SelectAddHintItem05)
      .Op("SelectAddHintItem10", &GameManager::SelectAddHintItem10)
      .Op("SelectAddHintItem25", &GameManager::SelectAddHintItem25)
      .Op("SelectAddHintItem50", &GameManager::SelectAddHintItem50)
      .Op("SelectAddTurnItem1", &GameManager::SelectAddTurnItem1)
      .Op("SelectAddTurnItem10", &GameManager::SelectAddTurnItem10)
      .Op("SelectAddReturnItem1", &GameManager::SelectAddReturnItem1)
      .Op("SelectAddReturnItem10", &GameManager::SelectAddReturnItem10)
      .Op("CloseItemShopUI", &GameManager::CloseItemShopUI)
      .Op("CloseCoinsShopUI", &GameManager::CloseCoinsShopUI)
      .Op("CloseBonusItemUI", &GameManager::CloseBonusItemUI)
      .Op("CloseIngameItemUI", &GameManager::CloseIngameItemUI);
}

// Only arranges the panels; GS and the entrance animation are left to the caller.
void GameManager::ShowMenuShopPage() {
  engine::Show(ShopUI_Main);
  engine::Show(ShopUI_Coin);
  engine::Hide(ShopUI_Ingame);
  engine::Hide(ShopUI_Hint);
}

void GameManager::PopInShop() { economy::PopIn(engine(), ShopUI_Main); }

void GameManager::BuyHints(int price, int amount) {
  if (Coins < price) {
    // This state makes the next close return to the hint page. The refused pack is not remembered,
    // so it has to be chosen again.
    GS = GameState::CoinsShop;
    SoundPlay(0);
    engine::Hide(ShopUI_Hint);
    engine::Show(ShopUI_Coin);
    StartCoroutine(&GameManager::CoinShopBtnAni);
    PopInShop();
    return;
  }
  // One unit: a kill never takes the coins without giving the hints.
  auto sealed = persistence::Sealed(engine());
  sealed.Atomically([&] {
    Coins -= price;
    // Must come before AddHintItem, which stores and shows the member as it finds it. With 120
    // coins and 3 hints, the pack of 5 leaves 20 coins and 8 hints.
    HintItemNum += amount;
    sealed.SetInt(keys::Coins, Coins);
    engine::SetText(CoinsText, std::to_string(Coins));
    AddHintItem();
    RecordSpend(price);
  });
  SkinAlarm();
}

void GameManager::SelectAddHintItem01() { BuyHints(20, 1); }
void GameManager::SelectAddHintItem05() { BuyHints(100, 5); }
void GameManager::SelectAddHintItem10() { BuyHints(200, 10); }
void GameManager::SelectAddHintItem25() { BuyHints(500, 25); }
void GameManager::SelectAddHintItem50() { BuyHints(1000, 50); }

void GameManager::GrantItems(bool turnItems, int amount) {
  SoundPlay(7);
  // A reference, so the addition changes the member itself, and the store and label below get the
  // new total.
  int& stock = turnItems ? i_TurnItemNum : i_ReturnItemNum;
  stock += amount;
  persistence::Sealed(engine()).SetInt(turnItems ? keys::TurnItemNum : keys::ReturnItemNum, stock);
  if (turnItems)
    engine::SetText(TurnItemNumTxt, engine::Grouped(stock));
  else
    engine::SetText(ReturnItemNumTxt, std::to_string(stock));
  engine::Hide(ShopUI_Ingame);
  engine::Hide(CollectCoinsOBJ);
  const engine::ObjectRef& button = turnItems ? TurnBtnOBJ : ReturnBtnOBJ;
  if (engine::GameObject* effect = BuyItemsEff.get(); effect && button)
    effect->SetPosition(button->position());
  // Hidden first so that a grant made while the effect is still up shows it anew, at the button
  // just chosen.
  engine::Hide(BuyItemsEff);
  engine::Show(BuyItemsEff);
}

// Return items come in threes: 3 and 30, against 1 and 10 for the turn items.
void GameManager::SelectAddReturnItem1() { GrantItems(false, 3); }
void GameManager::SelectAddReturnItem10() { GrantItems(false, 30); }
void GameManager::SelectAddTurnItem1() { GrantItems(true, 1); }
void GameManager::SelectAddTurnItem10() { GrantItems(true, 10); }

void GameManager::CloseItemShopUI() {
  switch (GS) {
    case GameState::CoinsShop:
      CloseCoinsShopUI();
      break;
    case GameState::HintShop:
      GS = GameState::Play;
      engine::Hide(CollectCoinsOBJ);
      engine::Hide(ShopUI_Main);
      engine::Hide(ShopUI_Ingame);  // shown beside the shop, it goes with it
      engine::Hide(HintNumShop_OBJ);
      engine::Show(GameUi);
      break;
    // GS stays Gameover, because SelectCoincontinue refuses to sell a continue in any other state.
    case GameState::Gameover:
      engine::Hide(ShopUI_Main);
      engine::Hide(ShopUI_Ingame);
      engine::Show(GameOverUi);
      break;
    default:
      break;
  }
}

// The shop's main panel stays up and pops in again with the hint page, so leaving the shop from
// here takes a second close.
void GameManager::CloseCoinsShopUI() {
  GS = GameState::HintShop;
  engine::Show(ShopUI_Hint);
  engine::Hide(ShopUI_Coin);
  StartCoroutine(&GameManager::HintShopBtnAni);
  PopInShop();
}

void GameManager::CloseBonusItemUI() {
  engine::Hide(BonusUI_Ingame);
  engine::Hide(BonusUI_Coins);
  engine::Hide(BonusUI_Hint);
  engine::Show(ResultClearBTN);
}

// The item panel's close control: beside the shop it closes the shop; alone, only itself.
void GameManager::CloseIngameItemUI() {
  SoundPlay(0);
  if (ShopUI_Main && ShopUI_Main->IsLive()) {
    CloseItemShopUI();
    return;
  }
  // No shop is open behind the panel, so GS needs no change.
  engine::Hide(ShopUI_Ingame);
  engine::Hide(CollectCoinsOBJ);
}

}  // namespace board
