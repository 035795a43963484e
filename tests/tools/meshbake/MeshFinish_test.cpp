/*
 * Runs generated shapes through the finishing step and checks what a renderer relies on: outward
 * winding, unit normals, a triangle budget and correct bounds. Each shape is built by MeshKit,
 * finished, then measured from its raw vertices and indices. FitToExtent is tested separately
 * because it changes the mesh in place.
 */
#include "tools/meshbake/MeshFinish.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tools/meshbake/MeshKit.h"

namespace {

// Signed volume with the game's winding (outward = cross(c - a, b - a)): positive when
// every face points outward.
double SignedVolume(const MeshData& m) {
  double v = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
              c = m.vertices[m.indices[i + 2]].position;
    // Each triangle forms a tetrahedron with the origin, and the signed parts outside a closed
    // mesh cancel, so it does not matter where the shape sits.
    v += double(glm::dot(a, glm::cross(c, b))) / 6.0;
  }
  return v;
}

TEST(MeshFinish, ClosedShapesComeOutFacingOutwardWithUnitNormals) {
  using namespace MeshKit;
  struct Case {
    const char* name;
    MeshData mesh;
  };
  // The mirrored case scales x by -1, which turns every triangle's winding round; it passes only
  // if that is turned back on the way.
  const Case cases[] = {
      {"sphere", Sphere(0.5f, 16, 10, glm::vec4(1))},
      {"rounded box", RoundedBox({1, 0.5f, 0.8f}, 0.1f, 4, glm::vec4(1))},
      {"torus", Torus(0.4f, 0.15f, 16, 8, glm::vec4(1))},
      {"tube", Tube({{0, 0, 0}, {0.3f, 0.2f, 0}, {0.6f, 0.2f, 0.2f}}, [](float) { return 0.1f; }, 6, glm::vec4(1))},
      {"star", Extrude(StarOutline(5, 0.5f, 0.2f), 0.2f, 0.05f, 2, glm::vec4(1), glm::vec4(1))},
      {"heart", Extrude(HeartOutline(1, 30), 0.3f, 0.1f, 3, glm::vec4(1), glm::vec4(1))},
      {"mirrored", Transformed(Sphere(0.5f, 12, 8, glm::vec4(1)), Place({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}))},
  };
  for (const Case& c : cases) {
    MeshData out = MeshFinish::Finish(c.mesh, 1500);
    ASSERT_FALSE(out.indices.empty()) << c.name;
    EXPECT_GT(SignedVolume(out), 0.0) << c.name;
    for (const MeshVertex& v : out.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << c.name;
    // Normals lean outward: from the centre, on average along the position.
    double lean = 0;
    // The sum is tested, not each vertex, because normals on the inner side of a torus rightly
    // point towards the centre.
    for (const MeshVertex& v : out.vertices) lean += glm::dot(v.normal, v.position - (out.boundsMin + out.boundsMax) * 0.5f);
    EXPECT_GT(lean, 0.0) << c.name;
  }
}

TEST(MeshFinish, DenseMeshIsReducedToTheBudgetKeepingItsSize) {
  MeshData dense = MeshKit::Sphere(0.5f, 160, 100, glm::vec4(1));
  ASSERT_GT(dense.indices.size() / 3, 20000u);
  MeshData out = MeshFinish::Finish(dense, 1500);
  EXPECT_LE(out.indices.size() / 3, 1500u);
  // The lower bound catches a reduction that throws away far more than the budget asks for.
  EXPECT_GT(out.indices.size() / 3, 300u);
  EXPECT_NEAR(out.boundsMax.y - out.boundsMin.y, 1.0f, 0.05f);
}

TEST(MeshFinish, FitToExtentCentresAndScalesTheLargestSide) {
  MeshData box = MeshKit::Transformed(MeshKit::Box({4, 1, 2}, glm::vec4(1)), MeshKit::Place({10, -3, 5}));
  // The longest side, 4, sets one factor for all axes: 0.65 / 4 = 0.1625, so the side of 1 becomes
  // 0.1625.
  MeshFinish::FitToExtent(box, 0.65f);
  EXPECT_NEAR(box.boundsMax.x - box.boundsMin.x, 0.65f, 1e-5f);
  EXPECT_NEAR(box.boundsMax.y - box.boundsMin.y, 0.65f / 4, 1e-5f);
  EXPECT_NEAR(box.boundsMin.z + box.boundsMax.z, 0.0f, 1e-5f);
}

}  // namespace
