// What each state names coming, the hidden screens the window gets ready while it rests: one
// script per state, whose `coming` checks say what is named and what is not.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace {

const std::string kToMenu = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nexpect GM.GS == Main\n";
const std::string kToSettings = kToMenu + "call SelectMenu.SelectOptionBtn\nwait 0.5\n";
const std::string kToStage = kToMenu + "set GM.CurrentStageID 20\ncall GM.PlayButton\n";

struct ComingCase {
  const char* name;
  std::string script;
};

class ComingScreens : public testing_support::GameFixture,
                      public ::testing::WithParamInterface<ComingCase> {};

TEST_P(ComingScreens, AreNamedByTheStateBefore) { ASSERT_TRUE(Run(GetParam().script)) << errors(); }

INSTANTIATE_TEST_SUITE_P(
    States, ComingScreens,
    ::testing::Values(
        ComingCase{"Title", "wait 5.2\nexpect GM.GS == Title\nexpect coming GM.MainUi == true\n"},
        // The resting menu: its level pages, skins page and shop, but not what opens from those.
        ComingCase{"Menu", kToMenu + "expect coming GM.LevelListUi == true\n"
                                     "expect coming SelectMenu.SkinBTN_OBJ == true\n"
                                     "expect coming GM.ShopUI_Main == true\n"
                                     "expect coming GM.RandomSkinUI == false\n"
                                     "expect coming SelectMenu.StatisticsMenu == false\n"},
        // A page drops out while it shows and comes back once it is left.
        ComingCase{"SkinsPage", kToMenu + "call SelectMenu.SelectSkinBtn\n"
                                          "expect coming SelectMenu.SkinBTN_OBJ == false\n"
                                          "expect coming GM.RandomSkinUI == true\n"
                                          "call SelectMenu.SelectMarketBtn\n"
                                          "expect coming GM.ShopUI_Main == false\n"
                                          "expect coming SelectMenu.SkinBTN_OBJ == true\n"
                                          "call SelectMenu.SelectGoMain\n"
                                          "expect coming GM.ShopUI_Main == true\n"},
        // From another tab the way back is the stage list.
        ComingCase{"OtherTab", kToSettings + "expect coming SelectMenu.ListBTN_OBJ == true\n"
                                             "call SelectMenu.SelectGoMain\n"
                                             "expect coming SelectMenu.ListBTN_OBJ == false\n"},
        // The menu's pages are not coming while a stage hides the menu, and are again once it shows.
        ComingCase{"PagesWhileAStagePlays", kToStage + "wait 2.4\nexpect coming GM.MainUi == false\n"
                                                       "expect coming GM.LevelListUi == false\n"
                                                       "call GM.GoHome\nwait 1.8\nexpect GM.GS == Main\n"
                                                       "expect coming GM.LevelListUi == true\n"},
        // The settings page's panels while it shows (a touch gives no hover), not once it is left.
        ComingCase{"SettingsPanels", kToSettings +
                                         "expect coming SelectMenu.StatisticsMenu == true\n"
                                         "expect coming SocialManager.CloudPopUpOBJ == true\n"
                                         "expect coming LocalServicePanels.AchievementsPanelOBJ == true\n"
                                         "expect coming LocalServicePanels.LeaderboardPanelOBJ == true\n"
                                         "hover SocialManager.LeaderBoardBTN\n"
                                         "expect coming LocalServicePanels.LeaderboardPanelOBJ == true\n"
                                         "call SelectMenu.SelectGoMain\nwait 0.1\n"
                                         "expect coming SelectMenu.StatisticsMenu == false\n"
                                         "expect coming LocalServicePanels.AchievementsPanelOBJ == false\n"},
        // The stage's bars on its way in; its hint popup once it is in play with its hint button.
        ComingCase{"StageInPlay", kToStage + "expect coming GM.GameUi == true\n"
                                             "expect coming GM.HintUseMenu == false\n"
                                             "wait 2.4\nexpect GM.GS == Play\n"
                                             "expect coming GM.HintUseMenu == true\n"
                                             "call GM.GoHome\nexpect coming GM.HintUseMenu == false\n"},
        // A clear names its result with the parts it shows later (the grade's stars, hidden till then).
        ComingCase{"Clear", kToMenu + "set GM.CurrentStageID 16\ncall GM.PlayButton\nwait 2.4\n"
                                      "expect coming GM.ResultStarUi2 == false\n"
                                      "taphint 0\nwait 0.7\ntaphint 1\nwait 0.7\n"
                                      "set GM.PlayCount 1\ntaphint 2\nwait 0.6\n"
                                      "expect GM.GS == End\nexpect coming GM.ClearTextOBJ == true\n"
                                      "expect coming GM.ResultStarUi2 == true\n"
                                      // named at the last tap left, the continue popup goes with the clear
                                      "expect coming GM.GameOverUi == false\n"},
        // A lost stage left: the result named near its end, and its parts, come no more.
        ComingCase{"WayHomeAfterALoss", kToStage + "wait 2.4\nset GM.PlayCount 1\ntap 4\nwait 3\n"
                                                   "expect GM.GS == Gameover\n"
                                                   "expect coming GM.ClearTextOBJ == true\n"
                                                   "expect coming GM.ResultClearBTN == true\n"
                                                   "call GM.GoHome\nwait 1.8\nexpect GM.GS == Main\n"
                                                   "expect coming GM.ClearTextOBJ == false\n"
                                                   "expect coming GM.ResultClearBTN == false\n"},
        ComingCase{"WayHome", kToStage + "wait 2.4\ncall GM.GoHome\nexpect coming GM.MainUi == true\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
