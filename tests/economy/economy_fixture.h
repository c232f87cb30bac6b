// The assembled game on a fresh data directory with the test stages of tests/scenarios/levels,
// driven by script lines; screenshots are rendered offscreen when the SDL back end is built.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "board/game_manager.h"
#ifdef V7_SCREENSHOT_DIR
#include "platform/sdl/offscreen_renderer.h"
#endif

namespace economy_test {

// Stage 9701: three tiles in a row, the outer two unlit and the solution (left, then right), 3 taps.
// Stage 9702: the same board as a time stage of 3 seconds with 9 taps.
inline constexpr const char* kToStage9701 =
    "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 9701\ncall GM.PlayButton\nwait 2.1\n"
    "expect GM.GS == Play\n";
inline constexpr const char* kToStage9702 =
    "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 9702\ncall GM.PlayButton\nwait 2.1\n"
    "expect GM.GS == Play\n";

class EconomyGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '-';
    name_ = name;
    // The process id keeps apart copies of this test run at the same time from other build folders.
    root_ = std::filesystem::temp_directory_path() / ("v7-economy-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(root_);
    app::GameOptions options;
    options.dataDirectory = root_;
    options.resourceFolders = {std::filesystem::path(V7_SOURCE_DIR) / "tests/scenarios/levels",
                               app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
    game_ = std::make_unique<app::Game>(options, audio_, urls_, Renderer());
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(root_);
  }

  // Runs script lines; on failure the runner's message is in errors().
  bool Run(const std::string& script) {
    errors_.str("");
    automation::ScenarioOptions options;
#ifdef V7_SCREENSHOT_DIR
    options.screenshotDirectory = std::filesystem::path(V7_SCREENSHOT_DIR) / ("economy." + name_);
#endif
    automation::ScenarioRunner runner(*game_, options, std::cout, errors_);
    return runner.RunText(Prepared(script), name_ + ".scn");
  }
  std::string errors() const { return errors_.str(); }
  board::GameManager& Hub() { return *game_->engine().scene().FindObjectOfType<board::GameManager>(); }
  app::Game& game() { return *game_; }

 private:
#ifdef V7_SCREENSHOT_DIR
  engine::FrameRenderer* Renderer() { return &offscreen_; }
  static std::string Prepared(const std::string& script) { return script; }
  platform::OffscreenRenderer offscreen_;
#else
  engine::FrameRenderer* Renderer() { return nullptr; }
  // Without a renderer the screenshot lines are skipped.
  static std::string Prepared(const std::string& script) {
    std::string out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("screenshot ", 0) != 0) out += line + "\n";
    return out;
  }
#endif

  std::string name_;
  std::filesystem::path root_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<app::Game> game_;
  std::ostringstream errors_;
};

}  // namespace economy_test
