/*
 * Checks the coarser forms of a mesh and the choice between them, from bare meshes up to collected
 * draw items. The bare tests build a ball or a box, ask LevelsOf for its forms and compare index
 * counts, errors and pointers; Pick then has to return either the mesh itself or one of those
 * forms. The last test goes through a world: an object is collected with a DetailView, and its
 * item must carry the form that fits its size on the screen. Meshes are told apart by address, not
 * by content.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/DrawCollection.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/TestWorld.h"

namespace {

// A fine ball: 64 segments, about 4,000 triangles, one unit across.
std::shared_ptr<MeshData> fineBall() { return Primitives::Sphere(0.5f, glm::vec4(1), 64); }

// Walks the index list, so a vertex that no triangle uses does not count. An empty list gives 0.
float farthestFromCentre(const MeshData& mesh, const std::vector<uint32_t>& indices) {
  float r = 0;
  for (uint32_t i : indices) r = std::max(r, glm::length(mesh.vertices[i].position));
  return r;
}

TEST(MeshLod, CoarserFormsHaveFewerTrianglesAndKeepTheShape) {
  auto ball = fineBall();
  const auto& levels = MeshLod::LevelsOf(ball);
  ASSERT_GE(levels.size(), 2u);
  size_t finer = ball->indices.size();
  // Starting from 0 means that even the first form must report an error above zero.
  float error = 0;
  for (const MeshLod::Level& level : levels) {
    EXPECT_LT(level.mesh->indices.size(), finer) << "each form coarser than the one before";
    EXPECT_GT(level.error, error);
    EXPECT_EQ(level.mesh->indices.size() % 3, 0u);
    for (uint32_t i : level.mesh->indices) ASSERT_LT(i, level.mesh->vertices.size());
    finer = level.mesh->indices.size();
    error = level.error;
  }
  EXPECT_LT(levels.back().mesh->indices.size(), ball->indices.size() / 4);
}

TEST(MeshLod, TheFormFollowsTheSizeOnTheScreen) {
  auto ball = fineBall();
  const auto& levels = MeshLod::LevelsOf(ball);
  ASSERT_FALSE(levels.empty());
  struct Case {
    float pixelsPerUnit, maxPixels;
    std::shared_ptr<MeshData> expected;
  };
  // The last case builds its scale from the first form's own error: at 0.9 / error pixels per unit
  // that error is 0.9 pixels, within the 1 allowed. For the first form to be the answer, the
  // second one's error must come out above 1 pixel, so it has to be over 1.11 times the first's.
  for (const Case& c : {Case{10000, 1, ball},                 // fills a large screen: full detail
                        Case{1, 1, levels.back().mesh},         // a pixel across: the coarsest
                        Case{1, 0, ball},                       // no error allowed
                        Case{0, 1, ball},                       // not on the screen's scale
                        Case{0.9f / levels.front().error, 1, levels.front().mesh}})
    EXPECT_EQ(MeshLod::Pick(ball, c.pixelsPerUnit, c.maxPixels), c.expected)
        << c.pixelsPerUnit << " px per unit, " << c.maxPixels << " px";
}

TEST(MeshLod, SubMeshesAreSimplifiedApartAndKeepTheirMaterialSlots) {
  auto ball = fineBall();
  // Dividing by 6 before multiplying by 3 ends the first part on a whole triangle: 15 indices
  // would give 6 and leave 9.
  uint32_t half = uint32_t(ball->indices.size() / 6) * 3;
  // The slots run against the order of the parts, so a form that numbered its slots afresh would
  // be noticed.
  ball->subMeshes = {{0, half, 1}, {half, uint32_t(ball->indices.size()) - half, 0}};
  for (const MeshLod::Level& level : MeshLod::LevelsOf(ball)) {
    const MeshData& m = *level.mesh;
    ASSERT_EQ(m.subMeshes.size(), 2u);
    EXPECT_EQ(m.subMeshes[0].materialSlot, 1);
    EXPECT_EQ(m.subMeshes[1].materialSlot, 0);
    EXPECT_EQ(m.subMeshes[0].firstIndex, 0u);
    EXPECT_EQ(m.subMeshes[1].firstIndex, m.subMeshes[0].indexCount);
    EXPECT_EQ(m.subMeshes[1].firstIndex + m.subMeshes[1].indexCount, m.indices.size());
    EXPECT_GT(m.subMeshes[0].indexCount, 0u);
    EXPECT_GT(m.subMeshes[1].indexCount, 0u);
  }
}

TEST(MeshLod, SmallOrBrokenMeshesAreDrawnAsTheyAre) {
  auto box = Primitives::Box(glm::vec3(1));
  EXPECT_TRUE(MeshLod::LevelsOf(box).empty());
  EXPECT_EQ(MeshLod::Pick(box, 1, 1), box);
  auto broken = fineBall();
  // The range ends one triangle past the index list, so it cannot be simplified and no forms are
  // expected.
  broken->subMeshes = {{0, uint32_t(broken->indices.size()) + 3, 0}};
  EXPECT_TRUE(MeshLod::LevelsOf(broken).empty());
}

TEST(MeshLod, ChangedGeometryGetsNewForms) {
  auto ball = fineBall();
  // Holding the old form keeps its memory in use, so the new one cannot land on the same address
  // and pass for it.
  auto before = MeshLod::LevelsOf(ball).back().mesh;
  for (MeshVertex& v : ball->vertices) v.position *= 2.0f;
  ball->version++;
  auto after = MeshLod::LevelsOf(ball).back().mesh;
  EXPECT_NE(after, before);
  // The radius went from 0.5 to 1, and the coarsest form must still use a vertex at that distance.
  EXPECT_NEAR(farthestFromCentre(*after, after->indices), 1.0f, 1e-4f);
}

class DetailTest : public WorldTest {};

TEST_F(DetailTest, SmallObjectsOnTheScreenAreCollectedInACoarserForm) {
  auto ball = fineBall();
  auto material = std::make_shared<Material>();
  GameObject* go = GameObject::Create("Ball");
  go->AddComponent<MeshFilter>(ball);
  go->AddComponent<MeshRenderer>()->SetSharedMaterials({material});

  EXPECT_EQ(CollectDrawItems(Layers::kEverything).items[0].mesh, ball.get()) << "full detail unless asked";
  DetailView view;
  view.pixelsPerUnit = 30;  // the ball 30 pixels across
  view.maxPixelError = 1;
  DrawCollection small = CollectDrawItems(Layers::kEverything, view);
  ASSERT_EQ(small.items.size(), 1u);
  EXPECT_NE(small.items[0].mesh, ball.get());
  EXPECT_EQ(small.items[0].mesh, small.meshes[0].get()) << "the form is kept alive with the item";
  EXPECT_EQ(small.items[0].indexCount, small.items[0].mesh->indices.size());

  go->transform().SetLocalScale(glm::vec3(100));  // the same ball, 3,000 pixels across
  EXPECT_EQ(CollectDrawItems(Layers::kEverything, view).items[0].mesh, ball.get());

  view.orthographic = false;  // in perspective the size falls with the distance
  // In perspective the figure holds at one unit of distance: 300 / 10 gives the 30 pixels of the
  // first case again, and 300 / 0.1 gives 3,000, which calls for full detail.
  view.pixelsPerUnit = 30 * 10;
  go->transform().SetLocalScale(glm::vec3(1));
  go->transform().SetPosition({0, 0, 10});
  EXPECT_NE(CollectDrawItems(Layers::kEverything, view).items[0].mesh, ball.get());
  go->transform().SetPosition({0, 0, 0.1f});
  EXPECT_EQ(CollectDrawItems(Layers::kEverything, view).items[0].mesh, ball.get());
}

}  // namespace
