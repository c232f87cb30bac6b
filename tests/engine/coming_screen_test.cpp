// A screen said to show next: its draw items, before it shows, are those it shows once shown
// (placed through its parents, clipped by their scroll view, its hidden parts left out), and it is
// forgotten once it shows. A scene built ahead likewise shows the items it draws once it runs.
#include <gtest/gtest.h>

#include "engine/render_list.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Checks that the draw list built ahead for a hidden screen, or for a scene not yet running,
// equals the one drawn once it shows. The tests build small scenes from Child and ImageOn, name
// the hidden objects to the scene, and take the coming list before activating anything, because
// showing a screen removes it from the coming ones. That saved list is then compared with the
// ordinary draw list. Other tests look at the order in which the coming screens are kept.
GameObject& Child(GameObject& parent, const std::string& name, Vec3 at, bool active = true) {
  GameObject& child = parent.AddChild(GameObject::Create(name));
  child.SetLocalPosition(at);
  child.SetActive(active);
  return child;
}

UiImage& ImageOn(GameObject& o, float side) {
  auto& image = o.AddComponent<UiImage>();
  image.sprite = std::make_shared<Sprite>();
  image.size = {side, side};
  return image;
}

// The items of `screen` and of the objects below it.
std::vector<DrawItem> ItemsOf(const DrawList& list, const GameObject& screen) {
  std::vector<DrawItem> items;
  for (const DrawItem& item : list.items)
    if (item.object == &screen || screen.IsAncestorOf(*item.object)) items.push_back(item);
  return items;
}

TEST(ComingScreen, ShowsTheItemsItWillDrawAndIsForgottenOnceShown) {
  GameObject* menu = nullptr;
  EngineFixture f([&](Scene& s) {
    GameObject& canvas = s.Add(GameObject::Create("Canvas"));
    canvas.AddComponent<Canvas>().sortingOrder = 3;
    ImageOn(Child(canvas, "Title", {}), 720);
    GameObject& list = Child(canvas, "List", {0, 100, 0});
    // The offset and the half scale make a wrong parent chain visible: the button sits at (40 +
    // 10, -20 + 10) = (50, -10) in the list, which becomes (25, -5) when halved and (25, 95) in
    // the canvas.
    list.SetLocalScale({0.5f, 0.5f, 1});
    list.AddComponent<ScrollView>().viewport = {400, 300};
    menu = &Child(list, "Menu", {40, -20, 0}, false);
    ImageOn(Child(*menu, "Button", {10, 10, 0}), 200);
    Child(*menu, "Label", {0, -80, 0}).AddComponent<UiText>().text = "Play";
    ImageOn(Child(*menu, "HiddenPage", {}), 600);
    menu->FindChild("HiddenPage")->SetActive(false);
  });
  f.Frames(1);
  EXPECT_TRUE(BuildComingDrawList(f.scene()).items.empty()) << "nothing said to show next";

  f.scene().ShowsNext(*menu);
  // Naming the same screen again must not list it twice, or the button and label would give four
  // items instead of two.
  f.scene().ShowsNext(*menu);
  const DrawList coming = BuildComingDrawList(f.scene());
  EXPECT_TRUE(ItemsOf(BuildDrawList(f.scene()), *menu).empty()) << "still hidden";
  ASSERT_EQ(coming.items.size(), 2u) << "once, without the hidden page";

  menu->SetActive(true);
  // The saved list is used because a new coming list would now be empty. ItemsOf leaves out the
  // canvas title, which is drawn but is not part of the menu.
  EXPECT_EQ(coming.items, ItemsOf(BuildDrawList(f.scene()), *menu)) << "placed, clipped and tinted alike";
  EXPECT_TRUE(f.scene().ComingScreens().empty());
  EXPECT_TRUE(BuildComingDrawList(f.scene()).items.empty());
}

// A page of a hidden menu is coming only while the menu is; shown once, it is forgotten for good.
TEST(ComingScreen, UnderAHiddenParentOnlyWhileThatParentIsComing) {
  GameObject *menu = nullptr, *page = nullptr;
  EngineFixture f([&](Scene& s) {
    GameObject& canvas = s.Add(GameObject::Create("Canvas"));
    canvas.AddComponent<Canvas>();
    menu = &Child(canvas, "Menu", {}, false);
    page = &Child(*menu, "Page", {}, false);
    ImageOn(*page, 100);
  });
  f.Frames(1);
  // The page is remembered although it is not listed yet: naming the menu below brings both out,
  // with the page still first because it was named first.
  f.scene().ShowsNext(*page);
  EXPECT_TRUE(f.scene().ComingScreens().empty()) << "the menu is not coming";
  f.scene().ShowsNext(*menu);
  EXPECT_EQ(f.scene().ComingScreens(), (std::vector<const GameObject*>{page, menu}));

  menu->SetActive(true);
  // The page has to be switched on while the menu is active, so that it really shows and is
  // forgotten. After both are hidden again, naming the menu alone must not bring the page back.
  page->SetActive(true);
  page->SetActive(false);
  menu->SetActive(false);
  f.scene().ShowsNext(*menu);
  EXPECT_EQ(f.scene().ComingScreens(), (std::vector<const GameObject*>{menu})) << "the page showed meanwhile";
}

