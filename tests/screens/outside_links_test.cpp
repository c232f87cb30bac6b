// What leaves the game: the store page and the support mail handed to the desktop's opener, with
// their overrides, and the exit confirmation's "Yes" asking the app to quit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "screens/links.h"

namespace {

namespace fs = std::filesystem;

class OutsideLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() /
            ("v7-links-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(data_);
    app::GameOptions options;
    options.dataDirectory = data_;
    options.resourceFolders = {app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
    game_ = std::make_unique<app::Game>(options, audio_, urls_, nullptr);
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(data_);
    unsetenv("V7_STORE_URL");
    unsetenv("V7_SUPPORT_MAIL");
  }
  void Run(const std::string& script) {
    std::ostringstream out, errors;
    automation::ScenarioRunner runner(*game_, {}, out, errors);
    EXPECT_TRUE(runner.RunText(script, "links.scn")) << errors.str();
  }

  static constexpr const char* kToTheMenu = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n";

  fs::path data_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<app::Game> game_;
};

TEST_F(OutsideLinks, RatingOpensTheStorePageAndSupportOpensAMail) {
  Run(std::string(kToTheMenu) +
      "setpref LastStage0 20\ncall GM.GoHome\nwait 0.8\ncall GM.GoReview\ncall GM.MailSend\n");
  ASSERT_EQ(urls_.opened.size(), 2u);
  EXPECT_EQ(urls_.opened[0], screens::links::kDefaultStoreUrl);
  EXPECT_EQ(urls_.opened[1],
            std::string("mailto:") + screens::links::kDefaultSupportMail + "?subject=Vesprin7_QA");
}

TEST_F(OutsideLinks, TheEnvironmentOverridesBothLinks) {
  setenv("V7_STORE_URL", "https://example.org/vesprin7", 1);
  setenv("V7_SUPPORT_MAIL", "help@example.org", 1);
  Run(std::string(kToTheMenu) + "call GM.GoReview\ncall GM.MailSend\n");
  EXPECT_EQ(urls_.opened, (std::vector<std::string>{"https://example.org/vesprin7",
                                                    "mailto:help@example.org?subject=Vesprin7_QA"}));
}

TEST_F(OutsideLinks, ExitAsksTheAppToQuitOnlyOnYes) {
  Run(std::string(kToTheMenu) + "call SelectMenu.SelectGoMain\nback\ncall SelectMenu.ExitUiOff\n");
  EXPECT_FALSE(game_->engine().QuitRequested());
  Run("back\ncall SelectMenu.Exit\n");
  EXPECT_TRUE(game_->engine().QuitRequested());
}

}  // namespace
