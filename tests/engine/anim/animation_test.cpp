/*
 * Plays a small hand-built clip on a ball with a lid and checks two results: the height of the lid
 * and the order in which event names arrive. A test calls Build to make the objects and handlers,
 * PlayFrom to set the clock and start, then steps frames and reads LidHeight or fired. Other tests
 * go beneath the component, calling AdvanceClip, TransformCurve::Evaluate and ParseClipLibrary
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

// A one-second clip moving the "Lid" child up by one unit, events at 0.25, 0.5 and 1.
std::shared_ptr<const AnimationClip> liftClip(WrapMode wrap) {
  // The lid rises linearly from 0 to 1 in one second, so its height equals the clip time and a
  // test can read the clock from the pose.
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "OpenQiu";
  clip->length = 1;
  clip->wrapMode = wrap;
  TransformCurve lift;
  lift.path = "Lid";
  lift.keys = {{0, {0, 0, 0}}, {1, {0, 1, 0}}};
  clip->curves = {lift};
  clip->events = {{0.25f, "Quarter"}, {0.5f, "OnMidPlay"}, {1, "OnFinishPlay"}};
  return clip;
}

class AnimationTest : public WorldTest {
 protected:
  // The pointers stay null until Build has run, so it comes before PlayFrom and LidHeight in a
  // test. The handlers append to fired, which therefore keeps the order of the calls.
  void Build(WrapMode wrap) {
    ball = GameObject::Create("Ball");
    lid = GameObject::Create("Lid", ball);
    anim = ball->AddComponent<Animation>();
    anim->AddClip(liftClip(wrap));
    for (const char* name : {"Quarter", "OnMidPlay", "OnFinishPlay"})
      anim->events().Set(name, [this, name] { fired.push_back(name); });
  }
  // The clock is set before Play, which starts from the time it finds there and poses the object
  // at once: PlayFrom(1, -1) has the lid at height 1 before a frame has run.
  void PlayFrom(float time, float speed) {
    AnimationState* s = anim->GetState("OpenQiu");
    s->clock.time = time;
    s->clock.speed = speed;
    anim->Play("OpenQiu");
  }
  float LidHeight() const { return lid->transform().localPosition().y; }

  GameObject* ball = nullptr;
  GameObject* lid = nullptr;
  Animation* anim = nullptr;
  std::vector<std::string> fired;
};

// One row: how the clip wraps, the length of a frame, how long to play, and the events expected in
// order.
struct PassCase {
  WrapMode wrap;
  float frameSeconds;
  float playSeconds;
  std::vector<std::string> expected;
};

TEST_F(AnimationTest, EventsFireOncePerPassEvenWhenAFrameJumpsThem) {
  const std::vector<std::string> pass = {"Quarter", "OnMidPlay", "OnFinishPlay"};
  // The play times end between events. Looping for 2.1 s gives two full passes and stops short of
  // the third Quarter at 2.25 s. Ping-pong for 1.9 s turns at 1 s, firing OnFinishPlay once, then
  // meets OnMidPlay at 1.5 s and Quarter at 1.75 s on the way back.
  const PassCase cases[] = {
      {WrapMode::Once, 1 / 60.f, 2, pass},
      {WrapMode::Once, 0.3f, 2, pass},  // two events inside one frame
      {WrapMode::Loop, 1 / 60.f, 2.1f, {"Quarter", "OnMidPlay", "OnFinishPlay", "Quarter", "OnMidPlay", "OnFinishPlay"}},
      {WrapMode::Loop, 0.3f, 2.1f, {"Quarter", "OnMidPlay", "OnFinishPlay", "Quarter", "OnMidPlay", "OnFinishPlay"}},
      {WrapMode::PingPong, 1 / 60.f, 1.9f, {"Quarter", "OnMidPlay", "OnFinishPlay", "OnMidPlay", "Quarter"}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "wrap " << int(c.wrap) << " frame " << c.frameSeconds);
    // Each row needs an empty world and an empty list, or names from the row before would count in
    // the comparison.
    Engine::Reset();
    fired.clear();
    Build(c.wrap);
    PlayFrom(0, 1);
    HeadlessLoop(c.frameSeconds).RunSeconds(c.playSeconds);
    EXPECT_EQ(fired, c.expected);
  }
}

// Frames longer than the engine's longest frame (1/3 s) reach the clock directly.
TEST_F(AnimationTest, OneLongFrameCountsEveryPass) {
  auto owned = liftClip(WrapMode::Loop);
  const AnimationClip& clip = *owned;
  std::vector<std::string> seen;
  auto record = [&](const AnimationEvent& e) { seen.push_back(e.function); };
  ClipClock clock;
  // 2.6 s over a one-second clip is two whole passes of three events, then 0.25 and 0.5 of the
  // third: eight events, with the clock wrapped to 0.6.
  AdvanceClip(clip, WrapMode::Loop, clock, 2.6f, record);
  EXPECT_EQ(seen, (std::vector<std::string>{"Quarter", "OnMidPlay", "OnFinishPlay", "Quarter", "OnMidPlay",
                                            "OnFinishPlay", "Quarter", "OnMidPlay"}));
  EXPECT_NEAR(clock.time, 0.6f, 1e-5f);

  seen.clear();
  ClipClock once;
  // Five seconds overshoot the end, yet a Once clip clamps its time to the length, 1, and fires
  // its three events a single time.
  AdvanceClip(clip, WrapMode::Once, once, 5, record);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(once.finished);
  EXPECT_EQ(once.time, 1);
}

TEST_F(AnimationTest, OnceClipStopsAtItsEndPosed) {
  Build(WrapMode::Once);
  PlayFrom(0, 1);
  // Frames are 1/60 s, so 30 of them reach 0.5 s and lift the lid halfway. The next 40 pass the
  // end, where the lid must stay up instead of falling back to its start.
  Step(30);
  EXPECT_TRUE(anim->IsPlaying("OpenQiu"));
  EXPECT_NEAR(LidHeight(), 0.5f, 1e-4f);
  Step(40);
  EXPECT_FALSE(anim->IsPlaying("OpenQiu"));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(LidHeight(), 1);
}

TEST_F(AnimationTest, BackwardPlayRunsFromTheEndAndFiresInReverse) {
  Build(WrapMode::Once);
  PlayFrom(1, -1);
  EXPECT_FLOAT_EQ(LidHeight(), 1);
  // 15 frames take 0.25 s off the starting time of 1. The event lying exactly on that starting
  // time fires too, which is why OnFinishPlay heads the list below.
  Step(15);
  EXPECT_NEAR(LidHeight(), 0.75f, 1e-4f);
  loop.RunSeconds(1);
  EXPECT_FLOAT_EQ(LidHeight(), 0);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(fired, (std::vector<std::string>{"OnFinishPlay", "OnMidPlay", "Quarter"}));
}

TEST_F(AnimationTest, ReversingHalfwayContinuesFromThere) {
  Build(WrapMode::Once);
  PlayFrom(0, 1);
  // 24 frames reach 0.4 s, past Quarter at 0.25. The 12 frames after the turn lead back to 0.2 s
  // and cross it again, hence two Quarters and no OnMidPlay.
  Step(24);
  anim->GetState("OpenQiu")->clock.speed = -1;  // still playing: keeps its time
  anim->Play("OpenQiu");
  Step(12);
  EXPECT_NEAR(LidHeight(), 0.2f, 1e-4f);
  EXPECT_TRUE(anim->IsPlaying("OpenQiu"));
  EXPECT_EQ(fired, (std::vector<std::string>{"Quarter", "Quarter"})) << "passed forward, then back";
}

TEST_F(AnimationTest, HandlerMayReplayTheClipItIsCalledFrom) {
  Build(WrapMode::Once);
  int finishes = 0;
  // The replay starts while the clip's own event is being delivered, so ending the old pass must
  // not stop the new one. The third finish does not replay, and three one-second passes fit into
  // the five seconds below.
  anim->events().Set("OnFinishPlay", [&] {
    if (++finishes < 3) PlayFrom(0, 1);
  });
  PlayFrom(0, 1);
  loop.RunSeconds(5);
  EXPECT_EQ(finishes, 3);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, UnknownClipAndMissingReceiverAreLogged) {
  Build(WrapMode::Once);
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_TRUE(log.Contains("Nope", Log::Level::Warning));
  anim->events().Remove("Quarter");
  PlayFrom(0, 1);
  loop.RunSeconds(2);
  EXPECT_TRUE(log.Contains("Quarter on Ball has no receiver", Log::Level::Warning));
}

TEST(TransformCurveTest, LinearStepAndRotationKeys) {
  TransformCurve c;
  // The keys are unevenly spaced: time 2 is halfway between the keys at 1 and 3, so y falls from 4
  // to 2. Times outside the keys give the first or last value.
  c.keys = {{0, {0, 0, 0}}, {1, {2, 4, 0}}, {3, {2, 0, 0}}};
  EXPECT_EQ(c.Evaluate(-1), glm::vec3(0));
  EXPECT_EQ(c.Evaluate(0.5f), glm::vec3(1, 2, 0));
  EXPECT_EQ(c.Evaluate(2), glm::vec3(2, 2, 0));
  EXPECT_EQ(c.Evaluate(9), glm::vec3(2, 0, 0));
  // Step holds a key's value until the next key's time is reached: 0.99 still gives the first key,
  // 1 already the second.
  c.interpolation = TransformCurve::Interpolation::Step;
  EXPECT_EQ(c.Evaluate(0.99f), glm::vec3(0));
  EXPECT_EQ(c.Evaluate(1), glm::vec3(2, 4, 0));

  TransformCurve turn;
  turn.property = TransformCurve::Property::Rotation;
  turn.keys = {{0, {0, 350, 0}}, {1, {0, 10, 0}}};  // the short way round, through 0
  // From 350 to 10 degrees is 20 degrees forward, so the middle is 0. Blending the plain numbers
  // would give 180.
  EXPECT_NEAR(turn.Evaluate(0.5f).y, 0, 1e-3f);
}

TEST_F(WorldTest, ClipFileReadsClipsCurvesAndEventsAndSkipsBadLines) {
  const char* text = R"(# the ball
clip IdleQiu 2 loop
  curve . rotation
    0 0 0 0
    2 0 180 0
clip OpenQiu 0.5
  curve Top position step
    0.5 0 1 0
    0 0 0 0
  event 0.4 OnFinishPlay
  event 0.1 OnMidPlay
  bogus line here
  curve Top colour
)";
  ClipLibrary lib = ParseClipLibrary(text, "Anim/Ball");
  ASSERT_EQ(lib.clips.size(), 2u);
  auto idle = lib.Find("IdleQiu");
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->wrapMode, WrapMode::Loop);
  EXPECT_EQ(idle->curves[0].path, "");
  EXPECT_EQ(idle->curves[0].property, TransformCurve::Property::Rotation);
  auto open = lib.Find("OpenQiu");
  ASSERT_TRUE(open);
  // The clip line names no wrap mode, so it falls back to Once.
  EXPECT_EQ(open->wrapMode, WrapMode::Once);
  EXPECT_EQ(open->curves[0].interpolation, TransformCurve::Interpolation::Step);
  EXPECT_EQ(open->curves[0].keys[0].time, 0);  // sorted
  ASSERT_EQ(open->events.size(), 2u);
  EXPECT_EQ(open->events[0].function, "OnMidPlay");
  // Lines count from 1 and include the leading comment, which puts the bogus line at 12 and the
  // unknown property "colour" at 13. Both are skipped with a warning, and the clip around them is
  // kept.
  EXPECT_TRUE(log.Contains("Anim/Ball:12", Log::Level::Warning));
  EXPECT_TRUE(log.Contains("Anim/Ball:13", Log::Level::Warning));
  EXPECT_FALSE(lib.Find("MatchIdle"));
}

}  // namespace
