// Frame-order semantics the game's timing depends on: starts, shown/hidden, delayed calls,
// routines and their waits, destruction and scene loading.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Journal;

// The test component: it writes its lifecycle calls to the shared journal under its label and
// offers a counter and several routines to start. Tests read the public fields afterwards to see
// what ran and when.
class Probe : public Behaviour<Probe> {
 public:
  static constexpr const char* kTypeName = "Probe";
  static void Describe(TypeBuilder<Probe>& t) {
    // The strings here are the names that StartCoroutine, Invoke and FindField are given in the
    // tests. They need not match the member: "Physics" starts PhysicsStep.
    t.Field("count", &Probe::count)
        .Field("label", &Probe::label)
        .Op("Bump", &Probe::Bump)
        .Routine("Counter", &Probe::Counter)
        .Routine("HalfSecond", &Probe::HalfSecond)
        .Routine("Outer", &Probe::Outer)
        .Routine("Physics", &Probe::PhysicsStep);
  }
  void OnShown() override { Journal().push_back(label + ":Shown"); }
  void Start() override { Journal().push_back(label + ":Start"); }
  void Update() override {
    // Off by default, so tests that compare the whole journal see no line per frame unless they
    // ask for it.
    if (logUpdates) Journal().push_back(label + ":Update");
    seenInUpdate = gameObject().localScale().x;
  }
  void LateUpdate() override { seenInLateUpdate = gameObject().localScale().x; }
  void OnHidden() override { Journal().push_back(label + ":Hidden"); }

  void Bump() { ++count; }
  Routine Counter() {
    // Has no end of its own: it counts once when started and once a frame after that, until it is
    // stopped or its object is hidden.
    for (;;) {
      ++count;
      co_await NextFrame();
    }
  }
  Routine HalfSecond() {
    // Frame numbers are kept rather than seconds, so a test can compare the length of the wait
    // exactly.
    startFrame = static_cast<int>(engine().clock().frame);
    co_await WaitForSeconds(0.5);
    endFrame = static_cast<int>(engine().clock().frame);
  }
  Routine Inner() {
    co_await WaitForSeconds(0.1);
    Journal().push_back(label + ":InnerDone");
  }
  Routine Outer() {
    co_await Inner();
    Journal().push_back(label + ":OuterDone");
  }
  Routine PhysicsStep() {
    co_await WaitForFixedUpdate();
    // Here endFrame holds a number of fixed steps, not of frames; compare it only with
    // clock().fixedStep.
    endFrame = static_cast<int>(engine().clock().fixedStep);
  }

  std::string label = "probe";
  int count = 0;
  // -1 means the routine has not come this far yet.
  int startFrame = -1, endFrame = -1;
  bool logUpdates = false;
  float seenInUpdate = 0, seenInLateUpdate = 0;
};

// The label is set before the object joins a scene, so even its first Shown line carries it. The
// pointer given through out belongs to the object and is valid only while that object lives.
std::shared_ptr<GameObject> MakeProbe(const std::string& label, Probe** out = nullptr) {
  auto o = GameObject::Create(label);
  auto& p = o->AddComponent<Probe>();
  p.label = label;
  if (out) *out = &p;
  return o;
}

TEST(EngineTest, InstantiatedTemplateShowsAtOnceAndStartsNextFrameParentFirst) {
  EngineFixture f;
  auto tmpl = MakeProbe("root");
  tmpl->AddChild(MakeProbe("child"));
  // A second probe on the same child: components of one object run in the order they were added.
  tmpl->children()[0]->AddComponent<Probe>().label = "child2";
  f.Frames(1);
  // The journal is shared by all tests of the process, so lines left by earlier calls must go
  // before a comparison.
  Journal().clear();
  f.scene().Instantiate(*tmpl);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:Shown", "child:Shown", "child2:Shown"}));
  Journal().clear();
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:Start", "child:Start", "child2:Start"}));
}

TEST(EngineTest, StartRunsBeforeTheFirstUpdateAndOnlyOnce) {
  Probe* probe = nullptr;
  // The fixture's constructor loads the scene and so runs this builder at once; probe is set from
  // the next line on.
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  probe->logUpdates = true;
  Journal().clear();
  f.Frames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p:Start", "p:Update", "p:Update"}));
}

