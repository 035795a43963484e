/*
 * Checks the hull builder from two sides: dense meshes have to be thinned to the model file's
 * point limit while keeping most of their volume, and a tiny point set has to come through with
 * all its corners. Both tests measure the result with the builder's own volume function, so points
 * and measurement are tested together.
 */
#include "tools/meshbake/HullBuilder.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/assets/ModelFile.h"
#include "tools/meshbake/MeshKit.h"

namespace {

std::vector<glm::vec3> Positions(const MeshData& m) {
  std::vector<glm::vec3> out;
  for (const MeshVertex& v : m.vertices) out.push_back(v.position);
  return out;
}

TEST(HullBuilder, DenseShapesKeepAtMostThirtyTwoPointsAndTheirBulk) {
  struct Case {
    const char* name;
    MeshData mesh;
    float minVolumeShare;
  };
  const Case cases[] = {
      {"sphere", MeshKit::Sphere(0.5f, 48, 32, glm::vec4(1)), 0.8f},
      {"long box", MeshKit::RoundedBox({2.0f, 0.2f, 0.4f}, 0.05f, 8, glm::vec4(1)), 0.85f},
      {"star", MeshKit::Extrude(MeshKit::StarOutline(5, 0.5f, 0.24f), 0.2f, 0.05f, 3, glm::vec4(1), glm::vec4(1)), 0.8f},
  };
  for (const Case& c : cases) {
    std::vector<glm::vec3> points = Positions(c.mesh);
    ColliderPart hull = HullBuilder::BuildHull(points);
    EXPECT_EQ(hull.kind, ColliderPart::Kind::Hull) << c.name;
    EXPECT_LE(hull.points.size(), ModelFile::kMaxHullPoints) << c.name;
    EXPECT_GE(hull.points.size(), 8u) << c.name;
    // Both volumes are of hulls, so the star's notches are filled in on either side and the share
    // measures only what thinning lost.
    float full = HullBuilder::HullVolume(points), kept = HullBuilder::HullVolume(hull.points);
    EXPECT_GE(kept, full * c.minVolumeShare) << c.name;
    EXPECT_LE(kept, full * 1.0001f) << c.name;  // never bigger than the model
  }
}

TEST(HullBuilder, SmallPointSetsAreKeptWhole) {
  std::vector<glm::vec3> cube;
  // The three low bits of i are x, y and z: i = 5 gives (1, 0, 1).
  for (int i = 0; i < 8; ++i) cube.push_back({float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
  cube.push_back({0.5f, 0.5f, 0.5f});  // inside: not a hull point
  ColliderPart hull = HullBuilder::BuildHull(cube);
  EXPECT_EQ(hull.points.size(), 8u);
  EXPECT_NEAR(HullBuilder::HullVolume(hull.points), 1.0f, 1e-4f);
  // Cutting each square face into two triangles would add 6 diagonals, making 18 edges.
  EXPECT_EQ(HullBuilder::HullEdges(hull.points).size(), 12u);  // coplanar faces merge into squares
}

}  // namespace
