// The stage list in the real scene: every stage of a page scrolled into view by its stored
// position, and stage buttons that leave progress alone when their stage cannot start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "stages/stage_select.h"

namespace {

namespace keys = persistence::keys;

class StageList : public ::testing::Test {
 protected:
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(root_);
  }
  void Boot(std::vector<std::filesystem::path> levels) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("v7-stagelist-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    app::GameOptions options;
    options.dataDirectory = root_ / "data";
    options.resourceFolders = std::move(levels);
    options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
    game_ = std::make_unique<app::Game>(options, audio_, urls_, nullptr);
  }
  void Run(const std::string& script) {
    std::ostringstream out, errors;
    automation::ScenarioRunner runner(*game_, {}, out, errors);
    ASSERT_TRUE(runner.RunText(script, "list.scn")) << errors.str();
  }
  board::GameManager& Hub() { return *game_->engine().scene().FindObjectOfType<board::GameManager>(); }
  engine::GameObject& StageButton(int position) { return *game_->NamedObject("stagebtn", position); }
  int Stored(const keys::Key& key) { return persistence::Sealed(game_->engine()).GetInt(key); }

  std::filesystem::path root_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<app::Game> game_;
};

constexpr const char* kOpenList = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n";

// The stored scroll positions were made for the authored list: whichever stage of a page was
// played last, its whole tile lies inside the list's viewport once the list scrolls to it.
TEST_F(StageList, EveryStageOfAPageIsScrolledIntoView) {
  Boot({app::BuiltInAssets()});
  Run(kOpenList);
  board::GameManager& hub = Hub();
  const auto& view = *hub.LevelScrollRect->GetComponent<engine::ScrollView>();
  const engine::Vec3 centre = hub.LevelScrollRect->position();
  const float top = centre.y + view.viewport.y / 2, bottom = centre.y - view.viewport.y / 2;
  for (int page : {0, 3}) {
    hub.CurrentLevelID = page;
    for (int position = 1; position <= 100; ++position) {
      persistence::Sealed(game_->engine()).SetInt(keys::LastStage(page), page * 100 + position);
      hub.LastStageLoad();
      engine::GameObject& tile = StageButton(position);
      const float half =
          tile.GetComponent<engine::UiImage>()->size.y / 2 - 16;  // the body, without its shadow
      EXPECT_LE(tile.position().y + half, top) << "page " << page << " stage " << position;
      EXPECT_GE(tile.position().y - half, bottom) << "page " << page << " stage " << position;
    }
  }
}

// A second press of a stage button while a stage starts is ignored: the first stage keeps
// loading, and neither the stored last stage, the marker nor the analytics count change.
TEST_F(StageList, ASecondPressWhileAStageStartsIsIgnored) {
  Boot({app::BuiltInAssets()});
  Run("wait 3.2\nsetpref 2 1\nsetpref 4 2\nwait 2.0\npress GM.StartBtnOBJ\nwait 0.8\npress stagebtn 2\n");
  StageButton(4).GetComponent<stages::StageSelect>()->SelectStage();
  board::GameManager& hub = Hub();
  EXPECT_EQ(hub.CurrentStageID, 2);
  EXPECT_EQ(hub.LastStageID, 2);
  EXPECT_EQ(Stored(keys::LastStage(0)), 2);
  EXPECT_EQ(hub.StageSelectButton.get(), &StageButton(2));
  Run("wait 2.1\nexpect GM.GS == Play\nexpect GM.CurrentStageID == 2\nexpect event Game_Start == 1\n");
}

// A stage whose template is missing is not started: the list stays, and the stored last stage,
// the hub's stage and the marker are as they were.
TEST_F(StageList, AStageThatCannotLoadLeavesProgressAlone) {
  Boot({});
  Run(kOpenList);
  engine::GameObject* markerBefore = Hub().StageSelectButton.get();
  Run("press stagebtn 1\nwait 2.1\nexpect GM.GS == Main\nexpect shown GM.ListUi == true\n"
      "expect GM.CurrentStageID == 0\nexpect has LastStage0 == false\nexpect event Game_Start == 0\n");
  EXPECT_EQ(Hub().StageSelectButton.get(), markerBefore);
}

}  // namespace
