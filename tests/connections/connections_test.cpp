// Connections of the scene "Main" and the level templates: every button binding reaches an
// operation of its target, a copy of a tree points every reference inside the tree at the copy (a
// reference field missing from its component's table would not), and the menu tabs drive the gift's
// outline.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/game_manager.h"
#include "economy/coin_gift.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "screens/select_menu.h"
#include "stages/level_loader.h"
#include "support/game_fixture.h"

namespace {

using engine::GameObject;
using engine::ObjectRef;

void Walk(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) Walk(*child, visit);
}

std::string PathOf(const GameObject& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// "path: component.operation" for every binding that reaches no operation.
std::vector<std::string> UnresolvedBindings(const GameObject& tree) {
  std::vector<std::string> faults;
  Walk(tree, [&](const GameObject& object) {
    const auto* button = object.GetComponent<engine::Button>();
    if (!button) return;
    for (const engine::Binding& b : button->onClick) {
      const engine::Component* target = b.target ? b.target->FindComponent(b.component) : nullptr;
      if (!target || !target->Type().operations.contains(b.operation))
        faults.push_back(PathOf(object) + ": " + b.component + "." + b.operation);
    }
  });
  return faults;
}

// Copies `tree` and lists the objects of the original that references in the copy still point at.
std::vector<std::string> ReferencesLeftInOriginal(const GameObject& tree) {
  std::set<const GameObject*> originals;
  Walk(tree, [&](const GameObject& object) { originals.insert(&object); });
  ObjectRef::Census census;
  ObjectRef::census = &census;
  std::shared_ptr<GameObject> copy = tree.CloneTree();
  ObjectRef::census = nullptr;
  std::vector<std::string> faults;
  for (const ObjectRef* ref : census)
    if (originals.contains(ref->get())) faults.push_back(PathOf(*ref->get()));
  return faults;
}

// A component whose reference field its table leaves out: the check must see it.
class Undescribed : public engine::Behaviour<Undescribed> {
 public:
  static constexpr const char* kTypeName = "Undescribed";
  static void Describe(engine::TypeBuilder<Undescribed>& t) { t.Field("described", &Undescribed::described); }
  ObjectRef described, forgotten;
};

TEST(Copies, SeeAReferenceFieldMissingFromItsTable) {
  auto root = GameObject::Create("Root");
  auto child = GameObject::Create("Child");
  root->AddChild(child);
  auto& c = root->AddComponent<Undescribed>();
  c.described = ObjectRef(child);
  EXPECT_EQ(ReferencesLeftInOriginal(*root), std::vector<std::string>{});
  c.forgotten = ObjectRef(child);
  EXPECT_EQ(ReferencesLeftInOriginal(*root), std::vector<std::string>{"Root/Child"});
}

class Authored : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ReachMain();
  }
  std::shared_ptr<GameObject> Template(int stage) {
    std::string error;
    auto level = game().engine().resources().Load(stages::LevelPath(stage), error);
    EXPECT_TRUE(level) << error;
    return level;
  }
};

TEST_F(Authored, MainBindsEveryButtonToAnOperationAndCopiesEveryReference) {
  const GameObject& main = game().engine().scene().root();
  EXPECT_EQ(UnresolvedBindings(main), std::vector<std::string>{});
  EXPECT_EQ(ReferencesLeftInOriginal(main), std::vector<std::string>{});
}

TEST_F(Authored, EveryLevelTemplateBindsAndCopiesTheSame) {
  for (int stage = 1; stage <= 500; ++stage) {
    const auto level = Template(stage);
    if (!level) continue;
    EXPECT_EQ(UnresolvedBindings(*level), std::vector<std::string>{}) << "stage " << stage;
    EXPECT_EQ(ReferencesLeftInOriginal(*level), std::vector<std::string>{}) << "stage " << stage;
  }
}

// The coin page's gift outline blinks only while free coins are ready, and every other tab stops it.
TEST_F(Authored, TheMenuTabsStartAndStopTheGiftOutline) {
  auto& hub = Hub();
  auto& select = *hub.gameObject().GetComponent<screens::SelectMenu>();
  auto& gift = *hub.gameObject().GetComponent<economy::CoinGift>();
  const struct {
    bool ready;
    void (screens::SelectMenu::*tab)();
    bool blinking;
  } cases[] = {
      {true, &screens::SelectMenu::SelectMarketBtn, true},
      {false, &screens::SelectMenu::SelectMarketBtn, false},
      {true, &screens::SelectMenu::SelectSkinBtn, false},
      {true, &screens::SelectMenu::SelectGoMain, false},
  };
  for (const auto& c : cases) {
    select.FreecoinOutline_Start();
    gift.OK_FreeCoin = c.ready;
    (select.*c.tab)();
    EXPECT_EQ(select.IsRunning(&screens::SelectMenu::FreeCoin_Outline), c.blinking);
  }
}

}  // namespace
