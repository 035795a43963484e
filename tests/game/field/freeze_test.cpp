// A paused level stands still and goes on exactly as if it had never stopped: the same poses
// and the same box.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/core/LevelState.h"
#include "game/field/FieldFreeze.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/flow/GameManager.h"
#include "game/platform/GameSettingManager.h"
#include "tests/game/field/FieldFixture.h"

namespace {

struct Snapshot {
  std::vector<glm::vec3> poses;
  std::vector<std::string> box;
  bool operator==(const Snapshot&) const = default;
};

class FreezeTest : public FieldTest {
 protected:
  enum class Moment { MidDrop, MatchPending };
  // A level stopped at a moment for `pauseSeconds` (none: played straight on): mid-drop, or
  // with three of a kind just sent to the box, their match still to come.
  Snapshot Run(Moment moment, float pauseSeconds, Snapshot* duringPause = nullptr) {
    Random::InitState(99);
    BuildField(true);
    GameSettingManager::Instance()->TestTypeNum = 6;
    LevelState::Current().mCurBuffState = 0;
    GameManager::Instance()->CreateLevel(30, false);
    if (moment == Moment::MidDrop) {
      RunSeconds(0.8f);
    } else {
      EXPECT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 8));
      RunSeconds(0.5f);
      std::vector<ItemBase*>& all = ItemManager::Instance()->EnableList;
      ItemData* kind = all.front()->CurData;
      std::vector<ItemBase*> three;
      for (ItemBase* item : all)
        if (item->CurData == kind && three.size() < 3) three.push_back(item);
      for (ItemBase* item : three) EXPECT_TRUE(ItemContainer::Instance()->CheckClickItem(item));
      RunSeconds(0.1f);
    }
    if (pauseSeconds > 0) {
      FieldFreeze::Set(true);
      Snapshot before = Take();
      RunSeconds(pauseSeconds);
      if (duringPause) *duringPause = Take();
      EXPECT_EQ(Take(), before) << "nothing moves while paused";
      FieldFreeze::Set(false);
    }
    RunSeconds(1.5f);
    return Take();
  }
  Snapshot Take() const {
    Snapshot s;
    for (ItemBase* item : ItemManager::Instance()->EnableList) s.poses.push_back(item->transform().position());
    s.box = BoxKinds();
    return s;
  }
};

TEST_F(FreezeTest, APauseMidDropResumesBitForBit) {
  Snapshot straight = Run(Moment::MidDrop, 0);
  TearDown();
  SetUp();
  Snapshot during;
  Snapshot paused = Run(Moment::MidDrop, 3, &during);
  ASSERT_FALSE(straight.poses.empty());
  EXPECT_NE(during.poses, paused.poses) << "the heap moved on after the pause";
  EXPECT_EQ(straight, paused);
}

TEST_F(FreezeTest, AMatchDueDuringAPauseComesAfterIt) {
  // The first level played in a process goes differently from later ones with the same seed
  // (something kept from the first build); both runs compared here come after one.
  Run(Moment::MatchPending, 0);
  TearDown();
  SetUp();
  Snapshot straight = Run(Moment::MatchPending, 0);
  TearDown();
  SetUp();
  Snapshot during;
  Snapshot paused = Run(Moment::MatchPending, 3, &during);
  EXPECT_EQ(during.box.size(), 3u) << "the three wait in the box while paused";
  EXPECT_TRUE(paused.box.empty()) << "and match once play goes on";
  EXPECT_EQ(straight, paused);
}

TEST_F(FreezeTest, ThawingTwiceOrWithoutAFieldIsHarmless) {
  FieldFreeze::Set(false);
  EXPECT_FALSE(FieldFreeze::IsFrozen());
  BuildField(true);
  FieldFreeze::Set(true);
  EXPECT_TRUE(FieldFreeze::IsFrozen());
  EXPECT_TRUE(ItemContainer::Instance()->gameObject().pausedSelf());
  FieldFreeze::Set(false);
  FieldFreeze::Set(false);
  EXPECT_FALSE(FieldFreeze::IsFrozen());
  EXPECT_FALSE(GameController::Instance()->gameObject().pausedInHierarchy());
}

}  // namespace
