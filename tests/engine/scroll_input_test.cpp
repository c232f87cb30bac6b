// Pointer input on a scroll view: a drag moves its content and is no click; a still press clicks;
// the wheel scrolls.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Counts clicks. The button finds Bump through the two strings given to onClick, which must match
// kTypeName and the name registered in Describe.
class Counter : public Behaviour<Counter> {
 public:
  static constexpr const char* kTypeName = "Counter";
  static void Describe(TypeBuilder<Counter>& t) { t.Op("Bump", &Counter::Bump); }
  void Bump() { ++clicks; }
  int clicks = 0;
};

// Points at components of the fixture's scene, so it is usable only while that scene lives.
struct ScrollScene {
  ScrollView* view = nullptr;
  Counter* counter = nullptr;
};

TEST(ScrollInput, DragScrollsWithoutClickingAndAStillPressClicks) {
  ScrollScene s;
  testing::EngineFixture f([&](Scene& scene) {
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto list = GameObject::Create("List");
    auto content = GameObject::Create("Content");
    auto button = GameObject::Create("Button");
    auto& image = button->AddComponent<UiImage>();
    // As tall as the whole content, so the drag begins on the button and could be mistaken for a
    // click.
    image.size = {400, 1200};
    s.counter = &button->AddComponent<Counter>();
    button->AddComponent<Button>().onClick.push_back({ObjectRef(button), "Counter", "Bump"});
    s.view = &list->AddComponent<ScrollView>();
    s.view->viewport = {400, 400};
    // Content of 1200 in a viewport of 400 leaves 800 to scroll, the divisor in the expectations
    // below.
    s.view->contentHeight = 1200;
    s.view->content = ObjectRef(content);
    content->AddChild(button);
    list->AddChild(content);
    canvas->AddChild(list);
    scene.Add(canvas);
  });
  f.Frames(1);
  using Kind = PointerEvent::Kind;
  for (PointerEvent e : {PointerEvent{Kind::Down, {360, 640}}, PointerEvent{Kind::Move, {360, 600}},
                         PointerEvent{Kind::Move, {360, 540}}, PointerEvent{Kind::Up, {360, 540}}})
    f.engine->Pointer(e);
  f.Frames(1);
  // The pointer went from 640 to 540, so the position falls from 1 at the top to 0.875.
  EXPECT_NEAR(s.view->verticalNormalizedPosition, 1 - 100.0f / 800, 1e-4) << "dragged up by 100 of 800";
  EXPECT_EQ(s.counter->clicks, 0);

  f.engine->Pointer({Kind::Down, {360, 640}});
  // Two units sideways and one down still count as a still press.
  f.engine->Pointer({Kind::Up, {362, 641}});
  f.Frames(1);
  EXPECT_EQ(s.counter->clicks, 1);

  f.engine->Pointer({Kind::Wheel, {360, 640}, 1});
  f.Frames(1);
  // The drag left the view 100 below the top; 100 - 90 = 10.
  EXPECT_NEAR(s.view->verticalNormalizedPosition, 1 - 10.0f / 800, 1e-4) << "one notch up: 90 units";
}

}  // namespace
}  // namespace engine
