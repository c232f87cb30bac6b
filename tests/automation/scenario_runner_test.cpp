// The scenario runner against the real game: commands, expressions, failures that name their line.
#include "automation/scenario_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game.h"
#include "support/scratch_dir.h"

namespace {

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<testing_support::ScratchDir>("runner-" + testing_support::CurrentTestName());
    app::GameOptions options;
    options.dataDirectory = scratch_->path();
    options.resourceFolders = {app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
    game_ = std::make_unique<app::Game>(options, audio_, urls_, nullptr);
  }
  void TearDown() override {
    game_.reset();
    scratch_.reset();
  }
  bool Run(const std::string& script) {
    out_.str("");
    errors_.str("");
    automation::ScenarioRunner runner(*game_, {}, out_, errors_);
    return runner.RunText(script, "test.scn");
  }

  std::unique_ptr<testing_support::ScratchDir> scratch_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<app::Game> game_;
  std::ostringstream out_, errors_;
};

TEST_F(ScenarioRunnerTest, LogoSceneHandsOverToTheTitleOfMain) {
  EXPECT_TRUE(Run("wait 2.9\nexpect shown SceneMoveLogo.CoinObj == true\nwait 0.3\nexpect GM.GS == Title\n"))
      << errors_.str();
}

TEST_F(ScenarioRunnerTest, FailuresNameTheirLineAndWhatWasFound) {
  EXPECT_FALSE(Run("wait 3.2\n# a comment\n\nexpect GM.GS == Play\n"));
  EXPECT_EQ(errors_.str(), "test.scn:4: expected GM.GS == Play, got Title\n");
}

struct BadLine {
  const char* line;
  const char* reason;
};

class ScenarioRunnerErrors : public ScenarioRunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScenarioRunnerErrors, ALineThatCannotRunFails) {
  EXPECT_FALSE(Run(std::string("wait 3.2\n") + GetParam().line + "\n"));
  EXPECT_NE(errors_.str().find(std::string("test.scn:2: ") + GetParam().reason), std::string::npos)
      << errors_.str();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioRunnerErrors,
    ::testing::Values(BadLine{"jump 3", "unknown command jump"},
                      BadLine{"press GM.StartBtnOBJ", "GM.StartBtnOBJ is not shown"},
                      BadLine{"expect GM.NoSuchField == 1", "no field NoSuchField"},
                      BadLine{"call GM.NoSuchOperation", "no operation NoSuchOperation"},
                      BadLine{"expect Nobody.Field == 1", "no component Nobody"},
                      BadLine{"wait soon", "wait needs a number"}, BadLine{"wait 1e9", "wait needs a number"},
                      BadLine{"wait nan", "wait needs a number"}, BadLine{"wait inf", "wait needs a number"},
                      BadLine{"frames 1e12", "frames needs a whole number"},
                      BadLine{"frames 2.5", "frames needs a whole number"},
                      BadLine{"tap 99999999999", "no tile 99999999999"},
                      BadLine{"press stagebtn 99999999999", "no stagebtn 99999999999"},
                      BadLine{"taphint 99999999999", "cannot read GM.HintHexaObj[99999999999]"},
                      BadLine{"setpref coins 1e300", "setpref needs an integer"},
                      BadLine{"setpref coins nan", "setpref needs an integer"},
                      BadLine{"setraw coins 1.5", "setraw needs an integer"},
                      BadLine{"set GM.CurrentStageID 1e300", "cannot set GM.CurrentStageID"},
                      BadLine{"set GM.CurrentStageID 1.5", "cannot set GM.CurrentStageID"},
                      BadLine{"screenshot /tmp/v7-outside", "screenshot needs a name inside"},
                      BadLine{"screenshot ../outside", "screenshot needs a name inside"},
                      BadLine{"screenshot a/../../outside", "screenshot needs a name inside"},
                      BadLine{"clock \"2026-02-30 12:00:00\"", "clock needs"},
                      BadLine{"clock +nan", "clock +S needs seconds"}));

TEST_F(ScenarioRunnerTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  EXPECT_TRUE(Run("\xEF\xBB\xBFwait 3.2\nexpect GM.GS == Title\n")) << errors_.str();
}

TEST_F(ScenarioRunnerTest, SetPrintAndStoresRoundTrip) {
  EXPECT_TRUE(
      Run("wait 3.2\n"
          "set GM.Coins 35\n"
          "expect GM.Coins >= 35\n"
          "print GM.Coins\n"
          "setpref coins 42\n"
          "expect pref coins == 42\n"
          "expect raw coins == 42\n"
          "setraw coins 99\n"
          "expect pref coins == 0\n"
          "setprefs firstPlayTime \"12/23/2026 09:00:00\"\n"
          "expect prefs firstPlayTime == \"12/23/2026 09:00:00\"\n"
          "expect has coins == true\n"
          "expect text GM.MainUiStart == \"Touch the screen.\"\n"))
      << errors_.str();
  EXPECT_EQ(out_.str(), "GM.Coins = 35\n");
}

TEST_F(ScenarioRunnerTest, RestartKeepsTheStoreAndStartsFromTheLogo) {
  EXPECT_TRUE(
      Run("wait 3.2\nsetpref coins 7\nkill\nrestart\nframes 1\nexpect SceneMoveLogo.CoinPos[1] == -0.6\n"
          "wait 3.2\nexpect GM.GS == Title\nexpect pref coins == 7\n"))
      << errors_.str();
}

}  // namespace
