// The pop-in family: each member's elements, rest and start scales, lead-in, gaps, sounds and end
// steps, and a pop-in stopped part-way and started again.
#include <cmath>
#include <map>
#include <vector>

#include "economy/outline_blink.h"
#include "economy_fixture.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace economy_test {
namespace {

using engine::Vec3;
using Array = std::vector<engine::ObjectRef> board::GameManager::*;

// Plays each pop-in routine of the game manager by name on eight fresh objects and checks, frame
// by frame, when each object appears, with which clip and at what scale. The member table holds
// the expected results, and its entries stand in order of appearance because each wait counts from
// the one before. Two scripted tests then leave a page part-way and open it again through the
// game's own controls. The last test starts the outline blink directly on the scheduler and
// follows its phases until it is stopped.
struct Shown {
  int element;
  double waitBefore;  // the lead-in for the first, the gap after the one before for the others
  int sound;
  Vec3 rest;
};

// One routine with what it must do to its array. Title in atOnce means the state must equal the
// one read before the start, while Title in atEnd means the final state is not checked. Elements
// in keptHidden must be hidden by the routine, yet keep scale 1.
struct Member {
  const char* routine;
  Array array;
  std::vector<Shown> shown;
  std::vector<int> keptHidden;
  float startScale;
  board::GameState atOnce, atEnd;  // Title: the state is left alone
};

// Uniform on all three axes, so z shrinks too; the ContinueBtnAni rests are written out because
// they keep z at 1.
Vec3 U(float s) { return {s, s, s}; }

// Elements 0.. of a row with gaps of 0.07 s after `leadIn`, the last with clip 4.
std::vector<Shown> Row(std::vector<int> elements, double leadIn, float rest) {
  // Row({0, 2}, 0.3, 0.2f) gives element 0 after 0.3 s with clip 2, then element 2 after 0.07 s
  // with clip 4, both resting at 0.2.
  std::vector<Shown> row;
  for (size_t i = 0; i < elements.size(); ++i)
    row.push_back({elements[i], i == 0 ? leadIn : 0.07, i + 1 == elements.size() ? 4 : 2, U(rest)});
  return row;
}

using S = board::GameState;
// Two routines share SkinBuyBtnOBJ: one shows element 0 and hides 1, the other does the reverse,
// and both show 2. ClearMenuAni lists only 1, 2 and 4, so nothing is checked about the other
// elements of its array.
const Member kMembers[] = {
    {"ContinueBtnAni",
     &board::GameManager::ContinueBtnOBJ,
     {{0, 0.5, 2, {1, 1, 1}},
      {1, 0.1, 2, {0.2f, 0.2f, 1}},
      {2, 0.1, 2, {0.2f, 0.2f, 1}},
      {3, 0.5, 4, {1.8f, 1.8f, 1}},
      {4, 0.1, 4, {1.8f, 1.8f, 1}}},
     {},
     0.1f,
     S::Title,
     S::Title},
    {"HintShopBtnAni",
     &board::GameManager::HintShopBtnOBJ,
     Row({0, 1, 2, 3, 4, 5, 6}, 0.3, 0.2f),
     {},
     0.1f,
     S::Title,
     S::Title},
    {"CoinShopBtnAni",
     &board::GameManager::CoinShopBtnOBJ,
     Row({0, 1, 2, 3, 4, 5}, 0.3, 0.13f),
     {},
     0.1f,
     S::Title,
     S::Title},
    {"ListBtnAni",
     &board::GameManager::LevelListBtnOBJ,
     Row({0, 1, 2, 3, 4}, 0.5, 0.2f),
     {},
     0.1f,
     S::Title,
     S::Title},
    {"HintUseBtnAni",
     &board::GameManager::HintUseBtnOBJ,
     Row({0, 1}, 0.3, 0.2f),
     {},
     0.1f,
     S::Title,
     S::Title},
    {"SkinRandomBtnAni",
     &board::GameManager::SkinRandomBtnOBJ,
     Row({0, 1}, 0.6, 0.2f),
     {},
     0.1f,
     S::Title,
     S::RandomSkinMenu},
    {"SkinBuyBtnAni",
     &board::GameManager::SkinBuyBtnOBJ,
     Row({0, 2}, 0.3, 0.2f),
     {1},
     0.1f,
     S::Title,
     S::Title},
    {"SkinBuyBtnAni_GoShop",
     &board::GameManager::SkinBuyBtnOBJ,
     Row({1, 2}, 0.3, 0.2f),
     {0},
     0.1f,
     S::BackLock,
     S::NeedCoinsMenu},
    {"NeedCoinBtnAni",
     &board::GameManager::NeedCoinBtnOBJ,
     Row({0, 1}, 0.3, 0.2f),
     {},
     0.1f,
     S::Title,
     S::Title},
    {"ClearMenuAni", &board::GameManager::ClearMenuOBJ, Row({1, 2, 4}, 0.3, 2), {}, 1, S::Title, S::Title},
};

class PopInMembers : public EconomyGame, public ::testing::WithParamInterface<Member> {
 protected:
  // Fresh shown objects at scale 1 for every element of the member's array.
  std::vector<std::shared_ptr<engine::GameObject>> Elements(const Member& m) {
    std::vector<std::shared_ptr<engine::GameObject>> objects;
    auto& array = Hub().*m.array;
    // Drops the scene's own references first. Eight slots cover the highest index used in the
    // table, 6.
    array.assign(8, engine::ObjectRef());
    for (int i = 0; i < 8; ++i) {
      objects.push_back(engine::GameObject::Create("Element" + std::to_string(i)));
      game().engine().scene().Add(objects.back());
      array[i] = objects.back();
    }
    return objects;
  }
};

void ExpectScale(const engine::GameObject& o, Vec3 s, const char* when) {
  EXPECT_NEAR(o.localScale().x, s.x, 1e-4) << o.name() << " " << when;
  EXPECT_NEAR(o.localScale().y, s.y, 1e-4) << o.name() << " " << when;
  EXPECT_NEAR(o.localScale().z, s.z, 1e-4) << o.name() << " " << when;
}

TEST_P(PopInMembers, ShowTheirElementsOneAfterAnother) {
  const Member& m = GetParam();
  ASSERT_TRUE(Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n")) << errors();
  const auto objects = Elements(m);
  // Read before the start, since the routine may change the state in its first step.
  const S before = Hub().GS;
  Hub().StartCoroutine(m.routine);
  EXPECT_EQ(Hub().GS, m.atOnce == S::Title ? before : m.atOnce);
  // No frame has run since StartCoroutine, so hiding the elements and setting their rest scales
  // must both happen in the routine's first step, ahead of the lead-in.
  for (const Shown& s : m.shown) {
    EXPECT_FALSE(objects[s.element]->activeSelf()) << s.element;
    ExpectScale(*objects[s.element], s.rest, "at once");
  }
  for (int kept : m.keptHidden) {
    EXPECT_FALSE(objects[kept]->activeSelf());
    ExpectScale(*objects[kept], U(1), "kept hidden");
  }
  // When each element appears, with the clip of that moment and its start scale.
  const double start = game().engine().clock().time;
  std::map<int, std::pair<double, int>> appeared;
  // The longest row, ContinueBtnAni, shows its last element after 0.5 + 0.1 + 0.1 + 0.5 + 0.1 =
  // 1.3 s, which leaves 0.7 s for it to reach its rest scale and for the routine to end.
  while (game().engine().clock().time - start < 2.0) {
    // Single frames, because the last clip index is overwritten by the next element's sound and
    // must be read as soon as an element appears.
    ASSERT_TRUE(Run("frames 1\n"));
    for (const Shown& s : m.shown)
      if (objects[s.element]->activeSelf() && !appeared.contains(s.element))
        appeared[s.element] = {game().engine().clock().time - start, Hub().AS->lastClipIndex};
  }
  // Waits end on whole frames of 1/60 s.
  double expected = 0;
  for (const Shown& s : m.shown) {
    ASSERT_TRUE(appeared.contains(s.element)) << s.element;
    // A gap of 0.07 s is 4.2 frames and so counts as 5, or 0.0833 s; a lead-in of 0.3 s is exactly
    // 18. The small subtraction keeps a rounding error from turning 18 into 19.
    expected += std::ceil(s.waitBefore * 60 - 1e-6) / 60;
    // The tolerance of about one frame applies to the time since the start, so drift cannot build
    // up over a long row.
    EXPECT_NEAR(appeared[s.element].first, expected, 1.01 / 60) << "element " << s.element;
    EXPECT_EQ(appeared[s.element].second, s.sound) << "element " << s.element;
    ExpectScale(*objects[s.element], s.rest, "at rest");
  }
  for (int kept : m.keptHidden) EXPECT_FALSE(objects[kept]->activeSelf());
  // Checked only now, as a routine such as SkinRandomBtnAni sets its state later than its first
  // step.
  if (m.atEnd != S::Title) {
    EXPECT_EQ(Hub().GS, m.atEnd);
  }
  EXPECT_FALSE(Hub().IsRunning(m.routine));
}

INSTANTIATE_TEST_SUITE_P(Table, PopInMembers, ::testing::ValuesIn(kMembers),
                         [](const auto& info) { return info.param.routine; });

using PopIn = EconomyGame;

TEST_F(PopIn, TheHintPageLeftPartWayKeepsItsLaterButtonsHiddenUntilOpenedAgain) {
  // Element 0 is due at 0.3 s and element 1 at about 0.38 s, so leaving at 0.35 s falls between
  // them. The further second shows that the routine really stopped, and the second opening must
  // run the whole row again.
  EXPECT_TRUE(Run(std::string(kToStage9701) +
                  "press GM.HintBtnOBJ\nwait 0.35\nback\nexpect GM.GS == Play\n"
                  "expect active GM.HintShopBtnOBJ[0] == true\nexpect active GM.HintShopBtnOBJ[1] == false\n"
                  "expect active GM.HintShopBtnOBJ[6] == false\nexpect scale GM.HintShopBtnOBJ[6] == 0.2\n"
                  "wait 1\nexpect active GM.HintShopBtnOBJ[6] == false\n"
                  "press GM.HintBtnOBJ\nwait 1.5\nexpect active GM.HintShopBtnOBJ[1] == true\n"
                  "expect active GM.HintShopBtnOBJ[6] == true\nexpect scale GM.HintShopBtnOBJ[6] == 0.2\n"))
      << errors();
}

// Leaving after 0.2 s falls inside the 0.3 s lead-in, so not even element 0 may appear during the
// following second.
TEST_F(PopIn, TheShopTabLeftWithinItsLeadInKeepsTheCoinPageHidden) {
  EXPECT_TRUE(
      Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nsetpref LastclearStage 3\nset GM.LastClearStageID 3\n"
          "call SelectMenu.SelectMarketBtn\nexpect shown GM.ShopUI_Coin == true\nwait 0.2\n"
          "call SelectMenu.SelectOptionBtn\nframes 1\nexpect shown GM.ShopUI_Main == false\nwait 1\n"
          "expect active GM.CoinShopBtnOBJ[0] == false\nexpect active GM.CoinShopBtnOBJ[5] == false\n"
          "call SelectMenu.SelectMarketBtn\nexpect shown GM.ShopUI_Main == true\nwait 1.5\n"
          "expect active GM.CoinShopBtnOBJ[0] == true\nexpect active GM.CoinShopBtnOBJ[5] == true\n"
          "expect scale GM.CoinShopBtnOBJ[5] == 0.13\n"))
      << errors();
}

}  // namespace
}  // namespace economy_test

