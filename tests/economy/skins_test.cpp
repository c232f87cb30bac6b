// The skins through the real game: the reel's numbers per grade and its stop at any frame rate,
// the prize settled before the reel turns, the skin in use reaching the board, and the free-coin
// gift's countdown across restarts, unreadable stamps and clock changes.
#include <algorithm>
#include <cmath>
#include <set>

#include "board/hexagon_turn.h"
#include "board/tile_faces.h"
#include "economy/coin_gift.h"
#include "economy/pop_in.h"
#include "economy/random_skin.h"
#include "economy/random_skin_coll.h"
#include "economy/select_skin.h"
#include "economy_fixture.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace economy_test {
namespace {

using economy::RandomSkin;

constexpr const char* kToSkins =
    "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\ncall SelectMenu.SelectSkinBtn\nback\nexpect GM.GS == Main\n";

class Skins : public EconomyGame {
 protected:
  RandomSkin& Draw() { return *Hub().RandomSkinUI->GetComponent<RandomSkin>(); }
  void Frames(double fps, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      game().engine().Frame(1 / fps);
      game().clock().Advance(1 / fps);
    }
  }
};

class ReelAtFrameRate : public Skins, public ::testing::WithParamInterface<int> {};

// The reel stops within a few seconds on the 28th picture, which is the prize stored before it
// turned, however often frames come.
TEST_P(ReelAtFrameRate, StopsOnThePrizeSettledBeforeItTurned) {
  ASSERT_TRUE(Run(std::string(kToSkins) + "set GM.Coins 20\ncall RandomSkin.SelectRandomSkinUi\n"))
      << errors();
  RandomSkin& draw = Draw();
  const int prize = draw.Tempnum[RandomSkin::kPrizeSlot];
  EXPECT_TRUE(Run("expect pref skin" + std::to_string(prize) + " == 1\nexpect pref coins == 0\n"))
      << errors();
  double waited = 0;
  while (Hub().GS != board::GameState::RandomSkinMenu && waited < 8) {
    Frames(GetParam(), 0.1);
    waited += 0.1;
  }
  EXPECT_EQ(Hub().GS, board::GameState::RandomSkinMenu);
  EXPECT_LT(waited, 5);
  EXPECT_EQ(draw.ScrollCount, 28);
  EXPECT_EQ(draw.GetSkinNum, prize);
  EXPECT_EQ(draw.GetSkinOBJ->GetComponent<engine::UiImage>()->sprite, Hub().RandomSkinIMG[prize]);
}

