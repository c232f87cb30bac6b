// What leaves the game: the store page and the support mail handed to the desktop's opener, with
// their overrides, and the exit confirmation's "Yes" asking the app to quit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "screens/links.h"
#include "support/game_fixture.h"

namespace {

// Runs the game by script and reads what it tried to send outside: the recorded list of opened
// addresses and the engine's quit request. The link tests depend on the environment, which
// TearDown clears so that one test's overrides do not reach the next.
class OutsideLinks : public testing_support::GameFixture {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    unsetenv("V7_STORE_URL");
    unsetenv("V7_SUPPORT_MAIL");
  }
  // Hides the fixture's Run, whose result would need checking at each call; a failed script is
  // reported and the test goes on.
  void Run(const std::string& script) { EXPECT_TRUE(GameFixture::Run(script)) << errors(); }
  const std::vector<std::string>& Opened() { return testGame().urls().opened; }

  static constexpr const char* kToTheMenu = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n";
};

TEST_F(OutsideLinks, RatingOpensTheStorePageAndSupportOpensAMail) {
  Run(std::string(kToTheMenu) +
      "setpref LastStage0 20\ncall GM.GoHome\nwait 0.8\ncall GM.GoReview\ncall GM.MailSend\n");
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened()[0], screens::links::kDefaultStoreUrl);
  EXPECT_EQ(Opened()[1],
            std::string("mailto:") + screens::links::kDefaultSupportMail + "?subject=Vesprin7_QA");
}

TEST_F(OutsideLinks, TheEnvironmentOverridesBothLinks) {
  setenv("V7_STORE_URL", "https://example.org/vesprin7", 1);
  setenv("V7_SUPPORT_MAIL", "help@example.org", 1);
  Run(std::string(kToTheMenu) + "call GM.GoReview\ncall GM.MailSend\n");
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.org/vesprin7",
                                                "mailto:help@example.org?subject=Vesprin7_QA"}));
}

TEST_F(OutsideLinks, ExitAsksTheAppToQuitOnlyOnYes) {
  // Back on the stage list opens the exit panel. Closing it must leave no request behind, so the
  // second back starts from the same place.
  Run(std::string(kToTheMenu) + "call SelectMenu.SelectGoMain\nback\ncall SelectMenu.ExitUiOff\n");
  EXPECT_FALSE(game().engine().QuitRequested());
  Run("back\ncall SelectMenu.Exit\n");
  EXPECT_TRUE(game().engine().QuitRequested());
}

}  // namespace