// What follows a moving object reads it in its late update, where this frame's tween step shows.
TEST(EngineTest, LateUpdateSeesTheFramesTweenedValues) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  f.engine->tweens().Scale(probe->gameObject(), {2, 2, 2}, 1).SetEase(Ease::Linear);
  f.Frames(30);
  // The tween steps after Update and before LateUpdate. In the 30th frame Update has seen 29 steps
  // of 1/60, about 1.483, while LateUpdate sees all 30, which is 1.5.
  EXPECT_NEAR(probe->seenInUpdate, 1 + 29 / 60.0f, 1e-4);
  EXPECT_NEAR(probe->seenInLateUpdate, 1.5f, 1e-4);
}

// The engine keeps its list of live components between frames: each change must reach it.
TEST(EngineTest, UpdatesFollowShowingHidingMovingAndNewComponents) {
  Probe *a = nullptr, *b = nullptr;
  EngineFixture f([&](Scene& s) {
    s.Add(MakeProbe("a", &a));
    s.Add(MakeProbe("b", &b));
  });
  a->logUpdates = b->logUpdates = true;
  // This frame uses up the Start calls, so the journals compared below begin with updates alone.
  f.Frames(1);
  auto updatesOfOneFrame = [&] {
    Journal().clear();
    f.Frames(1);
    return Journal();
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(updatesOfOneFrame(), (Lines{"a:Update", "b:Update"}));
  b->gameObject().SetActive(false);
  EXPECT_EQ(updatesOfOneFrame(), (Lines{"a:Update"}));
  b->gameObject().SetActive(true);
  // RemoveChild hands over the object itself, which then goes below a. The order stays a, b
  // because a parent's components update before those of its children.
  a->gameObject().AddChild(f.scene().root().RemoveChild(b->gameObject()));
  EXPECT_EQ(updatesOfOneFrame(), (Lines{"a:Update", "b:Update"}));
  auto& late = a->gameObject().AddComponent<Probe>();
  late.label = "late";
  late.logUpdates = true;
  // The new probe starts before any update of the frame. It then updates ahead of b, though added
  // later, because all components of a come before its children.
  EXPECT_EQ(updatesOfOneFrame(), (Lines{"late:Start", "a:Update", "late:Update", "b:Update"}));
}

TEST(EngineTest, HidingEndsRoutinesAndShowingAgainNotifies) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  probe->StartCoroutine("Counter");
  f.Frames(3);
  // Four is one count made inside StartCoroutine plus one for each of the three frames.
  EXPECT_EQ(probe->count, 4);
  Journal().clear();
  probe->gameObject().SetActive(false);
  f.Frames(3);
  EXPECT_EQ(probe->count, 4);
  probe->gameObject().SetActive(true);
  // No frame runs between showing the object and this check, so the Shown line must be written by
  // SetActive itself.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p:Hidden", "p:Shown"}));
}

TEST(EngineTest, StoppingARoutineByNameStopsEveryInstanceOfThatNameOnly) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  probe->StartCoroutine("Counter");
  probe->StartCoroutine("Counter");
  probe->StartCoroutine("HalfSecond");
  // Both instances have taken their first step already, before any frame has run; starting a name
  // twice does not replace the first.
  EXPECT_EQ(probe->count, 2);
  f.Frames(1);
  EXPECT_EQ(probe->count, 4);
  probe->StopCoroutine("Counter");
  // Forty frames outlast the 30 that HalfSecond needs, so a stop that reached too far would leave
  // endFrame at -1.
  f.Frames(40);
  EXPECT_EQ(probe->count, 4);
  EXPECT_GT(probe->endFrame, 0) << "the routine of another name went on";
}

TEST(EngineTest, WaitOfHalfASecondAtSixtyFramesPerSecondTakesThirtyFrames) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(5);
  probe->StartCoroutine("HalfSecond");
  // One frame short: 29/60 s is about 0.483 s, so the wait must still hold.
  f.Frames(29);
  EXPECT_EQ(probe->endFrame, -1);
  f.Frames(1);
  EXPECT_EQ(probe->endFrame - probe->startFrame, 30);
}

TEST(EngineTest, AwaitedRoutineRunsToItsEndFirst) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  Journal().clear();
  probe->StartCoroutine("Outer");
  // Six frames make up 0.1 s, so Outer has to go on in the same frame in which Inner ends; a frame
  // lost between them would leave OuterDone out.
  f.Frames(6);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p:InnerDone", "p:OuterDone"}));
}

