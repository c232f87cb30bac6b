// Bodies fall, triggers report each new entry once, and a step reaches only live bodies and colliders.
#include "engine/physics.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Counts the entries reported to its object, so a test can tell one report from repeated ones.
class EntryCounter : public Behaviour<EntryCounter>, public TriggerListener {
 public:
  static constexpr const char* kTypeName = "EntryCounter";
  static void Describe(TypeBuilder<EntryCounter>&) {}
  void OnTriggerEnter2D(Collider2D&) override { ++entries; }
  int entries = 0;
};

// A trigger box at the origin with a counter, and a body box that the test moves by hand.
struct TriggerScene {
  GameObject* trigger = nullptr;
  GameObject* mover = nullptr;
  EntryCounter* counter = nullptr;

  // Runs inside the fixture's constructor, so the pointers are set once the fixture exists. They
  // point at objects the scene owns and are valid only while those live.
  void Build(Scene& s, bool moverHasBody = true) {
    auto t = GameObject::Create("trigger");
    t->AddComponent<Collider2D>().isTrigger = true;
    counter = &t->AddComponent<EntryCounter>();
    trigger = &s.Add(std::move(t));
    auto m = GameObject::Create("mover");
    m->AddComponent<Collider2D>();
    // Kinematic, so gravity leaves the box where MoveTo puts it.
    if (moverHasBody) m->AddComponent<Rigidbody2D>().isKinematic = true;
    m->SetLocalPosition({5, 0, 0});
    mover = &s.Add(std::move(m));
  }
  void MoveTo(float x) { mover->SetLocalPosition({x, 0, 0}); }
};

TEST(PhysicsTest, BodiesFallUnderGravityUnlessKinematic) {
  GameObject *falling = nullptr, *kinematic = nullptr;
  EngineFixture f([&](Scene& s) {
    auto a = GameObject::Create("falling");
    a->AddComponent<Rigidbody2D>();
    falling = &s.Add(std::move(a));
    auto b = GameObject::Create("kinematic");
    b->AddComponent<Rigidbody2D>().isKinematic = true;
    kinematic = &s.Add(std::move(b));
  });
  // Sixty frames are one second, or 50 fixed steps. Adding up speed and position in steps ends
  // about 0.1 away from the exact 4.905, which the tolerance of 0.15 allows for.
  f.Frames(60);
  // About half of g after one second, from the fixed steps of 0.02 s.
  EXPECT_NEAR(falling->position().y, -0.5 * 9.81, 0.15);
  EXPECT_EQ(kinematic->position().y, 0);
}

TEST(PhysicsTest, EachEntryIsReportedOnceAndAgainAfterLeaving) {
  TriggerScene t;
  EngineFixture f([&](Scene& s) { t.Build(s); });
  // Two frames last 0.033 s, longer than one fixed step of 0.02 s, so at least one step sees each
  // new position.
  f.Frames(2);
  EXPECT_EQ(t.counter->entries, 0);
  t.MoveTo(0.5f);
  f.Frames(10);
  EXPECT_EQ(t.counter->entries, 1) << "staying inside is no new entry";
  t.MoveTo(5);
  f.Frames(2);
  t.MoveTo(0);
  f.Frames(2);
  EXPECT_EQ(t.counter->entries, 2);
}

TEST(PhysicsTest, HiddenCollidersAreLeftOutAndReenterWhenShownAgain) {
  TriggerScene t;
  EngineFixture f([&](Scene& s) { t.Build(s); });
  t.MoveTo(0);
  f.Frames(2);
  ASSERT_EQ(t.counter->entries, 1);
  t.mover->SetActive(false);
  f.Frames(2);
  EXPECT_EQ(t.counter->entries, 1);
  t.mover->SetActive(true);
  f.Frames(2);
  // The mover never left its place: showing it again counts as a new entry because hiding had
  // ended the old overlap.
  EXPECT_EQ(t.counter->entries, 2);
  f.scene().Destroy(*t.mover);
  f.Frames(2);
  EXPECT_EQ(f.engine->physics().TrackedCount(), 1u) << "only the trigger's collider is left";
}

TEST(PhysicsTest, OverlapsWithoutABodyAreNoEntries) {
  TriggerScene t;
  // Neither box has a body here, so even a full overlap must report nothing.
  EngineFixture f([&](Scene& s) { t.Build(s, false); });
  t.MoveTo(0);
  f.Frames(5);
  EXPECT_EQ(t.counter->entries, 0);
}

TEST(PhysicsTest, AStepTracksOnlyBodiesAndColliders) {
  EngineFixture f([&](Scene& s) {
    for (int i = 0; i < 50; ++i) {
      auto o = GameObject::Create("sprite" + std::to_string(i));
      o->AddComponent<SpriteRenderer>();
      // Of 0 to 49 only 0, 10, 20, 30 and 40 get a collider, hence the five tracked below; the
      // sprites alone add nothing.
      if (i % 10 == 0) o->AddComponent<Collider2D>();
      s.Add(std::move(o));
    }
  });
  f.Frames(1);
  EXPECT_EQ(f.engine->physics().TrackedCount(), 5u);
}

}  // namespace
}  // namespace engine