INSTANTIATE_TEST_SUITE_P(Fps, ReelAtFrameRate, ::testing::Values(10, 60, 240),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// Nothing of a draw is drawn ahead before its press: the press picks the reel and the prize, and
// only then are the reel's pictures drawn ahead, each call going ahead of those before it, so the
// last is drawn first: the picture nearest the picker. The prize, at the result's two sizes,
// follows once the reel slows, and the result's buttons, at the top of their pop-in, once it
// shows; the reel stops on that prize.
TEST_F(Skins, WhatThePressDecidedIsDrawnAheadFirstNeededFirst) {
  ASSERT_TRUE(Run(kToSkins)) << errors();
  std::vector<std::pair<const engine::GameObject*, RandomSkin::SizedPictures>> calls;
  Draw().DrawAhead = [&](const engine::GameObject& on, const RandomSkin::SizedPictures& pictures) {
    calls.emplace_back(&on, pictures);
  };
  ASSERT_TRUE(Run("set GM.Coins 20\ncall SelectMenu.SelectSkinBtn\nwait 1\n")) << errors();
  EXPECT_TRUE(calls.empty());

  ASSERT_TRUE(Run("call RandomSkin.SelectRandomSkinUi\n")) << errors();
  RandomSkin& draw = Draw();
  const int prize = draw.Tempnum[RandomSkin::kPrizeSlot];
  const auto callOn = [&](const engine::GameObject* o) {
    return std::find_if(calls.begin(), calls.end(), [&](const auto& call) { return call.first == o; });
  };
  float nearest = 1e9f;
  const float middle = draw.Picker->gameObject().position().x;
  for (int i = 0; i < RandomSkin::kPictures; ++i) {
    const engine::GameObject* picture = draw.SkinScrollIMG[i].get();
    const auto call = callOn(picture);
    ASSERT_NE(call, calls.end()) << "reel picture " << i;
    ASSERT_EQ(call->second.size(), 1u);
    EXPECT_EQ(call->second[0].first, Hub().RandomSkinIMG[draw.Tempnum[i]]);
    EXPECT_EQ(call->second[0].second, picture->GetComponent<engine::UiImage>()->size);
    nearest = std::min(nearest, std::abs(picture->position().x - middle));
  }
  EXPECT_FLOAT_EQ(std::abs(calls.back().first->position().x - middle), nearest);
  EXPECT_EQ(callOn(draw.GetSkinOBJ.get()), calls.end()) << "the prize waits for the reel to slow";

  calls.clear();
  while (draw.speed == RandomSkin::kStartSpeed) ASSERT_TRUE(Run("wait 0.05\n")) << errors();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, draw.GetSkinOBJ.get());
  ASSERT_EQ(calls[0].second.size(), 2u);
  for (const auto& [sprite, size] : calls[0].second) EXPECT_EQ(sprite, Hub().RandomSkinIMG[prize]);
  EXPECT_LT(calls[0].second[0].second.x, calls[0].second[1].second.x);

  calls.clear();
  while (draw.speed > 0) ASSERT_TRUE(Run("wait 0.05\n")) << errors();
  const engine::GameObject* slot = draw.AllBtn->FindChild("Apply");
  const engine::GameObject* apply = slot->FindChild("Body")->FindChild("ApplySkinBtn");
  const auto applyCall = callOn(apply);
  ASSERT_NE(applyCall, calls.end());
  const float peak = economy::PopPeak(slot->localScale().x);
  EXPECT_GT(peak, 1.1f);
  EXPECT_EQ(applyCall->second[0].second, apply->GetComponent<engine::UiImage>()->size * peak);
  EXPECT_TRUE(Run("wait 5\nexpect GM.GS == RandomSkinMenu\nexpect RandomSkin.GetSkinNum == " +
                  std::to_string(prize) + "\nexpect pref skin" + std::to_string(prize) + " == 1\n"))
      << errors();
}

// Every reel holds ten different skins of one grade, never skin 0, pictured at 190 for skins 0-4
// and 130 for the others; over many reels all three grades come up.
TEST_F(Skins, ReelsHoldTenDifferentSkinsOfOneGrade) {
  ASSERT_TRUE(Run(kToSkins)) << errors();
  RandomSkin& draw = Draw();
  const std::pair<int, int> grades[] = {{0, 28}, {29, 55}, {56, 79}};
  std::set<int> gradesSeen;
  for (int reel = 0; reel < 60; ++reel) {
    draw.NumberShuffle();
    draw.StopCoroutine(&RandomSkin::ScrollingImg);
    const std::set<int> numbers(draw.Tempnum.begin(), draw.Tempnum.end());
    ASSERT_EQ(numbers.size(), 10u);
    EXPECT_FALSE(numbers.contains(0));
    const auto grade = std::find_if(std::begin(grades), std::end(grades), [&](auto g) {
      return *numbers.begin() >= g.first && *numbers.rbegin() <= g.second;
    });
    ASSERT_NE(grade, std::end(grades)) << *numbers.begin() << ".." << *numbers.rbegin();
    gradesSeen.insert(grade->first);
    for (int i = 0; i < RandomSkin::kPictures; ++i) {
      const float size = draw.SkinScrollIMG[i]->GetComponent<engine::UiImage>()->size.x;
      EXPECT_FLOAT_EQ(size, draw.Tempnum[i] <= 4 ? 190 : 130);
    }
  }
  EXPECT_EQ(gradesSeen.size(), 3u);
}

struct FreeDraw {
  int drawsBefore, achievements;
};

class TutorialDraw : public Skins, public ::testing::WithParamInterface<FreeDraw> {};

