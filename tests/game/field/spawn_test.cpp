// How a level's objects come onto the field: in layers on the drop grid (tap style), poured
// from the ball (drag style), or laid out for the tutorial; and when play begins.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/data/ItemData.h"
#include "game/field/AnimationTool.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/platform/GameSettingManager.h"
#include "tests/game/field/FieldFixture.h"

namespace {

class SpawnTest : public FieldTest {
 protected:
  // Starts a level of `kinds` kinds and steps until its first objects are shown.
  void StartLevel(int level, int kinds) {
    // Sets how many kinds the level gets in place of its record's own number; with three objects
    // of each, 10 kinds make 30 objects.
    GameSettingManager::Instance()->TestTypeNum = kinds;
    GameManager::Instance()->CreateLevel(level, false);
    field = ItemManager::Instance();
    ASSERT_TRUE(loop.RunUntil([&] { return !field->EnableList.empty() && field->EnableList[0]->gameObject().activeSelf(); }, 2));
  }
  // Counts the places where an object and the next in the list share a kind. Three of a kind in a
  // row give 2, so a list fully grouped by kind gives twice the number of kinds.
  int NeighboursOfOneKind() const {
    int n = 0;
    for (size_t i = 0; i + 1 < field->EnableList.size(); ++i) n += field->EnableList[i]->CurData == field->EnableList[i + 1]->CurData;
    return n;
  }
  ItemManager* field = nullptr;
};

// The drop grid has up to 60 usable points (fewer on a shallow field).
size_t UsablePoints() { return std::min<size_t>(SceneController::Instance()->GetGeneratePoint().size(), 60); }

TEST_F(SpawnTest, AsManyObjectsAsDropPointsFallInOneLayerInRandomOrder) {
  BuildField(true);
  const size_t a = UsablePoints();
  ASSERT_GE(a, 30u);
  // Whole division keeps the count within one layer: 50 points give 16 kinds and 48 objects, 60
  // points give 20 kinds and 60 objects.
  StartLevel(30, int(a / 3));
  ASSERT_EQ(field->EnableList.size(), a / 3 * 3);
  std::vector<glm::vec3> points = SceneController::Instance()->GetGeneratePoint();
  std::set<size_t> cells;
  for (ItemBase* item : field->EnableList) {
    glm::vec3 p = item->transform().position();
    EXPECT_NEAR(p.y, 2, 0.31f);
    EXPECT_TRUE(item->gameObject().activeSelf());
    // Finds the drop point each object belongs to, with the points raised by the drop height of 2.
    // If two objects shared a point, the set would end up smaller than the number of objects.
    auto nearest = std::min_element(points.begin(), points.end(), [&](const glm::vec3& a, const glm::vec3& b) {
      return glm::distance(a + glm::vec3(0, 2, 0), p) < glm::distance(b + glm::vec3(0, 2, 0), p);
    });
    cells.insert(size_t(nearest - points.begin()));
  }
  EXPECT_EQ(cells.size(), a / 3 * 3) << "one object per drop point";
  // For 20 kinds a grouped list would give 40 such neighbours, and a shuffled one about 2, so the
  // limit of 20 tells them apart without depending on the seed.
  EXPECT_LT(NeighboursOfOneKind(), int(a / 3)) << "shuffled, not grouped by kind";
}

TEST_F(SpawnTest, ObjectsBeyondTheDropPointsGoIntoASecondLayerNudgedInwards) {
  BuildField(true);
  const size_t a = UsablePoints();
  // One kind more than fits in a layer: with 60 points that is 21 kinds and 63 objects, so the
  // last three go into the second layer.
  const int kinds = int(a / 3) + 1;
  StartLevel(30, kinds);
  const int count = 3 * kinds;
  ASSERT_EQ(int(field->EnableList.size()), count);
  EXPECT_EQ(NeighboursOfOneKind(), 2 * kinds) << "kind order kept";
  SceneController* fit = SceneController::Instance();
  std::vector<glm::vec3> points = fit->GetGeneratePoint();
  glm::vec3 mid = fit->GenerateMidPoint;
  for (int i = 0; i < count; ++i) {
    ItemBase* item = field->EnableList[size_t(i)];
    glm::vec3 p = item->transform().position();
    // The second layer starts again at the first point, half a unit higher: with 60 points, object
    // 60 is over point 0 at 2.5.
    glm::vec3 expected = points[size_t(i) % a] + glm::vec3(0, size_t(i) < a ? 2.f : 2.5f, 0);
    EXPECT_LT(glm::distance(p, expected), 0.31f) << i;
    glm::vec3 v = item->gameObject().GetComponent<Rigidbody>()->velocity();
    EXPECT_LT(v.y, 0) << i;
    // Near the middle the sideways push is too small, or its side too unclear, to judge by sign.
    // Further out, a positive product means that the object moves towards the middle.
    if (std::abs(mid.x - p.x) > 0.35f) {
      EXPECT_GT(v.x * (mid.x - p.x), 0) << "towards the centre " << i;
    }
  }
}

TEST_F(SpawnTest, PlayStartsOnlyOneSecondAfterTheDrop) {
  BuildField(true);
  StartLevel(30, 10);
  EXPECT_TRUE(events.empty());
  // The two waits close in on the second from both sides: nothing after 0.95 s, the start by 1.05
  // s.
  RunSeconds(0.95f);
  EXPECT_TRUE(events.empty());
  RunSeconds(0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
}

TEST_F(SpawnTest, TheBallPoursEveryObjectWithinOneUnitOfTheDropPoint) {
  BuildField(false);
  GameSettingManager::Instance()->TestTypeNum = 25;
  GameManager::Instance()->CreateLevel(30, false);
  field = ItemManager::Instance();
  glm::vec3 drop = field->GeneratePoint->position();
  std::set<ItemBase*> shown;
  float t = 0;
  // 25 kinds make 75 objects. The time limit ends the loop if some never appear, and the count
  // after it then fails.
  while (shown.size() < 75 && t < 5) {
    Step();
    t += loop.frameSeconds();
    // An object is measured only in the frame it is first seen active, which is when the insertion
    // succeeds; later it has fallen away from the drop point.
    for (ItemBase* item : field->EnableList)
      if (item->gameObject().activeSelf() && shown.insert(item).second) {
        EXPECT_LE(glm::distance(item->transform().position(), drop), 1.001f);
      }
    // Play must not begin while the ball is still pouring, not even in the frame that shows the
    // last object.
    EXPECT_TRUE(events.empty());
  }
  ASSERT_EQ(shown.size(), 75u);
  ASSERT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 3));
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  EXPECT_FALSE(field->BallAnima->gameObject().activeSelf());
}

