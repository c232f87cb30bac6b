// The item shop through the real game: every hint pack with enough and with too few coins, the
// coin page and the way back, and the free grants of the in-stage item panel.
#include "economy_fixture.h"

namespace economy_test {
namespace {

// Buys hint packs, moves between the shop's pages and takes free item grants, all by script on
// stage 9701, and compares coins, stock, saved values, counter texts and visible panels. The pack
// table is used twice, once with exactly the price and once with a single coin less. The grant
// table covers the in-stage item panel, and the remaining tests cover repeated buying and how the
// panels close.
struct Pack {
  const char* operation;
  int price, amount;
};

// Every pack costs 20 coins per hint, for example 500 for 25.
const Pack kPacks[] = {{"SelectAddHintItem01", 20, 1},
                       {"SelectAddHintItem05", 100, 5},
                       {"SelectAddHintItem10", 200, 10},
                       {"SelectAddHintItem25", 500, 25},
                       {"SelectAddHintItem50", 1000, 50}};

// The button leads to the shop only because the hint stock is empty; with stock it would ask to
// use a hint instead. The final second lets the page's last button appear, due at about 0.72 s.
std::string OpenHintPage(int coins) {
  return std::string(kToStage9701) + "set GM.Coins " + std::to_string(coins) +
         "\npress GM.HintBtnOBJ\nexpect GM.GS == HintShop\nwait 1\n";
}

class HintPacks : public EconomyGame, public ::testing::WithParamInterface<Pack> {};

// Coins equal to the price must be enough, which pins the comparison at its limit and leaves
// exactly 0.
TEST_P(HintPacks, EnoughCoinsBuyThePack) {
  const Pack& p = GetParam();
  const std::string n = std::to_string(p.amount);
  EXPECT_TRUE(Run(OpenHintPage(p.price) + "call GM." + p.operation +
                  "\nexpect GM.Coins == 0\nexpect pref coins == 0\nexpect text GM.CoinsText == 0\n"
                  "expect GM.HintItemNum == " +
                  n + "\nexpect pref hintitemnum == " + n + "\nexpect text GM.HintNumShop_Txt == " + n +
                  "\nexpect text GM.HintItemNumTxt == " + n +
                  "\nexpect pref spendcoins == " + std::to_string(p.price) +
                  "\nexpect GM.TempSpendCoins == 0\nexpect shown GM.BuyHintEff == true\nexpect sound == 7\n"
                  "expect GM.GS == HintShop\nexpect shown GM.ShopUI_Hint == true\n"))
      << errors();
}

// One coin short, such as 19 for the pack of 20, must leave coins, stock and saved values
// untouched. Closing the coin page returns to the hint page it was reached from, not to play, and
// the last check shows that its buttons pop in again.
TEST_P(HintPacks, TooFewCoinsTurnToTheCoinPageAndBack) {
  const Pack& p = GetParam();
  const std::string short_ = std::to_string(p.price - 1);
  EXPECT_TRUE(
      Run(OpenHintPage(p.price - 1) + "call GM." + p.operation +
          "\nexpect GM.GS == CoinsShop\nexpect shown GM.ShopUI_Coin == true\n"
          "expect shown GM.ShopUI_Hint == false\nexpect shown GM.ShopUI_Main == true\n"
          "expect GM.Coins == " +
          short_ +
          "\nexpect GM.HintItemNum == 0\nexpect pref spendcoins == 0\n"
          "expect pref hintitemnum == 0\nwait 1\ncall GM.CloseItemShopUI\n"
          "expect GM.GS == HintShop\nexpect shown GM.ShopUI_Hint == true\n"
          "expect shown GM.ShopUI_Coin == false\nwait 1\nexpect shown GM.HintShopBtnOBJ[6] == true\n"))
      << errors();
}

// Cuts off the nine letters of "SelectAdd", so the first test is named HintItem01.
INSTANTIATE_TEST_SUITE_P(Table, HintPacks, ::testing::ValuesIn(kPacks),
                         [](const auto& info) { return std::string(info.param.operation).substr(9); });

using Shop = EconomyGame;

// Two purchases of 500 take the coins from 1000 to 0 while spendcoins adds up to 1000. The third
// purchase then fails for want of 20 coins and leaves the stock at 50.
TEST_F(Shop, TwoPacksOfTwentyFiveSpendAThousand) {
  EXPECT_TRUE(Run(OpenHintPage(1000) +
                  "call GM.SelectAddHintItem25\ncall GM.SelectAddHintItem25\nexpect GM.Coins == 0\n"
                  "expect GM.HintItemNum == 50\nexpect pref spendcoins == 1000\ncall GM.SelectAddHintItem01\n"
                  "expect GM.GS == CoinsShop\nexpect GM.HintItemNum == 50\n"))
      << errors();
}

struct Grant {
  const char* operation;
  const char* stock;
  const char* key;
  const char* counter;
  const char* shown;  // the count after a grant over 995
};

// From 995 the return items grow by 3 and 30, to 998 and 1025, while the turn items grow by 1 and
// 10, to 996 and 1005. Starting just below a thousand also shows the number format: the turn
// counter writes 1,005 with a separator, the return counter 1025 without.
const Grant kGrants[] = {
    {"SelectAddReturnItem1", "i_ReturnItemNum", "returnitemnum", "ReturnItemNumTxt", "998"},
    {"SelectAddReturnItem10", "i_ReturnItemNum", "returnitemnum", "ReturnItemNumTxt", "1025"},
    {"SelectAddTurnItem1", "i_TurnItemNum", "turnitemnum", "TurnItemNumTxt", "996"},
    {"SelectAddTurnItem10", "i_TurnItemNum", "turnitemnum", "TurnItemNumTxt", "1,005"},
};

class ItemGrants : public EconomyGame, public ::testing::WithParamInterface<Grant> {};

TEST_P(ItemGrants, AddToTheStockForFreeAndCloseThePanel) {
  const Grant& g = GetParam();
  // The stock and the saved value are compared as plain numbers, so the separator has to go. Only
  // this one text is converted; a new row with a separator needs its own case here.
  const std::string stock = std::string(g.shown) == "1,005" ? "1005" : g.shown;
  // SelectTurnItem opens the panel for the return items as well. The 7 coins must still be there
  // at the end, which shows that the grant costs nothing.
  EXPECT_TRUE(Run(std::string(kToStage9701) + "set GM.Coins 7\ncall GM.SelectTurnItem\n" +
                  "expect shown GM.ShopUI_Ingame == true\nset GM." + g.stock + " 995\ncall GM." +
                  g.operation + "\nexpect GM." + g.stock + " == " + stock + "\nexpect pref " + g.key +
                  " == " + stock + "\nexpect text GM." + g.counter + " == " + g.shown +
                  "\nexpect shown GM.ShopUI_Ingame == false\nexpect shown GM.CollectCoinsOBJ == false\n"
                  "expect shown GM.BuyItemsEff == true\nexpect GM.Coins == 7\nexpect sound == 7\n"))
      << errors();
}

INSTANTIATE_TEST_SUITE_P(Table, ItemGrants, ::testing::ValuesIn(kGrants),
                         [](const auto& info) { return std::string(info.param.operation).substr(9); });

// Opened straight from play, the panel closes without changing the state.
TEST_F(Shop, TheItemPanelAloneClosesByItsOwnControl) {
  EXPECT_TRUE(Run(std::string(kToStage9701) +
                  "call GM.SelectRetrunItem\nexpect shown GM.ShopUI_Ingame == true\n"
                  "expect shown GM.CollectCoinsOBJ == true\ncall GM.CloseIngameItemUI\n"
                  "expect shown GM.ShopUI_Ingame == false\nexpect shown GM.CollectCoinsOBJ == false\n"
                  "expect GM.GS == Play\n"))
      << errors();
}

// The same closing operation as in the test before, but called from the hint page: it must also
// close the shop and bring back the game's own display.
TEST_F(Shop, TheItemPanelBesideTheShopClosesTheShop) {
  EXPECT_TRUE(Run(OpenHintPage(0) +
                  "call GM.CloseIngameItemUI\nexpect GM.GS == Play\nexpect shown GM.ShopUI_Main == false\n"
                  "expect shown GM.ShopUI_Ingame == false\nexpect shown GM.GameUi == true\n"))
      << errors();
}

// Calls the closing operation directly in play, so the stage need not be cleared first.
TEST_F(Shop, TheClearBonusPanelGivesWayToTheResultButtons) {
  EXPECT_TRUE(Run(std::string(kToStage9701) +
                  "call GM.CloseBonusItemUI\nexpect active GM.BonusUI_Ingame == false\n"
                  "expect active GM.ResultClearBTN == true\n"))
      << errors();
}

}  // namespace
}  // namespace economy_test
