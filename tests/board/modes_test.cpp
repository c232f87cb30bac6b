// Time stages and hidden tiles on fixture boards.
#include "board/mode_time.h"
#include "board_fixture.h"
#include "engine/widgets.h"

namespace board::testing {
namespace {

using Modes = BoardFixture;

TEST_F(Modes, TheClockRunsOutAfterItsTicksInPlayAndTheGameOverFollows) {
  Build({{{0, 0}, true}, {{0, 20}, true}});
  auto& timer = level_->AddComponent<Mode_Time>();
  timer.EndTime = 10;
  Frames(1);
  EXPECT_TRUE(hub_->b_TimeMode);
  EXPECT_TRUE(hub_->TimerOBJ->activeSelf());
  // 0.5 s, then ten ticks of one second and one frame each.
  Wait(0.5 + 10 * (1.0 + 1.0 / 60) - 0.2);
  EXPECT_EQ(hub_->GS, GameState::Play) << "the last tick is counted, its second not yet over";
  // The ten counted ticks add up to one full turn of the hand, -36 degrees a tick.
  EXPECT_NEAR(timer.ZRot, -360, 0.01);
  EXPECT_NEAR(hub_->HourhandOBJ->localEuler().z, -360, 0.01);
  // The tenth tick comes at about 9.65 s and its second ends at about 10.67 s; the waits so far
  // reach 10.47 s, and this one goes past the end.
  Wait(0.3);
  EXPECT_EQ(hub_->GS, GameState::End);
  Wait(1.05);
  EXPECT_EQ(hub_->GS, GameState::Gameover);
  EXPECT_FALSE(hub_->TimerOBJ->activeSelf());
}

TEST_F(Modes, TicksDuringATapOrAPanelCountNothingAndTheTimeOutWaitsForPlay) {
  Build({{{0, 0}, true}, {{0, 20}, true}, {{0, 40}, true}}, {50, 1, 1});
  auto& timer = level_->AddComponent<Mode_Time>();
  timer.EndTime = 3;
  Frames(1);
  Wait(0.52);  // the first tick
  EXPECT_EQ(timer.time, 1);
  Wait(0.9);
  Tap(0);  // the next tick falls into the half second after this tap
  // The first tick came at 0.5 s, so the next is due near 1.52 s. The tap at about 1.42 s holds
  // the state at Turn until about 1.92 s, so that tick is not counted.
  Wait(0.3);
  EXPECT_EQ(timer.time, 1);
  hub_->GS = GameState::PauseMenu;
  Wait(5);
  EXPECT_EQ(timer.time, 1) << "no ticks while a panel is open";
  hub_->GS = GameState::Play;
  Wait(2.2);
  EXPECT_EQ(timer.time, 3);
  hub_->GS = GameState::PauseMenu;
  Wait(3);
  EXPECT_EQ(hub_->GS, GameState::PauseMenu) << "the time-out waits";
  hub_->GS = GameState::Play;
  Wait(0.15);
  EXPECT_EQ(hub_->GS, GameState::End);
}

TEST_F(Modes, AHiddenTileShowsItsNewStateBrieflyThenTheHiddenFace) {
  Build({{{0, 0}, true, 0, 0, true}, {{0, 20}, true}});
  Wait(1.0 + 1.5);  // the opening blink: hidden face at the end
  auto& tile = Tile(0);
  // Reduces the two renderers to the one face a player sees: the lit image's front sprite wins
  // while it is active, and null stands for nothing shown.
  auto shows = [&] {
    return tile.LightIMG->activeSelf() ? tile.SRenderFront->sprite
                                       : (tile.SRender->enabled ? tile.SRender->sprite : nullptr);
  };
  EXPECT_EQ(shows(), hub_->HideIMG);
  Tap(0);
  Frames(1);
  EXPECT_EQ(shows(), hub_->SkinFrontIMG) << "the lit face right after the toggle";
  EXPECT_FLOAT_EQ(tile.LightIMG->localScale().x, 1.5f);
  // Checks at 0.3, 0.6 and 1.5 s after the tap find hidden, lit and hidden: the lit face returns
  // once more before the tile stays hidden.
  Wait(0.3);
  EXPECT_EQ(shows(), hub_->HideIMG);
  Wait(0.3);
  EXPECT_EQ(shows(), hub_->SkinFrontIMG);
  Wait(0.9);
  EXPECT_EQ(shows(), hub_->HideIMG) << "and the hidden face stays";
}

}  // namespace
}  // namespace board::testing
