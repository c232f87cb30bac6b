// One tile of the board: its state (lit, lock level, hidden), its look, its per-move history and
// the toggle rule; also the tap handler and the end check that follow a move.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace board {

class GameManager;

class HexagonTurn : public engine::Behaviour<HexagonTurn> {
 public:
  static constexpr const char* kTypeName = "HexagonTurn";
  static void Describe(engine::TypeBuilder<HexagonTurn>& t);

  GameManager* GM = nullptr;
  engine::SpriteRenderer* SRender = nullptr;
  engine::SpriteRenderer* SRenderFront = nullptr;
  bool Reverse = false;  // true: unlit
  int MirrorModeNum = 0;
  engine::ObjectRef LightIMG;
  int b_Freeze = 0;  // lock level 0 to 3
  bool b_Hide = false;
  bool b_FreezeLight = false;
  std::vector<int> ReturnCount;  // state code after each move; grows past 99 moves

  // History codes.
  static constexpr int kUnlit = 0, kLit = 1;  // 2, 3, 4: lock level 1, 2, 3

  void Start() override;
  void OnMouseDown() override { TurnButton(); }

  // The toggle rule and the history.
  void Turn();
  void SaveHexaRot();
  void ReturnHexa();
  // The hidden-tile routine "HideMode", restarted after a wait of `seconds`.
  void RestartHideMode(double seconds);
  engine::Routine HideMode();

  // Tap handling and the end check.
  void TurnButton();
  void StarPreviewCtrl();
  void ClearTextON();
  void NameComingEndPanels() const;
  void GameoverCheck();
  void gameplay();
  void ThumbnailOff();

  // Clear sequence, defined in stages/clear_sequence.cpp.
  static void DescribeClear(engine::TypeBuilder<HexagonTurn>& t);
  engine::Routine Clear();
  void SaveClearResult();
  void StageClearAchieve();
  void BijungsangAchive();
  void ClearTextONShake();
  engine::Routine ShakeSound();
  void ClearShake();
  void ClearRotate();
  engine::Routine HexaClearMoving();
  engine::Routine HexaClearFading();
  void ClearTextON1();
  void ClearColorChange();
  engine::Routine HexaColorChang();
  void ClearTurn(float Delay);

 private:
  void Pop(float from);
  void Spawn(const std::shared_ptr<engine::GameObject>& effect);
  void ShowLitFront();
  // The look of a reached tile after the move rule changed it.
  void ShowToggled();
  void ShowUnlocked();
  void ShowLockCracked();
  void StartSpin();
  void SingleTileTurn();
  void NormalTap();
  bool Solved() const;
  void SetHistory(int code);
  int StateCode() const;
  void DeclareClear();
  void DeclareGameOver();

  double hideWait_ = 0;
};

}  // namespace board