// The tutorial's draw takes no coins, counts as a spend of 20 and a draw, and reports the new-skin
// achievement only for the very first draw.
TEST_P(TutorialDraw, IsFreeAndCounted) {
  const FreeDraw& d = GetParam();
  game().SetSealedInt("randomskins", d.drawsBefore);
  EXPECT_TRUE(
      Run("restart\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.Coins 7\n"
          "call SelectMenu.SelectSkinBtn\nexpect shown GM.Tuto_Randomskin == true\n"
          "press GM.Tuto_RandomskinBtn\nexpect GM.GS == BackLock\nwait 5\nexpect GM.GS == RandomSkinMenu\n"
          "expect GM.Coins == 7\nexpect pref spendcoins == 20\nexpect pref randomskins == " +
          std::to_string(d.drawsBefore + 1) +
          "\nexpect achievement v7.achievement.new_skin == " + std::to_string(d.achievements) + "\n"))
      << errors();
}

INSTANTIATE_TEST_SUITE_P(Table, TutorialDraw, ::testing::Values(FreeDraw{0, 1}, FreeDraw{3, 0}),
                         [](const auto& info) { return "After" + std::to_string(info.param.drawsBefore); });

// An owned prize is shown without the new-skin label and changes only the payment and the counter.
TEST_F(Skins, AnOwnedPrizeChangesNothingButThePayment) {
  ASSERT_TRUE(Run(kToSkins)) << errors();
  for (int skin = 1; skin < 80; ++skin) game().SetSealedInt("skin" + std::to_string(skin), 1);
  ASSERT_TRUE(
      Run("restart\n" + std::string(kToSkins) +
          "expect GM.UnlockSkinNum == 80\nset GM.Coins 25\ncall RandomSkin.SelectRandomSkinUi\nwait 5\n"
          "expect GM.GS == RandomSkinMenu\nexpect RandomSkin._NewSkin == false\n"
          "expect shown RandomSkin.NewskinTxt == false\nexpect GM.UnlockSkinNum == 80\n"
          "expect text GM.UnlockSkinTxt == 80/80\nexpect GM.Coins == 5\nexpect pref randomskins == 1\n"))
      << errors();
}

// A killed app in the middle of the spin keeps both the payment and the prize.
TEST_F(Skins, AKillDuringTheSpinKeepsPaymentAndPrize) {
  ASSERT_TRUE(Run(std::string(kToSkins) + "set GM.Coins 30\ncall RandomSkin.SelectRandomSkinUi\nwait 0.5\n"))
      << errors();
  const int prize = Draw().Tempnum[RandomSkin::kPrizeSlot];
  EXPECT_TRUE(Run("kill\nrestart\n" + std::string(kToSkins) +
                  "expect GM.Coins == 10\nexpect GM.UnlockSkinNum == 2\n" + "expect skinbtn " +
                  std::to_string(prize) + ".SkinLock == 1\n"))
      << errors();
}

class BoardInSkin : public Skins, public ::testing::WithParamInterface<int> {};

// The skin in use gives every tile of the next stage its faces, its spin and the lit face's scale.
TEST_P(BoardInSkin, TilesTakeTheSkinInUse) {
  const int skin = GetParam();
  game().SetSealedInt("skin" + std::to_string(skin), 1);
  game().SetSealedInt("skinNum", skin);
  ASSERT_TRUE(
      Run("restart\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 120\n"
          "call GM.PlayButton\nwait 2.6\nexpect GM.GS == Play\nscreenshot board\n"))
      << errors();
  const board::TileFaces faces = board::SkinTileFaces(skin);
  EXPECT_EQ(Hub().b_SkinRotation, faces.spins);
  for (const engine::ObjectRef& tile : Hub().AllHexa) {
    const auto* hexagon = tile->GetComponent<board::HexagonTurn>();
    if (hexagon->b_Hide) continue;
    if (hexagon->b_Freeze == 0) {
      EXPECT_EQ(hexagon->SRenderFront->sprite, faces.front);
    }
    EXPECT_TRUE(hexagon->SRender->sprite == faces.back || hexagon->SRender->sprite == faces.front);
  }
  EXPECT_TRUE(Run(std::string("expect scale tile 0.LightIMG == ") + (skin <= 4 ? "1.5" : "1") + "\n"))
      << errors();
}

