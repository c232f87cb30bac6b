// Turn item: arm the item, spend it on a tile (or disarm it), read the closing text, press OK.
#include "tutorials/tutorial2.h"

#include <algorithm>

#include "board/hexagon_turn.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "tutorials/pointing_effect.h"
#include "tutorials/tutorial_item_btn.h"

namespace tutorials {

namespace {

// The tile the player is asked to turn: the first unlit one of the tutorial board.
engine::ObjectRef TileToTurn(const engine::ObjectRef& board) {
  // Reverse marks an unlit tile here, and the board's child order decides which one counts as
  // first. A missing board, or one with no unlit tile, gives an empty reference, and Aim then
  // leaves the effect where it stands.
  if (engine::GameObject* tiles = board.get())
    for (auto& tile : tiles->children())
      if (auto* hexagon = tile->GetComponent<board::HexagonTurn>(); hexagon && hexagon->Reverse)
        return engine::ObjectRef(tile.get());
  return {};
}

}  // namespace

void Tutorial2::Describe(engine::TypeBuilder<Tutorial2>& t) {
  DescribeShared(t);
  t.Field("canvas2", &Tutorial2::canvas2)
      .Field("BaseLevel", &Tutorial2::BaseLevel)
      .Field("TutoLevel", &Tutorial2::TutoLevel)
      .Field("Step2TextObj", &Tutorial2::Step2TextObj)
      .Field("Step3TextObj", &Tutorial2::Step3TextObj)
      .Field("TutoEff_01", &Tutorial2::TutoEff_01)
      .Field("TutoEff_01_BG", &Tutorial2::TutoEff_01_BG)
      .Field("TutoEff_02", &Tutorial2::TutoEff_02)
      .Field("TutoEff_02_BG", &Tutorial2::TutoEff_02_BG)
      .Field("TutoEff_03", &Tutorial2::TutoEff_03)
      .Field("TutoEff_03_BG", &Tutorial2::TutoEff_03_BG)
      .Field("TutoClearBtn", &Tutorial2::TutoClearBtn)
      .Op("TutoMenuOff", &Tutorial2::TutoMenuOff)
      .Routine("TutoSteps", &Tutorial2::TutoSteps);
}

void Tutorial2::Start() {
  // The returned progress is ignored because this tutorial runs at any value, but the call must
  // stay: it sets GM, which Hold and the routine dereference.
  ReadStored();
  TutoClear = 2;
  Hold();
  engine::Hide(BaseLevel);
  engine::Show(TutoLevel);
  StartCoroutine(&Tutorial2::TutoSteps);
}

// TutorialBase::Update casts to the derived class, so it calls this version although ShowOverlay
// is not virtual. Both layers have to switch together, or the dimmed backgrounds would stay up
// when the overlay steps aside for an end screen.
void Tutorial2::ShowOverlay(bool shown) {
  engine::SetShown(canvas, shown);
  engine::SetShown(canvas2, shown);
}

// Progress hangs on the hub's b_TurnItem alone: the first loop waits for it to turn true, the
// second for it to turn false again. The second loop cannot tell a spent item from a disarmed one,
// so either leads to the closing text.
engine::Routine Tutorial2::TutoSteps() {
  co_await engine::WaitForSeconds(1.5);
  engine::Show(Step2TextObj);
  engine::Show(GM->TurnBtnOBJ);
  // Showing the turn button changes how many buttons share the bar, and with that their x. Laying
  // out before Aim makes the effects start at the final spot; with hint and turn showing, the turn
  // button sits at x = 105.
  LayoutItemButtons(*GM);
  for (auto* effect : {&TutoEff_02, &TutoEff_02_BG}) {
    Aim(*effect, GM->TurnBtnOBJ);
    engine::Show(*effect);
  }
  engine::Hide(TutoEff_01);
  engine::Hide(TutoEff_01_BG);

  while (!GM->b_TurnItem) co_await engine::NextFrame();
  engine::Hide(Step2TextObj);
  const engine::ObjectRef tile = TileToTurn(TutoLevel);
  for (auto* effect : {&TutoEff_03, &TutoEff_03_BG}) {
    Aim(*effect, tile);
    engine::Show(*effect);
  }
  engine::Hide(TutoEff_02);
  engine::Hide(TutoEff_02_BG);

  while (GM->b_TurnItem) co_await engine::NextFrame();
  engine::Hide(TutoEff_03);
  engine::Hide(TutoEff_03_BG);
  GM->SoundPlay(7);
  engine::Show(Step3TextObj);
  // A replay never takes the progress back: later tutorials stay learnt.
  Complete(std::max(ReadProgress(engine()), kDone));

  // The progress is already stored at this point, but b_Tutorial stays held until TutoMenuOff, or
  // until the overlay is hidden with its stage.
  co_await engine::WaitForSeconds(1.0);
  engine::Show(TutoClearBtn);
}

void Tutorial2::TutoMenuOff() {
  GM->SoundPlay(0);
  engine::Hide(Step3TextObj);
  Release();
  engine::Hide(TutoClearBtn);
}

}  // namespace tutorials
