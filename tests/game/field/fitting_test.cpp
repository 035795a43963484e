// The field fitted to the window: the walls stand where the view's edges are, nothing comes to
// rest on a wall or out of sight after the drop or a shake, a body that does is dropped again,
// and level 1's objects are seen whole above the box.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/core/GameDefine.h"
#include "game/data/ItemData.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/flow/GameManager.h"
#include "game/scene/GameSceneLayout.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// A window and the height of the desktop's banner strip in layout units at that size.
struct Window {
  int width, height;
  float banner;
};
std::ostream& operator<<(std::ostream& out, const Window& w) { return out << w.width << "x" << w.height; }

const Window kNarrowPhone{399, 711, 96};
const Window kReference{720, 1280, 53};
const Window kWide{1280, 720, 30};
const Window kTallPhone{1080, 2400, 53};

class FittingTest : public FieldTest {
 protected:
  void TearDown() override {
    GameDefine::BannerHeight = savedBanner;
    FieldTest::TearDown();
  }
  void Fit(const Window& w, bool tapStyle) {
    Screen::width = w.width;
    Screen::height = w.height;
    GameDefine::BannerHeight = w.banner;
    BuildField(tapStyle);
    fit = SceneController::Instance();
    field = ItemManager::Instance();
    cam = Camera::main();
  }
  glm::vec3 Viewport(glm::vec3 world) const { return cam->WorldToViewportPoint(world); }
  // The corners of the bounding boxes of every mesh under an object, in world space.
  static std::vector<glm::vec3> Corners(const GameObject& object) {
    std::vector<glm::vec3> corners;
    for (MeshFilter* filter : object.GetComponentsInChildren<MeshFilter>()) {
      if (!filter->sharedMesh) continue;
      const glm::vec3 lo = filter->sharedMesh->boundsMin, hi = filter->sharedMesh->boundsMax;
      const glm::mat4& m = filter->transform().localToWorldMatrix();
      for (int k = 0; k < 8; ++k) {
        glm::vec3 c{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
        corners.push_back(glm::vec3(m * glm::vec4(c, 1)));
      }
    }
    return corners;
  }
  // Loose objects whose centre is off the floor, out of the view or below the box line.
  std::vector<std::string> Misplaced() const {
    std::vector<std::string> out;
    float minY = ItemContainer::Instance()->ViewMinY;
    for (ItemBase* item : field->EnableList) {
      if (ItemContainer::Instance()->IsContainItem(item) >= 0) continue;
      glm::vec3 p = item->transform().position();
      glm::vec3 v = Viewport(p);
      bool seen = v.x >= 0 && v.x <= 1 && v.y >= minY && v.y <= 1;
      if (field->OffTheFloor(*item) || !seen)
        out.push_back(item->CurData->ID + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                      std::to_string(p.z) + ")");
    }
    return out;
  }
  // Steps until every loose object has come to rest (or `limit` seconds have passed).
  void Settle(float limit) {
    for (float t = 0; t < limit; t += 0.25f) {
      RunSeconds(0.25f);
      bool resting = std::all_of(field->EnableList.begin(), field->EnableList.end(), [](ItemBase* item) {
        Rigidbody* body = item->gameObject().GetComponent<Rigidbody>();
        return !body || body->isKinematic() || glm::length(body->velocity()) < 0.05f;
      });
      if (resting) return;
    }
  }

  float savedBanner = GameDefine::BannerHeight;
  SceneController* fit = nullptr;
  ItemManager* field = nullptr;
  Camera* cam = nullptr;
};

class WallPlacementTest : public FittingTest, public ::testing::WithParamInterface<Window> {};

TEST_P(WallPlacementTest, SideWallsAreSeenWholeAndTheDropGridLiesInsideThem) {
  Fit(GetParam(), true);
  SceneController::FieldArea area = fit->GetFieldArea();
  float outerLeft = area.minX - GameLayout().wallThickness, outerRight = area.maxX + GameLayout().wallThickness;
  float top = GameLayout().wallHeight;
  for (float z : {area.minZ, area.maxZ}) {
    EXPECT_GE(Viewport({outerLeft, top, z}).x, -0.002f) << "the left wall's top at z " << z;
    EXPECT_LE(Viewport({outerRight, top, z}).x, 1.002f) << "the right wall's top at z " << z;
  }
  EXPECT_GT(Viewport({area.minX, top, 0}).x, 0.f);
  EXPECT_LT(Viewport({area.maxX, top, 0}).x, 1.f);
  std::vector<glm::vec3> points = fit->GetGeneratePoint();
  ASSERT_GE(points.size(), 20u);
  for (const glm::vec3& p : points) EXPECT_TRUE(area.Contains(p, SceneController::DropMargin)) << p.x << ", " << p.z;
}

INSTANTIATE_TEST_SUITE_P(Windows, WallPlacementTest, ::testing::Values(kNarrowPhone, kReference, kWide, kTallPhone));

// The drop grid's size: columns from the view's width (at most 7), rows from the field's depth,
// both rounded to the nearest whole number with halves to the even one; nearest the centre first.
TEST(DropGridTest, ColumnsAndRowsFollowTheRoundingOfTheFitting) {
  struct Case {
    float width, depth;
    int columns, rows;
  };
  const Case cases[] = {
      {3.8f, 20, 7, 20},   // wide enough for the cap: 3 columns each side
      {3.3f, 20, 5, 20},   // 2.5 columns each side round to 2
      {3.375f, 7.335f, 7, 8},
      {4.1f, 5, 7, 4},     // 2.5 row pairs round to 2
      {4.1f, 7, 7, 8},     // 3.5 round to 4
      {2.0f, 3.2f, 3, 4},
  };
  const glm::vec3 mid{0.5f, 0, 1.5f};
  for (const Case& c : cases) {
    std::vector<glm::vec3> grid = SceneController::DropGrid(mid, {1, 0, 0}, {0, 0, 1}, c.width, c.depth);
    ASSERT_EQ(int(grid.size()), c.columns * c.rows) << c.width << " x " << c.depth;
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const glm::vec3& p : grid) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
    EXPECT_FLOAT_EQ(maxX - minX + 1, float(c.columns)) << c.width;
    EXPECT_FLOAT_EQ(maxZ - minZ + 1, float(c.rows)) << c.depth;
    EXPECT_FLOAT_EQ(grid.front().x, mid.x);
    EXPECT_FLOAT_EQ(grid.front().z, mid.z);
    for (size_t i = 1; i < grid.size(); ++i)
      EXPECT_LE(glm::distance(grid[i - 1], mid), glm::distance(grid[i], mid) + 0.01f) << "nearest first, at " << i;
  }
}

