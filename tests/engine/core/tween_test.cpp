/*
 * Drives tweens frame by frame and checks the values they write and the callbacks they fire. A
 * test starts a tween through Tweens, moves time on with Step, where one frame is 1/60 s, and then
 * reads the target or the captured variables. Callbacks capture locals by reference, so the frames
 * that fire them have to run before the test body returns. Tolerances on values read half way
 * cover the frame in which a tween happens to start.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

class TweenTest : public WorldTest {};

TEST_F(TweenTest, EasingsStartAtZeroAndEndAtOne) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutCubic, Ease::OutSine, Ease::OutBack, Ease::InBack,
                 Ease::InCubic, Ease::InOutQuad, Ease::OutBounce}) {
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
  }
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f);  // overshoots
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);   // pulls back first
  // Quadratic ease-out is 1 - (1 - t)^2, so t = 0.5 gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(TweenTest, MoveReachesTargetAndCompletesOnce) {
  GameObject* o = GameObject::Create("o");
  int completions = 0;
  Tweens::Move(o->transform(), {6, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Step(15);
  // 15 frames are 0.25 s, half the duration. A frame moves x by 0.2, so the tolerance of 0.05
  // would show a tween that is one frame off.
  EXPECT_NEAR(o->transform().position().x, 3.f, 0.05f);
  // Runs 15 frames past the end, so a second completion or a value beyond the target would show
  // up.
  Step(30);
  EXPECT_FLOAT_EQ(o->transform().position().x, 6.f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KilledTweenNeverCompletes) {
  GameObject* o = GameObject::Create("o");
  bool done = false;
  Tweens::Scale(o->transform(), 2.f, 0.3f).OnComplete([&] { done = true; });
  Step(5);
  // The transform is the key a tween is killed by, and the result is the number of tweens stopped.
  EXPECT_EQ(Tweens::Kill(&o->transform()), 1);
  Step(60);
  EXPECT_FALSE(done);
  // Killing leaves the scale where it had got to; it does not jump to the target.
  EXPECT_LT(o->transform().localScale().x, 2.f);
}

TEST_F(TweenTest, DestroyedOwnerKillsItsTweens) {
  GameObject* o = GameObject::Create("o");
  bool done = false;
  Tweens::LocalMove(o->transform(), {1, 1, 1}, 1).OnComplete([&] { done = true; });
  GameObject::Destroy(o);
  Step(90);  // under ASan a tween writing to the freed transform would be caught here
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalCallback) {
  float a = 0, b = 0;
  std::vector<std::string> order;
  Sequence& s = Tweens::CreateSequence();
  s.Append(Tweens::Float(0, 1, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear));
  // Join starts together with the tween appended before it, so b adds nothing to the length: 0.5 +
  // 0.5 for the interval gives 1.0.
  s.Join(Tweens::Float(0, 1, 0.25f, [&](float v) { b = v; }).SetEase(Ease::Linear));
  s.AppendInterval(0.5f);
  s.AppendCallback([&] { order.push_back("callback"); });
  s.OnComplete([&] { order.push_back("complete"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Step(15);  // 0.25 s
  EXPECT_NEAR(a, 0.5f, 0.04f);
  EXPECT_NEAR(b, 1.f, 0.04f);
  Step(30);
  EXPECT_FLOAT_EQ(a, 1.f);
  // After 45 frames, 0.75 s, the sequence is inside the interval and the callback behind it is
  // still waiting.
  EXPECT_TRUE(order.empty());
  Step(20);
  // 65 frames pass the end at 1.0 s. A callback placed at the very end still comes before
  // completion.
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  float v = 0;
  int steps = 0;
  Tweens::Float(0, 10, 0.5f, [&](float x) { v = x; })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; });
  Step(30);
  // 30 frames end the first pass, at the peak. One frame changes v by 0.33, so 0.5 allows for the
  // turn having begun.
  EXPECT_NEAR(v, 10.f, 0.5f);
  Step(32);
  EXPECT_FLOAT_EQ(v, 0.f);
  EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
  float scaled = 0, unscaled = 0;
  Tweens::Float(0, 1, 1, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time, so it goes on while the time scale is 0.
  Tweens::Float(0, 1, 1, [&](float x) { unscaled = x; }).SetEase(Ease::Linear).SetUpdate(true);
  Time::timeScale = 0;
  Step(30);
  EXPECT_FLOAT_EQ(scaled, 0.f);
  EXPECT_NEAR(unscaled, 0.5f, 0.02f);
}

TEST_F(TweenTest, RotateTakesTheShortWay) {
  GameObject* o = GameObject::Create("o");
  o->transform().SetLocalEulerAngles({0, 350, 0});
  Tweens::LocalRotate(o->transform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
  Step(30);
  float y = o->transform().localEulerAngles().y;
  // Plain interpolation of the numbers from 350 to 10 would stand at 180 here. Both sides of the
  // wrap are accepted because rounding may land just under 360.
  EXPECT_TRUE(y < 1 || y > 359) << y;  // half way through the 20-degree turn: at 0
}

TEST_F(TweenTest, DelayedCallAndPunchReturnToStart) {
  GameObject* o = GameObject::Create("o");
  bool called = false;
  Tweens::DelayedCall(0.2f, [&] { called = true; });
  Tweens::PunchScale(o->transform(), glm::vec3(0.3f), 0.4f);
  // 6 frames are 0.1 s: before the call at 0.2 s and in the middle of the punch. The next 30 bring
  // it to 0.6 s, past the end of both.
  Step(6);
  EXPECT_FALSE(called);
  EXPECT_NE(o->transform().localScale().x, 1.f);
  Step(30);
  EXPECT_TRUE(called);
  EXPECT_NEAR(o->transform().localScale().x, 1.f, 1e-4f);
}

}  // namespace
