// A long endless run in the assembled game: thirty stages in a row, each cleared by its hint taps
// with three stars, whatever features its board has; the minimum climbs to the top of its range and
// stays there, and the numbered stages' progress is never touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "endless/endless_stages.h"
#include "engine/game_object.h"
#include "levelgen/generator.h"
#include "support/game_fixture.h"

namespace endless {
namespace {

constexpr int kStages = 30;

std::string HintTaps(int count) {
  std::string script;
  for (int k = 0; k < count; ++k) script += "taphint " + std::to_string(k) + "\nwait 0.6\n";
  return script;
}

class EndlessRunTest : public testing_support::GameFixture {};

TEST_F(EndlessRunTest, ThirtyStagesInARowClearWithThreeStarsByTheirHintTaps) {
  ASSERT_TRUE(
      Run("wait 3.2\nsetprefs endlessSeed 4242\nsetpref endlessOpen 1\nwait 2.0\n"
          "press GM.StartBtnOBJ\nwait 0.8\ncall GM.SelectLevelRetrun\n"
          "press EndlessStages.EndlessCardOBJ\nwait 2.1\n"))
      << errors();
  const auto& stages = *Hub().gameObject().GetComponent<EndlessStages>();
  for (int i = 0; i < kStages; ++i) {
    const int expected = std::min(EndlessStages::kFirstTaps + i, levelgen::kMostGeneratedTaps);
    ASSERT_EQ(stages.StageNum, 501 + i);
    ASSERT_EQ(Hub().GS, board::GameState::Play);
    EXPECT_EQ(Hub().Star3Count, expected) << "stage " << stages.StageNum;
    ASSERT_EQ(Hub().HintMaxNum, Hub().Star3Count);
    ASSERT_TRUE(Run(HintTaps(Hub().HintMaxNum) +
                    "expect GM.ResultStarNum == 3\nwait 6.6\n"
                    "expect GM.GS == GameClear\nexpect pref endless" +
                    std::to_string(stages.StageNum) + " == 3\npress GM.ClearMenuOBJ[4]\nwait 2.1\n"))
        << "stage " << stages.StageNum << ": " << errors();
  }
  EXPECT_TRUE(
      Run("expect pref LastclearStage == 0\nexpect has 501 == false\nexpect pref stageclear == 30\n"
          "expect pref endlessStage == 531\n"))
      << errors();
}

}  // namespace
}  // namespace endless
