// The drop grid of the tap style: how many columns and rows a field of a given width and depth
// gets (nearest integers, exact halves to the even one), where the points lie, and their
// order from the centre outwards; and the grid the fitted game scene builds on several screens.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/field/ItemContainer.h"
#include "game/field/SceneController.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// Column and row of a point of the grid, as whole steps from the centre.
std::pair<int, int> CellOf(glm::vec3 p, glm::vec3 mid, glm::vec3 right, glm::vec3 forward) {
  glm::vec3 d = p - mid;
  float i = glm::dot(d, right), j = glm::dot(d, forward);
  EXPECT_NEAR(i, std::round(i), 1e-4f) << "off the unit lattice";
  EXPECT_NEAR(j, std::round(j), 1e-4f) << "off the unit lattice";
  return {int(std::round(i)), int(std::round(j))};
}

struct GridCase {
  float width, depth;
  int halfColumns, halfRows;  // the grid is 2 hx + 1 columns by 2 hz rows
};

TEST(DropGrid, ColumnsAndRowsFollowTheFieldRoundedToTheNearestEvenOnHalves) {
  const GridCase cases[] = {
      {3.8f, 20, 3, 10},    // a wide, deep field: 7 columns, 20 rows
      {3.3f, 20, 2, 10},    // 2.5 columns each side round to 2
      {3.375f, 7.7f, 3, 4}, // the reference screen: 2.575 -> 3, 3.85 -> 4
      {10, 8, 3, 4},        // very wide: capped at 3.3 each side
      {4.09f, 8, 3, 4},     // 3.29 just under the cap
      {3.35f, 5, 3, 2},     // 2.55 -> 3; 2.5 rows each side round down to even 2
      {3.25f, 7, 2, 4},     // 2.45 -> 2; 3.5 rows each side round up to even 4
      {2.0f, 9, 1, 4},      // 4.5 -> 4
      {3.8f, 3, 3, 2},      // 1.5 -> 2
      {3.8f, 11, 3, 6},     // 5.5 -> 6
      {1.2f, 1, 0, 0},      // a shallow field: 0.5 rows round to none
      {0.5f, 10, 0, 5},     // narrower than the margin: the centre column only
  };
  const glm::vec3 mid{0.4f, 0, 1.25f}, right{1, 0, 0}, forward{0, 0, 1};
  for (const GridCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << ", depth " << c.depth);
    std::vector<glm::vec3> points = SceneController::DropGrid(mid, right, forward, c.width, c.depth);
    ASSERT_EQ(int(points.size()), (2 * c.halfColumns + 1) * 2 * c.halfRows);
    std::set<std::pair<int, int>> cells;
    for (glm::vec3 p : points) {
      EXPECT_FLOAT_EQ(p.y, mid.y);
      cells.insert(CellOf(p, mid, right, forward));
    }
    EXPECT_EQ(cells.size(), points.size()) << "every point once";
    if (cells.empty()) continue;
    auto [minI, maxI] = std::minmax_element(cells.begin(), cells.end());
    EXPECT_EQ(minI->first, -c.halfColumns);
    EXPECT_EQ(maxI->first, c.halfColumns);
    int minJ = 1000, maxJ = -1000;
    for (auto [i, j] : cells) minJ = std::min(minJ, j), maxJ = std::max(maxJ, j);
    EXPECT_EQ(minJ, -c.halfRows) << "one row more on the near side";
    EXPECT_EQ(maxJ, c.halfRows - 1);
  }
}

TEST(DropGrid, NoFieldGivesNoPoints) {
  for (auto [width, depth] : {std::pair{0.2f, 10.f}, std::pair{3.8f, -4.f}, std::pair{3.8f, 0.f}})
    EXPECT_TRUE(SceneController::DropGrid({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, width, depth).empty())
        << width << " x " << depth;
}

TEST(DropGrid, PointsComeNearestTheCentreFirst) {
  const glm::vec3 mid{-0.3f, 0, 2.5f};
  std::vector<glm::vec3> points = SceneController::DropGrid(mid, {1, 0, 0}, {0, 0, 1}, 3.8f, 20);
  ASSERT_EQ(points.size(), 140u);
  EXPECT_LT(glm::distance(points[0], mid), 1e-5f) << "the centre is the first point";
  for (size_t k = 1; k < 5; ++k) EXPECT_NEAR(glm::distance(points[k], mid), 1, 1e-4f) << "then its four neighbours";
  for (size_t k = 0; k + 1 < points.size(); ++k)
    EXPECT_LE(glm::distance(points[k], mid), glm::distance(points[k + 1], mid) + 0.01f) << k;
  EXPECT_NEAR(glm::distance(points.back(), mid), std::sqrt(3.f * 3 + 10 * 10), 1e-4f) << "a far near-side corner last";
}

TEST(DropGrid, ColumnsRunAlongTheFieldsRightAndRowsAlongItsForward) {
  const float a = 0.6f;  // a field turned about the vertical
  const glm::vec3 right{std::cos(a), 0, -std::sin(a)}, forward{std::sin(a), 0, std::cos(a)}, mid{1, 0, -2};
  std::vector<glm::vec3> points = SceneController::DropGrid(mid, right, forward, 2.0f, 4);
  ASSERT_EQ(points.size(), 3u * 4u);
  std::set<std::pair<int, int>> cells;
  for (glm::vec3 p : points) cells.insert(CellOf(p, mid, right, forward));
  EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{-1, -2}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -2}, {0, -1},
                                                  {0, 0}, {0, 1}, {1, -2}, {1, -1}, {1, 0}, {1, 1}}));
}

