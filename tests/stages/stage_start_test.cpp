// Starting and leaving stages through the real game: the timeline, the limits, the entry wave,
// templates that cannot be played, repeated presses and the way home.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "stages/level_manager.h"
#include "stages/move_ctrl.h"
#include "support/game_fixture.h"

namespace {

// A small template: a row of three tiles, the middle one unlit, with the given limits.
std::string Template(int star3, int star2, int play, int startNumber = 0) {
  // The row sits at x = -6, 0 and 6, and its middle tile is both the one unlit tile and the one
  // with a HintNum. A started stage therefore reports three tiles, one light off and one hint, the
  // numbers the timeline test expects.
  std::ostringstream json;
  json << R"({"format":1,"position":[0,0,0],"LevelManager":{"Star3Count":)" << star3 << R"(,"Star2Count":)"
       << star2 << R"(,"playCount":)" << play << R"(},"tiles":[)"
       << R"({"x":-6,"y":0,"Reverse":false},)"
       << R"({"x":0,"y":0,"Reverse":true,"HintNum":1,"StartNumber":)" << startNumber << R"(},)"
       << R"({"x":6,"y":0,"Reverse":false}]})";
  return json.str();
}

class StageStart : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before a following Boot reads it. Writing the same stage twice replaces the first text.
  void WriteLevel(int stage, const std::string& json) {
    std::ofstream(levels_ / ("Level" + std::to_string(stage) + ".json")) << json;
  }
  // Starts the game afresh on a new data folder.
  void Boot() {
    // The old game goes first because a plain assignment would build the new one while the old
    // still lived, leaving two games at once under the same test name.
    game_.reset();
    // The built-in stages stay available, but this folder is searched first, so a level written
    // here hides a built-in one of the same number.
    game_ = std::make_unique<testing_support::TestGame>(
        testing_support::CurrentTestName(), testing_support::GameSetup{.levelFolders = {levels_}});
  }
  bool Run(const std::string& script) { return game_->Run(script); }
  std::string errors() const { return game_->errors(); }
  // Looked up in the running scene on each call; a reference taken from it must not be kept across
  // Boot.
  board::GameManager& Hub() { return game_->Hub(); }

  // Order matters here: levels_ is initialised from this folder, and game_ is declared last so
  // that it is destroyed before the folder it reads from.
  testing_support::ScratchDir levelFolder_{"stage-levels-" + testing_support::CurrentTestName()};
  std::filesystem::path levels_ = levelFolder_.path();
  std::unique_ptr<testing_support::TestGame> game_;
};

// Ends in a newline so that tests can append their own lines directly.
const char* kToMenu = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nexpect GM.GS == Main\n";

// Counted from the press, the checks fall at 0 s for the covering effect, 0.5 s for Pause with no
// tiles registered, 1.0 s for all three tiles and 2.0 s for Play with the effect gone.
TEST_F(StageStart, FollowsTheTimelineFromThePressToPlay) {
  WriteLevel(9, Template(1, 2, 3));
  Boot();
  EXPECT_TRUE(Run(std::string(kToMenu) + "set GM.CurrentStageID 9\n"
                                         "call GM.PlayButton\n"
                                         "expect shown GM.SeneEffect2 == true\n"
                                         "wait 0.5\n"
                                         "expect GM.GS == Pause\n"
                                         "expect count GM.AllHexa == 0\n"
                                         "wait 0.5\n"
                                         "expect count GM.AllHexa == 3\n"
                                         "expect GM.LightOffNUM == 1\n"
                                         "expect GM.HintMaxNum == 1\n"
                                         "wait 1.0\n"
                                         "expect GM.GS == Play\n"
                                         "expect shown GM.GameUi == true\n"
                                         "expect shown GM.SeneEffect2 == false\n"
                                         "expect text GM.CountText == 9\n"))
      << errors();
}

// clearCount is the expected value of both ClearCount and PlayCount.
struct LimitCase {
  int stage;
  int clearCount, star2, star3;
};

