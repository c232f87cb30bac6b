// Hints: the hint button, the question panel, the replay with the pointer and the stock.
#include <string>

#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "economy/pop_in.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board {

namespace keys = persistence::keys;

void GameManager::DescribeHints(engine::TypeBuilder<GameManager>& t) {
  t.Op("SelectHintItem", &GameManager::SelectHintItem)
      .Op("SelectHintItem_Use", &GameManager::SelectHintItem_Use)
      .Op("SelectHintItem_Use2", &GameManager::SelectHintItem_Use2)
      .Op("SelectHintItem_Close", &GameManager::SelectHintItem_Close)
      .Op("AddHintItem", &GameManager::AddHintItem);
}

void GameManager::SelectHintItem() {
  // Only a stage in play: on the game-over or clear screen a replay would be a free restart.
  if (GS != GameState::Play) return;
  SoundPlay(0);
  engine::Hide(PlayAgainHIntEff);
  // Once every solution tap is open there is nothing more to buy: they are shown again for free.
  const bool everyTapOpen = HintMaxNum > 0 && OpenHintNum >= HintMaxNum;
  if (CurrentHintNum < OpenHintNum || everyTapOpen) {
    GS = GameState::Pause;
    SelectHintItem_Use2();
  } else if (HintItemNum <= 0) {
    OpenHintShop();
  } else {
    GS = GameState::Pause;
    engine::Show(HintUseMenu);
    b_HintMenu = true;
    economy::PopIn(engine(), HintUseMenu);
    StartCoroutine(&GameManager::HintUseBtnAni);
  }
}

void GameManager::OpenHintShop() {
  GS = GameState::HintShop;
  engine::Show(ShopUI_Main);
  engine::Show(ShopUI_Ingame);
  engine::Show(ShopUI_Hint);
  engine::Hide(ShopUI_Coin);
  PopInShop();
  engine::Show(CollectCoinsOBJ);
  StartCoroutine(&GameManager::HintShopBtnAni);
  engine::Show(HintNumShop_OBJ);
  engine::Hide(GameUi);
}

void GameManager::SelectHintItem_Use() {
  SoundPlay(0);
  HintItemNum -= 1;
  engine::SetText(HintItemNumTxt, std::to_string(HintItemNum));
  OpenHintNum += 1;
  auto sealed = persistence::Sealed(engine());
  sealed.Atomically([&] {
    sealed.SetInt(keys::HintItemNum, HintItemNum);
    SelectHintItem_Use2();
    sealed.SetInt(keys::UsedHints, sealed.GetInt(keys::UsedHints) + 1);
  });
  Events().Event_UsedHint();
}

void GameManager::SelectHintItem_Use2() {
  FreezeHexaNum = 0;
  engine::Hide(HintUseMenu);
  GS = GameState::Play;
  b_Hint = true;
  CurrentHintNum = 0;
  b_HintMenu = false;
  // Callers that open taps themselves never open more than the solution has: the pointer stays on it.
  if (HintMaxNum > 0 && OpenHintNum > HintMaxNum) OpenHintNum = HintMaxNum;
  engine::Show(HintItemTextOBJ);
  engine::Hide(HintReplayEff);
  if (engine::GameObject* first = HintHexaObj.empty() ? nullptr : HintHexaObj.front().get()) {
    if (engine::GameObject* pointer = HintTouchEff.get()) pointer->SetPosition(first->position());
    engine::Show(HintTouchEff);
  }
  LightOffNUM = 0;
  TurnCount = 0;
  PlayCount = ClearCount;
  engine::SetText(CountText, std::to_string(PlayCount));
  for (auto& tile : AllHexa)
    if (auto* hexagon = tile ? tile->GetComponent<HexagonTurn>() : nullptr) hexagon->ReturnHexa();
}

void GameManager::SelectHintItem_Close() {
  GS = GameState::Play;
  engine::Hide(HintUseMenu);
  b_HintMenu = false;
}

void GameManager::AddHintItem() {
  SoundPlay(7);
  persistence::Sealed(engine()).SetInt(keys::HintItemNum, HintItemNum);
  engine::SetText(HintItemNumTxt, std::to_string(HintItemNum));
  engine::SetText(HintNumShop_Txt, std::to_string(HintItemNum));
  engine::Hide(BuyHintEff);
  engine::Show(BuyHintEff);
}

}  // namespace board