// The fitted game scene: the grid lies between the box line and the far marker, centred on
// the box's column, as wide as the camera shows.
class DropGridSceneTest : public FieldTest,
                          public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    Screen::width = GetParam().first;
    Screen::height = GetParam().second;
  }
  void TearDown() override {
    FieldTest::TearDown();
    Screen::width = 720;
    Screen::height = 1280;
  }
};

TEST_P(DropGridSceneTest, TheGridSpansTheFieldBetweenTheBoxAndTheFarMarker) {
  BuildField(true);
  SceneController* fit = SceneController::Instance();
  Camera* cam = Camera::main();
  ASSERT_TRUE(fit && cam && fit->TopPoint && ItemContainer::Instance());
  const float W = float(Screen::width), H = float(Screen::height);
  EXPECT_NEAR(fit->GetNewWidth(), cam->orthographicSize * W / H, 1e-4f);

  std::vector<glm::vec3> points = fit->GetGeneratePoint();
  EXPECT_FALSE(fit->OldTopCol->enabled());
  EXPECT_TRUE(fit->NewTopCol->enabled());
  const float t = fit->TopPoint->position().z;
  const glm::vec3 box = ItemContainer::Instance()->transform().position();
  const float c = box.z + 1.3f;
  EXPECT_NEAR(fit->GenerateMidPoint.x, box.x, 1e-4f);
  EXPECT_EQ(fit->GenerateMidPoint.y, 0);
  EXPECT_NEAR(fit->GenerateMidPoint.z, (t + c) / 2, 1e-4f);

  ASSERT_FALSE(points.empty());
  // Every point is one of the grid's lattice for this field (the walls may keep some out).
  const std::vector<glm::vec3> grid =
      SceneController::DropGrid(fit->GenerateMidPoint, {1, 0, 0}, {0, 0, 1}, fit->GetNewWidth(), t - c);
  float nearest = 1e9f, farthest = -1e9f, widest = 0;
  std::set<int> rows;
  for (glm::vec3 p : points) {
    EXPECT_TRUE(std::any_of(grid.begin(), grid.end(), [p](glm::vec3 q) { return glm::distance(p, q) < 1e-4f; }));
    nearest = std::min(nearest, p.z);
    farthest = std::max(farthest, p.z);
    widest = std::max(widest, std::abs(p.x - box.x));
    rows.insert(int(std::lround(p.z - fit->GenerateMidPoint.z)));
  }
  // Rounding the half-depth to the nearest integer keeps the rows within half a unit of both
  // ends, the near end included (the grid has one row more on that side).
  EXPECT_GE(nearest, c - 0.5f - 1e-4f);
  EXPECT_LE(farthest, t - 0.5f + 1e-4f);
  EXPECT_GE(int(rows.size()), int(t - c) - 1) << "rows cover the depth";
  EXPECT_LE(widest, std::min(fit->GetNewWidth() - 0.8f, 3.3f) + 0.5f + 1e-4f);
  EXPECT_LT(glm::distance(points[0], fit->GenerateMidPoint), 1e-4f);
  for (size_t k = 0; k + 1 < points.size(); ++k)
    EXPECT_LE(glm::distance(points[k], fit->GenerateMidPoint), glm::distance(points[k + 1], fit->GenerateMidPoint) + 0.01f);
}

// The reference phone, a tall phone, the small window, a tablet and a landscape window.
INSTANTIATE_TEST_SUITE_P(Screens, DropGridSceneTest,
                         testing::Values(std::pair{720, 1280}, std::pair{1080, 2340}, std::pair{399, 711},
                                         std::pair{768, 1024}, std::pair{1280, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