TEST_F(FittingTest, BodiesThrownAtTheWallsFallBackOntoTheFloor) {
  Fit(kNarrowPhone, true);
  SceneController::FieldArea area = fit->GetFieldArea();
  float midZ = (area.minZ + area.maxZ) / 2;
  struct Throw {
    const char* wall;
    glm::vec3 from, velocity;
  };
  const Throw throws[] = {
      {"left", {area.minX + 0.8f, 0.6f, midZ}, {-4, 7, 0}},
      {"right", {area.maxX - 0.8f, 0.6f, midZ}, {4, 7, 0}},
      {"far", {0, 0.6f, area.maxZ - 0.8f}, {0, 7, 4}},
  };
  std::vector<std::string> kinds = Kinds(3);
  std::vector<ItemBase*> thrown;
  for (size_t i = 0; i < 3; ++i) {
    thrown.push_back(Put(kinds[i], throws[i].from));
    thrown.back()->gameObject().GetComponent<Rigidbody>()->SetVelocity(throws[i].velocity);
  }
  RunSeconds(3);
  for (size_t i = 0; i < 3; ++i) {
    glm::vec3 p = thrown[i]->transform().position();
    EXPECT_FALSE(field->OffTheFloor(*thrown[i])) << "over the " << throws[i].wall << " wall at " << p.x << ", " << p.z;
    EXPECT_LT(p.y, 1.2f) << throws[i].wall;
  }
}

