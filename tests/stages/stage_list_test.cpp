// The stage list in the real scene: every stage of a page scrolled into view by its stored
// position, and stage buttons that leave progress alone when their stage cannot start.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "stages/stage_select.h"
#include "support/game_fixture.h"

namespace {

namespace keys = persistence::keys;

class StageList : public ::testing::Test {
 protected:
  void Boot(bool builtInStages) {
    game_.reset();
    game_ = std::make_unique<testing_support::TestGame>(
        testing_support::CurrentTestName(), testing_support::GameSetup{.builtInStages = builtInStages});
  }
  void Run(const std::string& script) { ASSERT_TRUE(game_->Run(script)) << game_->errors(); }
  board::GameManager& Hub() { return game_->Hub(); }
  engine::GameObject& StageButton(int position) { return *game_->game().NamedObject("stagebtn", position); }
  int Stored(const keys::Key& key) { return persistence::Sealed(game_->engine()).GetInt(key); }

  std::unique_ptr<testing_support::TestGame> game_;
};

constexpr const char* kOpenList = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n";

// The stored scroll positions were made for the authored list: whichever stage of a page was
// played last, its whole tile lies inside the list's viewport once the list scrolls to it.
TEST_F(StageList, EveryStageOfAPageIsScrolledIntoView) {
  Boot(true);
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
  Boot(true);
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
  Boot(false);
  Run(kOpenList);
  engine::GameObject* markerBefore = Hub().StageSelectButton.get();
  Run("press stagebtn 1\nwait 2.1\nexpect GM.GS == Main\nexpect shown GM.ListUi == true\n"
      "expect GM.CurrentStageID == 0\nexpect has LastStage0 == false\nexpect event Game_Start == 0\n");
  EXPECT_EQ(Hub().StageSelectButton.get(), markerBefore);
}

}  // namespace
