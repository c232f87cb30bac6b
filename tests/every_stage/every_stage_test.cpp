// Every committed stage, started through the real stage flow and played by its hint taps with the
// board's own tap handler, is cleared within its three-star threshold.
#include <gtest/gtest.h>

#include "app/game.h"
#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "engine/game_object.h"
#include "support/scratch_dir.h"

namespace {

TEST(EveryStage, ItsHintTapsClearItWithThreeStars) {
  const testing_support::ScratchDir data("every-stage");
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  app::GameOptions options;
  options.dataDirectory = data.path();
  options.resourceFolders = {app::BuiltInAssets()};
  options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
  app::Game game(options, audio, urls, nullptr);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) game.engine().Frame(1.0 / 60);
  };
  while (game.engine().scene().name() != "Main") frames(1);
  frames(1);
  auto& hub = *game.engine().scene().FindObjectOfType<board::GameManager>();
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