class StageLimits : public StageStart, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StageLimits, TheRangeBonusAddsToTheAuthoredValues) {
  const LimitCase& c = GetParam();
  WriteLevel(c.stage, Template(3, 4, 5));
  Boot();
  // The 2.1 s wait runs just past the start of play. No tap has been made by then, so PlayCount
  // must still equal the full ClearCount.
  EXPECT_TRUE(Run(std::string(kToMenu) + "set GM.CurrentStageID " + std::to_string(c.stage) +
                  "\ncall GM.PlayButton\nwait 2.1\nexpect GM.ClearCount == " + std::to_string(c.clearCount) +
                  "\nexpect GM.PlayCount == " + std::to_string(c.clearCount) + "\nexpect GM.Star2Count == " +
                  std::to_string(c.star2) + "\nexpect GM.Star3Count == " + std::to_string(c.star3) + "\n"))
      << errors();
}

// With 5 plays and 4 for two stars authored, stage 100 gets 5 + 6 = 11 and 4 + 3 = 7, stage 101
// gets +4 and +2, stage 201 +2 and +1, and stage 301 nothing. Star3Count stays at 3 throughout.
// Stages 100 and 101 pin both sides of a range border.
INSTANTIATE_TEST_SUITE_P(Table, StageLimits,
                         ::testing::Values(LimitCase{100, 11, 7, 3}, LimitCase{101, 9, 6, 3},
                                           LimitCase{201, 7, 5, 3}, LimitCase{301, 5, 4, 3}));

// Stage 151 is played twice with the mark set. After 150 cleared stages the limits drop from 9 and
// 3 to 7 and 1; at exactly 100 they are the usual ones, so the comparison is strict.
TEST_F(StageStart, AMarkedAccountPlaysWithTheNarrowLimitsOnceMoreThanAHundredAreCleared) {
  WriteLevel(151, Template(3, 4, 5));
  Boot();
  EXPECT_TRUE(Run(std::string(kToMenu) +
                  "setpref bijungsang 1\nset GM.LastClearStageID 150\nset GM.CurrentStageID 151\n"
                  "call GM.PlayButton\nwait 2.1\nexpect GM.ClearCount == 7\nexpect GM.Star2Count == 4\n"
                  "expect GM.Star3Count == 1\n"
                  "call GM.GoHome\nwait 1.6\nset GM.LastClearStageID 100\nset GM.CurrentStageID 151\ncall "
                  "GM.PlayButton\nwait 2.1\n"
                  "expect GM.ClearCount == 9\nexpect GM.Star3Count == 3\n"))
      << errors();
}

TEST_F(StageStart, OpenHintsBeyondTheSolutionNeverReadPastItsEnd) {
  // Stage 2 after stage 1 opens as many hint taps as Star3Count; this template has no hint positions.
  WriteLevel(2, R"({"format":1,"LevelManager":{"Star3Count":300,"Star2Count":300,"playCount":300},)"
                R"("tiles":[{"x":-6,"y":0},{"x":6,"y":0,"Reverse":true}]})");
  Boot();
  std::string script = std::string(kToMenu) +
                       "set GM.LastClearStageID 1\nset GM.CurrentStageID 2\ncall GM.PlayButton\nwait "
                       "4\nexpect GM.b_Hint == true\n";
  // The authored limit of 300 is well above these 140 taps, so running out of plays cannot end the
  // stage before the final check.
  for (int i = 0; i < 140; ++i) script += "tap 0\nwait 0.4\n";
  EXPECT_TRUE(Run(script + "expect GM.GS == Play\n")) << errors();
}

// BoardScale is called without an object, so this test needs no Boot and game_ stays null.
TEST_F(StageStart, TheBoardScaleFollowsTheLayoutMarker) {
  EXPECT_FLOAT_EQ(stages::LevelManager::BoardScale(0), 0.9f);
  EXPECT_FLOAT_EQ(stages::LevelManager::BoardScale(-1.2f), 0.72f);
}

