// What the engine tells a frame loop that wants to rest: whether anything moves, and when the next
// scheduled thing is due; and that an unchanged scene gives an equal draw list.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/render_list.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Supplies the work that the cases schedule. They reach its op and routines by the strings
// registered in Describe, so a string changed there must change in the cases too.
class Ticker : public Behaviour<Ticker> {
 public:
  static constexpr const char* kTypeName = "Ticker";
  static void Describe(TypeBuilder<Ticker>& t) {
    t.Op("Tick", &Ticker::Tick).Routine("EveryFrame", &Ticker::EveryFrame).Routine("Timed", &Ticker::Timed);
  }
  // Adds another ticker when asked to: after the frame's starts, so it starts in the next one.
  void Tick() {
    if (spawns) gameObject().scene()->Add(GameObject::Create("Late")).AddComponent<Ticker>();
  }
  // Never returns: it asks for the next frame again after each resume, so the engine stays in
  // motion once this has started.
  Routine EveryFrame() {
    for (;;) co_await NextFrame();
  }
  // The test looks one frame after the start, so the first wait is the one measured: 0.75 - 1/60
  // leaves about 0.733 seconds.
  Routine Timed() {
    co_await WaitForSeconds(0.75);
    co_await WaitForSecondsRealtime(0.25);
  }
  // Stays off unless a case turns it on, so a plain Tick changes nothing in the scene.
  bool spawns = false;
};

struct RestCase {
  const char* name;
  std::function<void(Engine&, GameObject&)> act;
  bool moving;
  // Counted in seconds from the moment act runs; nullopt means the engine must report no due time
  // at all.
  std::optional<double> due;
};

class RestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestTest, EngineSaysWhetherAnythingMovesAndWhenTheNextThingIsDue) {
  Ticker* ticker = nullptr;
  EngineFixture f([&](Scene& s) {
    auto o = GameObject::Create("Ticker");
    ticker = &o->AddComponent<Ticker>();
    s.Add(o);
  });
  // Lets the new object get through its start, so that any motion seen later comes from act.
  f.Frames(2);
  ASSERT_FALSE(f.engine->Moving());
  GetParam().act(*f.engine, ticker->gameObject());
  f.Frames(1);
  EXPECT_EQ(f.engine->Moving(), GetParam().moving);
  const auto due = f.engine->SecondsToNextDue();
  // Fatal on a mismatch, because the expected value is dereferenced below whenever the engine
  // gives one.
  ASSERT_EQ(due.has_value(), GetParam().due.has_value());
  if (due) {
    // The frame run after act has already used up 1/60 second: a call set for 2.0 is now due in
    // about 1.983.
    EXPECT_NEAR(*due, *GetParam().due - 1.0 / 60, 1e-6);
  }
}

// Dereferences the lookup unchecked, so the object must carry a Ticker.
Ticker& TickerOf(GameObject& o) { return *o.GetComponent<Ticker>(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RestTest,
    ::testing::Values(
        RestCase{"Nothing", [](Engine&, GameObject&) {}, false, std::nullopt},
        RestCase{"Tween",
                 [](Engine& e, GameObject& o) {
                   // Still running after one frame. That counts as motion and not as something due
                   // later.
                   e.tweens().Scale(o, {2, 2, 1}, 1);
                 },
                 true, std::nullopt},
        RestCase{"RoutineEachFrame", [](Engine&, GameObject& o) { TickerOf(o).StartCoroutine("EveryFrame"); },
                 true, std::nullopt},
        RestCase{"TimedRoutine", [](Engine&, GameObject& o) { TickerOf(o).StartCoroutine("Timed"); }, false,
                 0.75},
        RestCase{"DelayedCall", [](Engine&, GameObject& o) { TickerOf(o).Invoke("Tick", 2.0); }, false, 2.0},
        RestCase{"DelayedDestruction", [](Engine&, GameObject& o) { o.scene()->Destroy(o, 1.5); }, false,
                 1.5},
        RestCase{"EarliestWins",
                 [](Engine&, GameObject& o) {
                   // The later call goes in first, so reporting the first entry instead of the
                   // earliest would give 2.0 and fail.
                   TickerOf(o).Invoke("Tick", 2.0);
                   TickerOf(o).Invoke("Tick", 0.5);
                 },
                 false, 0.5},
        RestCase{"NewObjectToStart",
                 [](Engine&, GameObject& o) {
                   TickerOf(o).spawns = true;
                   // With no delay Tick runs within the single frame, and the object it adds still
                   // waits for its start in the next one.
                   TickerOf(o).Invoke("Tick", 0);
                 },
                 true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestTest, PointerInputAndPostedWorkMoveTheNextFrame) {
  EngineFixture f;
  f.Frames(1);
  f.engine->Pointer({PointerEvent::Kind::Down, {10, 10}});
  EXPECT_TRUE(f.engine->Moving());
  // Uses up the pointer event, so the next check sees the posted work alone.
  f.Frames(1);
  f.engine->Post([] {});
  EXPECT_TRUE(f.engine->Moving());
  f.Frames(1);
  EXPECT_FALSE(f.engine->Moving());
}

TEST(RestTest, DrawListChangesOnlyWithThePicture) {
  UiImage* image = nullptr;
  EngineFixture f([&](Scene& s) {
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto o = GameObject::Create("Image");
    image = &o->AddComponent<UiImage>();
    canvas->AddChild(o);
    s.Add(canvas);
  });
  f.Frames(1);
  const DrawList before = BuildDrawList(f.scene());
  // Idle frames: anything in the list that varied with time or frame count would break the
  // equality below.
  f.Frames(3);
  EXPECT_EQ(BuildDrawList(f.scene()), before);
  image->color.a = 0.5f;
  EXPECT_NE(BuildDrawList(f.scene()), before);
}

}  // namespace
}  // namespace engine
