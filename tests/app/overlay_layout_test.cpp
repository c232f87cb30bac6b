// The dim layers of the in-stage panels and the coin counter, as the frame shows them: the dim
// covers the whole screen, the counter is drawn above it and clear of the top bar's border.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/tile_art.h"
#include "art/ui_art.h"
#include "board/mode_mirror.h"
#include "engine/render_list.h"
#include "screens/select_menu.h"
#include "support/game_fixture.h"

namespace {

struct Box {
  float left, top, right, bottom;
};

Box BoundsOf(const engine::DrawItem& item) {
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vec2 corner : item.Corners()) {
    box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
           std::max(box.bottom, corner.y)};
  }
  return box;
}

// The first sprite item drawn for `object`, and its place in the drawing order.
std::pair<size_t, Box> Drawn(const engine::DrawList& list, const engine::GameObject* object) {
  for (size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].object == object && list.items[i].kind == engine::DrawItem::Kind::Sprite)
      return {i, BoundsOf(list.items[i])};
  ADD_FAILURE() << "not drawn: " << (object ? object->name() : "(none)");
  return {0, {}};
}

class OverlayLayout : public testing_support::GameFixture {};

TEST_F(OverlayLayout, DimLayersCoverTheScreenUnderTheCoinCounter) {
  ASSERT_TRUE(
      Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 9\ncall GM.PlayButton\n"
          "wait 2.1\nset GM.i_TurnItemNum 0\ncall GM.SelectTurnItem\n"))
      << errors();
  board::GameManager& hub = Hub();
  for (const engine::ObjectRef* panel : {&hub.ShopUI_Ingame, &hub.GameOverUi}) {
    engine::Show(*panel);
    engine::Show(hub.CollectCoinsOBJ);
    const engine::DrawList list = engine::BuildDrawList(testGame().engine().scene());
    const engine::GameObject* scrim = (*panel)->children().front().get();
    const auto [scrimAt, dim] = Drawn(list, scrim);
    EXPECT_LE(dim.top, 0) << (*panel)->name();
    EXPECT_GE(dim.bottom, 1280) << (*panel)->name();
    const auto [counterAt, counter] = Drawn(list, hub.CollectCoinsOBJ.get());
    EXPECT_GT(counterAt, scrimAt) << "the counter is dimmed under " << (*panel)->name();
    const auto [barAt, bar] = Drawn(list, hub.InGameUpUi.get());
    // Panels are drawn with a shadow margin round their visible shape.
    EXPECT_LE(counter.bottom - art::kUiShadowMargin, bar.top + art::kUiShadowMargin)
        << "the counter overlaps the top bar";
    engine::Hide(*panel);
  }
}

// An elastic pop-in dips well below the panel's size: its dim layer covers the screen all through,
// so no tap reaches the menu or the board beneath (the stage list under the exit question took them).
TEST_F(OverlayLayout, DimLayersCoverTheScreenAllThroughTheirPopIn) {
  ASSERT_TRUE(Run("setpref tutoclear 6\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n")) << errors();
  const auto* select = testGame().engine().scene().FindObjectOfType<screens::SelectMenu>();
  struct PopIn {
    const char* opening;
    const engine::GameObject* panel;
    const char* closing;
  };
  const PopIn popIns[] = {{"back", select->Exit_OBJ.get(), "back"},
                          {"call GM.ReviewMenuON", Hub().ReviewUI.get(), "call GM.CloseReviewMenu"}};
  for (const PopIn& popIn : popIns) {
    ASSERT_TRUE(Run(popIn.opening)) << errors();
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      const auto [at, dim] =
          Drawn(engine::BuildDrawList(testGame().engine().scene()), popIn.panel->children().front().get());
      ASSERT_TRUE(dim.left <= 0 && dim.top <= 0 && dim.right >= 720 && dim.bottom >= 1280)
          << popIn.panel->name() << " at frame " << frame;
    }
    ASSERT_TRUE(Run(popIn.closing)) << errors();
  }
}

}  // namespace

namespace {

// The hexagon inside a tile sprite's square: pointy-top, an apothem across, a corner up and down.
Box TileBody(const Box& sprite) {
  const float across = 2 * art::kTileApothem / art::kTileSpriteUnits, tall = across / 0.866f;
  const float cx = (sprite.left + sprite.right) / 2, cy = (sprite.top + sprite.bottom) / 2;
  const float w = (sprite.right - sprite.left) * across / 2, h = (sprite.bottom - sprite.top) * tall / 2;
  return {cx - w, cy - h, cx + w, cy + h};
}

bool Overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The mirror stage's target card stands clear of every tile of the board (stage 448 has a tile in
// the upper right corner), and the board stays above the item bar.
TEST_F(OverlayLayout, TheTargetCardLeavesEveryTileInView) {
  ASSERT_TRUE(
      Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 448\ncall GM.PlayButton\n"
          "wait 2.1\n"))
      << errors();
  const engine::DrawList list = engine::BuildDrawList(testGame().engine().scene());
  const auto* mirror = Hub().CurrentLevelOBJ->GetComponent<board::Mode_Mirror>();
  ASSERT_NE(mirror, nullptr);
  const engine::GameObject* card = mirror->ThumbnailOBJ.get();
  ASSERT_NE(card, nullptr);
  Box cardBox = Drawn(list, card).second;
  cardBox = {cardBox.left + art::kUiShadowMargin, cardBox.top + art::kUiShadowMargin,
             cardBox.right - art::kUiShadowMargin, cardBox.bottom - art::kUiShadowMargin};
  const Box itemBar = Drawn(list, Hub().HintBtnOBJ.get()).second;
  int tiles = 0;
  for (const engine::ObjectRef& tile : Hub().AllHexa) {
    const Box tileBox = TileBody(Drawn(list, tile.get()).second);
    ++tiles;
    EXPECT_FALSE(Overlaps(tileBox, cardBox)) << tile->name() << " is under the target card";
    EXPECT_LE(tileBox.bottom, itemBar.top + art::kUiShadowMargin) << tile->name() << " is under the item bar";
  }
  EXPECT_GT(tiles, 0);
}

}  // namespace

namespace {

// The marker's glow on a stage of the list's last column stays inside the list, so the list's
// edge never cuts it off.
TEST_F(OverlayLayout, TheStageMarkerGlowFitsInsideTheList) {
  ASSERT_TRUE(
      Run("wait 3.2\nsetpref LastclearStage 4\nset GM.LastClearStageID 4\nwait 2.0\n"
          "press GM.StartBtnOBJ\nwait 0.8\nexpect GM.StageSelectButton == StageBtn5\n"))
      << errors();
  const engine::DrawList list = engine::BuildDrawList(testGame().engine().scene());
  const engine::GameObject* glow = Hub().StageSelectEff->children().front().get();
  for (const engine::DrawItem& item : list.items) {
    if (item.object != glow) continue;
    ASSERT_TRUE(item.clip.has_value());
    const Box box = BoundsOf(item);
    EXPECT_GE(box.left, item.clip->x);
    EXPECT_LE(box.right, item.clip->x + item.clip->w);
    return;
  }
  ADD_FAILURE() << "the marker's glow is not drawn";
}

}  // namespace
