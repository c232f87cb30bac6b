// The language chosen at the start of the scene "Main", and the texts it writes into the game.
#include "localization/localizing_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "board/game_manager.h"
#include "engine/widgets.h"
#include "screens/select_menu.h"
#include "support/game_fixture.h"

namespace localization {
namespace {

// One run of the suite: code goes into the game as the system language, language is what the game
// must make of it. The two differ where no translation exists, so "fr" expects English.
struct LanguageCase {
  const char* code;
  Language language;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be shown as
// the raw bytes of the struct, pointer included. The quotes keep an empty code visible.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

class LocalizingManagerTest : public testing_support::GameFixture,
                              public ::testing::WithParamInterface<LanguageCase> {
 protected:
  testing_support::GameSetup Configure() override { return {.language = GetParam().code}; }
  // Runs the logo scene until "Main" is built, before its first frame.
  board::GameManager& BuildMain() {
    // One frame at a time, so that the loop stops on the very frame that changes the scene name,
    // while nothing in "Main" has started. The count of 600 keeps a scene that never comes from
    // hanging the test.
    for (int frame = 0; frame < 600 && game().engine().scene().name() != "Main"; ++frame) Run("frames 1\n");
    return *game().engine().scene().FindObjectOfType<board::GameManager>();
  }
  // Then runs the first frame of "Main", where every component starts.
  LocalizingManager& StartMain() {
    board::GameManager& hub = BuildMain();
    EXPECT_TRUE(hub.LocalMng->LevelSTR.empty()) << "filled before the scene started";
    // This single frame runs the starts and must also leave the game at the title, so callers read
    // the texts before any later frame can change them.
    EXPECT_TRUE(Run("frames 1\nexpect GM.GS == Title\n")) << errors();
    return *hub.LocalMng;
  }
  std::string_view Expected(const Entry& entry) const { return TextOf(entry, GetParam().language); }
  // Takes the first label on the object or below it. The widget must be set and have such a label,
  // since neither pointer is tested.
  static std::string TextOfWidget(const engine::ObjectRef& widget) {
    return widget->GetComponentInChildren<engine::UiText>()->text;
  }
};

TEST_P(LocalizingManagerTest, TheTextFieldsOthersReadAreFilledInTheChosenLanguageAtStart) {
  const LocalizingManager& loc = StartMain();
  EXPECT_EQ(loc.LevelSTR, Expected(kTextTables.level));
  EXPECT_EQ(loc.Str_Login, Expected(kTextTables.login));
  EXPECT_EQ(loc.Str_Logout, Expected(kTextTables.logout));
  for (std::size_t i = 0; i < kStatisticsTexts; ++i)
    EXPECT_EQ(loc.StatisticsSTR[i], Expected(kTextTables.statistics[i])) << i;
  for (std::size_t i = 0; i < kTutorialTexts; ++i)
    EXPECT_EQ(loc.TutorialSTR[i], Expected(kTextTables.tutorial[i])) << i;
}

TEST_P(LocalizingManagerTest, TheTitleScreenShowsTheChosenLanguage) {
  const LocalizingManager& loc = StartMain();
  EXPECT_EQ(TextOfWidget(loc.TitleText[0]), Expected(kTextTables.title[0]));
  // Copied into a std::string because a literal and a string_view cannot be joined with +.
  std::string prompt(Expected(kTextTables.title[1]));
  EXPECT_TRUE(Run("expect text GM.MainUiStart == \"" + prompt + "\"\n")) << errors();
}

// The main menu's start writes the first statistics line with the label it reads from here.
TEST_P(LocalizingManagerTest, TheStatisticsPanelHasItsTitleAndTheMainMenuFindsItsLabelAtItsStart) {
  engine::GameObject& hubObject = BuildMain().gameObject();
  // The menu is completed between building the scene and its first frame, since its start already
  // writes to the two labels. A menu the hub already has is reused, so that there are not two.
  auto* menu = hubObject.GetComponent<screens::SelectMenu>();
  if (!menu) menu = &hubObject.AddComponent<screens::SelectMenu>();
  engine::GameObject& panel = game().engine().scene().Add(engine::GameObject::Create("Statistics"));
  for (int line = 0; line < 2; ++line) {
    engine::GameObject& label = panel.AddChild(engine::GameObject::Create("Line" + std::to_string(line)));
    label.AddComponent<engine::UiText>();
    menu->StatisticsTxt[line] = engine::ObjectRef(&label);
  }
  ASSERT_TRUE(Run("frames 1\n")) << errors();
  EXPECT_EQ(TextOfWidget(menu->StatisticsTxt[0]), Expected(kTextTables.statisticsTitle));
  // Only the beginning is compared, because the value of the statistic follows the label on the
  // same line.
  EXPECT_TRUE(TextOfWidget(menu->StatisticsTxt[1]).starts_with(Expected(kTextTables.statistics[0])))
      << TextOfWidget(menu->StatisticsTxt[1]);
}

INSTANTIATE_TEST_SUITE_P(SystemLanguages, LocalizingManagerTest,
                         ::testing::Values(LanguageCase{"en", Language::English},
                                           LanguageCase{"ko", Language::Korean},
                                           LanguageCase{"ja", Language::Japanese},
                                           LanguageCase{"fr", Language::English},
                                           LanguageCase{"", Language::English}),
                         [](const auto& info) { return *info.param.code ? info.param.code : "unset"; });

// A suite of its own, so that these tests run once in English instead of once for each system
// language. The tests of the base class are not repeated here.
class LocalizingManagerOnTheHub : public LocalizingManagerTest {};

TEST_P(LocalizingManagerOnTheHub, StartsRightAfterTheHubSoThatItsTextsComeFirst) {
  StartMain();
  std::vector<std::string> names;
  for (const auto& c :
       game().engine().scene().FindObjectOfType<board::GameManager>()->gameObject().components())
    names.push_back(c->Type().name);
  const auto hub = std::find(names.begin(), names.end(), "GameManager");
  ASSERT_NE(hub, names.end());
  // Both ends are ruled out before hub[1] is read, as the hub could be the last component.
  ASSERT_NE(hub + 1, names.end());
  EXPECT_EQ(hub[1], "LocalizingManager");
}

TEST_P(LocalizingManagerOnTheHub, WritesALabelOnTheObjectOrItsChildAndSkipsWhatHasNone) {
  LocalizingManager& loc = StartMain();
  engine::Scene& scene = game().engine().scene();
  engine::GameObject& button = scene.Add(engine::GameObject::Create("Button"));
  auto& label = button.AddChild(engine::GameObject::Create("Text")).AddComponent<engine::UiText>();
  engine::GameObject& picture = scene.Add(engine::GameObject::Create("Picture"));
  // The fields are replaced after the start, so only the call below can write to them. They cover
  // a label on a child, an object without a label and an empty reference.
  loc.PauseText[0] = engine::ObjectRef(&button);
  loc.ExitText[0] = engine::ObjectRef(&picture);
  loc.ExitText[1] = nullptr;

  ASSERT_TRUE(Run("call LocalizingManager.Korean\nframes 1\n")) << errors();
  EXPECT_EQ(label.text, TextOf(kTextTables.pause[0], Language::Korean));
  EXPECT_EQ(loc.LevelSTR, TextOf(kTextTables.level, Language::Korean));
}

INSTANTIATE_TEST_SUITE_P(English, LocalizingManagerOnTheHub,
                         ::testing::Values(LanguageCase{"en", Language::English}));

}  // namespace
}  // namespace localization
