// The hub's board operations: back to play after a tap, the turn item and the return (undo) item.
#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board {

void GameManager::DescribeBoard(engine::TypeBuilder<GameManager>& t) {
  t.Op("gameplay", &GameManager::gameplay)
      .Op("SelectTurnItem", &GameManager::SelectTurnItem)
      .Op("SelectRetrunItem", &GameManager::SelectRetrunItem)
      .Op("ReturnTextOff", &GameManager::ReturnTextOff)
      .Op("RetrunItemDelay", &GameManager::RetrunItemDelay);
}

void GameManager::gameplay() {
  // Only the half second after a tap ends here; a panel opened meanwhile keeps its state.
  if (GS == GameState::Turn) GS = GameState::Play;
}

void GameManager::OpenItemPanel() {
  engine::Show(ShopUI_Ingame);
  engine::Show(CollectCoinsOBJ);
}

bool GameManager::ItemsLive() const { return GS == GameState::Play || GS == GameState::Turn; }

void GameManager::SelectTurnItem() {
  // Like an undo, the turn item belongs to a stage being played.
  if (!ItemsLive()) return;
  SoundPlay(0);
  if (i_TurnItemNum <= 0) {
    SoundPlay(0);
    OpenItemPanel();
    return;
  }
  b_TurnItem = !b_TurnItem;
  engine::SetShown(TurnOn_Eff, b_TurnItem);
}

void GameManager::SelectRetrunItem() {
  // An undo belongs to a stage being played: not to the clear, the game over or a panel.
  if (!ItemsLive()) return;
  if (i_ReturnItemNum <= 0) {
    SoundPlay(0);
    OpenItemPanel();
    return;
  }
  SoundPlay(0);
  if (TurnCount <= 0) {
    engine::Show(ReturnTextOBJ);
    CancelInvoke(&GameManager::ReturnTextOff);
    Invoke(&GameManager::ReturnTextOff, 2.0);
    return;
  }
  engine::Hide(ReturnTextOBJ);
  if (auto* o = ReturnBtnOBJ.get())
    if (auto* button = o->GetComponent<engine::Button>()) button->interactable = false;
  LightOffNUM = 0;
  FreezeHexaNum = 0;
  TurnCount -= 1;
  i_ReturnItemNum -= 1;
  persistence::Sealed(engine()).SetInt(persistence::keys::ReturnItemNum, i_ReturnItemNum);
  engine::SetText(ReturnItemNumTxt, std::to_string(i_ReturnItemNum));
  for (auto& tile : AllHexa) tile->GetComponent<HexagonTurn>()->ReturnHexa();
  Invoke(&GameManager::RetrunItemDelay, 0.5);
}

void GameManager::ReturnTextOff() { engine::Hide(ReturnTextOBJ); }

void GameManager::RetrunItemDelay() {
  if (auto* o = ReturnBtnOBJ.get())
    if (auto* button = o->GetComponent<engine::Button>()) button->interactable = true;
}

}  // namespace board
