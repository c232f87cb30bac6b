// The assembled game for a test: a fresh data folder, a fixed clock, silent audio, recorded links,
// and script lines run through the scenario runner.
//
// Use:
//   class MyTest : public testing_support::GameFixture {};            // the game as it starts
//   TEST_F(MyTest, X) { ASSERT_TRUE(Run("wait 3.2\nexpect GM.GS == Title\n")) << errors(); }
// Other settings: override Configure() and return a GameSetup (levels searched first, language, clock,
// an offscreen renderer for `screenshot` lines). Outside a fixture (a plain TEST) make a TestGame.
// Without the SDL back end (no V7_SCREENSHOT_DIR) `screenshot` lines are left out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "board/game_manager.h"
#include "support/scratch_dir.h"
#ifdef V7_SCREENSHOT_DIR
#include "platform/sdl/offscreen_renderer.h"
#endif

namespace testing_support {

// The test stages of tests/scenarios/levels (9701, 9702).
inline std::filesystem::path ScenarioLevels() {
  return std::filesystem::path(V7_SOURCE_DIR) / "tests/scenarios/levels";
}

struct GameSetup {
  std::vector<std::filesystem::path> levelFolders = {};  // searched before the built-in stages
  bool builtInStages = true;                             // false: only levelFolders hold stages
  std::string language = "en";
  engine::DateTime clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
  bool screenshots = false;         // render frames offscreen so `screenshot` lines write pictures
  int preDrawWorkers = 0;           // threads that draw art ahead of need, as the window does
  float preDrawScale = 1;           // the window's pixels per canvas pixel, as the pre-drawer hears it
  size_t preDrawHeldBytes = 0;      // the bound on pixels drawn ahead and not yet shown; 0: none
  uint64_t seed = 0;                // random numbers, as --seed sets them
  bool boardsInBackground = false;  // generated boards never hold a frame, as in the window
  // One the test set up and removes itself (as a parent must when its child may be killed); else a
  // scratch folder of the game's own.
  std::optional<std::filesystem::path> dataDirectory = {};
};

class TestGame {
 public:
  // `tag` names the data folder, the screenshot folder and the script in failure messages.
  explicit TestGame(std::string tag, GameSetup setup = {})
      : tag_(Readable(std::move(tag))), setup_(std::move(setup)) {
    if (!setup_.dataDirectory) scratch_.emplace(tag_);
    Start();
  }

  app::Game& game() { return *game_; }
  engine::Engine& engine() { return game_->engine(); }
  const std::filesystem::path& dataDirectory() const {
    return setup_.dataDirectory ? *setup_.dataDirectory : scratch_->path();
  }
  engine::SilentAudio& audio() { return audio_; }
  engine::RecordingUrlOpener& urls() { return urls_; }
  board::GameManager& Hub() { return *engine().scene().FindObjectOfType<board::GameManager>(); }

  // Runs script lines; on failure the runner's messages are in errors().
  bool Run(const std::string& script) {
    errors_.str("");
    std::ostringstream out;
    automation::ScenarioOptions options;
    options.screenshotDirectory = ScreenshotDirectory();
    automation::ScenarioRunner runner(*game_, options, out, errors_);
    return runner.RunText(Prepared(script), tag_ + ".scn");
  }
  std::string errors() const { return errors_.str(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine().Frame(1.0 / 60.0);
      game_->clock().Advance(1.0 / 60.0);
    }
  }
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Runs frames until scene "Main" is loaded and has had its first frame.
  void ReachMain() {
    for (int i = 0; i < 600 && engine().scene().name() != "Main"; ++i) Frames(1);
    Frames(1);
  }

 private:
  void Start() {
    app::GameOptions options;
    options.dataDirectory = dataDirectory();
    options.resourceFolders = setup_.levelFolders;
    if (setup_.builtInStages) options.resourceFolders.push_back(app::BuiltInAssets());
    options.language = setup_.language;
    options.clockStart = setup_.clockStart;
    options.preDrawWorkers = setup_.preDrawWorkers;
    options.preDrawScale = setup_.preDrawScale;
    options.preDrawHeldBytes = setup_.preDrawHeldBytes;
    options.seed = setup_.seed;
    options.boardsInBackground = setup_.boardsInBackground;
#ifdef V7_SCREENSHOT_DIR
    if (setup_.screenshots) renderer_ = &offscreen_;
#endif
    game_ = std::make_unique<app::Game>(options, audio_, urls_, renderer_);
  }
  static std::string Readable(std::string tag) {
    for (char& c : tag)
      if (c == '/') c = '-';
    return tag;
  }
  std::filesystem::path ScreenshotDirectory() const {
#ifdef V7_SCREENSHOT_DIR
    return std::filesystem::path(V7_SCREENSHOT_DIR) / tag_;
#else
    return dataDirectory() / "screenshots";
#endif
  }
  // Without a renderer there is nothing to take a picture of: screenshot lines are left out.
  std::string Prepared(const std::string& script) const {
    if (renderer_) return script;
    std::string kept;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("screenshot ", 0) != 0) kept += line + "\n";
    return kept;
  }

  std::string tag_;
  GameSetup setup_;
  std::optional<ScratchDir> scratch_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
#ifdef V7_SCREENSHOT_DIR
  platform::OffscreenRenderer offscreen_;
#endif
  engine::FrameRenderer* renderer_ = nullptr;
  std::unique_ptr<app::Game> game_;
  std::ostringstream errors_;
};

// A GoogleTest fixture around one TestGame, named after the running test.
class GameFixture : public ::testing::Test {
 protected:
  // Settings of this fixture's game; override for other levels, a language or screenshots.
  virtual GameSetup Configure() { return {}; }

  void SetUp() override { game_ = std::make_unique<TestGame>(CurrentTestName(), Configure()); }
  void TearDown() override { game_.reset(); }

  bool Run(const std::string& script) { return game_->Run(script); }
  std::string errors() const { return game_->errors(); }
  void Frames(int n) { game_->Frames(n); }
  void Wait(double seconds) { game_->Wait(seconds); }
  void ReachMain() { game_->ReachMain(); }
  app::Game& game() { return game_->game(); }
  board::GameManager& Hub() { return game_->Hub(); }
  TestGame& testGame() { return *game_; }

 private:
  std::unique_ptr<TestGame> game_;
};

}  // namespace testing_support
