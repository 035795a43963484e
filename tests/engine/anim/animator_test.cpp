/*
 * Runs an Animator on a small four-state controller and checks which state it is in after
 * parameters change and frames pass. The fixture puts the animator on a box and counts the
 * OnFinishPlay events that the clip of Pop fires. Parameter changes take effect in the next Step,
 * while Play switches at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

// x runs from 0 to length over the clip, so the object's local x equals the clip time in seconds.
// A negative eventAt leaves the clip without an event.
std::shared_ptr<const AnimationClip> clip(const std::string& name, float length, float eventAt = -1) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  TransformCurve x;
  x.keys = {{0, {0, 0, 0}}, {length, {length, 0, 0}}};
  c->curves = {x};
  if (eventAt >= 0) c->events = {{eventAt, "OnFinishPlay"}};
  return c;
}

// Idle loops; "Open" fires from anywhere; "Level" 1 / 2 picks a pose; Pop returns to Idle once played.
std::shared_ptr<AnimatorController> controller() {
  using P = AnimatorParameter::Type;
  using M = AnimatorCondition::Mode;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Open", P::Trigger, 0}, {"Level", P::Int, 0}, {"Big", P::Bool, 0}};
  c->states = {{"Idle", clip("idle", 1), 1, true},
               {"Pop", clip("pop", 0.5f, 0.5f), 1, false},
               {"One", clip("one", 1), 1, true},
               {"Two", clip("two", 1), 1, true}};
  // The last value is the exit time: 1.0 holds Pop until its clip has played through, 0.5 s here,
  // while nullopt lets a transition go as soon as its conditions hold. Where several conditions
  // are listed they must all hold, so Two needs Level 2 and Big.
  c->transitions = {{"", "Pop", {{"Open", M::If, 0}}, std::nullopt},
                    {"Pop", "Idle", {}, 1.0f},
                    {"Idle", "One", {{"Level", M::Equals, 1}}, std::nullopt},
                    {"Idle", "Two", {{"Level", M::Equals, 2}, {"Big", M::If, 0}}, std::nullopt},
                    {"One", "Idle", {{"Level", M::NotEqual, 1}}, std::nullopt},
                    {"Two", "Idle", {{"Level", M::Less, 2}}, std::nullopt}};
  c->defaultState = "Idle";
  return c;
}

class AnimatorTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject* o = GameObject::Create("box");
    animator = o->AddComponent<Animator>();
    animator->SetController(controller());
    animator->events().Set("OnFinishPlay", [this] { ++finishes; });
  }
  Animator* animator = nullptr;
  int finishes = 0;
};

TEST_F(AnimatorTest, TriggerIsUsedOnce) {
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("Open");
  Step();
  EXPECT_TRUE(animator->IsInState("Pop"));
  loop.RunSeconds(0.6f);
  EXPECT_EQ(finishes, 1);
  Step();
  EXPECT_TRUE(animator->IsInState("Idle")) << "left Pop once played, trigger not seen again";
  loop.RunSeconds(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(finishes, 1);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionTakesIt) {
  // A disabled animator does not evaluate transitions, yet the trigger stays set for a full second
  // and is taken in the first frame after enabling.
  animator->SetEnabled(false);
  animator->SetTrigger("Open");
  loop.RunSeconds(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetEnabled(true);
  Step();
  EXPECT_TRUE(animator->IsInState("Pop"));

  animator->Play("Idle");
  animator->SetTrigger("Open");
  // Reset comes before a frame could use the trigger, so the animator stays in Idle.
  animator->ResetTrigger("Open");
  Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, IntegerAndBoolParametersChooseTheState) {
  struct Case {
    int level;
    bool big;
    const char* state;
  };
  const Case cases[] = {{1, false, "One"}, {0, false, "Idle"}, {2, false, "Idle"}, {2, true, "Two"}, {1, true, "One"}};  // via Idle
  for (const Case& c : cases) {
    animator->SetInteger("Level", c.level);
    animator->SetBool("Big", c.big);
    // One transition is taken per frame, and the last row needs two: from Two to Idle because
    // Level is below 2, then from Idle to One.
    Step(2);
    EXPECT_EQ(animator->currentState(), c.state) << c.level << " " << c.big;
  }
  EXPECT_EQ(animator->GetInteger("Level"), 1);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndSpeedScalesTime) {
  // Level must be 1 here, or the transition from One to Idle would fire in the first frame.
  animator->SetInteger("Level", 1);
  animator->Play("One", 0, 0.5f);
  EXPECT_FLOAT_EQ(animator->transform().localPosition().x, 0.5f);
  animator->SetSpeed(2);
  // Six frames of 1/60 s at speed 2 add 0.2 to the start at 0.5, giving 0.7 of the one-second
  // clip.
  Step(6);
  EXPECT_NEAR(animator->normalizedTime(), 0.7f, 1e-4f);
  animator->Play("Nowhere");
  EXPECT_TRUE(log.Contains("no state Nowhere", Log::Level::Warning));
  EXPECT_TRUE(animator->IsInState("One"));
}

TEST_F(AnimatorTest, WrongParameterIsLoggedAndIgnored) {
  // Open is a trigger and Level an integer, so both calls use the wrong type: each logs one
  // warning, and neither sets anything that could leave Idle.
  animator->SetInteger("Open", 3);
  animator->SetTrigger("Level");
  Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(log.Count(Log::Level::Warning), 2);
}

}  // namespace