TEST_F(StageStart, TilesWaitAboveAndSlideInAfterTheirDelay) {
  // The middle tile's StartNumber of 10 should hold it for 0.3 s, which is 18 frames of 1/60 s:
  // still waiting after 17, moving on the next.
  WriteLevel(9, Template(1, 2, 3, 10));
  Boot();
  // The level appears 0.5 s after the press; its tiles start on the frame after.
  ASSERT_TRUE(Run(std::string(kToMenu) + "set GM.CurrentStageID 9\ncall GM.PlayButton\nwait 0.5\nframes 1\n"))
      << errors();
  engine::GameObject* tile = Hub().CurrentLevelOBJ->FindInChildren("Hexagon1");
  ASSERT_NE(tile, nullptr);
  // MoveDistance is the height where the tile comes to rest. It is read from the component so that
  // the test doesn't depend on how the board is placed.
  const float rest = tile->GetComponent<stages::MoveCtrl>()->MoveDistance;
  EXPECT_FLOAT_EQ(tile->position().y, rest + 20);
  ASSERT_TRUE(Run("frames 17\n"));
  EXPECT_FLOAT_EQ(tile->position().y, rest + 20) << "still waiting before 0.3 s";
  // Taken just before the deciding frame, so sounds from the press and the earlier start don't
  // count.
  const size_t played = game_->audio().played.size();
  ASSERT_TRUE(Run("frames 1\n"));
  EXPECT_LT(tile->position().y, rest + 20) << "sliding at 0.3 s";
  EXPECT_EQ(game_->audio().played.size(), played + 1) << "with its clip at the same moment";
  EXPECT_EQ(Hub().AS->lastClipIndex, 2);
  ASSERT_TRUE(Run("wait 0.5\n"));
  EXPECT_NEAR(tile->position().y, rest, 1e-4);
}

// A template that cannot be played is not started: the menu stays, with a short message, and the log
// says why.
struct UnplayableTemplate {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
  // and digits.
  const char* name;
  std::string text;  // written as stage 7; none for a missing stage
  // Searched for as a part of the captured log, so other log text around it doesn't matter.
  const char* logged;
};

class UnplayableTemplateTest : public StageStart, public ::testing::WithParamInterface<UnplayableTemplate> {};

TEST_P(UnplayableTemplateTest, IsNotStartedAndTheMenuStays) {
  // Boot keeps the built-in stages, so the missing case needs a number they lack; an unwritten
  // stage 7 could be found among them.
  const int stage = GetParam().text.empty() ? 777 : 7;
  if (!GetParam().text.empty()) WriteLevel(stage, GetParam().text);
  Boot();
  ::testing::internal::CaptureStderr();
  // The message must show at once and be gone 2.7 s after the press. The check on the key named by
  // the stage number makes sure that the refused start stored nothing under it.
  const bool stayed =
      Run(std::string(kToMenu) + "set GM.CurrentStageID " + std::to_string(stage) +
          "\ncall GM.PlayButton\nexpect shown GM.StageErrorOBJ == true\n"
          "wait 2.5\nexpect GM.GS == Main\nexpect shown GM.MainUi == true\nexpect has " +
          std::to_string(stage) + " == false\nwait 0.2\nexpect shown GM.StageErrorOBJ == false\n");
  // Capture began after Boot, so this holds what was logged during the script and not the game's
  // start-up output.
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(stayed) << errors();
  EXPECT_NE(logged.find(GetParam().logged), std::string::npos) << logged;
}

