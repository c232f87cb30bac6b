// The focus ring over a moving screen: it keeps to its button while a panel pops in, and in the
// stage list the arrows carry it to stages scrolled out of sight, the list following.
#include "screens/key_navigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/game_object.h"
#include "engine/render_list.h"
#include "engine/widgets.h"
#include "support/game_fixture.h"

namespace {

using engine::ScreenRect;

// Where `object` is drawn this frame (its first draw item), in reference pixels, y down.
struct Drawn {
  ScreenRect rect;
  std::optional<ScreenRect> clip;
};

std::optional<Drawn> DrawnRect(engine::Engine& engine, const engine::GameObject* object) {
  for (const engine::DrawItem& item : engine::BuildDrawList(engine.scene()).items) {
    if (item.object != object) continue;
    const auto corners = item.Corners();
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (engine::Vec2 c : corners) {
      left = std::min(left, c.x), right = std::max(right, c.x);
      top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    return Drawn{{left, top, right - left, bottom - top}, item.clip};
  }
  return std::nullopt;
}

class KeyNavigatorTest : public testing_support::GameFixture {
 protected:
  screens::KeyNavigator& Navigator() {
    return *testGame().engine().scene().FindObjectOfType<screens::KeyNavigator>();
  }
  std::optional<Drawn> FocusedDrawn() { return DrawnRect(testGame().engine(), Navigator().Focused.get()); }
};

TEST_F(KeyNavigatorTest, TheRingStaysCentredOnItsButtonWhileThePausePanelPopsIn) {
  ASSERT_TRUE(
      Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\npress stagebtn 1\nwait 2.1\nkey Right\n"
          "button Start\nexpect KeyNavigator.Focused == ResumeBtn\n"))
      << errors();
  for (int frame = 0; frame < 18; ++frame) {
    const std::optional<Drawn> button = FocusedDrawn();
    ASSERT_TRUE(button);
    const engine::Vec3 ring = Navigator().Ring->localPosition();
    EXPECT_NEAR(ring.x, button->rect.x + button->rect.w / 2 - 360, 0.01) << "frame " << frame;
    EXPECT_NEAR(ring.y, 640 - (button->rect.y + button->rect.h / 2), 0.01) << "frame " << frame;
    Frames(1);
  }
}

// Sixty stages cleared and the 61st open. Down runs the ring down the first column from stage 1
// to 61 and Up back, each focused stage drawn wholly inside the list's viewport.
TEST_F(KeyNavigatorTest, ArrowsScrollTheStageListToKeepTheFocusedStageInView) {
  std::string setUp = "setpref LastclearStage 60\nsetpref tutoclear 4\n";
  for (int stage = 1; stage <= 60; ++stage) setUp += "setpref " + std::to_string(stage) + " 3\n";
  ASSERT_TRUE(
      Run(setUp +
          "restart\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nkey Down\n"
          "set KeyNavigator.Focused stagebtn 1\nframes 1\nexpect KeyNavigator.Focused == StageBtn1\n"))
      << errors();
  auto& list = *Hub().LevelScrollRect->GetComponent<engine::ScrollView>();
  const auto inView = [&](int stage) {
    const std::optional<Drawn> drawn = FocusedDrawn();
    if (!drawn || !drawn->clip)
      return ::testing::AssertionFailure() << "stage " << stage << " is not in the list";
    const ScreenRect& port = *drawn->clip;
    if (drawn->rect.y < port.y || drawn->rect.y + drawn->rect.h > port.y + port.h)
      return ::testing::AssertionFailure() << "stage " << stage << " lies outside the viewport";
    return ::testing::AssertionSuccess();
  };
  const auto step = [&](const char* key, int stage) {
    ASSERT_TRUE(Run(std::string("key ") + key + "\nexpect KeyNavigator.Focused == StageBtn" +
                    std::to_string(stage) + "\n"))
        << errors();
    EXPECT_TRUE(inView(stage));
  };
  EXPECT_GT(list.verticalNormalizedPosition, 0.9f);
  for (int stage = 6; stage <= 61; stage += 5) step("Down", stage);
  EXPECT_LT(list.verticalNormalizedPosition, 0.7f);
  for (int stage = 56; stage >= 1; stage -= 5) step("Up", stage);
  EXPECT_GT(list.verticalNormalizedPosition, 0.9f);
}

// The ring frames a skin's whole card, price tag and lock included, not just the face picture.
TEST_F(KeyNavigatorTest, TheRingFramesTheWholeSkinCard) {
  ASSERT_TRUE(
      Run("setpref tutoclear 4\nsetpref skin1 1\nrestart\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\ncall "
          "SelectMenu.SelectSkinBtn\nwait 0.6\nkey Tab\n"
          "set KeyNavigator.Focused skinbtn 5\nframes 2\nexpect shown KeyNavigator.Ring == true\n"))
      << errors();
  const std::optional<Drawn> card = DrawnRect(testGame().engine(), Navigator().Focused->parent());
  ASSERT_TRUE(card);
  const engine::Vec3 centre = Navigator().Ring->localPosition();
  EXPECT_NEAR(centre.x, card->rect.x + card->rect.w / 2 - 360, 0.01);
  EXPECT_NEAR(centre.y, 640 - (card->rect.y + card->rect.h / 2), 0.01);
  const engine::Vec2 size = Navigator().Ring->GetComponent<engine::UiImage>()->size;
  EXPECT_GE(size.x, card->rect.w);
  EXPECT_GE(size.y, card->rect.h);
}

// After a clear the ring waits on the forward action, though the home button pops in first: the
// next stage, or the retry when the next stage cannot be taken.
TEST_F(KeyNavigatorTest, AfterAClearTheRingTakesTheForwardAction) {
  const struct {
    const char* setUp;
    const char* focused;
  } cases[] = {{"", "NextBtn"}, {"set GM.ClearMenuOBJ[4].interactable false\n", "ReplayBtn"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(
        Run(std::string("restart\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\npress stagebtn 1\nwait 2.1\n") +
            c.setUp + "key Right\ntaphint 0\nwait 7\nexpect GM.GS == GameClear\n" +
            "expect KeyNavigator.Focused == " + c.focused + "\n"))
        << errors();
  }
}

}  // namespace