TEST_F(FittingTest, ABodyLyingOnAWallTopDropsAgainWithinFiveSeconds) {
  Fit(kReference, true);
  StartPlay();
  SceneController::FieldArea area = fit->GetFieldArea();
  const float th = GameLayout().wallThickness, h = GameLayout().wallHeight;
  struct Place {
    const char* where;
    glm::vec3 at;
  };
  const Place places[] = {
      {"left wall", {area.minX - th / 2, h + 0.3f, 0}},
      {"right wall", {area.maxX + th / 2, h + 0.3f, 1}},
      {"far wall", {0.5f, h + 0.3f, area.maxZ + th / 2}},
      {"near wall", {-0.5f, h / 2 + 0.3f, area.minZ - th / 2}},
  };
  std::vector<std::string> kinds = Kinds(4);
  std::vector<ItemBase*> lying;
  for (size_t i = 0; i < std::size(places); ++i) {
    lying.push_back(Put(kinds[i], places[i].at));
    // Resting where it lies: a loose object that physics does not move until it is dropped again.
    lying.back()->gameObject().GetComponent<Rigidbody>()->SetIsKinematic(true);
  }
  ItemBase* byTheWall = Put(kinds[0], {area.minX + 0.4f, 0.4f, 0});
  glm::vec3 drop = field->GeneratePoint->position();
  std::vector<bool> rescued(lying.size(), false);
  for (float t = 0; t < 5.05f; t += loop.frameSeconds()) {
    Step();
    for (size_t i = 0; i < lying.size(); ++i)
      if (glm::distance(lying[i]->transform().position(), drop) <= 1.001f) rescued[i] = true;
  }
  for (size_t i = 0; i < lying.size(); ++i) EXPECT_TRUE(rescued[i]) << places[i].where;
  EXPECT_GT(glm::distance(byTheWall->transform().position(), drop), 1.5f) << "an object by the wall stays";
}

struct HeapCase {
  Window window;
  bool tapStyle;
};
std::ostream& operator<<(std::ostream& out, const HeapCase& c) {
  return out << c.window << (c.tapStyle ? " tap" : " drag");
}

class HeapPlacementTest : public FittingTest, public ::testing::WithParamInterface<HeapCase> {};

// The walls and the drop alone keep level 10's heap in sight: the rescue is held off.
TEST_P(HeapPlacementTest, LevelTenRestsOnTheFloorInSightAfterTheDropAndAfterAShake) {
  Fit(GetParam().window, GetParam().tapStyle);
  field->DeltaCheckTime = std::numeric_limits<float>::max();
  GameManager::Instance()->CreateLevel(10, false);
  ASSERT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 8)) << "the drop ends";
  ASSERT_GE(field->EnableList.size(), 30u);
  Settle(6);
  EXPECT_EQ(Misplaced(), std::vector<std::string>{}) << "after the drop";
  field->UseShakeTool();
  Settle(8);
  EXPECT_EQ(Misplaced(), std::vector<std::string>{}) << "after a shake";
}

INSTANTIATE_TEST_SUITE_P(Windows, HeapPlacementTest,
                         ::testing::Values(HeapCase{kNarrowPhone, true}, HeapCase{kNarrowPhone, false},
                                           HeapCase{kWide, true}, HeapCase{kWide, false}));

class LessonRowsTest : public FittingTest, public ::testing::WithParamInterface<Window> {};

// Every corner of every object of level 1 is on the screen and above the near wall and the box.
TEST_P(LessonRowsTest, LevelOneShowsItsObjectsWholeAboveTheNearWallAndTheBox) {
  Fit(GetParam(), true);
  ItemContainer* box = ItemContainer::Instance();
  ASSERT_NE(box->ConTainerObj, nullptr);
  GameManager::Instance()->CreateLevel(1, false);
  ASSERT_EQ(field->EnableList.size(), 12u);
  Settle(3);
  float coverTop = -1;
  for (const GameObject* cover : {&fit->BottomBorder->gameObject(), box->ConTainerObj})
    for (const glm::vec3& c : Corners(*cover)) coverTop = std::max(coverTop, Viewport(c).y);
  ASSERT_GT(coverTop, 0.f);
  for (ItemBase* item : field->EnableList) {
    float low = 2, left = 2, right = -1, high = -1;
    for (const glm::vec3& c : Corners(item->gameObject())) {
      glm::vec3 v = Viewport(c);
      low = std::min(low, v.y), high = std::max(high, v.y);
      left = std::min(left, v.x), right = std::max(right, v.x);
    }
    EXPECT_GT(low, coverTop) << item->CurData->ID << ": covered by the near wall or the box";
    EXPECT_LT(high, 1.f) << item->CurData->ID;
    EXPECT_GT(left, 0.f) << item->CurData->ID;
    EXPECT_LT(right, 1.f) << item->CurData->ID;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LessonRowsTest, ::testing::Values(kNarrowPhone, kReference, kWide, kTallPhone));

}  // namespace