TEST(EngineTest, PhysicsStepWaitResumesAfterTheNextStep) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  const auto before = f.engine->clock().fixedStep;
  probe->StartCoroutine("Physics");
  // Two frames add 0.033 s, more than one fixed step of 0.02 s, so the awaited step falls within
  // them.
  f.Frames(2);
  EXPECT_EQ(probe->endFrame, static_cast<int>(before) + 1);
}

// One delayed call of Bump: its delay in seconds, how many frames of 1/60 s then run, whether it
// is cancelled first, and how often it must have run by the end.
struct InvokeCase {
  const char* name;
  double delay;
  int framesRun;
  bool cancel;
  int expectedCount;
};

class DelayedCallTest : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(DelayedCallTest, RunsOnceWhenDueUnlessCancelled) {
  const InvokeCase& c = GetParam();
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  probe->Invoke("Bump", c.delay);
  if (c.cancel) probe->CancelInvoke("Bump");
  // The call is pending straight after Invoke, even with a delay of zero, so it never runs inside
  // Invoke itself.
  EXPECT_EQ(probe->IsInvoking("Bump"), !c.cancel);
  f.Frames(c.framesRun);
  EXPECT_EQ(probe->count, c.expectedCount);
}

// The first two cases enclose the due frame: 2 s are 120 frames, so after 119 nothing has run and
// the 120th runs it. The 200 frames of the others are far more than 0.5 s needs, which would show
// a repeated or uncancelled call.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedCallTest,
                         ::testing::Values(InvokeCase{"NotYetDue", 2.0, 119, false, 0},
                                           InvokeCase{"DueOnItsFrame", 2.0, 120, false, 1},
                                           InvokeCase{"RunsOnce", 0.5, 200, false, 1},
                                           InvokeCase{"ZeroDelayNextFrame", 0.0, 1, false, 1},
                                           InvokeCase{"Cancelled", 0.5, 200, true, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(EngineTest, MembersAreScheduledUnderTheirDescribedNames) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  // A member pointer and its described name must mean the same routine or call, so each one
  // started in one form is asked about or stopped in the other.
  probe->StartCoroutine(&Probe::Counter);
  EXPECT_TRUE(probe->IsRunning("Counter"));
  probe->StopCoroutine("Counter");
  EXPECT_FALSE(probe->IsRunning(&Probe::Counter));
  probe->Invoke(&Probe::Bump, 0.1);
  EXPECT_TRUE(probe->IsInvoking("Bump"));
  probe->CancelInvoke(&Probe::Bump);
  // Ten frames are more than the 0.1 s delay, so a call that was not cancelled would raise the
  // count to 2.
  f.Frames(10);
  EXPECT_EQ(probe->count, 1) << "only the routine's first step ran";
}

TEST(EngineTest, DelayedCallsSurviveHidingButNotDestruction) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  probe->Invoke("Bump", 0.1);
  probe->gameObject().SetActive(false);
  f.Frames(10);
  // The object was hidden when the call fell due, yet it ran: hiding ends routines but leaves
  // delayed calls alone.
  EXPECT_EQ(probe->count, 1);
  probe->Invoke("Bump", 0.1);
  ObjectRef ref(&probe->gameObject());
  f.scene().Destroy(probe->gameObject());
  // After these frames probe points at a destroyed component and must not be read; the check goes
  // through the reference, which empties itself.
  f.Frames(10);
  EXPECT_FALSE(ref) << "a destroyed object's references are empty";
}

TEST(EngineTest, FindByTagSeesLiveObjectsOnly) {
  EngineFixture f([&](Scene& s) {
    for (int i = 0; i < 3; ++i) {
      auto o = GameObject::Create("hex" + std::to_string(i));
      o->SetTag("Hexagon");
      s.Add(o);
    }
  });
  f.Frames(1);
  // Hidden, hex1 keeps its tag but must drop out of the search, leaving the other two in scene
  // order.
  f.scene().FindAny("hex1")->SetActive(false);
  auto found = f.scene().FindAllWithTag("Hexagon");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name(), "hex0");
  EXPECT_EQ(found[1]->name(), "hex2");
}