// The likeliest screen goes ahead of those named before it, once, and the order of the rest stays.
TEST(ComingScreen, OneShownFirstGoesAheadOfTheOthers) {
  std::vector<GameObject*> screens;
  EngineFixture f([&](Scene& s) {
    for (const char* name : {"Pages", "Shop", "Draw"}) {
      screens.push_back(&s.Add(GameObject::Create(name)));
      screens.back()->SetActive(false);
    }
  });
  f.Frames(1);
  GameObject &pages = *screens[0], &shop = *screens[1], &draw = *screens[2];
  f.scene().ShowsNext(pages);
  f.scene().ShowsNext(draw);
  // The order is now pages, draw, shop, which differs from the order of creation, so the result
  // below can come from the calls alone.
  f.scene().ShowsNext(shop);
  f.scene().ShowsFirst(draw);
  // The repeated call must leave a single entry for draw at the front, with pages still ahead of
  // shop.
  f.scene().ShowsFirst(draw);
  EXPECT_EQ(f.scene().ComingScreens(), (std::vector<const GameObject*>{&draw, &pages, &shop}));
  f.scene().ShowsNext(draw);
  EXPECT_EQ(f.scene().ComingScreens().front(), &draw) << "named again, it keeps its place";
  // Takes a screen off the list without it ever being shown; the others keep their order.
  f.scene().ComesNoMore(draw);
  EXPECT_EQ(f.scene().ComingScreens(), (std::vector<const GameObject*>{&pages, &shop}));
}

TEST(ComingScreen, AWorldObjectIsPlacedThroughTheCamera) {
  GameObject* board = nullptr;
  EngineFixture f([&](Scene& s) {
    GameObject& camera = s.Add(GameObject::Create("Camera"));
    camera.AddComponent<Camera>();
    camera.SetLocalPosition({1, 2, 0});
    board = &s.Add(GameObject::Create("Board"));
    board->SetActive(false);
    auto sprite = std::make_shared<Sprite>();
    sprite->image = std::make_shared<Image>(50, 50);
    // With the camera at (1, 2), the tile at (3, 0) lies at (2, -2) from the view's centre, so a
    // list that ignored the camera would place it elsewhere.
    Child(*board, "Tile", {3, 0, 0}).AddComponent<SpriteRenderer>().sprite = sprite;
  });
  f.Frames(1);
  f.scene().ShowsNext(*board);
  const DrawList coming = BuildComingDrawList(f.scene());
  board->SetActive(true);
  ASSERT_EQ(coming.items.size(), 1u);
  // The whole draw list can be compared without ItemsOf, as the tile is the one thing this scene
  // draws.
  EXPECT_EQ(coming.items, BuildDrawList(f.scene()).items);
}

TEST(ComingScreen, ASceneBuiltAheadShowsTheItemsItDrawsOnceRun) {
  EngineFixture f;
  f.engine->RegisterScene("Next", [](Scene& s) {
    GameObject& camera = s.Add(GameObject::Create("Camera"));
    camera.AddComponent<Camera>();
    camera.SetLocalPosition({0, 4, 0});
    auto sprite = std::make_shared<Sprite>();
    sprite->image = std::make_shared<Image>(50, 50);
    s.Add(GameObject::Create("Backdrop")).AddComponent<SpriteRenderer>().sprite = sprite;
    GameObject& canvas = s.Add(GameObject::Create("Canvas"));
    canvas.AddComponent<Canvas>();
    ImageOn(Child(canvas, "Title", {0, 300, 0}), 400);
    ImageOn(Child(canvas, "Menu", {}, false), 720);
  });
  EXPECT_EQ(f.engine->SceneBuiltAhead(), nullptr);
  f.engine->PrepareScene("Next");
  // Preparing is spread over frames, so the scene built ahead is asked for after these two and not
  // straight after PrepareScene.
  f.Frames(2);  // a part a frame
  ASSERT_NE(f.engine->SceneBuiltAhead(), nullptr);
  // This list has to be built before LoadScene, which takes the prepared scene over and leaves
  // SceneBuiltAhead null.
  const DrawList ahead = BuildDrawListOnceRun(*f.engine->SceneBuiltAhead());
  EXPECT_EQ(ahead.items.size(), 2u) << "the backdrop and the title, not the hidden menu";
  f.engine->LoadScene("Next");
  EXPECT_EQ(f.engine->SceneBuiltAhead(), nullptr);
  EXPECT_EQ(ahead.items, BuildDrawList(f.scene()).items) << "placed through its camera alike";
}

}  // namespace
}  // namespace engine
