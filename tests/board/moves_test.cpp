// Move resolution and the end check on fixture boards: reach, locks, clears, game overs, the
// star preview and the mended states.
#include <algorithm>

#include "board_fixture.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace board::testing {
namespace {

using Moves = BoardFixture;

TEST_F(Moves, ReachIsTwoUnitsOfWorldDistanceAfterTheBoardScale) {
  // Neighbours at 1.9, exactly 2.0 and 2.1 world units once the level's scale of 0.5 applies.
  Build({{{0, 0}, true}, {{3.8f, 0}, true}, {{0, 4.0f}, true}, {{-4.2f, 0}, true}}, {}, 0.5f);
  Tap(0);
  EXPECT_FALSE(Tile(0).Reverse);
  EXPECT_FALSE(Tile(1).Reverse);
  EXPECT_FALSE(Tile(2).Reverse);
  EXPECT_TRUE(Tile(3).Reverse);
  EXPECT_EQ(hub_->LightOffNUM, 1);
  EXPECT_EQ(hub_->PlayCount, 9);
  EXPECT_EQ(hub_->GS, GameState::Turn);
  Wait(0.5);
  EXPECT_EQ(hub_->GS, GameState::Play);
}

TEST_F(Moves, LitTileUnderALockOfTwoNeedsThreeReachingTaps) {
  Build({{{0, 0}, false, 0, 2}, {{0, 2}, false}, {{0, 20}, true}});
  EXPECT_EQ(hub_->FreezeHexaNum, 1);
  EXPECT_EQ(hub_->LightOffNUM, 1);
  EXPECT_EQ(Tile(0).ReturnCount[0], 3);
  EXPECT_EQ(Tile(0).SRender->sprite, hub_->SkinFrontIMG);
  EXPECT_EQ(Tile(0).SRenderFront->sprite, hub_->FreezeIMG[1]);

  TapAndSettle(1);  // lock 2 -> 1
  EXPECT_EQ(Tile(0).b_Freeze, 1);
  EXPECT_EQ(Tile(0).SRenderFront->sprite, hub_->FreezeIMG[0]);
  EXPECT_FALSE(Tile(0).Reverse);
  TapAndSettle(1);  // the lock breaks: the lit look
  EXPECT_EQ(Tile(0).b_Freeze, 0);
  EXPECT_EQ(hub_->FreezeHexaNum, 0);
  EXPECT_EQ(Tile(0).SRenderFront->sprite, hub_->SkinFrontIMG);
  EXPECT_EQ(persistence::Sealed(game().engine()).GetInt(persistence::keys::DestroyLock), 1);
  TapAndSettle(1);  // now it toggles
  EXPECT_TRUE(Tile(0).Reverse);
}

TEST_F(Moves, ATapOnALockedTileOnlyGivesFeedbackButAdvancesTheHintCursor) {
  Build({{{0, 0}, true, 0, 1}, {{0, 2}, true}});
  hub_->b_Hint = true;
  hub_->OpenHintNum = 3;
  hub_->HintHexaObj[1] = engine::ObjectRef(&Tile(1).gameObject());
  Tap(0);
  EXPECT_EQ(hub_->CurrentHintNum, 1);
  EXPECT_EQ(hub_->PlayCount, 10);
  EXPECT_EQ(hub_->TurnCount, 0);
  EXPECT_EQ(hub_->GS, GameState::Play);
  EXPECT_EQ(Tile(0).b_Freeze, 1);
  EXPECT_EQ(hub_->AS->lastClipIndex, 0);
}

struct EndCase {
  const char* name;
  std::vector<TileLayout> tiles;
  int taps;
  int tapTile;
  GameState afterTap;
  GameState oneSecondLater;
};

class EndCheck : public BoardFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndCheck, DecidesClearGameOverOrPlayOn) {
  const EndCase& c = GetParam();
  Build(c.tiles, {c.taps, 1, 1});
  Tap(c.tapTile);
  EXPECT_EQ(hub_->GS, c.afterTap);
  Wait(1.05);
  EXPECT_EQ(hub_->GS, c.oneSecondLater);
}

const TileLayout kUnlit{{0, 0}, true};
const TileLayout kLitFar{{0, 6}, false};
const TileLayout kLockedFar{{0, 6}, false, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Table, EndCheck,
    ::testing::Values(
        // The last tap lights every tile as the taps run out: a clear, not a game over.
        EndCase{"ClearOnTheLastTap", {kUnlit, kLitFar}, 1, 0, GameState::End, GameState::End},
        EndCase{"PlayGoesOnWithTapsLeft", {kUnlit, {{0, 6}, true}}, 3, 0, GameState::Turn, GameState::Play},
        EndCase{
            "GameOverWhenTheTapsRunOut", {kUnlit, {{0, 6}, true}}, 1, 0, GameState::End, GameState::Gameover},
        // Every tile lit but a lock standing: play goes on while taps are left...
        EndCase{"LockStandingWithTapsLeft", {kUnlit, kLockedFar}, 2, 0, GameState::Turn, GameState::Play},
        // ...and with none left the stage is lost rather than left in play with no taps.
        EndCase{
            "LockStandingWithNoTapsLeft", {kUnlit, kLockedFar}, 1, 0, GameState::End, GameState::Gameover}),
    [](const auto& info) { return info.param.name; });

