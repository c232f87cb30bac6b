// Easing values and tween playback: from-values, delays, loops, completion, kill, shake.
#include <gtest/gtest.h>

#include "engine/easing.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Checks easing curves by value and tweens by stepping a test engine. The parameterized suite
// passes each EaseCase to Evaluate and compares the result. Each tween test builds its own
// fixture, starts tweens through the engine, advances time with Frames, and then reads the
// object's transform or a completion counter. Sixty frames make one second, so a 0.5 s tween ends
// on frame 30, and the frame counts are chosen to land on or beside such boundaries.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, MatchesTheStandardEquations) {
  // The tolerance is tighter than what the elastic formula leaves over at t = 1, where 2^-10 *
  // sin(30 degrees) is about 0.0005, so the curve has to land on 1 itself. At t = 0.5 the formula
  // gives 1 + 2^-5 * 0.5 = 1.015625.
  EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4);
}

// Elastic ease-out: 2^(-10t) * sin((t - 0.075) * 2pi / 0.3) + 1.
INSTANTIATE_TEST_SUITE_P(
    Values, EasingTest,
    ::testing::Values(EaseCase{Ease::OutElastic, 0.0f, 0.0f}, EaseCase{Ease::OutElastic, 1.0f, 1.0f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::OutElastic, 0.1f, 1.25f},
                      EaseCase{Ease::OutElastic, 0.25f, 0.911612f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::OutExpo, 1.0f, 1.0f}, EaseCase{Ease::Linear, 0.3f, 0.3f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}));

TEST(TweenTest, FromValueAppliesAtOnceAndEndsOnTheCurrentValue) {
  testing::EngineFixture f;
  GameObject& o = f.scene().Add(GameObject::Create("panel"));
  o.SetLocalScale({0.9f, 0.9f, 1});
  // The empty target does not decide the end: with From, the tween starts at 2 and ends on the
  // scale set just before, 0.9.
  f.engine->tweens().Scale(o, {}, 0.5f).From({2, 2, 2}).SetEase(Ease::OutElastic);
  EXPECT_FLOAT_EQ(o.localScale().x, 2);
  f.Frames(30);
  EXPECT_FLOAT_EQ(o.localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(o.localScale().z, 1);
  EXPECT_EQ(f.engine->tweens().Count(), 0u);
}

TEST(TweenTest, DelayThenCompletionCallOnce) {
  testing::EngineFixture f;
  GameObject& o = f.scene().Add(GameObject::Create("coin"));
  int done = 0;
  f.engine->tweens().MoveAxis(o, 1, -1, 1.2f, false).SetDelay(0.5f).SetEase(Ease::OutElastic).OnComplete([&] {
    ++done;
  });
  // One frame short of the 30-frame delay, so y must still be untouched.
  f.Frames(29);
  EXPECT_FLOAT_EQ(o.position().y, 0);
  // 29 + 73 = 102 frames, or 1.7 s: the 0.5 s delay plus the 1.2 s move.
  f.Frames(73);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(o.position().y, -1);
  f.Frames(30);
  EXPECT_EQ(done, 1);
}

TEST(TweenTest, EndlessRelativeSpinRestartsEachTurnUntilKilled) {
  testing::EngineFixture f;
  GameObject& o = f.scene().Add(GameObject::Create("spinner"));
  f.engine->tweens().Rotate(o, {0, 0, 360}, 3.6f).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
  // 360 degrees in 3.6 s is 100 degrees per second, so one second shows 100.
  f.Frames(60);
  EXPECT_NEAR(o.localEuler().z, 100, 0.01);
  f.Frames(240);  // 5 s: one turn and 140 degrees
  EXPECT_NEAR(o.localEuler().z, 140, 0.05);
  f.engine->tweens().Kill(o);
  f.Frames(10);
  EXPECT_NEAR(o.localEuler().z, 140, 0.05);
}

TEST(TweenTest, ShakeEndsWhereItStarted) {
  testing::EngineFixture f;
  GameObject& o = f.scene().Add(GameObject::Create("tile"));
  o.SetLocalPosition({1, 2, 0});
  f.engine->tweens().ShakePosition(o, 0.5f, 0.3f, 12);
  f.Frames(10);
  EXPECT_NE(o.localPosition(), (Vec3{1, 2, 0}));
  // 35 frames in all, past the 30 that the shake lasts, so the exact start position must be back.
  f.Frames(25);
  EXPECT_EQ(o.localPosition(), (Vec3{1, 2, 0}));
}

// Reduced motion holds the flourishes still without moving any completion, and leaves the rest alone.
TEST(TweenTest, ReducedMotionHoldsDecorativeTweensAtTheirEndUntilTheyWouldEnd) {
  testing::EngineFixture f;
  Tweens& tweens = f.engine->tweens();
  tweens.SetReducedMotion(true);
  GameObject& panel = f.scene().Add(GameObject::Create("panel"));
  GameObject& tile = f.scene().Add(GameObject::Create("tile"));
  GameObject& glow = f.scene().Add(GameObject::Create("glow"));
  GameObject& coin = f.scene().Add(GameObject::Create("coin"));
  panel.SetLocalScale({0.9f, 0.9f, 1});
  tile.SetLocalPosition({1, 2, 0});
  int popped = 0, shaken = 0;
  tweens.Pop(panel, panel.localScale(), 1.5f, 0.5f).OnComplete([&] { ++popped; });
  tweens.ShakePosition(tile, 1.0f, 0.3f).Decorative().OnComplete([&] { ++shaken; });
  // An endless tween has no completion to wait for; it is held at the end of its turn, 90 degrees.
  tweens.Rotate(glow, {0, 0, 90}, 1.0f).SetRelative().SetLoops(-1).Decorative();
  // The coin is not decorative, so it must keep moving: after 15 of its 60 frames it is a quarter
  // of the way, at -0.25.
  tweens.MoveAxis(coin, 1, -1, 1.0f, false).SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(panel.localScale().x, 0.9f);
  f.Frames(15);
  EXPECT_FLOAT_EQ(panel.localScale().x, 0.9f);
  EXPECT_EQ(tile.localPosition(), (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(glow.localEuler().z, 90);
  EXPECT_NEAR(coin.position().y, -0.25f, 1e-4);
  // Frame 29, one before the 0.5 s pop would end; the next frame must fire its callback.
  f.Frames(14);
  EXPECT_EQ(popped, 0);
  f.Frames(1);
  EXPECT_EQ(popped, 1);
  f.Frames(30);
  EXPECT_EQ(shaken, 1);
  EXPECT_EQ(tile.localPosition(), (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(glow.localEuler().z, 90);
}

}  // namespace
}  // namespace engine