// One skin of each pattern family, across the three grades.
INSTANTIATE_TEST_SUITE_P(Skins, BoardInSkin, ::testing::Values(0, 3, 9, 17, 26, 38, 47, 58, 68, 77),
                         [](const auto& info) { return "Skin" + std::to_string(info.param); });

TEST(CoinGiftText, TimeLeftRoundsHalvesAwayFromZeroAndStopsAtZero) {
  EXPECT_EQ(economy::CoinGift::TimeLeftText(1234.5), "00:20:35");
  EXPECT_EQ(economy::CoinGift::TimeLeftText(7200), "02:00:00");
  EXPECT_EQ(economy::CoinGift::TimeLeftText(10800.2), "03:00:00");
  EXPECT_EQ(economy::CoinGift::TimeLeftText(-0.4), "00:00:00");
}

// The fixture's clock starts at 2026-12-23 09:00:00; the title is left at 09:00:05.2.
struct GiftRestart {
  const char* name;
  const char* stamp;  // stored before the start
  const char* checks;
};

const GiftRestart kRestarts[] = {
    {"FirstRun", nullptr,
     "expect CoinGift.OK_FreeCoin == true\nexpect active CoinGift.FreeCoinDelayBtn == false\n"},
    {"JustBeforeTwoHours", "2026-12-23 07:00:06",
     "expect CoinGift.OK_FreeCoin == false\nwait 0.3\nexpect CoinGift.OK_FreeCoin == true\n"
     "expect active CoinGift.FreeCoinDelayBtn == false\n"},
    {"AfterTwoHours", "2026-12-23 06:59:00",
     "expect CoinGift.OK_FreeCoin == true\nexpect active CoinGift.FreeCoinDelayBtn == false\n"},
    {"Unreadable", "23/12/2026 7 o'clock",
     "expect CoinGift.OK_FreeCoin == false\nexpect prefs DailycheckTime_Coin == \"2026-12-23 09:00:05\"\n"
     "wait 0.3\nexpect text CoinGift.FreeCoinsTimerTxt == 02:00:00\n"},
    // A stamp ahead of the clock: the wait is never longer than the two hours.
    {"ClockMovedBack", "2026-12-23 10:00:05",
     "wait 0.3\nexpect text CoinGift.FreeCoinsTimerTxt == 02:00:00\nexpect CoinGift.OK_FreeCoin == false\n"},
};

class GiftAtStart : public EconomyGame, public ::testing::WithParamInterface<GiftRestart> {};

TEST_P(GiftAtStart, RebuildsTheGiftFromTheStamp) {
  const GiftRestart& c = GetParam();
  if (c.stamp) game().SetSealedString("DailycheckTime_Coin", c.stamp);
  EXPECT_TRUE(Run(std::string("restart\nwait 5.2\npress GM.StartBtnOBJ\n") + c.checks)) << errors();
}

INSTANTIATE_TEST_SUITE_P(Table, GiftAtStart, ::testing::ValuesIn(kRestarts),
                         [](const auto& info) { return std::string(info.param.name); });

// An edited stamp that fails its check reads back empty: a fresh cooldown, no coins.
TEST_F(EconomyGame, ATamperedStampStartsAFreshCooldown) {
  EXPECT_TRUE(
      Run("setprefs DailycheckTime_Coin \"2026-12-23 08:00:00\"\nsetraws DailycheckTime_Coin \"2020-01-01 "
          "00:00:00\"\n"
          "restart\nwait 5.2\npress GM.StartBtnOBJ\nexpect CoinGift.OK_FreeCoin == false\n"
          "call CoinGift.GetFreeCoins\nwait 1\nexpect GM.Coins == 0\n"))
      << errors();
}

}  // namespace
}  // namespace economy_test
