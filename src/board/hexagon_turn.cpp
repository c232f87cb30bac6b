// The tile: set-up, the toggle rule, history codes, restores and the hidden-tile routine.
#include "board/hexagon_turn.h"

#include "board/game_manager.h"
#include "board/tile_faces.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "puzzle/move_rule.h"

namespace board {

using engine::Vec3;

// Runs one tile of the board: its look, its lock, its hidden face and its record of past turns.
// Start reads the skin from the hub and adds the tile to the hub's totals; Turn asks the puzzle
// rule for the next state and picks the matching display. SaveHexaRot and ReturnHexa write and
// read one history entry at the hub's TurnCount, so the hub must set that number first. Reverse
// means unlit throughout.
void HexagonTurn::Describe(engine::TypeBuilder<HexagonTurn>& t) {
  t.Field("Reverse", &HexagonTurn::Reverse)
      .Field("MirrorModeNum", &HexagonTurn::MirrorModeNum)
      .Field("LightIMG", &HexagonTurn::LightIMG)
      .Field("b_Freeze", &HexagonTurn::b_Freeze)
      .Field("b_Hide", &HexagonTurn::b_Hide)
      .Field("b_FreezeLight", &HexagonTurn::b_FreezeLight)
      .Field("ReturnCount", &HexagonTurn::ReturnCount)
      .Op("Turn", &HexagonTurn::Turn)
      .Op("SaveHexaRot", &HexagonTurn::SaveHexaRot)
      .Op("ReturnHexa", &HexagonTurn::ReturnHexa)
      .Op("TurnButton", &HexagonTurn::TurnButton)
      .Op("StarPreviewCtrl", &HexagonTurn::StarPreviewCtrl)
      .Op("ClearTextON", &HexagonTurn::ClearTextON)
      .Op("GameoverCheck", &HexagonTurn::GameoverCheck)
      .Op("gameplay", &HexagonTurn::gameplay)
      .Op("ThumbnailOff", &HexagonTurn::ThumbnailOff)
      .Routine("HideMode", &HexagonTurn::HideMode);
  DescribeClear(t);
}

void HexagonTurn::Start() {
  // The sealed store's key strings are constants of the store: nothing to install.
  GM = FindHub(*this);
  SRender = gameObject().GetComponent<engine::SpriteRenderer>();
  SRenderFront = LightIMG->GetComponent<engine::SpriteRenderer>();
  SRender->sprite = GM->SkinBackIMG;
  SRenderFront->sprite = GM->SkinFrontIMG;
  SRender->color = {1, 1, 1, 1};
  if (GM->SkinNum > 4) LightIMG->SetLocalScale({1, 1, LightIMG->localScale().z});

  // The history must have its entries before SetHistory writes the opening state.
  ReturnCount.assign(GameManager::kHistorySize, 0);
  SetHistory(Reverse ? kUnlit : kLit);
  if (Reverse) {
    GM->LightOffNUM += 1;
  } else {
    engine::Show(LightIMG);
    if (b_Freeze > 0) {
      // The front picture is about to show the lock, so a lit locked tile shows its lit look on
      // the back renderer.
      SRender->sprite = GM->SkinFrontIMG;
      b_FreezeLight = true;
    }
  }
  if (b_Freeze >= 1 && b_Freeze <= 3) {
    GM->FreezeHexaNum += 1;
    // Replaces the lit or unlit code just written: lock 2 is stored as 3. The code drops the
    // light, which b_FreezeLight remembers.
    SetHistory(b_Freeze + 1);
    SRenderFront->sprite = GM->FreezeIMG[b_Freeze - 1];
    engine::Show(LightIMG);
    LightIMG->SetLocalScale({1, 1, 1});
  } else if (b_Hide) {
    RestartHideMode(1.0);
  }
  if (GM->b_SkinRotation && b_Freeze == 0 && !b_Hide) StartSpin();
}

void HexagonTurn::Turn() {
  gameObject().SetLocalScale({kTileScale, kTileScale, kTileScale});
  if (b_Freeze < 0 || b_Freeze > 3) return;
  // Kept because b_Freeze is overwritten before the display is chosen: 0 before means a plain
  // toggle, 0 only afterwards means the last lock broke.
  const int lockBefore = b_Freeze;
  const puzzle::TileState next = puzzle::Reached({!Reverse, b_Freeze});
  Reverse = !next.lit;
  b_Freeze = next.lock;
  if (lockBefore == 0)
    ShowToggled();
  else if (b_Freeze == 0)
    ShowUnlocked();
  else
    ShowLockCracked();
}

void HexagonTurn::ShowToggled() {
  if (Reverse) {
    GM->LightOffNUM += 1;
    engine::Hide(LightIMG);
  } else {
    GM->LightOffNUM -= 1;
    Spawn(GM->TurnEffect);
    engine::Show(LightIMG);
  }
  Pop(0.6f);
  if (b_Hide) {
    SRender->sprite = GM->SkinBackIMG;
    ShowLitFront();
    RestartHideMode(0);
  }
}

void HexagonTurn::ShowUnlocked() {
  GM->SoundPlay(3);
  Spawn(GM->UnFreezeEff2);
  SRenderFront->sprite = GM->SkinFrontIMG;
  if (Reverse) {
    engine::Hide(LightIMG);
  } else {
    engine::Show(LightIMG);
    SRender->sprite = GM->SkinBackIMG;
  }
  ShowLitFront();
  Pop(0.6f);
  if (GM->b_SkinRotation) StartSpin();
  GM->FreezeHexaNum -= 1;
  // The stored total rises with every broken lock, including one that ReturnHexa restored and the
  // player broke again.
  auto sealed = persistence::Sealed(engine());
  sealed.SetInt(persistence::keys::DestroyLock, sealed.GetInt(persistence::keys::DestroyLock) + 1);
}

void HexagonTurn::ShowLockCracked() {
  GM->SoundPlay(3);
  Spawn(b_Freeze == 1 ? GM->UnFreezeEff : GM->UnFreezeEff2);
  // b_Freeze already holds the lowered lock, so going from 3 to 2 shows picture 1.
  SRenderFront->sprite = GM->FreezeIMG[b_Freeze - 1];
  Pop(0.6f);
}

int HexagonTurn::StateCode() const {
  if (b_Freeze >= 1 && b_Freeze <= 3) return b_Freeze + 1;
  return Reverse ? kUnlit : kLit;
}

void HexagonTurn::SetHistory(int code) {
  // The history grows past its 99 entries rather than refusing a move.
  if (GM->TurnCount >= static_cast<int>(ReturnCount.size())) ReturnCount.resize(GM->TurnCount + 1, 0);
  ReturnCount[GM->TurnCount] = code;
}

// Records the state after a move and, in mirror mode, adds this tile to the matches.
void HexagonTurn::SaveHexaRot() {
  SetHistory(StateCode());
  if (GM->MirrorMode && puzzle::MirrorMatches(MirrorModeNum, !Reverse)) GM->MirrorModeClearNum += 1;
}

void HexagonTurn::ReturnHexa() {
  // An index outside the history leaves the tile as it is.
  if (GM->TurnCount < 0 || GM->TurnCount >= static_cast<int>(ReturnCount.size())) return;
  const int code = ReturnCount[GM->TurnCount];
  if (code == kUnlit || code == kLit) {
    Reverse = code == kUnlit;
    if (Reverse) GM->LightOffNUM += 1;
    engine::SetShown(LightIMG, !Reverse);
    if (b_Hide) RestartHideMode(0);
  } else if (code >= 2 && code <= 4) {
    // Adds without checking the earlier lock, so the total must be cleared before the tiles are
    // restored.
    GM->FreezeHexaNum += 1;
    b_Freeze = code - 1;
    SRenderFront->sprite = GM->FreezeIMG[code - 2];
    engine::Show(LightIMG);
    LightIMG->SetLocalScale({1, 1, 1});
    // Codes 2 to 4 carry no light, so it comes from the value noted at the start.
    Reverse = !b_FreezeLight;
    if (Reverse) GM->LightOffNUM += 1;
    SRender->sprite = b_FreezeLight ? GM->SkinFrontIMG : GM->SkinBackIMG;
  }
}

// Stops the running routine first so that two never switch the same renderers. The delay goes
// through hideWait_, which must be set before the routine starts and reads it.
void HexagonTurn::RestartHideMode(double seconds) {
  StopCoroutine(&HexagonTurn::HideMode);
  hideWait_ = seconds;
  StartCoroutine(&HexagonTurn::HideMode);
}

engine::Routine HexagonTurn::HideMode() {
  co_await engine::WaitForSeconds(hideWait_);
  SRender->sprite = GM->HideIMG;
  SRenderFront->sprite = GM->HideIMG;
  LightIMG->SetLocalScale({1, 1, 1});
  // The true look and the hidden face take turns: true, hidden, true, hidden, true, hidden.
  const bool unlit = Reverse;
  // One renderer holds the true look and the other the hidden picture: for an unlit tile the front
  // hides, for a lit tile the back does. Each call shows exactly one of them.
  auto look = [&](bool trueLook) {
    if (unlit) {
      engine::SetShown(LightIMG, !trueLook);
      SRender->enabled = trueLook;
    } else {
      engine::SetShown(LightIMG, trueLook);
      SRender->enabled = !trueLook;
    }
  };
  if (unlit) {
    SRender->sprite = GM->SkinBackIMG;
  } else {
    ShowLitFront();
  }
  look(true);
  // Steps 0, 2 and 4 hide and steps 1 and 3 reveal, so the tile ends hidden 1.5 seconds after the
  // first look.
  for (int step = 0; step < 5; ++step) {
    co_await engine::WaitForSeconds(0.3);
    look(step % 2 == 1);
  }
}

void HexagonTurn::Pop(float from) {
  engine().tweens().Pop(gameObject(), {kTileScale, kTileScale, kTileScale}, from, 0.3f);
}

void HexagonTurn::Spawn(const std::shared_ptr<engine::GameObject>& effect) {
  if (!effect) return;
  engine::GameObject& spawned = engine().scene().Instantiate(*effect, nullptr, gameObject().position());
  spawned.SetLocalEuler(gameObject().localEuler());
}

void HexagonTurn::ShowLitFront() {
  SRenderFront->sprite = GM->SkinFrontIMG;
  const float s = FrontScale(GM->SkinNum);
  LightIMG->SetLocalScale({s, s, 1});
}

// Each one-second turn adds 360 degrees, and linear easing keeps the speed even where the endless
// loops join.
void HexagonTurn::StartSpin() {
  engine()
      .tweens()
      .Rotate(*LightIMG, {0, 0, 360}, 1.0f)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1)
      .Decorative();
}

}  // namespace board
