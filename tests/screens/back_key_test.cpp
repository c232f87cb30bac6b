// The back key's decision list: each state with the flags that matter, and where steps overlap.
#include "screens/back_key.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using board::GameState;

// Checks DecideBackStep as a plain function: a row holds a complete input and the single step it
// must give, and the one test body runs once per row. Inputs start from a state in In, and With
// raises flags on top, nested when a row needs two. Rows share nothing, so their order is free.
// The precedence between steps is held by the rows where two could apply, so a change to that
// order should come with such a row.
struct Case {
  // Printed when the row fails, since the test's own name carries only the row's index.
  const char* what;
  BackKeyInput in;
  BackStep expected;
};

// Only the state is named here; the other members keep the defaults of BackKeyInput, so a row
// shows just what differs from them.
BackKeyInput In(GameState gs) { return BackKeyInput{.GS = gs}; }
// Works on its own copy, so calls nest: With(With(In(Play), &b_Hint), &b_HintMenu) is Play with
// both flags raised. It can raise a flag but not lower one.
BackKeyInput With(BackKeyInput in, bool BackKeyInput::*flag) {
  in.*flag = true;
  return in;
}
// The answer is a number, not a flag, so With cannot set it. The rows expect 0 to give
// ReviewLater, 1 and 2 ReviewNever, and -1 no step.
BackKeyInput Review(int answer) {
  BackKeyInput in = In(GameState::ReviewMenu);
  in.review = answer;
  return in;
}

// Empty on purpose: the decision needs no game or scene, only the row as its parameter.
class BackKeyTable : public ::testing::TestWithParam<Case> {};

TEST_P(BackKeyTable, TakesTheFirstMatchingStep) {
  EXPECT_EQ(DecideBackStep(GetParam().in), GetParam().expected) << GetParam().what;
}

// The overlaps fix the precedence. The loading panel beats the service panel, which beats the
// pause panel; the item panel beats a tutorial; the hint menu beats hint playback but loses to the
// back lock, the hint shop and game over. In Main, b_Exit counts only together with b_StageList:
// alone it still gives SelectListTab, with the list it gives CloseExit.
const Case kCases[] = {
    {"title", In(GameState::Title), BackStep::None},
    {"back lock", In(GameState::BackLock), BackStep::None},
    {"back lock with the hint menu", With(In(GameState::BackLock), &BackKeyInput::b_HintMenu),
     BackStep::None},
    {"loading panel over the shop", With(In(GameState::HintShop), &BackKeyInput::b_Loding), BackStep::None},
    {"loading panel over the menu", With(In(GameState::Main), &BackKeyInput::b_Loding), BackStep::None},
    {"hint shop", In(GameState::HintShop), BackStep::CloseHintShop},
    {"hint shop with the hint menu", With(In(GameState::HintShop), &BackKeyInput::b_HintMenu),
     BackStep::CloseHintShop},
    {"coin shop", In(GameState::CoinsShop), BackStep::CloseCoinsShop},
    {"play", In(GameState::Play), BackStep::OpenPause},
    {"item panel in play", With(In(GameState::Play), &BackKeyInput::itemPanel), BackStep::CloseItemPanel},
    {"item panel while a tap resolves", With(In(GameState::Turn), &BackKeyInput::itemPanel),
     BackStep::CloseItemPanel},
    {"item panel during a tutorial",
     With(With(In(GameState::Play), &BackKeyInput::b_Tutorial), &BackKeyInput::itemPanel),
     BackStep::CloseItemPanel},
    {"play during a tutorial", With(In(GameState::Play), &BackKeyInput::b_Tutorial), BackStep::None},
    {"play during hint playback", With(In(GameState::Play), &BackKeyInput::b_Hint), BackStep::None},
    {"play with the hint menu, no playback", With(In(GameState::Play), &BackKeyInput::b_HintMenu),
     BackStep::OpenPause},
    {"hint playback with the hint menu",
     With(With(In(GameState::Play), &BackKeyInput::b_Hint), &BackKeyInput::b_HintMenu),
     BackStep::CloseHintMenu},
    {"pause panel", In(GameState::PauseMenu), BackStep::ClosePause},
    {"clear panel", In(GameState::GameClear), BackStep::LeaveFinishedStage},
    {"game over", In(GameState::Gameover), BackStep::LeaveFinishedStage},
    {"game over with the hint menu", With(In(GameState::Gameover), &BackKeyInput::b_HintMenu),
     BackStep::LeaveFinishedStage},
    {"hint menu in pause", With(In(GameState::Pause), &BackKeyInput::b_HintMenu), BackStep::CloseHintMenu},
    {"hint menu over the menu", With(In(GameState::Main), &BackKeyInput::b_HintMenu),
     BackStep::CloseHintMenu},
    {"cloud panel", In(GameState::CloudMenu), BackStep::CloseCloudMenu},
    {"statistics", In(GameState::Statistics), BackStep::CloseStatistics},
    {"skin unlock popup", In(GameState::SkinUlockMenu), BackStep::CloseSkinPopup},
    {"need coins popup", In(GameState::NeedCoinsMenu), BackStep::CloseSkinPopup},
    {"random skin result", In(GameState::RandomSkinMenu), BackStep::CloseRandomSkin},
    {"review, never answered", Review(0), BackStep::ReviewLater},
    {"review, answered later", Review(1), BackStep::ReviewNever},
    {"review, done for good", Review(2), BackStep::ReviewNever},
    {"review, negative answer", Review(-1), BackStep::None},
    {"service messages", In(GameState::CloudFailed), BackStep::CloseServiceMessages},
    {"another tab", In(GameState::Main), BackStep::SelectListTab},
    {"another tab with the exit panel", With(In(GameState::Main), &BackKeyInput::b_Exit),
     BackStep::SelectListTab},
    {"stage list", With(In(GameState::Main), &BackKeyInput::b_StageList), BackStep::OpenExit},
    {"stage list with the exit panel",
     With(With(In(GameState::Main), &BackKeyInput::b_StageList), &BackKeyInput::b_Exit), BackStep::CloseExit},
    {"endless stages list", With(In(GameState::Main), &BackKeyInput::endlessList),
     BackStep::CloseEndlessList},
    {"endless stages list, back from another tab",
     With(With(In(GameState::Main), &BackKeyInput::endlessList), &BackKeyInput::b_StageList),
     BackStep::CloseEndlessList},
    {"endless stages list under a popup", With(In(GameState::Statistics), &BackKeyInput::endlessList),
     BackStep::CloseStatistics},
    {"turn", In(GameState::Turn), BackStep::None},
    {"pause", In(GameState::Pause), BackStep::None},
    {"end", In(GameState::End), BackStep::None},
    {"service panel over the menu", With(In(GameState::Main), &BackKeyInput::servicePanel),
     BackStep::CloseServicePanel},
    {"service panel over the pause panel", With(In(GameState::PauseMenu), &BackKeyInput::servicePanel),
     BackStep::CloseServicePanel},
    {"service panel over the loading panel",
     With(With(In(GameState::Main), &BackKeyInput::b_Loding), &BackKeyInput::servicePanel), BackStep::None},
};

// Takes the whole array, so a new row becomes a test with no count to update. Tests are numbered
// by position, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(States, BackKeyTable, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace screens
