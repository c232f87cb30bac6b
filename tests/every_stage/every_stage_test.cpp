// Every committed stage, started through the real stage flow and played by its hint taps with the
// board's own tap handler, is cleared within its three-star threshold.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "engine/game_object.h"
#include "support/game_fixture.h"

namespace {

TEST(EveryStage, ItsHintTapsClearItWithThreeStars) {
  testing_support::TestGame game("every-stage");
  game.ReachMain();
  // Only game time moves from here on; the local clock stays where the logo left it.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) game.engine().Frame(1.0 / 60);
  };
  auto& hub = game.Hub();
  hub.LastClearStageID = 500;  // no first-stage hint replays

  for (int stage = 1; stage <= 500; ++stage) {
    hub.CurrentStageID = stage;
    hub.OpenHintNum = 0;
    hub.GS = board::GameState::Main;
    hub.PlayButton();
    frames(126);  // 2.1 s: the board accepts taps from 2 s on
    ASSERT_EQ(hub.GS, board::GameState::Play) << "stage " << stage;
    ASSERT_EQ(hub.HintMaxNum, hub.Star3Count) << "stage " << stage << ": one hint position per solution tap";
    for (int k = 0; k < hub.HintMaxNum; ++k) {
      ASSERT_EQ(hub.GS, board::GameState::Play) << "stage " << stage << " before hint tap " << k + 1;
      hub.HintHexaObj[k]->GetComponent<board::HexagonTurn>()->TurnButton();
      frames(31);
    }
    EXPECT_EQ(hub.GS, board::GameState::End) << "stage " << stage << " is not cleared by its hint taps";
    EXPECT_LE(hub.ClearCount - hub.PlayCount, hub.Star3Count) << "stage " << stage;
    EXPECT_EQ(hub.FreezeHexaNum, 0) << "stage " << stage;
    hub.GoHome();
    frames(100);
  }
}

}  // namespace
