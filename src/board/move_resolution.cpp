// A tap on a tile becomes a move: the hint cursor, locked-tile feedback, the single-tile turn or a
// normal tap, then the end check that starts the clear or the game over.
#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "board/mode_mirror.h"
#include "board/tile_faces.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "puzzle/grading.h"
#include "puzzle/move_rule.h"

namespace board {

namespace {

bool Playing(GameState s) { return s == GameState::Play || s == GameState::Turn; }

HexagonTurn& TileOf(const engine::ObjectRef& tile) { return *tile->GetComponent<HexagonTurn>(); }

}  // namespace

void HexagonTurn::TurnButton() {
  if (!GM) return;  // a tile that has not started yet is still being laid out
  if (GM->b_Hint) {
    if (GM->GS != GameState::Play) return;
    GM->CurrentHintNum += 1;
    const bool nextKnown = GM->CurrentHintNum < static_cast<int>(GM->HintHexaObj.size());
    if (GM->CurrentHintNum < GM->OpenHintNum && nextKnown) {
      if (auto* marker = GM->HintTouchEff.get())
        if (auto* next = GM->HintHexaObj[GM->CurrentHintNum].get()) marker->SetPosition(next->position());
    } else {
      engine::Hide(GM->HintTouchEff);
      GM->b_Hint = false;
    }
  }
  if (b_Freeze > 0 && !GM->b_TurnItem) {
    GM->SoundPlay(0);
    gameObject().SetLocalScale({kTileScale, kTileScale, kTileScale});
    Pop(0.4f);
    return;
  }
  GM->MirrorModeClearNum = 0;
  if (GM->b_TurnItem) {
    // Only while the stage is being played; otherwise the armed item waits.
    if (Playing(GM->GS)) SingleTileTurn();
    return;
  }
  if (GM->GS == GameState::Play) NormalTap();
}

void HexagonTurn::SingleTileTurn() {
  GM->TurnCount += 1;
  Turn();
  GM->SoundPlay(4);
  GM->b_TurnItem = false;
  engine::Hide(GM->TurnOn_Eff);
  GM->i_TurnItemNum -= 1;
  persistence::Sealed(engine()).SetInt(persistence::keys::TurnItemNum, GM->i_TurnItemNum);
  engine::SetText(GM->TurnItemNumTxt, engine::Grouped(GM->i_TurnItemNum));
  for (auto& tile : GM->AllHexa) TileOf(tile).SaveHexaRot();
  ClearTextON();
}

void HexagonTurn::NormalTap() {
  GM->GS = GameState::Turn;
  GM->TurnCount += 1;
  if (auto* count = GM->CountObj.get()) engine().tweens().Pop(*count, count->localScale(), 1.5f, 0.3f);
  StarPreviewCtrl();
  GM->SoundPlay(4);
  GM->PlayCount -= 1;
  engine::SetText(GM->CountText, std::to_string(GM->PlayCount));
  const engine::Vec3 here = gameObject().position();
  for (auto& tile : GM->AllHexa) {
    const engine::Vec3 d = tile->position() - here;
    if (puzzle::WithinReach(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                            static_cast<double>(d.z) * d.z))
      TileOf(tile).Turn();
    TileOf(tile).SaveHexaRot();
  }
  ClearTextON();
  Invoke(&HexagonTurn::gameplay, 0.5);
  auto sealed = persistence::Sealed(engine());
  sealed.SetInt(persistence::keys::TouchHexa, sealed.GetInt(persistence::keys::TouchHexa) + 1);
  engine::log::Info("TouchHexaNum");
}

void HexagonTurn::StarPreviewCtrl() {
  const int shown = puzzle::StarsPreviewed(GM->TurnCount, {GM->Star3Count, GM->Star2Count}, GM->ClearCount);
  if (shown == 0) return;
  for (int i = 0; i < 3; ++i) engine::SetShown(GM->StarPreviewOBJ[i], i < shown);
}

bool HexagonTurn::Solved() const {
  return puzzle::Cleared({.mirrorMode = GM->MirrorMode,
                          .tiles = static_cast<int>(GM->AllHexa.size()),
                          .unlit = GM->LightOffNUM,
                          .matching = GM->MirrorModeClearNum,
                          .locked = GM->FreezeHexaNum});
}

// Taps left at which a stage's end is near enough for its panels to be got ready.
constexpr int kFewTapsLeft = 2;

// Near the stage's end the window gets its result panel and its continue popup ready, so that
// their first frames only draw.
void HexagonTurn::NameComingEndPanels() const {
  if (GM->PlayCount > kFewTapsLeft) return;
  engine::ShowsNext(GM->GameOverUi);
  engine::ShowsNext(GM->ClearTextOBJ);
  for (const engine::ObjectRef& entry : GM->ClearMenuOBJ) engine::ShowsNext(entry);
  engine::ShowsNext(GM->ResultClearBTN);
}

void HexagonTurn::ClearTextON() {
  NameComingEndPanels();
  // A solved board with a lock standing and no taps left cannot go on: it is lost too.
  if (Solved())
    DeclareClear();
  else if (GM->PlayCount <= 0)
    DeclareGameOver();
}

void HexagonTurn::DeclareClear() {
  // A cleared stage has no continue popup to come.
  engine::ComesNoMore(GM->GameOverUi);
  if (GM->MirrorMode) Invoke(&HexagonTurn::ThumbnailOff, 0.5);
  GM->GS = GameState::End;
  Invoke(&HexagonTurn::ClearTextONShake, 0.5);
  StartCoroutine(&HexagonTurn::Clear);
  if (!GM->MirrorMode) engine::log::Info("clear, unlit tiles: " + std::to_string(GM->LightOffNUM));
}

void HexagonTurn::DeclareGameOver() {
  GM->GS = GameState::End;
  GM->ContinueEffect();
  Invoke(&HexagonTurn::GameoverCheck, 1.0);
  engine::log::Info(GM->MirrorMode ? "Gameover3" : "Gameover2");
}

void HexagonTurn::GameoverCheck() {
  GM->GS = GameState::Gameover;
  engine::Show(GM->CollectCoinsOBJ);
  engine::Hide(GM->TimerOBJ);
  GM->Events().Event_StageFail();
}

void HexagonTurn::gameplay() { GM->gameplay(); }

void HexagonTurn::ThumbnailOff() {
  if (auto* level = GM->CurrentLevelOBJ.get())
    if (auto* mirror = level->GetComponent<Mode_Mirror>()) engine::Hide(mirror->ThumbnailOBJ);
}

}  // namespace board