TEST(EngineTest, FindObjectOfTypeGivesTheFirstLiveOneInSceneOrder) {
  Probe *hidden = nullptr, *inner = nullptr, *last = nullptr;
  EngineFixture f([&](Scene& s) {
    // First in scene order but hidden while the scene is built, so the search has to pass over it.
    s.Add(MakeProbe("hidden", &hidden)).SetActive(false);
    GameObject& outer = s.Add(GameObject::Create("outer"));
    outer.AddChild(MakeProbe("inner", &inner));
    s.Add(MakeProbe("last", &last));
  });
  f.Frames(1);
  EXPECT_EQ(f.scene().FindObjectOfType<Probe>(), inner) << "below an earlier object, before a later one";
  // Hiding the parent takes inner out of the search too, though inner itself was never hidden.
  f.scene().FindAny("outer")->SetActive(false);
  EXPECT_EQ(f.scene().FindObjectOfType<Probe>(), last);
  f.scene().FindAny("last")->SetActive(false);
  EXPECT_EQ(f.scene().FindObjectOfType<Probe>(), nullptr);
}

TEST(EngineTest, DestructionHappensAtTheEndOfTheFrame) {
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p")); });
  f.Frames(1);
  GameObject* o = f.scene().FindAny("p");
  ObjectRef ref(o);
  f.scene().Destroy(*o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  f.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(f.scene().FindAny("p"), nullptr);
}

TEST(EngineTest, LoadingASceneRebuildsEveryObject) {
  int builds = 0;
  EngineFixture f([&](Scene& s) {
    ++builds;
    s.Add(MakeProbe("p"));
  });
  f.Frames(1);
  ObjectRef before(f.scene().FindAny("p"));
  f.engine->LoadScene("Test");
  // One build came from the fixture's constructor, the second from this load. The old reference is
  // empty although an object of the same name exists again.
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(before);
  EXPECT_NE(f.scene().FindAny("p"), nullptr);
}

// A scene of three parts, each adding a probe; the parts built so far are counted.
SceneBuild BuildThreeParts(Scene& scene, int& partsBuilt) {
  for (const char* label : {"a", "b", "c"}) {
    scene.Add(MakeProbe(label));
    ++partsBuilt;
    // No wait follows the last part, so the builder ends in the same step that adds "c" and needs
    // no empty one to finish.
    if (std::string(label) != "c") co_await NextPart();
  }
}

TEST(EngineTest, APreparedSceneIsBuiltAPartAFrameAndRunsOnlyWhenLoaded) {
  // Declared before the fixture so that it outlives a builder still waiting in the engine, which
  // keeps a reference to it.
  int parts = 0;
  EngineFixture f;
  f.engine->RegisterSceneInParts("Parts", [&](Scene& s) { return BuildThreeParts(s, parts); });
  f.Frames(1);
  f.engine->PrepareScene("Parts");
  EXPECT_TRUE(f.engine->Moving()) << "the loop must not rest while a part is left";
  f.Frames(2);
  EXPECT_EQ(parts, 2);
  // Parts a and b were added in the frames before this; clearing here proves that their Shown
  // lines come only from the load below.
  Journal().clear();
  f.engine->LoadScene("Parts");
  EXPECT_EQ(parts, 3) << "loading builds what is left, once";
  EXPECT_EQ(f.scene().name(), "Parts");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Shown", "b:Shown", "c:Shown"})) << "shown only once run";
  EXPECT_TRUE(f.engine->SceneAwaitsFirstFrame());
  f.Frames(1);
  EXPECT_FALSE(f.engine->SceneAwaitsFirstFrame());
  EXPECT_EQ(Journal().back(), "c:Start");

  f.engine->LoadScene("Parts");
  EXPECT_EQ(parts, 6) << "a scene not prepared is built at once";
}

// A scene that awaits the three-part builder between two parts of its own.
SceneBuild BuildAroundThreeParts(Scene& scene, int& partsBuilt) {
  scene.Add(MakeProbe("first"));
  co_await NextPart();
  // The waits inside the awaited builder hold this one back as well, so its parts are spread over
  // frames just like parts written here.
  co_await BuildThreeParts(scene, partsBuilt);
  scene.Add(MakeProbe("last"));
}

TEST(EngineTest, AnAwaitedBuilderAddsItsPartsToTheAwaitingOne) {
  int parts = 0;
  EngineFixture f;
  f.engine->RegisterSceneInParts("Around", [&](Scene& s) { return BuildAroundThreeParts(s, parts); });
  f.engine->PrepareScene("Around");
  // The first frame adds only "first", which is not counted, hence 0; the next three add a, b and
  // c. The end of the awaited builder also ends a part, so "last" waits for the fifth frame.
  for (int expected : {0, 1, 2, 3}) {
    f.Frames(1);
    EXPECT_EQ(parts, expected) << "one part a frame";
    EXPECT_TRUE(f.engine->Moving()) << "the awaiting builder is not done";
  }
  f.Frames(1);
  EXPECT_EQ(parts, 3);
  EXPECT_FALSE(f.engine->Moving()) << "the part after the awaited builder ended it";
  f.engine->LoadScene("Around");
  EXPECT_NE(f.scene().FindAny("last"), nullptr);

  f.engine->LoadScene("Around");
  EXPECT_EQ(parts, 6) << "loading at once builds the awaited parts too";
  EXPECT_NE(f.scene().FindAny("c"), nullptr);
  EXPECT_NE(f.scene().FindAny("last"), nullptr);
}

TEST(EngineTest, PreparingWaitsWhilePausedAndAnotherSceneDropsThePreparedOne) {
  int parts = 0, plain = 0;
  // Counts the builds of "Test": one by the fixture's constructor and one more by the load further
  // down.
  EngineFixture f([&](Scene&) { ++plain; });
  f.engine->RegisterSceneInParts("Parts", [&](Scene& s) { return BuildThreeParts(s, parts); });
  f.engine->PrepareScene("Parts");
  f.engine->SetPaused(true);
  f.Frames(3);
  EXPECT_EQ(parts, 0);
  f.engine->SetPaused(false);
  f.Frames(1);
  EXPECT_EQ(parts, 1);
  f.engine->LoadScene("Test");
  EXPECT_EQ(plain, 2);
  f.Frames(3);
  EXPECT_EQ(parts, 1) << "the prepared scene was dropped";
}

// A component whose only field is a reference to an object, for checking what becomes of it in a
// copy.
class Holder : public Behaviour<Holder> {
 public:
  static constexpr const char* kTypeName = "Holder";
  static void Describe(TypeBuilder<Holder>& t) { t.Field("target", &Holder::target); }
  ObjectRef target;
};

TEST(EngineTest, ReferencesInsideATemplatePointAtTheCopy) {
  EngineFixture f;
  auto tmpl = GameObject::Create("t");
  auto child = GameObject::Create("c");
  tmpl->AddChild(child);
  tmpl->AddComponent<Holder>().target = ObjectRef(child);
  GameObject& copy = f.scene().Instantiate(*tmpl);
  // The template's reference pointed at its own child; the copy's must point at the copied child,
  // or changing one copy would reach into the template.
  EXPECT_EQ(copy.GetComponent<Holder>()->target.get(), copy.FindChild("c"));
}

TEST(EngineTest, FieldsAndOperationsAreReachableByName) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  const FieldAccess* count = probe->Type().FindField("count");
  ASSERT_NE(count, nullptr);
  // The number arrives as text and is stored in an int field; 41 raised once by Bump then reads
  // back as "42".
  EXPECT_TRUE(count->Set(*probe, std::nullopt, std::string("41")));
  EXPECT_TRUE(probe->Call("Bump"));
  EXPECT_EQ(ToText(*count->Get(*probe, std::nullopt)), "42");
  // An unknown name is answered with false and runs nothing.
  EXPECT_FALSE(probe->Call("NoSuchOperation"));
}

TEST(EngineTest, PausedEngineRunsNothing) {
  Probe* probe = nullptr;
  EngineFixture f([&](Scene& s) { s.Add(MakeProbe("p", &probe)); });
  f.Frames(1);
  probe->Invoke("Bump", 0.1);
  f.engine->SetPaused(true);
  // Sixty frames are ten times the 0.1 s delay, so the call would have run long ago if the pause
  // did not hold it.
  f.Frames(60);
  EXPECT_EQ(probe->count, 0);
  f.engine->SetPaused(false);
  // Pausing keeps the pending call rather than dropping it; seven frames cover the 0.1 s it waits
  // for.
  f.Frames(7);
  EXPECT_EQ(probe->count, 1);
}

}  // namespace
}  // namespace engine
