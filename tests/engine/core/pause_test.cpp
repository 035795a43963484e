// Pausing a part of the scene: what stands still below a paused object, what goes on
// elsewhere, and that unpausing continues exactly where it stopped.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts its updates and also serves as the host for the coroutines below.
class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Writes the game time at which the wait ended. The routine keeps the pointer across frames, so
// the float has to outlive it.
Routine MarkAfter(float seconds, bool real, float* at) {
  if (real) co_await WaitForSecondsRealtime(seconds);
  else co_await WaitForSeconds(seconds);
  *at = Time::time;
}

class PauseTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("root");
    child = GameObject::Create("child", root);
    other = GameObject::Create("other");
  }
  // child hangs below root and other stands apart, so pausing root should hold the first and leave
  // the second running.
  GameObject *root = nullptr, *child = nullptr, *other = nullptr;
};

TEST_F(PauseTest, UpdatesStopBelowAPausedObjectOnly) {
  auto* inside = child->AddComponent<Counter>();
  auto* outside = other->AddComponent<Counter>();
  Step();
  root->SetPaused(true);
  EXPECT_TRUE(child->pausedInHierarchy());
  EXPECT_FALSE(child->pausedSelf());
  EXPECT_FALSE(other->pausedInHierarchy());
  // Both counters have seen the same single step, so one starting value serves for both.
  int before = inside->updates;
  Step(10);
  EXPECT_EQ(inside->updates, before);
  EXPECT_EQ(outside->updates, before + 10);
  root->SetPaused(false);
  Step(3);
  // The 10 frames missed during the pause are not made up for.
  EXPECT_EQ(inside->updates, before + 3);
}

TEST_F(PauseTest, TimedWaitsKeepWhatTheyHadLeft) {
  struct Case {
    bool real;
  };
  for (Case c : {Case{false}, Case{true}}) {
    auto* host = child->AddComponent<Counter>();
    Step();
    float at = -1, startedAt = Time::time;
    host->StartCoroutine(MarkAfter(1.0f, c.real, &at));
    loop.RunSeconds(0.5f);
    root->SetPaused(true);
    loop.RunSeconds(2.0f);
    EXPECT_LT(at, 0) << "real " << c.real;
    root->SetPaused(false);
    // Half a second was used before the pause, so 0.5 s is left: 0.45 s more is not enough, and
    // the 0.1 s after that is.
    loop.RunSeconds(0.45f);
    EXPECT_LT(at, 0) << "real " << c.real;
    loop.RunSeconds(0.1f);
    // 0.5 s before the pause, 2 s in it and 0.5 s after make 3 s, as game time itself runs on.
    EXPECT_NEAR(at - startedAt, 3.0f, 0.05f) << "real " << c.real;
    GameObject::Destroy(host);
    Step();
  }
}

TEST_F(PauseTest, TweensOwnedBelowHoldAndOthersRun) {
  Transform& held = child->transform();
  Transform& free = other->transform();
  bool done = false;
  Tweens::Move(held, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Tweens::Move(free, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  loop.RunSeconds(0.5f);
  root->SetPaused(true);
  float x = held.position().x;
  loop.RunSeconds(1.0f);
  EXPECT_EQ(held.position().x, x);
  EXPECT_FLOAT_EQ(free.position().x, 10);
  EXPECT_FALSE(done);
  root->SetPaused(false);
  // The held tween had 0.5 s left; the extra 0.05 s takes up frame rounding.
  loop.RunSeconds(0.55f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(held.position().x, 10);
}

TEST_F(PauseTest, DestroyingAPausedObjectLeavesNothingPaused) {
  root->SetPaused(true);
  GameObject::Destroy(root);
  // The destroy is carried out in this step, and no pause may outlive root and fall on objects
  // created later.
  Step();
  GameObject* fresh = GameObject::Create("fresh");
  auto* counter = fresh->AddComponent<Counter>();
  Step(2);
  EXPECT_FALSE(fresh->pausedInHierarchy());
  EXPECT_EQ(counter->updates, 2);
}

}  // namespace
