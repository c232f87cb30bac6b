// Losing a stage and the continue through the real game: a normal and a time stage, with 20 and
// with 19 coins, and the coin page over the continue screen.
#include "economy_fixture.h"

namespace economy_test {
namespace {

// Three wrong taps on the left tile use up the three taps of stage 9701.
#define LOSE_NORMAL                                                                      \
  "taphint 0\nwait 0.6\ntaphint 0\nwait 0.6\ntaphint 0\nexpect GM.GS == End\nwait 0.4\n" \
  "expect shown GM.GameOverUi == false\nwait 0.2\nexpect shown GM.GameOverUi == true\n"
// Two taps of the time stage, then its 3 seconds run out: lost with 7 taps left.
#define LOSE_ON_TIME "taphint 0\nwait 0.6\ntaphint 0\nwait 5\n"
// A time stage lost by its taps, with one tap left before the last.
#define LOSE_TIME_STAGE_BY_TAPS "set GM.PlayCount 1\ntaphint 0\n"

struct ContinueCase {
  const char* name;
  const char* stage;
  const char* loss;
  int coins;
  const char* after;  // what the continue leaves
};

const char* kPaid =
    "expect GM.GS == Play\nexpect GM.Coins == 0\nexpect pref coins == 0\nexpect text GM.CoinsText == 0\n"
    "expect pref spendcoins == 20\nexpect pref continue == 1\nexpect GM._UsedContinue == true\n"
    "expect shown GM.GameOverUi == false\nexpect shown GM.CollectCoinsOBJ == false\n";
const char* kShort =
    "expect GM.GS == Gameover\nexpect shown GM.GameOverUi == false\nexpect shown GM.ShopUI_Main == true\n"
    "expect shown GM.ShopUI_Coin == true\nexpect shown GM.ShopUI_Hint == false\n"
    "expect shown GM.ShopUI_Ingame == true\nexpect GM.Coins == 19\nexpect pref spendcoins == 0\n"
    "expect pref continue == 0\nexpect GM._UsedContinue == false\n"
    "wait 1\ncall GM.CloseItemShopUI\nexpect GM.GS == Gameover\nexpect shown GM.ShopUI_Main == false\n"
    "expect shown GM.ShopUI_Ingame == false\nexpect shown GM.GameOverUi == true\n";

const ContinueCase kCases[] = {
    {"NormalStageWith20", kToStage9701, LOSE_NORMAL, 20,
     "expect GM.PlayCount == 5\nexpect text GM.CountText == 5\nexpect shown GM.AddCountOn_Eff == true\n"},
    {"NormalStageWith19", kToStage9701, LOSE_NORMAL, 19, "expect GM.PlayCount == 0\n"},
    {"TimeStageKeepsItsSevenTapsWith20", kToStage9702, LOSE_ON_TIME, 20,
     "expect GM.PlayCount == 7\nexpect text GM.CountText == 7\nexpect shown GM.AddCountOn_Eff == false\n"
     "expect shown GM.TimerOBJ == true\nexpect Mode_Time.time == 0\n"
     "wait 5\nexpect GM.GS == Gameover\nexpect pref gameover == 2\n"},
    {"TimeStageWithFewTapsGetsFiveWith20", kToStage9702, LOSE_TIME_STAGE_BY_TAPS, 20,
     "expect GM.PlayCount == 5\nexpect text GM.CountText == 5\nexpect shown GM.AddCountOn_Eff == true\n"
     "expect Mode_Time.time == 0\n"},
    {"TimeStageWith19", kToStage9702, LOSE_ON_TIME, 19, "expect GM.PlayCount == 7\n"},
};

class Continue : public EconomyGame, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continue, FromTheContinueScreen) {
  const ContinueCase& c = GetParam();
  EXPECT_TRUE(Run(std::string(c.stage) + c.loss +
                  "wait 1.5\nexpect shown GM.GameOverUi == true\nexpect pref gameover == 1\n"
                  "expect GM.GS == Gameover\nset GM.Coins " +
                  std::to_string(c.coins) + "\ncall GM.SelectCoincontinue\n" +
                  (c.coins >= 20 ? kPaid : kShort) + c.after))
      << errors();
}

INSTANTIATE_TEST_SUITE_P(Table, Continue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace economy_test

namespace economy_test {
namespace {

using ContinueScreen = EconomyGame;

TEST_F(ContinueScreen, LeavingWithTheCoinPageOpenLeavesNoShopOverTheMenu) {
  EXPECT_TRUE(
      Run(std::string(kToStage9701) + LOSE_NORMAL +
          "wait 1.5\nset GM.Coins 19\ncall GM.SelectCoincontinue\nexpect shown GM.ShopUI_Main == true\n"
          "back\nwait 2\nexpect GM.GS == Main\nexpect shown GM.ShopUI_Main == false\n"
          "expect shown GM.ShopUI_Ingame == false\n"))
      << errors();
}

TEST_F(ContinueScreen, TheContinueWaitsForTheLossToBeDeclared) {
  EXPECT_TRUE(Run(std::string(kToStage9701) + LOSE_NORMAL +
                  "set GM.Coins 20\ncall GM.SelectCoincontinue\nexpect GM.Coins == 20\nwait 1\n"
                  "expect GM.GS == Gameover\ncall GM.SelectCoincontinue\nexpect GM.GS == Play\n"))
      << errors();
}

}  // namespace
}  // namespace economy_test
