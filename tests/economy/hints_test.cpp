// Hints through the real game: the hint button with and without stock, the question panel, the
// free re-showing of opened taps, the pointer following every tap, and the button outside play.
#include "economy_fixture.h"

namespace economy_test {
namespace {

// Checks the hint button, its question panel and the pointer by playing short scripts on stage
// 9701. A case is just a name and a script; the single test body puts the steps that reach the
// stage in front and passes when the whole script succeeds. The scripts steer through the game's
// own fields: the stock in HintItemNum, the opened taps in OpenHintNum, the position in
// CurrentHintNum and whether hints are being shown in b_Hint.
struct HintCase {
  const char* name;
  const char* script;  // run on stage 9701 in play
};

// The pointer sits on the left tile (solution tap 1) or the right one (tap 2).
#define POINTER_ON_FIRST "expect shown GM.HintTouchEff == true\nexpect pos GM.HintTouchEff == -2.68875,0\n"
// These macros are pasted between string literals, so each must end with a newline or the next
// command would run into its last line.
#define POINTER_ON_SECOND "expect shown GM.HintTouchEff == true\nexpect pos GM.HintTouchEff == 2.68875,0\n"
// Starts from a stock of 3, so cases using it expect 2 afterwards. The half second lets both
// buttons of the question panel appear, the second at about 0.38 s.
#define OPEN_ONE_HINT "set GM.HintItemNum 3\npress GM.HintBtnOBJ\nwait 0.5\ncall GM.SelectHintItem_Use\n"
// Uses up the three taps on the left tile. The state passes through End first, so Gameover is
// expected only after a wait.
#define LOSE_BY_TAPS \
  "taphint 0\nwait 0.6\ntaphint 0\nwait 0.6\ntaphint 0\nwait 1.1\nexpect GM.GS == Gameover\n"

// In YesSpendsOneAndReplaysFromTheStart a tap on the right tile leaves 2 taps; using a hint must
// bring back 3, with TurnCount at 0 and both outer tiles unlit.
// ThePointerMovesOnWhicheverTileIsTapped taps the right tile while the pointer is on the left, and
// the position still goes from 0 to 1. TapsOpenedPastTheSolutionAreCutToIt opens 5 taps of a
// solution that has 2, so the count drops to 2 and the pointer is gone after the second tap.
const HintCase kCases[] = {
    {"NoStockOpensTheHintPage",
     "press GM.HintBtnOBJ\n"
     "expect GM.GS == HintShop\nexpect shown GM.ShopUI_Main == true\nexpect shown GM.ShopUI_Hint == true\n"
     "expect shown GM.ShopUI_Coin == false\nexpect shown GM.ShopUI_Ingame == true\nexpect shown GM.GameUi == "
     "false\n"
     "expect shown GM.CollectCoinsOBJ == true\nexpect shown GM.HintNumShop_OBJ == true\n"
     "expect text GM.HintNumShop_Txt == 0\nexpect GM.OpenHintNum == 0\n"
     "wait 1\ncall GM.CloseItemShopUI\n"
     "expect GM.GS == Play\nexpect shown GM.GameUi == true\nexpect shown GM.ShopUI_Main == false\n"
     "expect shown GM.ShopUI_Ingame == false\nexpect shown GM.CollectCoinsOBJ == false\n"},
    {"StockAsksFirstAndNoSpendsNothing",
     "set GM.HintItemNum 3\npress GM.HintBtnOBJ\n"
     "expect GM.GS == Pause\nexpect shown GM.HintUseMenu == true\nexpect GM.b_HintMenu == true\n"
     "wait 0.5\ncall GM.SelectHintItem_Close\n"
     "expect GM.GS == Play\nexpect shown GM.HintUseMenu == false\nexpect GM.b_HintMenu == false\n"
     "expect GM.HintItemNum == 3\nexpect GM.OpenHintNum == 0\nexpect shown GM.HintTouchEff == false\n"},
    {"YesSpendsOneAndReplaysFromTheStart",
     "taphint 1\nwait 0.6\nexpect GM.PlayCount == 2\n" OPEN_ONE_HINT
     "expect GM.HintItemNum == 2\nexpect pref hintitemnum == 2\nexpect text GM.HintItemNumTxt == 2\n"
     "expect GM.OpenHintNum == 1\nexpect pref usedhints == 1\nexpect GM.GS == Play\nexpect GM.b_Hint == "
     "true\n"
     "expect GM.b_HintMenu == false\nexpect shown GM.HintUseMenu == false\n"
     "expect GM.PlayCount == 3\nexpect text GM.CountText == 3\nexpect GM.TurnCount == 0\n"
     "expect GM.LightOffNUM == 2\nexpect GM.HintHexaObj[1].Reverse == true\n" POINTER_ON_FIRST},
    {"AfterTheOpenedTapWasShownTheButtonAsksAgain",
     OPEN_ONE_HINT "taphint 0\nwait 0.6\nexpect shown GM.HintTouchEff == false\nexpect GM.b_Hint == false\n"
                   "press GM.HintBtnOBJ\nexpect GM.GS == Pause\nexpect shown GM.HintUseMenu == true\nexpect "
                   "GM.HintItemNum == 2\n"},
    {"AReplayReShowsTheOpenedTapForFree",
     OPEN_ONE_HINT "taphint 0\nwait 0.6\ncall GM.RePlayButton\nwait 2.1\nexpect GM.GS == Play\n"
                   "expect GM.b_Hint == false\npress GM.HintBtnOBJ\n"
                   "expect GM.GS == Play\nexpect shown GM.HintUseMenu == false\nexpect GM.b_Hint == true\n"
                   "expect GM.HintItemNum == 2\nexpect pref usedhints == 1\n" POINTER_ON_FIRST},
    {"WithEveryTapOpenTheButtonReShowsThemWithoutStock",
     "set GM.OpenHintNum 2\npress GM.HintBtnOBJ\nexpect GM.b_Hint == true\n"
     "taphint 0\nwait 0.6\ntaphint 0\nwait 0.6\nexpect GM.CurrentHintNum == 2\nexpect GM.b_Hint == false\n"
     "press GM.HintBtnOBJ\n"
     "expect GM.GS == Play\nexpect GM.b_Hint == true\nexpect GM.CurrentHintNum == 0\nexpect GM.PlayCount == "
     "3\n"
     "expect shown GM.ShopUI_Main == false\nexpect GM.HintItemNum == 0\nexpect GM.OpenHintNum == "
     "2\n" POINTER_ON_FIRST},
    {"ThePointerMovesOnWhicheverTileIsTapped",
     "set GM.OpenHintNum 2\npress GM.HintBtnOBJ\n" POINTER_ON_FIRST
     "taphint 1\nexpect GM.CurrentHintNum == 1\nexpect GM.b_Hint == true\n" POINTER_ON_SECOND
     "wait 0.6\ntaphint 1\nexpect GM.CurrentHintNum == 2\nexpect GM.b_Hint == false\n"
     "expect shown GM.HintTouchEff == false\n"},
    {"TapsOpenedPastTheSolutionAreCutToIt",
     "set GM.OpenHintNum 5\ncall GM.SelectHintItem_Use2\nexpect GM.OpenHintNum == 2\ntaphint "
     "0\n" POINTER_ON_SECOND
     "wait 0.6\ntaphint 0\nexpect GM.b_Hint == false\nexpect shown GM.HintTouchEff == false\n"},
    {"TheButtonDoesNothingOnceTheStageIsLost",
     "set GM.HintItemNum 3\n" LOSE_BY_TAPS
     "call GM.SelectHintItem\nexpect GM.GS == Gameover\nexpect shown GM.HintUseMenu == false\n"
     "expect GM.PlayCount == 0\nexpect GM.b_Hint == false\nexpect shown GM.GameOverUi == true\n"},
};

// googletest builds a new fixture object for each row, so a script must set the stock or opened
// taps it relies on itself.
class Hints : public EconomyGame, public ::testing::WithParamInterface<HintCase> {};

// The steps that reach the stage end by expecting Play, so a stage that failed to start shows up
// in errors() ahead of the case's own lines.
TEST_P(Hints, Behave) { EXPECT_TRUE(Run(std::string(kToStage9701) + GetParam().script)) << errors(); }

// Row names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Table, Hints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace economy_test