TEST_F(Moves, StarPreviewCountsMoves) {
  Build({{{0, 0}, true}, {{0, 20}, true}, {{0, 40}, true}}, {8, 3, 5});
  const int expectedStars[] = {3, 3, 3, 2, 2, 1, 1, 1};
  for (int move = 0; move < 8; ++move) {
    TapAndSettle(move % 2 == 0 ? 1 : 0);
    int shown = 0;
    for (auto& star : hub_->StarPreviewOBJ) shown += star->activeSelf();
    EXPECT_EQ(shown, expectedStars[move]) << "after move " << move + 1;
  }
}

TEST_F(Moves, AStateSetDuringTheHalfSecondAfterATapIsKept) {
  Build({{{0, 0}, true}, {{0, 20}, true}});
  Tap(0);
  hub_->GS = GameState::PauseMenu;  // the pause panel opened in that half second
  Wait(0.6);
  EXPECT_EQ(hub_->GS, GameState::PauseMenu);
}

TEST_F(Moves, TapsOutsidePlayAreIgnored) {
  Build({{{0, 0}, true}, {{0, 20}, true}});
  Tap(0);
  Tap(1);  // still in Turn
  EXPECT_TRUE(Tile(1).Reverse);
  EXPECT_EQ(hub_->PlayCount, 9);
}

TEST_F(Moves, MirrorStageClearsOnThePatternAndNeverWithAnUnmatchableTarget) {
  // Targets: tile 0 lit, tile 1 unlit (it starts unlit and out of reach).
  Build({{{0, 0}, true, 1}, {{0, 6}, true, 0}}, {2, 1, 1}, 1.0f, true);
  Tap(0);
  EXPECT_EQ(hub_->MirrorModeClearNum, 2);
  EXPECT_EQ(hub_->GS, GameState::End);
}

TEST_F(Moves, MirrorTargetOfTwoNeverMatches) {
  Build({{{0, 0}, true, 1}, {{0, 6}, true, 2}}, {1, 1, 1}, 1.0f, true);
  Tap(0);
  EXPECT_EQ(hub_->MirrorModeClearNum, 1);
  Wait(1.05);
  EXPECT_EQ(hub_->GS, GameState::Gameover);
}

TEST_F(Moves, CountersMatchTheTilesAfterEveryMove) {
  Build(Flower(), {40, 1, 1});
  hub_->i_ReturnItemNum = 50;
  engine::Random random(3);
  for (int step = 0; step < 30 && hub_->GS != GameState::End; ++step) {
    if (step % 4 == 3) {
      hub_->SelectRetrunItem();
      Wait(0.55);
    } else {
      TapAndSettle(random.Range(0, 7));
    }
    ASSERT_EQ(hub_->LightOffNUM, UnlitTiles()) << "step " << step;
    ASSERT_EQ(hub_->FreezeHexaNum, LockedTiles()) << "step " << step;
  }
}

TEST_F(Moves, HistoryGrowsPastNinetyEightMoves) {
  Build({{{0, 0}, true}, {{0, 20}, true}}, {200, 1, 1});
  for (int i = 0; i < 120; ++i) TapAndSettle(1);
  EXPECT_EQ(hub_->TurnCount, 120);
  EXPECT_GE(Tile(1).ReturnCount.size(), 121u);
  EXPECT_EQ(Tile(1).ReturnCount[120], Tile(1).Reverse ? HexagonTurn::kUnlit : HexagonTurn::kLit);
}

// The continue popup and the result panel are got ready ahead once the stage's end is near.
TEST_F(Moves, TheEndPanelsAreNamedComingOnceFewTapsAreLeft) {
  Build({{{0, 0}, true}, {{0, 20}, true}});
  const auto coming = [&](const engine::ObjectRef& panel) {
    const auto screens = game().engine().scene().ComingScreens();
    return std::ranges::find(screens, panel.get()) != screens.end();
  };
  hub_->PlayCount = 4;
  TapAndSettle(0);
  EXPECT_FALSE(coming(hub_->GameOverUi)) << "3 taps left";
  TapAndSettle(0);
  EXPECT_TRUE(coming(hub_->GameOverUi)) << "2 taps left";
  EXPECT_TRUE(coming(hub_->ClearTextOBJ));
}

}  // namespace
}  // namespace board::testing
