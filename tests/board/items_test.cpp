// The turn and return items: stocks, undo walks back moves, and both act only while playing.
#include "board_fixture.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board::testing {
namespace {

using Items = BoardFixture;

int Stored(app::Game& game, const persistence::keys::Key& key) {
  return persistence::Sealed(game.engine()).GetInt(key);
}

// All 8 tiles start unlit: the flower's 7 and the far one. Tapping the centre lights the 7 and
// leaves 1; undo restores 8 and move 0, but PlayCount stays at 9.
TEST_F(Items, UndoAfterATapRestoresTheStartButKeepsTheSpentTap) {
  auto tiles = Flower();
  tiles.push_back({{0, 20}, true});  // out of reach: the tap does not clear the stage
  Build(tiles, {10, 3, 5});
  hub_->i_ReturnItemNum = 2;
  TapAndSettle(0);
  EXPECT_EQ(hub_->LightOffNUM, 1);
  hub_->SelectRetrunItem();
  EXPECT_EQ(hub_->TurnCount, 0);
  EXPECT_EQ(hub_->LightOffNUM, 8);
  EXPECT_EQ(UnlitTiles(), 8);
  EXPECT_EQ(hub_->PlayCount, 9);
  EXPECT_EQ(hub_->i_ReturnItemNum, 1);
  EXPECT_EQ(Stored(game(), persistence::keys::ReturnItemNum), 1);
  EXPECT_FALSE(hub_->ReturnBtnOBJ->GetComponent<engine::Button>()->interactable);
  Wait(0.5);
  EXPECT_TRUE(hub_->ReturnBtnOBJ->GetComponent<engine::Button>()->interactable);
}

// The tap on tile 1 darkens it and breaks the lock without toggling tile 0, so 3 tiles are unlit.
// Undo has to restore all of it: 2 unlit tiles and one lock, not counted twice.
TEST_F(Items, UndoBringsABrokenLockBackAndCountsItOnce) {
  Build({{{0, 0}, true, 0, 1}, {{0, 2}, false}, {{0, 20}, true}}, {10, 3, 5});
  hub_->i_ReturnItemNum = 1;
  TapAndSettle(1);  // breaks the lock of tile 0
  ASSERT_EQ(hub_->FreezeHexaNum, 0);
  hub_->SelectRetrunItem();
  EXPECT_EQ(Tile(0).b_Freeze, 1);
  EXPECT_EQ(hub_->FreezeHexaNum, 1);
  EXPECT_TRUE(Tile(0).Reverse);
  EXPECT_EQ(hub_->LightOffNUM, 2);
}

TEST_F(Items, UndoAtTheStartShowsTheNoticeForTwoSecondsAndKeepsTheStock) {
  Build(Flower());
  hub_->i_ReturnItemNum = 1;
  hub_->SelectRetrunItem();
  EXPECT_TRUE(hub_->ReturnTextOBJ->activeSelf());
  Wait(1.5);
  hub_->SelectRetrunItem();  // each press restarts the two seconds
  // This ends 3.4 s after the first press but only 1.9 s after the second, so the notice is still
  // up; 0.2 s more passes the two seconds.
  Wait(1.9);
  EXPECT_TRUE(hub_->ReturnTextOBJ->activeSelf());
  Wait(0.2);
  EXPECT_FALSE(hub_->ReturnTextOBJ->activeSelf());
  EXPECT_EQ(hub_->i_ReturnItemNum, 1);
}

TEST_F(Items, WithoutStockTheItemPanelOpens) {
  Build(Flower());
  hub_->i_TurnItemNum = 0;
  hub_->i_ReturnItemNum = 0;
  hub_->SelectTurnItem();
  EXPECT_FALSE(hub_->b_TurnItem);
  hub_->SelectRetrunItem();
  EXPECT_EQ(hub_->LightOffNUM, 7);
}

// Unlike a normal tap, which leaves the state at Turn for half a second, this one is checked at
// once and finds Play. The lock drops from 2 to 1 and the stock from 3 to 2.
TEST_F(Items, ASingleTileTurnOnALockedTileSpendsAnItemButNoTap) {
  Build({{{0, 0}, true, 0, 2}, {{0, 2}, true}}, {10, 3, 5});
  hub_->i_TurnItemNum = 3;
  hub_->SelectTurnItem();
  ASSERT_TRUE(hub_->b_TurnItem);
  Tap(0);
  EXPECT_EQ(Tile(0).b_Freeze, 1);
  EXPECT_TRUE(Tile(1).Reverse) << "its neighbour is not reached";
  EXPECT_EQ(hub_->PlayCount, 10);
  EXPECT_EQ(hub_->TurnCount, 1);
  EXPECT_FALSE(hub_->b_TurnItem);
  EXPECT_EQ(hub_->i_TurnItemNum, 2);
  EXPECT_EQ(Stored(game(), persistence::keys::TurnItemNum), 2);
  EXPECT_EQ(hub_->GS, GameState::Play);
}

TEST_F(Items, UndoTakesBackASingleTileTurnAsAMoveOfItsOwn) {
  Build(Flower(), {10, 3, 5});
  hub_->i_TurnItemNum = 1;
  hub_->i_ReturnItemNum = 1;
  TapAndSettle(1);  // lights tiles 0, 1, 2, 6
  hub_->SelectTurnItem();
  Tap(4);  // lights tile 4 alone
  // Tile 1 has tiles 0, 2 and 6 two units away, so 7 - 4 = 3 remain unlit, and the single turn on
  // tile 4 leaves 2. Undo then goes from move 2 to move 1 and gives 3.
  ASSERT_EQ(hub_->LightOffNUM, 2);
  hub_->SelectRetrunItem();
  EXPECT_EQ(hub_->TurnCount, 1);
  EXPECT_EQ(hub_->LightOffNUM, 3);
  EXPECT_TRUE(Tile(4).Reverse);
  EXPECT_FALSE(Tile(1).Reverse);
}

TEST_F(Items, TurnsAndUndosDoNothingOutsideTheStage) {
  Build(Flower(), {1, 1, 1});
  hub_->i_TurnItemNum = 1;
  hub_->i_ReturnItemNum = 1;
  Tap(3);  // the only tap: the stage is lost
  // The lost stage stays in End for one second before Gameover, so the wait has to outlast it.
  Wait(1.05);
  ASSERT_EQ(hub_->GS, GameState::Gameover);
  hub_->SelectRetrunItem();
  EXPECT_EQ(hub_->TurnCount, 1) << "no undo on the game-over screen";
  EXPECT_EQ(hub_->i_ReturnItemNum, 1);
  hub_->SelectTurnItem();
  EXPECT_FALSE(hub_->b_TurnItem) << "no turn item armed on the game-over screen";
  Tap(0);
  EXPECT_EQ(hub_->i_TurnItemNum, 1);
}

}  // namespace
}  // namespace board::testing
