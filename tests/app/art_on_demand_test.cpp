// Art is drawn only when something shows it: a headless run without screenshots draws none, and
// a screenshot draws exactly the sprites in its frame; the window's workers draw ahead what comes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "art/pre_drawer.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"
#include "board/game_manager.h"
#include "support/game_fixture.h"

namespace {

using testing_support::GameSetup;
using testing_support::TestGame;

class ArtOnDemand : public ::testing::Test {
 protected:
  // What these tests count is what one process draws; ctest runs each test in a process of its own.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (art::PicturesDrawn() > 0) GTEST_SKIP() << "art was drawn earlier in this process";
  }

  // Runs the logo, the title and the main menu for a while, as a player who taps start.
  static void ReachTheMenu(TestGame& game) {
    ASSERT_TRUE(
        game.Run("wait 5.2\nexpect GM.GS == Title\npress GM.StartBtnOBJ\nwait 2\nexpect GM.GS == Main\n"))
        << game.errors();
  }
};

TEST_F(ArtOnDemand, AHeadlessRunWithoutScreenshotsDrawsNoArt) {
  TestGame game(testing_support::CurrentTestName());
  ReachTheMenu(game);
  EXPECT_GT(art::SharedSpriteCache().Size(), 0u) << "the scene holds sprites";
  EXPECT_EQ(art::PicturesDrawn(), 0u);
  EXPECT_TRUE(art::SharedSpriteCache().DrawnNames().empty());
}

TEST_F(ArtOnDemand, AScreenshotDrawsTheSpritesItShowsAndNoOthers) {
  TestGame test(testing_support::CurrentTestName(), GameSetup{.screenshots = true});
  ReachTheMenu(test);
  app::Game& game = test.game();
  std::set<std::string> shown;
  for (const engine::DrawItem& item : engine::BuildDrawList(game.engine().scene()).items)
    if (item.sprite && item.color.a > 0) shown.insert(item.sprite->name);

  ASSERT_TRUE(game.Screenshot(720, 1280));
  size_t drawn = 0;
  for (const engine::SpriteRef& sprite : art::SharedSpriteCache().All()) {
    EXPECT_EQ(sprite->image.WasEverDrawn(), shown.count(sprite->name) == 1) << sprite->name;
    EXPECT_FALSE(sprite->image.IsDrawn()) << sprite->name << ": its texture is the one copy";
    drawn += sprite->image.WasEverDrawn();
  }
  EXPECT_GT(drawn, 0u);
  EXPECT_EQ(art::PicturesDrawn(), drawn) << "each picture drawn once";

  ASSERT_TRUE(game.Screenshot(720, 1280));
  EXPECT_EQ(art::PicturesDrawn(), drawn) << "a second screenshot draws nothing new";
}

TEST_F(ArtOnDemand, ArtDrawnAheadOnWorkersLeavesTheMenuNothingToDraw) {
  TestGame test(testing_support::CurrentTestName(), GameSetup{.screenshots = true, .preDrawWorkers = 2});
  ReachTheMenu(test);
  app::Game& game = test.game();
  game.engine().FindExtension<art::PreDrawer>()->Finish();
  const size_t drawnAhead = art::PicturesDrawn();
  EXPECT_GT(drawnAhead, 0u);

  ASSERT_TRUE(game.Screenshot(720, 1280));
  EXPECT_EQ(art::PicturesDrawn(), drawnAhead);
}

bool Under(const engine::GameObject* object, const engine::GameObject& root) {
  for (; object; object = object->parent())
    if (object == &root) return true;
  return false;
}

// A board comes in under the way in's veil, the stage's bars after it: their pictures, the tiles'
// lock faces and hidden face among them, are drawn on the workers before any frame shows them.
TEST_F(ArtOnDemand, AStagesBoardAndBarsAreDrawnAheadWhileItsWayInCoversThem) {
  // The window's bound: the hidden panels drawn at start hold it full long before a stage.
  TestGame test(testing_support::CurrentTestName(),
                GameSetup{.screenshots = true, .preDrawWorkers = 2, .preDrawHeldBytes = size_t{8} << 20});
  ReachTheMenu(test);
  app::Game& game = test.game();
  auto& drawer = *game.engine().FindExtension<art::PreDrawer>();
  drawer.Finish();
  for (int stage : {464, 31, 29}) {  // locked tiles and a mirror card; hidden tiles; a timed stage
    ASSERT_TRUE(test.Run("set GM.CurrentStageID " + std::to_string(stage) + "\ncall GM.PlayButton\n"));
    drawer.Finish();
    ASSERT_TRUE(test.Run("wait 2.6\nexpect GM.GS == Play\n")) << test.errors();
    auto* gm = game.engine().scene().FindObjectOfType<board::GameManager>();
    ASSERT_TRUE(gm && gm->CurrentLevelOBJ);
    int boardItems = 0, barItems = 0;
    for (const engine::DrawItem& item : engine::BuildDrawList(game.engine().scene()).items) {
      const bool board = Under(item.object, *gm->CurrentLevelOBJ);
      const bool bar = Under(item.object, *gm->GameUi) || Under(item.object, *gm->InGameUpUi);
      if (!item.sprite || !(board || bar)) continue;
      boardItems += board;
      barItems += bar;
      EXPECT_TRUE(item.sprite->image.WasEverDrawn()) << stage << ": " << item.sprite->name;
    }
    EXPECT_GT(boardItems, 0);
    EXPECT_GT(barItems, 0);
    if (stage == 31) {
      EXPECT_TRUE(gm->HideIMG->image.WasEverDrawn());
    }
    ASSERT_TRUE(test.Run("call GM.GoHome\nwait 2\n"));
  }
}

}  // namespace