// Poured objects start in touch and are thrown down fast; none may hang where it left the
// ball (seed 9 once left three in the air, each stopped at another).
TEST_F(SpawnTest, EveryPouredObjectComesDownOntoTheHeap) {
  BuildField(false);
  for (uint32_t seed : {9u, 3u}) {
    Random::InitState(seed);
    // `field` is set by StartLevel, so it is still null for the first seed; for the second, the
    // first heap is cleared away.
    if (field) field->ClearItems();
    StartLevel(30, 100);
    ASSERT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 5));
    // Without this the wait in the next pass would end at once on the start event of this one.
    events.clear();
    RunSeconds(2);
    float drop = field->GeneratePoint->position().y;
    int high = 0;
    // Adds one for each object less than a unit below the drop point or above it, where nothing
    // should be left after two seconds of falling.
    for (ItemBase* item : field->EnableList) high += item->transform().position().y > drop - 1;
    EXPECT_EQ(high, 0) << "seed " << seed << ": objects still at the height of the pour";
  }
}

TEST_F(SpawnTest, LevelOneLaysOutTwelveObjectsAndStartsAtOnce) {
  BuildField(true);
  GameManager::Instance()->CreateLevel(1, false);
  field = ItemManager::Instance();
  // No frame is run in between: the tutorial level is laid out and started within CreateLevel
  // itself.
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  ASSERT_EQ(field->EnableList.size(), 12u);
  ASSERT_EQ(field->ToturialPoint.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    // The tutorial places are relative to the field object, so they are turned into world
    // positions before comparing.
    glm::vec3 place = field->transform().TransformPoint(field->ToturialPoint[i]);
    EXPECT_LT(glm::distance(field->EnableList[i]->transform().position(), place), 1e-4f) << i;
    // Objects come in threes of a kind: 0 to 2 have the first ID, 3 to 5 the second, and 9 to 11
    // the fourth.
    EXPECT_EQ(field->EnableList[i]->CurData->ID, GameDefine::ToturialResID[i / 3]);
  }
}

}  // namespace
