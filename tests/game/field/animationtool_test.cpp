// The animation tool on a box with a lid: clips forward, backward and turned round midway,
// the midway and end callbacks, a play replacing the one before, a callback starting the
// next clip, copies made from a template, and the state-machine side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/field/AnimationTool.h"
#include "tests/support/TestWorld.h"

namespace {

// A one-second clip raising the "Lid" child by one unit; the midway event at 0.5 s and the
// end event at 1 s, as the box clips carry them.
std::shared_ptr<const AnimationClip> OpenClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "OpenBox";
  clip->length = 1;
  TransformCurve lift;
  lift.path = "Lid";
  lift.keys = {{0, {0, 0, 0}}, {1, {0, 1, 0}}};
  clip->curves = {lift};
  clip->events = {{0.5f, "OnMidPlay"}, {1, "OnFinishPlay"}};
  return clip;
}

// A looping idle that reports each pass.
std::shared_ptr<const AnimationClip> IdleClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Idle";
  clip->length = 0.5f;
  clip->wrapMode = WrapMode::Loop;
  clip->events = {{0.5f, "OnIdelFinish"}};
  return clip;
}

class AnimationToolTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    box = GameObject::Create("Box");
    lid = GameObject::Create("Lid", box);
    clips = box->AddComponent<Animation>();
    clips->AddClip(OpenClip());
    clips->AddClip(IdleClip());
    tool = box->AddComponent<AnimationTool>();
  }
  void Seconds(float s) { Step(int(s * 60 + 0.5f)); }
  float Lid() const { return lid->transform().localPosition().y; }
  std::function<void()> Count(int& n) {
    return [&n] { ++n; };
  }

  GameObject* box = nullptr;
  GameObject* lid = nullptr;
  Animation* clips = nullptr;
  AnimationTool* tool = nullptr;
};

TEST_F(AnimationToolTest, ForwardPlayCallsMidwayThenAtTheEndOnce) {
  int mid = 0, end = 0;
  tool->PlayAnimaMidAndFinish("OpenBox", Count(mid), Count(end));
  Seconds(0.4f);
  EXPECT_EQ(mid, 0);
  Seconds(0.2f);
  EXPECT_EQ(mid, 1);
  EXPECT_EQ(end, 0);
  EXPECT_TRUE(tool->IsPlaying("OpenBox"));
  Seconds(0.5f);
  EXPECT_EQ(end, 1);
  EXPECT_FLOAT_EQ(Lid(), 1);
  EXPECT_FALSE(tool->IsPlaying("OpenBox"));
  Seconds(1);
  EXPECT_EQ(mid, 1);
  EXPECT_EQ(end, 1);

  tool->PlayAnima("OpenBox", true, nullptr);  // played again: from the start, not from where it stopped
  Step();
  EXPECT_LT(Lid(), 0.1f);
}

TEST_F(AnimationToolTest, BackwardPlayRunsFromTheEndAndGivesNoEndCallback) {
  for (bool wasPlaying : {false, true}) {
    SCOPED_TRACE(wasPlaying ? "while playing forward" : "from rest");
    clips->Stop();
    clips->Sample("OpenBox", 0);
    if (wasPlaying) {
      tool->PlayAnima("OpenBox", true, nullptr);
      Seconds(0.3f);
    }
    int end = 0;
    tool->PlayAnima("OpenBox", false, Count(end));  // from the end, whatever the clip was doing
    Step();
    EXPECT_GT(Lid(), 0.95f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Lid(), 0);
    EXPECT_EQ(end, 0) << "the end event is passed backwards";
  }
}

