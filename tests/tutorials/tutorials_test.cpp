// The tutorial components as the level loader attaches them, and the item bar's layout.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "stages/level_loader.h"
#include "tutorials/tutorial2.h"
#include "tutorials/tutorial_hide.h"
#include "tutorials/tutorial_item_btn.h"

namespace {

using engine::GameObject;

// The middle tile, index 1, is the odd one out: turned, hidden and first in the hint order. HTurn
// is 1 as well, so a tutorial that points at a tile by index lands on it and not on a plain
// neighbour.
puzzle::LevelTemplate ThreeTiles(std::optional<std::string> tutorial, bool itemButtons = true) {
  puzzle::LevelTemplate level;
  level.LevelManager.playCount = 3;
  level.tiles = {{.x = -2}, {.x = 0, .Reverse = true, .b_Hide = true, .HintNum = 1}, {.x = 2}};
  level.hasTutorialItemBtn = itemButtons;
  if (tutorial) {
    level.tutorial = puzzle::TutorialTemplate{.component = *tutorial, .HTurn = 1, .texts = {}};
    // Tutorial2 works on a second board, so it gets a copy of the tiles; the copy has to come
    // after level.tiles is filled.
    if (*tutorial == "Tutorial2") level.tutoTiles = level.tiles;
  }
  return level;
}

// Each non-null lookup adds 1, so a result of 1 shows that a named component was attached and that
// no other tutorial came with it.
int TutorialComponents(const GameObject& root) {
  int count = 0;
  for (std::string_view name : puzzle::kTutorialComponents) count += root.FindComponent(name) != nullptr;
  return count;
}

TEST(TutorialLoader, AttachesTheNamedComponentAndTheItemButtons) {
  for (std::string_view name : puzzle::kTutorialComponents) {
    SCOPED_TRACE(name);
    auto root = stages::BuildLevel(ThreeTiles(std::string(name)), "Level");
    EXPECT_NE(root->FindComponent(name), nullptr);
    EXPECT_EQ(TutorialComponents(*root), 1);
    EXPECT_NE(root->FindComponent("Tutorial_ItemBtn"), nullptr);
  }
}

TEST(TutorialLoader, WiresTheTemplateObjectsATutorialWorksOn) {
  // The second board must exist but start inactive, which is why activeSelf() is checked along
  // with the names.
  auto turn = stages::BuildLevel(ThreeTiles("Tutorial2"), "Level11");
  auto* tutorial2 = turn->GetComponent<tutorials::Tutorial2>();
  ASSERT_NE(tutorial2, nullptr);
  ASSERT_TRUE(tutorial2->BaseLevel && tutorial2->TutoLevel);
  EXPECT_EQ(tutorial2->BaseLevel->name(), "BaseLevel");
  EXPECT_EQ(tutorial2->TutoLevel->name(), "TutoLevel");
  EXPECT_FALSE(tutorial2->TutoLevel->activeSelf());

  auto hide = stages::BuildLevel(ThreeTiles("Tutorial_Hide"), "Level25");
  auto* tutorialHide = hide->GetComponent<tutorials::Tutorial_Hide>();
  ASSERT_NE(tutorialHide, nullptr);
  // The name check guards the index below it: children()[1] is the tile HTurn stands for only if
  // the first child really is the base board.
  const GameObject* base = hide->children().front().get();
  ASSERT_EQ(base->name(), "BaseLevel");
  EXPECT_EQ(tutorialHide->HTurn.get(), base->children()[1].get());
}

TEST(TutorialLoader, LeavesOutWhatTheTemplateDoesNotCarry) {
  auto plain = stages::BuildLevel(ThreeTiles(std::nullopt, false), "Level2");
  EXPECT_EQ(TutorialComponents(*plain), 0);
  EXPECT_EQ(plain->FindComponent("Tutorial_ItemBtn"), nullptr);
}

// Expected places are 210 apart and centred on 0: one button sits at 0, two at -105 and 105, three
// at -210, 0 and 210.
TEST(ItemBar, SpreadsTheShownButtonsEvenlyInTheirOrder) {
  auto bar = GameObject::Create("ItemBar");
  board::GameManager hub;
  GameObject* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = &bar->AddChild(GameObject::Create("Button" + std::to_string(i)));
    buttons[i]->SetLocalPosition({-210.0f + 210 * i, 0, 0});
  }
  GameObject& glow = bar->AddChild(GameObject::Create("TurnOn_Eff"));
  hub.HintBtnOBJ = engine::ObjectRef(buttons[0]);
  hub.TurnBtnOBJ = engine::ObjectRef(buttons[1]);
  hub.ReturnBtnOBJ = engine::ObjectRef(buttons[2]);
  hub.TurnOn_Eff = engine::ObjectRef(&glow);

  struct Case {
    bool hint, turn, back;
    float x[3];  // expected x of hint, turn, return when shown
  };
  const Case cases[] = {
      {true, false, false, {0, 0, 0}},     {false, true, false, {0, 0, 0}},
      {true, true, false, {-105, 105, 0}}, {false, true, true, {0, -105, 105}},
      {true, false, true, {-105, 0, 105}}, {true, true, true, {-210, 0, 210}},
  };
  // The cases share one hub and one bar with no reset between them, so each layout starts from the
  // positions the case before it left.
  for (const Case& c : cases) {
    const bool shown[3] = {c.hint, c.turn, c.back};
    for (int i = 0; i < 3; ++i) buttons[i]->SetActive(shown[i]);
    tutorials::LayoutItemButtons(hub);
    for (int i = 0; i < 3; ++i) {
      if (shown[i]) {
        EXPECT_FLOAT_EQ(buttons[i]->localPosition().x, c.x[i]) << c.hint << c.turn << c.back << i;
      }
    }
    // The glow belongs to the turn button and has to move with it; its place is not checked while
    // that button is hidden.
    if (c.turn) {
      EXPECT_FLOAT_EQ(glow.localPosition().x, buttons[1]->localPosition().x);
    }
  }
}

}  // namespace
