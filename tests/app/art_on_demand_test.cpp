// Art is drawn only when something shows it: a headless run without screenshots draws none, and
// a screenshot draws exactly the sprites in its frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "app/game.h"
#include "art/pre_drawer.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"
#include "automation/scenario_runner.h"
#include "platform/sdl/offscreen_renderer.h"
#include "support/scratch_dir.h"

namespace {

class ArtOnDemand : public ::testing::Test {
 protected:
  ArtOnDemand() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    options_.dataDirectory = data_.path();
    options_.resourceFolders = {app::BuiltInAssets()};
    options_.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  }

  // What these tests count is what one process draws; ctest runs each test in a process of its own.
  void SetUp() override {
    if (art::PicturesDrawn() > 0) GTEST_SKIP() << "art was drawn earlier in this process";
  }

  // Runs the logo, the title and the main menu for a while, as a player who taps start.
  void ReachTheMenu(app::Game& game) {
    std::ostringstream out, errors;
    automation::ScenarioRunner runner(game, {}, out, errors);
    const char* script =
        "wait 5.2\n"
        "expect GM.GS == Title\n"
        "press GM.StartBtnOBJ\n"
        "wait 2\n"
        "expect GM.GS == Main\n";
    ASSERT_TRUE(runner.RunText(script, "menu")) << errors.str();
  }

  const testing_support::ScratchDir data_{"art-on-demand"};
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  app::GameOptions options_;
};

TEST_F(ArtOnDemand, AHeadlessRunWithoutScreenshotsDrawsNoArt) {
  app::Game game(options_, audio_, urls_, nullptr);
  ReachTheMenu(game);
  EXPECT_GT(art::SharedSpriteCache().Size(), 0u) << "the scene holds sprites";
  EXPECT_EQ(art::PicturesDrawn(), 0u);
  EXPECT_TRUE(art::SharedSpriteCache().DrawnNames().empty());
}

TEST_F(ArtOnDemand, AScreenshotDrawsTheSpritesItShowsAndNoOthers) {
  platform::OffscreenRenderer renderer;
  app::Game game(options_, audio_, urls_, &renderer);
  ReachTheMenu(game);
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
  options_.preDrawWorkers = 2;
  platform::OffscreenRenderer renderer;
  app::Game game(options_, audio_, urls_, &renderer);
  ReachTheMenu(game);
  game.engine().FindExtension<art::PreDrawer>()->Finish();
  const size_t drawnAhead = art::PicturesDrawn();
  EXPECT_GT(drawnAhead, 0u);

  ASSERT_TRUE(game.Screenshot(720, 1280));
  EXPECT_EQ(art::PicturesDrawn(), drawnAhead);
}

}  // namespace