TEST_F(AnimationToolTest, ContinueTurnsAPlayingClipRoundWhereItIs) {
  struct Case {
    bool playing;  // the clip is half played when the call comes
    bool forward;
    float lidAfterAQuarter;
  };
  for (Case c : {Case{true, false, 0.35f}, Case{false, false, 0.75f}, Case{false, true, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << (c.playing ? "playing" : "stopped") << (c.forward ? ", forward" : ", backward"));
    clips->Stop();
    clips->Sample("OpenBox", 0);
    if (c.playing) {
      tool->PlayAnima("OpenBox", true, nullptr);
      Seconds(0.6f);
    }
    tool->PlayAnimaContinue("OpenBox", c.forward, nullptr);
    Seconds(0.25f);
    EXPECT_NEAR(Lid(), c.lidAfterAQuarter, 0.02f);
  }
}

TEST_F(AnimationToolTest, ANewPlayReplacesTheCallbackOfTheOneBefore) {
  int first = 0, second = 0;
  tool->PlayAnima("OpenBox", true, Count(first));
  Seconds(0.5f);
  tool->PlayAnima("OpenBox", true, Count(second));
  Seconds(1.2f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// An opening box that idles once it is open: the end callback starts the next clip with a
// callback of its own, replacing the one being run.
TEST_F(AnimationToolTest, AnEndCallbackMayStartTheNextClip) {
  std::vector<std::string> said;
  int idles = 0;
  const std::string opened = "the box is open and its reward can be shown";
  tool->PlayAnima("OpenBox", true, [&, opened] {
    tool->PlayAnima("Idle", true, [&] { ++idles; });
    said.push_back(opened);  // still the opening's own callback, after the replacement
  });
  Seconds(1.1f);
  ASSERT_EQ(said, std::vector<std::string>{opened});
  EXPECT_TRUE(tool->IsPlaying("Idle"));
  Seconds(1.1f);
  EXPECT_GE(idles, 2) << "the idle reports each pass";
}

// The ball and the box models are copies of a template; each copy answers its own clips.
TEST_F(AnimationToolTest, ACopyListensToItsOwnClips) {
  GameObject* copy = Instantiate(box);
  ASSERT_NE(copy, nullptr);
  auto* copyTool = copy->GetComponent<AnimationTool>();
  ASSERT_NE(copyTool, nullptr);
  ASSERT_NE(copyTool, tool);
  int original = 0, copied = 0;
  tool->PlayAnima("Idle", true, Count(original));
  copyTool->PlayAnima("OpenBox", true, Count(copied));
  Seconds(1.1f);
  EXPECT_EQ(copied, 1);
  EXPECT_FALSE(tool->IsPlaying("OpenBox")) << "the copy played its own clip";
  EXPECT_FLOAT_EQ(copy->transform().Find("Lid")->localPosition().y, 1);
  EXPECT_FLOAT_EQ(Lid(), 0);
}

TEST_F(AnimationToolTest, WithoutAClipPlayerNothingPlaysAndNothingBreaks) {
  GameObject* bare = GameObject::Create("Bare");
  auto* t = bare->AddComponent<AnimationTool>();
  int calls = 0;
  t->PlayAnima("OpenBox", true, Count(calls));
  t->PlayAnimaContinue("OpenBox", false, Count(calls));
  t->PlayAnimator("OpenBox", Count(calls), Count(calls));
  t->PlayAnimator("Open", 1, Count(calls), Count(calls));
  t->SetAnimatorValue("Open", 1);
  t->SetAnimatorTriggerValue("Jump");
  EXPECT_FALSE(t->IsPlaying("OpenBox"));
  t->OnIdelFinish();
  Seconds(1);
  EXPECT_EQ(calls, 0);
  clips->Stop();
  tool->PlayAnima("NoSuchClip", true, Count(calls));
  Seconds(1);
  EXPECT_EQ(calls, 0);
}

// The reward boxes: a state machine idling until "OpenBox" is 1, then playing the opening,
// whose end event closes the machine and calls back.
class AnimatorToolTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    using P = AnimatorParameter::Type;
    using M = AnimatorCondition::Mode;
    auto open = std::make_shared<AnimationClip>(*OpenClip());
    auto idle = std::make_shared<AnimationClip>(*IdleClip());
    idle->events = {{0.25f, "OnMidPlay"}};
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"OpenBox", P::Int, 0}, {"Jump", P::Trigger, 0}};
    c->states = {{"Idle", idle, 1, true}, {"Open", open, 1, false}};
    c->transitions = {{"Idle", "Open", {{"OpenBox", M::Equals, 1}}, std::nullopt}};
    c->defaultState = "Idle";
    box = GameObject::Create("Gift");
    GameObject::Create("Lid", box);
    animator = box->AddComponent<Animator>();
    animator->SetController(c);
    tool = box->AddComponent<AnimationTool>();
  }
  void Seconds(float s) { Step(int(s * 60 + 0.5f)); }

  GameObject* box = nullptr;
  Animator* animator = nullptr;
  AnimationTool* tool = nullptr;
};

TEST_F(AnimatorToolTest, ParameterOpensTheBoxAndTheEndStopsTheMachineAndCallsBack) {
  int mids = 0, ends = 0;
  tool->PlayAnimator("OpenBox", 0, [&] { ++mids; }, nullptr);
  Seconds(1.1f);
  EXPECT_GE(mids, 2) << "the idle's midway event, every pass";
  EXPECT_TRUE(animator->IsInState("Idle"));

  tool->PlayAnimator("OpenBox", 1, nullptr, [&] { ++ends; });
  EXPECT_EQ(animator->GetInteger("OpenBox"), 1);
  Seconds(0.5f);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_EQ(ends, 0);
  Seconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(animator->enabled()) << "the opened box stays as it is";
  Seconds(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorToolTest, PlayingAStateStartsItFromItsBeginningAtFullSpeed) {
  animator->SetSpeed(0);
  animator->SetEnabled(false);
  int ends = 0;
  tool->PlayAnimator("Open", nullptr, [&] { ++ends; });
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(animator->speed(), 1);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_EQ(tool->curAnimaName, "Open");
  Seconds(0.9f);
  EXPECT_EQ(ends, 0);
  Seconds(0.2f);
  EXPECT_EQ(ends, 1);

  tool->SetAnimatorTriggerValue("Jump");
  tool->SetAnimatorValue("OpenBox", 7);
  EXPECT_EQ(animator->GetInteger("OpenBox"), 7);
}

}  // namespace
