// The coin wallet: the spent-coins statistic and the count-up of a gain, including a spend made
// while it runs.
#include "economy/wallet.h"

#include <vector>

#include "economy_fixture.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace economy_test {
namespace {

// Drives the coin counter in a game brought to its main menu. StartCountUp sets a balance, stores
// a gain of 20 and starts the count-up as a coroutine on the hub; Watch steps frames while that
// coroutine runs and returns what the counter showed and when. Balance and counter text are
// separate states: the balance moves at once and the text catches up.
class Wallet : public EconomyGame {
 protected:
  void SetUp() override {
    EconomyGame::SetUp();
    ASSERT_TRUE(Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nexpect GM.GS == Main\n")) << errors();
    highlight_ = engine::GameObject::Create("BackGroundGetCoin");
    highlight_->SetActive(false);
    game().engine().scene().Add(highlight_);
  }
  void StartCountUp(int coins) {
    Hub().Coins = coins;
    engine::SetText(Hub().CoinsText, std::to_string(coins));
    economy::GainCoins(Hub(), 20);
    // A gain of 20 in steps of 2 makes ten clicks. Watch looks the coroutine up by this same owner
    // and name, so both places must agree.
    game().engine().scheduler().Start(Hub(), "CountUp", economy::CountUpCoins(Hub(), highlight_, 20, 2));
  }
  std::string CounterText() { return Hub().CoinsText->GetComponent<engine::UiText>()->text; }
  float CounterFontSize() { return Hub().CoinsText->GetComponent<engine::UiText>()->fontSize; }
  // Runs frames until the count-up ends, noting every figure the counter shows and when.
  std::vector<std::pair<std::string, double>> Watch() {
    std::vector<std::pair<std::string, double>> shown;
    const std::string before = CounterText();
    const double start = game().engine().clock().time;
    while (game().engine().scheduler().IsRunning(Hub(), "CountUp")) {
      EXPECT_TRUE(Run("frames 1\n"));
      // The first figure is compared with the starting text, so 35 itself is not noted, and a
      // figure that stays for several frames is noted once.
      if (CounterText() != (shown.empty() ? before : shown.back().first))
        shown.push_back({CounterText(), game().engine().clock().time - start});
    }
    return shown;
  }

  std::shared_ptr<engine::GameObject> highlight_;
};

TEST_F(Wallet, SaveSpendCoinsAddsTheSpendToTheStatistic) {
  EXPECT_TRUE(
      Run("setpref spendcoins 5\nset GM.TempSpendCoins 7\ncall GM.SaveSpendCoins\n"
          "expect pref spendcoins == 12\nexpect GM.TempSpendCoins == 0\n"))
      << errors();
}

TEST_F(Wallet, CountsUpFrom35To55InTenClicksWithTheBalanceStoredAtOnce) {
  const float restingSize = CounterFontSize();
  StartCountUp(35);
  EXPECT_TRUE(Run("expect pref coins == 55\nexpect GM.Coins == 55\nexpect text GM.CoinsText == 35\n"))
      << errors();
  EXPECT_TRUE(highlight_->activeSelf());
  EXPECT_FLOAT_EQ(CounterFontSize(), 70);
  const auto shown = Watch();
  std::vector<std::string> figures;
  for (const auto& [text, at] : shown) figures.push_back(text);
  EXPECT_EQ(figures, (std::vector<std::string>{"37", "39", "41", "43", "45", "47", "49", "51", "53", "55"}));
  ASSERT_EQ(shown.size(), 10u);
  // Changes are seen at whole frames, hence one frame of tolerance; the span checked next has two
  // such readings and allows two.
  EXPECT_NEAR(shown.front().second, 0.05, 1.0 / 60);
  EXPECT_NEAR(shown.back().second - shown.front().second, 9 * 0.05, 2.0 / 60);
  EXPECT_FALSE(highlight_->activeSelf());
  EXPECT_FLOAT_EQ(CounterFontSize(), restingSize);
  EXPECT_TRUE(Run("expect sound == 1\nexpect pref coins == 55\n")) << errors();
}

TEST_F(Wallet, ASpendDuringTheCountUpShowsAtItsEnd) {
  StartCountUp(35);
  // The spend takes 20, so the balance goes from 55 back to 35 in mid-count; a count-up that ended
  // on its own sum would leave 55 on the counter.
  EXPECT_TRUE(Run("wait 0.2\ncall GM.SelectAddHintItem01\nexpect GM.Coins == 35\nexpect pref coins == 35\n"))
      << errors();
  Watch();
  EXPECT_EQ(CounterText(), "35");
}

}  // namespace
}  // namespace economy_test
