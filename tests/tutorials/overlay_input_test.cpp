// Taps through the real input path under a tutorial overlay: the dimmed background takes the taps it
// covers, and the one it points at reaches the button or tile beneath its window.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "engine/game_object.h"
#include "support/game_fixture.h"
#include "tutorials/pointing_effect.h"

namespace {

class OverlayInput : public testing_support::GameFixture {
 protected:
  // A finger down and up on what shows at this object's place on the screen.
  void TapOver(const engine::GameObject& object) {
    engine::Engine& engine = game().engine();
    const engine::Vec2 p = tutorials::CanvasPoint(engine, object);
    const engine::Vec2 screen{p.x + 360, 640 - p.y};
    engine.Pointer({engine::PointerEvent::Kind::Down, screen});
    engine.Pointer({engine::PointerEvent::Kind::Up, screen});
    ASSERT_TRUE(Run("frames 2\n")) << errors();
  }
  engine::GameObject& Tile(int index) {
    return *Hub().CurrentLevelOBJ->children()[1]->children()[index];  // TutoLevel, the shown board
  }
};

TEST_F(OverlayInput, TheTurnTutorialLetsThroughOnlyWhatItPointsAt) {
  ASSERT_TRUE(
      Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.i_TurnItemNum 1\n"
          "set GM.CurrentStageID 11\ncall GM.PlayButton\nwait 2.2\n"
          "expect shown Tutorial2.TutoEff_02_BG == true\n"))
      << errors();
  board::GameManager& hub = Hub();

  // The pause button lies under the dim; the turn item button under the window.
  TapOver(*hub.InGamePauseBtn);
  EXPECT_EQ(hub.GS, board::GameState::Play);
  TapOver(*hub.TurnBtnOBJ);
  ASSERT_TRUE(hub.b_TurnItem);

  // Now the window is on the unlit tile: a tile under the dim stays as it is.
  ASSERT_TRUE(Run("expect shown Tutorial2.TutoEff_03_BG == true\n")) << errors();
  TapOver(Tile(0));
  EXPECT_TRUE(hub.b_TurnItem);
  EXPECT_FALSE(Tile(0).GetComponent<board::HexagonTurn>()->Reverse);
  TapOver(Tile(3));
  EXPECT_FALSE(hub.b_TurnItem);
  EXPECT_FALSE(Tile(3).GetComponent<board::HexagonTurn>()->Reverse);
}

}  // namespace