// The Huge text is well-formed JSON padded with 2 << 20 = 2097152 spaces, twice the limit, so it
// is refused for its size and not its syntax.
INSTANTIATE_TEST_SUITE_P(
    Table, UnplayableTemplateTest,
    ::testing::Values(
        UnplayableTemplate{"Missing", "", "Level777.json: not found"},
        UnplayableTemplate{"Malformed", R"({"tiles": [)", "Level7.json: malformed JSON"},
        UnplayableTemplate{"OverlappingTiles",
                           R"({"LevelManager": {}, "tiles": [{"x": 0, "y": 0}, {"x": 0.5, "y": 0}]})",
                           "tiles[1]: overlaps tiles[0]"},
        UnplayableTemplate{"Huge", R"({"LevelManager": {}, "tiles": [)" + std::string(2 << 20, ' ') + "]}",
                           "bytes; at most 1048576"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second press comes at 0.3 s, before the level appears, and the replay press at 1.3 s, before
// play begins. The replay count staying at 0 shows that the latter was not recorded.
TEST_F(StageStart, ASecondPressWhileAStageStartsIsIgnored) {
  WriteLevel(9, Template(1, 2, 3));
  Boot();
  EXPECT_TRUE(Run(std::string(kToMenu) +
                  "set GM.CurrentStageID 9\ncall GM.PlayButton\nwait 0.3\ncall GM.PlayButton\nwait 1.0\n"
                  "call GM.RePlayButton\nwait 1.0\nexpect GM.GS == Play\nexpect pref replay == 0\n"))
      << errors();
}

// The two checks bracket the half second: still BackLock at 0.45 s, Main at 0.55 s. The continue
// flag is set beforehand to show that starting a stage clears it.
TEST_F(StageStart, GoingHomeReachesTheMenuHalfASecondLaterWithNoPanelLeftOver) {
  WriteLevel(9, Template(1, 2, 3));
  Boot();
  EXPECT_TRUE(
      Run(std::string(kToMenu) +
          "set GM._UsedContinue true\nset GM.CurrentStageID 9\ncall GM.PlayButton\nwait 2.1\n"
          "expect GM._UsedContinue == false\n"
          "call GM.GoHome\nwait 0.45\nexpect GM.GS == BackLock\nwait 0.1\nexpect GM.GS == Main\n"
          "expect shown GM.MainUi == true\nexpect shown GM.GameUi == false\nexpect count GM.AllHexa == 0\n"))
      << errors();
}

// The first press comes 0.3 s into the way home, too early, and the menu must still be there at
// 0.6 s. The next press has to reach Play, and the last second catches a late step of the way home
// hiding the game panel.
TEST_F(StageStart, AStageCanBeStartedAsSoonAsTheMenuIsBack) {
  WriteLevel(9, Template(1, 2, 3));
  Boot();
  EXPECT_TRUE(Run(std::string(kToMenu) +
                  "set GM.CurrentStageID 9\ncall GM.PlayButton\nwait 2.1\ncall GM.GoHome\nwait 0.3\n"
                  "set GM.CurrentStageID 9\ncall GM.PlayButton\nwait 0.3\nexpect GM.GS == Main\n"
                  "set GM.CurrentStageID 9\ncall GM.PlayButton\nwait 2.1\nexpect GM.GS == Play\n"
                  "expect shown GM.SeneEffect2 == false\nwait 1.0\nexpect shown GM.GameUi == true\n"))
      << errors();
}

TEST_F(StageStart, TheWatchMarksOnlyAnAccountBeyondTheLimitsWithoutAClear) {
  struct Case {
    int coins, hints, cleared, mark;
  };
  // Both limits are strict and either is enough: 1001 coins or 101 hints set the mark, while 1000
  // with 100 does not. With 3 stages cleared even 5000 coins leave it unset.
  for (Case c : {Case{1001, 0, 0, 1}, Case{1000, 100, 0, 0}, Case{0, 101, 0, 1}, Case{5000, 0, 3, 0}}) {
    // A new game for each case keeps a mark set by one from reaching the next.
    Boot();
    // The values are stored first and the game then restarted, so that the new start finds them
    // already in place.
    ASSERT_TRUE(Run("setpref coins " + std::to_string(c.coins) + "\nsetpref hintitemnum " +
                    std::to_string(c.hints) + "\nsetpref LastclearStage " + std::to_string(c.cleared) +
                    "\nrestart\nwait 4.5\nexpect pref bijungsang == " + std::to_string(c.mark) + "\n"))
        << c.coins << " coins, " << c.hints << " hints: " << errors();
  }
}

}  // namespace
