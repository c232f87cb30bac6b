// The language chosen at the start of the scene "Main", and the texts it writes into the game.
#include "localization/localizing_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "board/game_manager.h"
#include "engine/widgets.h"
#include "screens/select_menu.h"

namespace localization {
namespace {

struct LanguageCase {
  const char* code;
  Language language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

class LocalizingManagerTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("v7-localization-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(dataDir_);
    app::GameOptions options;
    options.dataDirectory = dataDir_;
    options.resourceFolders = {app::BuiltInAssets()};
    options.language = GetParam().code;
    options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
    game_ = std::make_unique<app::Game>(options, audio_, urls_, nullptr);
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dataDir_);
  }
  bool Run(const std::string& script) {
    errors_.str("");
    automation::ScenarioRunner runner(*game_, {}, out_, errors_);
    return runner.RunText(script, "localization.scn");
  }
  // Runs the logo scene until "Main" is built, before its first frame.
  board::GameManager& BuildMain() {
    for (int frame = 0; frame < 600 && game_->engine().scene().name() != "Main"; ++frame) Run("frames 1\n");
    return *game_->engine().scene().FindObjectOfType<board::GameManager>();
  }
  // Then runs the first frame of "Main", where every component starts.
  LocalizingManager& StartMain() {
    board::GameManager& hub = BuildMain();
    EXPECT_TRUE(hub.LocalMng->LevelSTR.empty()) << "filled before the scene started";
    EXPECT_TRUE(Run("frames 1\nexpect GM.GS == Title\n")) << errors_.str();
    return *hub.LocalMng;
  }
  std::string_view Expected(const Entry& entry) const { return TextOf(entry, GetParam().language); }
  static std::string TextOfWidget(const engine::ObjectRef& widget) {
    return widget->GetComponentInChildren<engine::UiText>()->text;
  }

  std::filesystem::path dataDir_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<app::Game> game_;
  std::ostringstream out_, errors_;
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
  std::string prompt(Expected(kTextTables.title[1]));
  EXPECT_TRUE(Run("expect text GM.MainUiStart == \"" + prompt + "\"\n")) << errors_.str();
}

// The main menu's start writes the first statistics line with the label it reads from here.
TEST_P(LocalizingManagerTest, TheStatisticsPanelHasItsTitleAndTheMainMenuFindsItsLabelAtItsStart) {
  engine::GameObject& hubObject = BuildMain().gameObject();
  auto* menu = hubObject.GetComponent<screens::SelectMenu>();
  if (!menu) menu = &hubObject.AddComponent<screens::SelectMenu>();
  engine::GameObject& panel = game_->engine().scene().Add(engine::GameObject::Create("Statistics"));
  for (int line = 0; line < 2; ++line) {
    engine::GameObject& label = panel.AddChild(engine::GameObject::Create("Line" + std::to_string(line)));
    label.AddComponent<engine::UiText>();
    menu->StatisticsTxt[line] = engine::ObjectRef(&label);
  }
  ASSERT_TRUE(Run("frames 1\n")) << errors_.str();
  EXPECT_EQ(TextOfWidget(menu->StatisticsTxt[0]), Expected(kTextTables.statisticsTitle));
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

class LocalizingManagerOnTheHub : public LocalizingManagerTest {};

TEST_P(LocalizingManagerOnTheHub, StartsRightAfterTheHubSoThatItsTextsComeFirst) {
  StartMain();
  std::vector<std::string> names;
  for (const auto& c :
       game_->engine().scene().FindObjectOfType<board::GameManager>()->gameObject().components())
    names.push_back(c->Type().name);
  const auto hub = std::find(names.begin(), names.end(), "GameManager");
  ASSERT_NE(hub, names.end());
  ASSERT_NE(hub + 1, names.end());
  EXPECT_EQ(hub[1], "LocalizingManager");
}

TEST_P(LocalizingManagerOnTheHub, WritesALabelOnTheObjectOrItsChildAndSkipsWhatHasNone) {
  LocalizingManager& loc = StartMain();
  engine::Scene& scene = game_->engine().scene();
  engine::GameObject& button = scene.Add(engine::GameObject::Create("Button"));
  auto& label = button.AddChild(engine::GameObject::Create("Text")).AddComponent<engine::UiText>();
  engine::GameObject& picture = scene.Add(engine::GameObject::Create("Picture"));
  loc.PauseText[0] = engine::ObjectRef(&button);
  loc.ExitText[0] = engine::ObjectRef(&picture);
  loc.ExitText[1] = nullptr;

  ASSERT_TRUE(Run("call LocalizingManager.Korean\nframes 1\n")) << errors_.str();
  EXPECT_EQ(label.text, TextOf(kTextTables.pause[0], Language::Korean));
  EXPECT_EQ(loc.LevelSTR, TextOf(kTextTables.level, Language::Korean));
}

INSTANTIATE_TEST_SUITE_P(English, LocalizingManagerOnTheHub,
                         ::testing::Values(LanguageCase{"en", Language::English}));

}  // namespace
}  // namespace localization