namespace economy_test {
namespace {

using SkinTutorial = EconomyGame;

TEST_F(SkinTutorial, TheOutlineBlinksEveryQuarterSecondAndStaysAsItIsWhenStopped) {
  ASSERT_TRUE(Run("wait 5.2\n")) << errors();
  auto button = engine::GameObject::Create("Tuto_RandomskinBtn");
  auto& outline = button->AddComponent<engine::Outline>();
  game().engine().scene().Add(button);
  // The same owner and name are needed again below to stop it.
  game().engine().scheduler().Start(Hub(), "SkinTuto_Outline", economy::BlinkOutline(button, 0.25));
  EXPECT_FALSE(outline.enabled);
  ASSERT_TRUE(Run("wait 0.26\n"));
  EXPECT_TRUE(outline.enabled);
  // The off switch comes after 0.25 s plus one frame, about 0.267 s, so a wait of 0.26 s could be
  // too short here.
  ASSERT_TRUE(Run("wait 0.28\n"));
  EXPECT_FALSE(outline.enabled) << "off again after a frame's pause";
  ASSERT_TRUE(Run("wait 0.26\n"));
  EXPECT_TRUE(outline.enabled);
  // Stopped while the outline is on, so the last check fails if stopping switches it off.
  game().engine().scheduler().Stop(Hub(), "SkinTuto_Outline");
  ASSERT_TRUE(Run("wait 1\n"));
  EXPECT_TRUE(outline.enabled);
}

}  // namespace
}  // namespace economy_test
