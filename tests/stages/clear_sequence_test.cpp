// The clear of a stage on fixture boards in the real scene: grading, rewards stored at once, the
// first-clear bonus, a kill in the middle of the clear, the result screen's timetable and the
// tiles' send-off.
#include <gtest/gtest.h>

#include <functional>

#include "../board/board_fixture.h"
#include "engine/physics.h"
#include "engine/render_list.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "stages/text_moving.h"

namespace board::testing {
namespace {

namespace keys = persistence::keys;

// Each test brings the store and the hub to the same state, builds a small board and lets one tap
// clear it. The store is then read straight after the tap, and the scene is read after a counted
// number of frames. Values a test sets on the hub for a clear go in between Build and Tap, because
// the tap settles grade and rewards at once. All helpers work through hub_, which has to be looked
// up again after a restart.
constexpr int kStage = 9;
// A tap budget of 11 with two stars up to 7 taps spent and three stars up to 3.
constexpr Budget kBudget{11, 3, 7};
// One unlit tile that the first tap on it lights, and a lit one out of its reach.
const std::vector<TileLayout> kOneTapBoard{{{0, 0}, true}, {{0, 6}, false}};

// An empty reference counts as not live, so a check for absence also holds for an object that is
// gone.
bool Live(const engine::ObjectRef& o) { return o && o->IsLive(); }

// What the screen shows at a moment of the clear, counted in frames of 1/60 s from the tap.
struct Moment {
  // Moments are listed in rising order, since ExpectTimetable runs only the difference to the one
  // before.
  int frame;
  const char* what;
  std::function<bool(GameManager&)> holds;
};

class ClearSequence : public BoardFixture {
 protected:
  // Made anew on each call, so it goes by the engine the game has now, also after a restart.
  persistence::SealedPrefs Sealed() { return persistence::Sealed(game().engine()); }
  int Stored(const keys::Key& key) { return Sealed().GetInt(key); }
  int StoredStars() { return Stored(keys::Stage(kStage)); }
  // A stage cleared before with `stars`, as the store and the loaded hub would hold it.
  void ClearedBefore(int stars) {
    // Leaves the stage-clear count alone, which is why the replay tests expect to find 0 there.
    Sealed().SetInt(keys::Stage(kStage), stars);
    Sealed().SetInt(keys::LastclearStage, kStage);
    hub_->LastClearStageID = kStage;
  }
  void Wallet(int coins) {
    Sealed().SetInt(keys::Coins, coins);
    hub_->Coins = coins;
  }
  // Builds the board of stage kStage and clears it with `spent` taps spent in all.
  void ClearSpending(int spent, bool usedContinue = false, int stage = kStage) {
    Build(kOneTapBoard, kBudget);
    hub_->CurrentStageID = stage;
    // Groups of a hundred counted from 0: stages 9 and 100 give 0, stage 137 gives 1.
    hub_->CurrentLevelID = (stage - 1) / 100;
    hub_->_UsedContinue = usedContinue;
    // PlayCount is the taps left, and the tap below spends the last one. For 4 spent of 11 it
    // starts at 11 - 3 = 8.
    hub_->PlayCount = hub_->ClearCount - (spent - 1);
    Tap(0);
    // The clear must be found within the tap itself. A failed assertion leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(hub_->GS, GameState::End);
  }
  // Seven seconds are 420 frames, past the longest timetable here, which ends at frame 354.
  void WaitForTheResult() { Wait(7); }
  std::string TextOf(const engine::ObjectRef& object) { return object->GetComponent<engine::UiText>()->text; }
  void ExpectTimetable(const std::vector<Moment>& moments) {
    int now = 0;
    for (const Moment& m : moments) {
      // From a moment at 29 to one at 30 this runs a single frame, so such a pair pins a change to
      // its exact frame.
      Frames(m.frame - now);
      now = m.frame;
      EXPECT_TRUE(m.holds(*hub_)) << m.what << " at frame " << m.frame;
    }
  }
  void KillAndRestart() {
    game().Restart(true);
    ReachMain();
    // The old pointer belongs to the scene before the restart; the new hub is there to be found
    // once the main scene is reached.
    hub_ = game().engine().scene().FindObjectOfType<GameManager>();
  }
};

struct GradeCase {
  int spent;
  bool usedContinue;
  int stars;
};

class Grades : public ClearSequence, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(Grades, FirstClearStoresTheGradeItsCoinsAndTheStatistics) {
  const GradeCase& c = GetParam();
  // Starting from 10 rather than 0 shows that the reward is added to the wallet: three stars make
  // 13.
  Wallet(10);
  ClearSpending(c.spent, c.usedContinue);
  // Everything is stored the moment the clear is found.
  EXPECT_EQ(hub_->ResultStarNum, c.stars);
  EXPECT_EQ(StoredStars(), c.stars);
  EXPECT_EQ(Stored(keys::Coins), 10 + c.stars);
  EXPECT_EQ(hub_->Coins, 10 + c.stars);
  EXPECT_EQ(Stored(keys::StageClear), 1);
  EXPECT_EQ(Stored(keys::Clear3Stars), c.stars == 3 ? 1 : 0);
  EXPECT_EQ(Stored(keys::LastclearStage), kStage);
  EXPECT_EQ(hub_->LastClearStageID, kStage);
  WaitForTheResult();
  EXPECT_EQ(hub_->GS, GameState::GameClear);
  // The continue is used up with this clear and must not lower the grade of the next one.
  EXPECT_FALSE(hub_->_UsedContinue);
  EXPECT_EQ(TextOf(hub_->BonusCoinTxt), "+" + std::to_string(c.stars));
  EXPECT_EQ(TextOf(hub_->CoinsText), std::to_string(10 + c.stars));
  // One star lights the middle one alone, two add the first, three add the last; hence the middle
  // one is expected in every case.
  EXPECT_EQ(Live(hub_->ResultStarUi1), c.stars >= 2);
  EXPECT_TRUE(Live(hub_->ResultStarUi2));
  EXPECT_EQ(Live(hub_->ResultStarUi3), c.stars == 3);
  // The element beside the badge belongs to three-star results only.
  EXPECT_EQ(Live(hub_->BonusCoinOBJ->children().front()), c.stars == 3);
  // The badge stands 121 to the left only when the three-star element is shown beside it.
  EXPECT_EQ(hub_->BonusCoinOBJ->localPosition().x, c.stars == 3 ? -121 : 0);
  EXPECT_TRUE(Live(hub_->ResultClearBTN));
  // Counts stay as stored after the presentation.
  EXPECT_EQ(Stored(keys::Coins), 10 + c.stars);
  EXPECT_EQ(Stored(keys::StageClear), 1);
}

// The rows stand on both sides of each limit: 3 and 4 taps, 7 and 8, and the whole budget of 11.
// The last row shows that a continue holds even a one-tap clear down to one star.
INSTANTIATE_TEST_SUITE_P(Table, Grades,
                         ::testing::Values(GradeCase{1, false, 3}, GradeCase{3, false, 3},
                                           GradeCase{4, false, 2}, GradeCase{7, false, 2},
                                           GradeCase{8, false, 1}, GradeCase{11, false, 1},
                                           GradeCase{1, true, 1}),
                         [](const auto& info) {
                           // Test names must differ within a suite; one tap spent occurs twice,
                           // and only the suffix tells the two apart.
                           return "Spent" + std::to_string(info.param.spent) +
                                  (info.param.usedContinue ? "WithAContinue" : "");
                         });

struct ReplayCase {
  int oldStars;
  int spent;
  // The new stars less the old ones, never below 0: from 1 star to 3 pays 2, from 3 to 1 pays
  // nothing.
  int coins;  // paid by the second clear
  int clear3stars;
  // The better of the old and new grade.
  int storedAfter;
};

class Replays : public ClearSequence, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(Replays, PayOnlyTheNewStars) {
  const ReplayCase& c = GetParam();
  ClearedBefore(c.oldStars);
  Wallet(40);
  ClearSpending(c.spent);
  EXPECT_EQ(Stored(keys::Coins), 40 + c.coins);
  EXPECT_EQ(Stored(keys::Clear3Stars), c.clear3stars);
  // Only a stage's first clear is counted, so a replay leaves this at 0.
  EXPECT_EQ(Stored(keys::StageClear), 0);
  EXPECT_EQ(StoredStars(), c.storedAfter);
  WaitForTheResult();
  EXPECT_EQ(hub_->GS, GameState::GameClear);
  EXPECT_EQ(Live(hub_->BonusCoinOBJ), c.coins > 0);
  if (c.coins > 0) {
    EXPECT_EQ(TextOf(hub_->BonusCoinTxt), "+" + std::to_string(c.coins));
  }
  // Read again after the result screen, which shows the reward but must not pay it a second time.
  EXPECT_EQ(Stored(keys::Coins), 40 + c.coins);
}

// Three stars are counted only when newly reached: from 1 or 2 they add one to the statistic, from
// 3 they add none. The last two rows are an equal and a worse result, which change nothing stored.
INSTANTIATE_TEST_SUITE_P(Table, Replays,
                         ::testing::Values(ReplayCase{1, 2, 2, 1, 3}, ReplayCase{1, 5, 1, 0, 2},
                                           ReplayCase{2, 1, 1, 1, 3}, ReplayCase{3, 1, 0, 0, 3},
                                           ReplayCase{2, 5, 0, 0, 2}, ReplayCase{3, 9, 0, 0, 3}),
                         [](const auto& info) {
                           return "From" + std::to_string(info.param.oldStars) + "Spending" +
                                  std::to_string(info.param.spent);
                         });

TEST_F(ClearSequence, AWorseResultStillCountsAsAClearForProgress) {
  Sealed().SetInt(keys::Stage(137), 3);
  // Progress stands before stage 137, so the clear has to move it on from 120 although its single
  // star does not beat the stored three.
  hub_->LastClearStageID = 120;
  ClearSpending(9, false, 137);
  EXPECT_EQ(Stored(keys::Stage(137)), 3);
  EXPECT_EQ(Stored(keys::LastclearStage), 137);
  // Frame 153, just after the clear title comes up at frame 150.
  Wait(2.55);
  // Stage 137 is the 37th of the second hundred.
  EXPECT_EQ(TextOf(hub_->ClearStageTxt), "2-37");
}

struct BonusCase {
  const char* name;
  bool bonusCoins;
  int bonusHints;
  int coins;  // star coins plus bonus coins
  int hints;
};

class FirstClearBonus : public ClearSequence, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(FirstClearBonus, IsGivenAtOnceAndShownOnItsPanel) {
  const BonusCase& c = GetParam();
  hub_->HintItemNum = 4;
  Sealed().SetInt(keys::HintItemNum, 4);
  // Built here and not through ClearSpending, because the bonus fields have to be set between the
  // build and the tap. One tap spent earns three stars.
  Build(kOneTapBoard, kBudget);
  hub_->CurrentStageID = kStage;
  hub_->b_BonusCoins = c.bonusCoins;
  hub_->BonusHintNum = c.bonusHints;
  Tap(0);
  EXPECT_EQ(Stored(keys::Coins), c.coins);
  // The stock starts at 4, so a bonus of 2 hints makes 6.
  EXPECT_EQ(Stored(keys::HintItemNum), c.hints);
  EXPECT_EQ(hub_->HintItemNum, c.hints);
  WaitForTheResult();
  EXPECT_EQ(hub_->GS, GameState::GameClear);
  EXPECT_TRUE(Live(hub_->BonusUI_Ingame));
  EXPECT_EQ(Live(hub_->BonusUI_Coins), c.bonusCoins);
  // One of the two faces is shown, never both: with coins in the bonus the hint face stays hidden.
  EXPECT_EQ(Live(hub_->BonusUI_Hint), !c.bonusCoins);
  if (!c.bonusCoins) {
    EXPECT_EQ(TextOf(hub_->BonusUI_HintTxt), "+" + std::to_string(c.bonusHints));
    EXPECT_EQ(TextOf(hub_->HintItemNumTxt), std::to_string(c.hints));
  }
  EXPECT_EQ(TextOf(hub_->CoinsText), std::to_string(c.coins));
  // The result buttons wait for the panel to be closed.
  EXPECT_FALSE(Live(hub_->ResultClearBTN));
}

// Coins are the 3 for the stars plus 5 for the bonus. When both kinds are set the coins win and
// the hints stay at 4.
INSTANTIATE_TEST_SUITE_P(Table, FirstClearBonus,
                         ::testing::Values(BonusCase{"Coins", true, 0, 3 + 5, 4},
                                           BonusCase{"Hints", false, 2, 3, 6},
                                           BonusCase{"BothGiveCoinsOnly", true, 2, 3 + 5, 4}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ClearSequence, ASecondClearGivesNoBonus) {
  ClearedBefore(1);
  Build(kOneTapBoard, kBudget);
  hub_->CurrentStageID = kStage;
  hub_->b_BonusCoins = true;
  hub_->BonusHintNum = 2;
  Tap(0);
  WaitForTheResult();
  EXPECT_FALSE(Live(hub_->BonusUI_Ingame));
  EXPECT_TRUE(Live(hub_->ResultClearBTN));
  // Going from 1 star to 3 pays 2; a bonus would have made it 7.
  EXPECT_EQ(Stored(keys::Coins), 2);
  EXPECT_EQ(Stored(keys::HintItemNum), 0);
}

TEST_F(ClearSequence, AKillOneSecondIntoTheClearLosesNothingAndPaysNothingTwice) {
  Wallet(7);
  ClearSpending(2);
  // Frame 60, well before the title at frame 150, so the kill falls while nothing of the result is
  // on screen yet.
  Wait(1);
  KillAndRestart();
  EXPECT_EQ(StoredStars(), 3);
  // The 7 from before plus 3 for the stars, read from the store after the restart.
  EXPECT_EQ(Stored(keys::Coins), 10);
  EXPECT_EQ(Stored(keys::LastclearStage), kStage);
  EXPECT_EQ(Stored(keys::StageClear), 1);
  EXPECT_EQ(Stored(keys::Clear3Stars), 1);

  // The hub is given what the store kept, so that the second clear starts from the state the kill
  // left behind.
  hub_->Coins = Stored(keys::Coins);
  hub_->LastClearStageID = Stored(keys::LastclearStage);
  ClearSpending(2);
  WaitForTheResult();
  EXPECT_EQ(Stored(keys::Coins), 10);
  EXPECT_EQ(Stored(keys::StageClear), 1);
  EXPECT_EQ(Stored(keys::Clear3Stars), 1);
  // The same three stars again bring no new coins, and without coins there is no badge.
  EXPECT_FALSE(Live(hub_->BonusCoinOBJ));
}

TEST_F(ClearSequence, ThreeStarFirstClearFollowsItsTimetable) {
  ClearSpending(1);
  // At 60 frames a second the bar goes at 0.5 s, the title comes at 2.5 s, the first star at 3.8
  // s, the buttons at 5.4 s and the end at 5.9 s. Many rows also check that the next element is
  // still missing, so a step that comes too early fails as well.
  const std::vector<Moment> moments = {
      {29, "top bar still up", [](GameManager& h) { return h.InGameUpUi->activeSelf(); }},
      {30, "top bar gone", [](GameManager& h) { return !h.InGameUpUi->activeSelf(); }},
      {149, "result not yet", [](GameManager& h) { return !Live(h.ClearTextOBJ); }},
      {150, "clear title",
       [](GameManager& h) {
         return Live(h.ClearTextOBJ) && Live(h.ClearMenuOBJ[0]) && !Live(h.ClearMenuOBJ[3]) &&
                !Live(h.ClearEffect);
       }},
      {156, "clear effect", [](GameManager& h) { return Live(h.ClearEffect) && !Live(h.ClearMenuOBJ[3]); }},
      {216, "star panel", [](GameManager& h) { return Live(h.ClearMenuOBJ[3]) && !Live(h.ResultStarUi1); }},
      {228, "first star",
       [](GameManager& h) {
         // The clip index tells which sound was played last: 0 with the first star, 1 with the
         // coin badge.
         return Live(h.ResultStarUi1) && !Live(h.ResultStarUi2) && h.AS->lastClipIndex == 0;
       }},
      {237, "second star", [](GameManager& h) { return Live(h.ResultStarUi2) && !Live(h.ResultStarUi3); }},
      {246, "third star", [](GameManager& h) { return Live(h.ResultStarUi3) && !Live(h.BonusCoinOBJ); }},
      {270, "coin badge", [](GameManager& h) { return Live(h.BonusCoinOBJ) && h.AS->lastClipIndex == 1; }},
      {294, "three-star element", [](GameManager& h) { return Live(h.BonusCoinOBJ->children().front()); }},
      {323, "no buttons yet", [](GameManager& h) { return !Live(h.ResultClearBTN); }},
      {324, "result buttons",
       [](GameManager& h) { return Live(h.ResultClearBTN) && h.GS == GameState::End; }},
      {353, "still ending", [](GameManager& h) { return h.GS == GameState::End; }},
      {354, "finished", [](GameManager& h) { return h.GS == GameState::GameClear; }},
  };
  ExpectTimetable(moments);
}

// The width an object's sprite shows at in `list`, in reference pixels; 0 when it is not in it.
float ShownWidth(const engine::DrawList& list, const engine::ObjectRef& object) {
  // Only the object's sprite item counts. The width is the distance between two neighbouring
  // corners, so it includes the scale and holds for a turned sprite too.
  for (const engine::DrawItem& item : list.items)
    if (item.object == object.get() && item.kind == engine::DrawItem::Kind::Sprite) {
      const auto corners = item.Corners();
      return (corners[1] - corners[0]).Length();
    }
  return 0;
}

// The window gets each star ready as the clear begins at the top of its pop, at least the size it
// shows in its first frame, so that frame need not paint it larger.
TEST_F(ClearSequence, TheStarsAreGotReadyAtLeastAsLargeAsTheyFirstShow) {
  ClearSpending(1);
  Frames(1);
  const std::vector<engine::ObjectRef> stars = {hub_->ResultStarUi1, hub_->ResultStarUi2,
                                                hub_->ResultStarUi3};
  // Taken one frame into the clear, long before the first star shows at frame 228.
  const engine::DrawList coming = engine::BuildComingDrawList(game().engine().scene());
  std::vector<float> readied, firstShown(stars.size(), 0);
  for (const auto& star : stars) readied.push_back(ShownWidth(coming, star));
  // With the frame above this reaches frame 301, past the third star at 246.
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    const engine::DrawList shown = engine::BuildDrawList(game().engine().scene());
    for (size_t i = 0; i < stars.size(); ++i)
      if (firstShown[i] == 0) firstShown[i] = ShownWidth(shown, stars[i]);
  }
  for (size_t i = 0; i < stars.size(); ++i) {
    SCOPED_TRACE("star " + std::to_string(i + 1));
    // A star that was never shown would leave 0 here, and the comparison below would then pass
    // without meaning anything.
    ASSERT_GT(firstShown[i], 0);
    EXPECT_GE(readied[i], firstShown[i]);
  }
}

TEST_F(ClearSequence, FirstClearWithABonusEndsOnThePanel) {
  Build(kOneTapBoard, kBudget);
  hub_->CurrentStageID = kStage;
  hub_->BonusHintNum = 1;
  // Seven taps are left and the clearing tap takes one more, so 5 are spent, within the two-star
  // range of 4 to 7.
  hub_->PlayCount = 11 - 4;  // two stars
  Tap(0);
  // Without a third star the badge comes 9 frames sooner, at 261 instead of 270. The panel takes
  // the place of the buttons, and the end follows it by 30 frames, as it follows the buttons
  // elsewhere.
  const std::vector<Moment> moments = {
      {228, "first star", [](GameManager& h) { return Live(h.ResultStarUi1); }},
      {237, "second star", [](GameManager& h) { return Live(h.ResultStarUi2) && !Live(h.ResultStarUi3); }},
      {261, "coin badge", [](GameManager& h) { return Live(h.BonusCoinOBJ) && h.AS->lastClipIndex == 1; }},
      {302, "no panel yet", [](GameManager& h) { return !Live(h.BonusUI_Ingame); }},
      {303, "bonus panel", [](GameManager& h) { return Live(h.BonusUI_Ingame) && h.AS->lastClipIndex == 7; }},
      {332, "still ending", [](GameManager& h) { return h.GS == GameState::End; }},
      {333, "finished",
       [](GameManager& h) { return h.GS == GameState::GameClear && !Live(h.ResultClearBTN); }},
  };
  ExpectTimetable(moments);
}

TEST_F(ClearSequence, ARepeatedOneStarClearFinishesEarly) {
  ClearedBefore(1);
  // Nine taps are past the two-star limit of 7, so the one star equals the stored one and pays
  // nothing.
  ClearSpending(9);
  // With no badge to wait for, the buttons follow the star by 30 frames and the end comes at 288,
  // 66 frames before that of a three-star first clear.
  const std::vector<Moment> moments = {
      {228, "the middle star alone",
       [](GameManager& h) { return Live(h.ResultStarUi2) && !Live(h.ResultStarUi1); }},
      {258, "result buttons", [](GameManager& h) { return Live(h.ResultClearBTN) && !Live(h.BonusCoinOBJ); }},
      {287, "still ending", [](GameManager& h) { return h.GS == GameState::End; }},
      {288, "finished", [](GameManager& h) { return h.GS == GameState::GameClear; }},
  };
  ExpectTimetable(moments);
}

struct AchievementCase {
  int stage;
  int bijungsang;
  const char* achievement;  // reported once when the clear ends, or none
};

class StageAchievements : public ClearSequence, public ::testing::WithParamInterface<AchievementCase> {
 protected:
  int Reports(const char* achievement) {
    const auto count = game().Query("achievement", achievement);
    // No answer gives -1, which matches neither expected count, so a failed query cannot pass for
    // "not reported".
    return count ? static_cast<int>(*engine::ToNumber(*count)) : -1;
  }
};

TEST_P(StageAchievements, AreReportedTheMomentTheClearIsFound) {
  const AchievementCase& c = GetParam();
  Sealed().SetInt(keys::Bijungsang, c.bijungsang);
  ClearSpending(1, false, c.stage);
  // All three are asked for in every case, so that an achievement reported along with the right
  // one fails too.
  const char* all[] = {"achievement_stage50_clear", "achievement_stage100_clear", "achievement_bijungsang"};
  // With the stored results, before the result screen is led in: leaving early loses none.
  Frames(1);
  for (const char* a : all)
    EXPECT_EQ(Reports(a), c.achievement && std::string(a) == c.achievement ? 1 : 0) << a;
  // The stage-complete event counts the stage just cleared.
  EXPECT_EQ(*engine::ToNumber(*game().Query("event", "Game_Complete")), 1);
  EXPECT_EQ(engine::ToText(*game().Query("eventparam", "Game_Complete")), "Stage_" + std::to_string(c.stage));
}

// The stored mark does not suffice by itself: it brings its achievement at stage 2, but not at
// stage 49 or 100.
INSTANTIATE_TEST_SUITE_P(Table, StageAchievements,
                         ::testing::Values(AchievementCase{50, 0, "achievement_stage50_clear"},
                                           AchievementCase{100, 1, "achievement_stage100_clear"},
                                           AchievementCase{2, 1, "achievement_bijungsang"},
                                           AchievementCase{2, 0, nullptr}, AchievementCase{49, 1, nullptr}),
                         [](const auto& info) {
                           return "Stage" + std::to_string(info.param.stage) + "Marked" +
                                  std::to_string(info.param.bijungsang);
                         });

TEST_F(ClearSequence, TilesShakeSpinAndAreFlungOffTheBoard) {
  // A hidden tile among them leaves showing its lit look.
  Build({{{0, 0}, true}, {{0, 6}, false}, {{-4, -3}, false, 0, 0, true}, {{4, -3}, false}}, kBudget);
  hub_->CurrentStageID = kStage;
  Wait(1.6);  // the hidden tile's routine has left its hidden face
  Tap(0);
  std::vector<engine::Vec3> homes;
  for (int i = 0; i < 4; ++i) homes.push_back(Tile(i).gameObject().position());
  // Frame 45, in the middle of the shake.
  Wait(0.75);
  int shaken = 0;
  for (int i = 0; i < 4; ++i) shaken += Tile(i).gameObject().position() != homes[i];
  // One moved tile is enough, as a shaking tile may be at its home place in the very frame that is
  // read.
  EXPECT_GT(shaken, 0);
  Wait(2.0);  // the spins are over and every tile has been released
  // Tile 2 is the one built hidden; both its sprites must be the skin's by now.
  EXPECT_EQ(Tile(2).SRenderFront->sprite, hub_->SkinFrontIMG);
  EXPECT_TRUE(Tile(2).LightIMG->activeSelf());
  EXPECT_TRUE(Tile(2).SRender->enabled);
  EXPECT_EQ(Tile(2).SRender->sprite, hub_->SkinBackIMG);
  for (int i = 0; i < 4; ++i) {
    auto* body = Tile(i).gameObject().GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // A kinematic body ignores gravity, so the tile falls only once this is off.
    EXPECT_FALSE(body->isKinematic);
    // The scale may differ from tile to tile, so a range is checked and not one value.
    EXPECT_GE(body->gravityScale, 5);
    EXPECT_LE(body->gravityScale, 14);
    // Two full turns, read as 720 and not wrapped round to 0.
    EXPECT_NEAR(Tile(i).gameObject().localEuler().z, 720, 1e-3);
  }
  Wait(3.0);
  for (int i = 0; i < 4; ++i) EXPECT_LT(Tile(i).gameObject().position().y, -10) << "tile " << i;
}

TEST_F(ClearSequence, ShakeSoundTicksTenTimesThenBlips) {
  ClearSpending(1);
  // Stops one frame short of the shake, so the loop below covers frames 30 to 69.
  Frames(29);
  int ticks = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    ticks += hub_->AS->lastClipIndex == 9;
    // Cleared after each frame, so the same clip played again counts anew and a silent frame
    // counts nothing.
    hub_->AS->lastClipIndex = -1;
  }
  EXPECT_EQ(ticks, 10);
  Wait(0.4);
  EXPECT_EQ(hub_->AS->lastClipIndex, 4);
}

TEST_F(ClearSequence, UncalledOperationsTurnLaterAndRedden) {
  Build(kOneTapBoard, kBudget);
  HexagonTurn& tile = Tile(1);
  // Tile 1 starts lit. The turn is due after 0.2 s, so it is looked at after 0.15 s and again
  // after 0.25 s.
  tile.ClearTurn(0.2f);
  Wait(0.15);
  EXPECT_FALSE(tile.Reverse);
  Wait(0.1);
  EXPECT_TRUE(tile.Reverse);
  tile.SRender->color = {0.5f, 0.5f, 0.5f, 1};
  tile.ClearColorChange();
  Wait(1.0);
  // More than nine steps of 10/255 within the first second, which is above about 0.85.
  EXPECT_GT(tile.SRender->color.r, 0.5f + 9 * 10 / 255.0f);
  Wait(1.0);
  // Red stops at its full value and green keeps its 0.5, so only the one channel moves.
  EXPECT_FLOAT_EQ(tile.SRender->color.r, 1);
  EXPECT_FLOAT_EQ(tile.SRender->color.g, 0.5f);
}

TEST_F(ClearSequence, FloatingTextRisesFadesAndGoes) {
  auto text = engine::GameObject::Create("Floating");
  text->SetPosition({0, 3, 0});
  text->AddComponent<engine::UiText>().text = "+1";
  auto& moving = text->AddComponent<stages::TextMoving>();
  moving.ScoreText = engine::ObjectRef(text);
  engine::GameObject& placed = game().engine().scene().Add(std::move(text));
  // Tells at the end whether the object still exists; the plain reference must not be used once
  // the text has gone.
  engine::ObjectRef ref(&placed);
  // Still opaque at 0.85 s, fading at 1.1 s and gone by 1.6 s.
  Wait(0.85);
  EXPECT_FLOAT_EQ(placed.GetComponent<engine::UiText>()->color.a, 1);
  Wait(0.25);
  EXPECT_LT(placed.GetComponent<engine::UiText>()->color.a, 1);
  EXPECT_GT(placed.position().y, 3);
  Wait(0.5);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace board::testing
