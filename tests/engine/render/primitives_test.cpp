/*
 * Runs one check over a table of built-in shapes: each is made afresh, its triangles are compared
 * with its normals, and its bounds with the size it was asked for. A new shape needs only a row in
 * the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/render/Primitives.h"

namespace {

struct Shape {
  const char* name;
  std::function<std::shared_ptr<MeshData>()> make;
  glm::vec3 extent;  // expected full size of the bounds
};

const Shape kShapes[] = {
    {"box", [] { return Primitives::Box({1, 2, 3}); }, {1, 2, 3}},
    {"rounded_box", [] { return Primitives::RoundedBox({1, 2, 3}, 0.2f); }, {1, 2, 3}},
    {"sphere", [] { return Primitives::Sphere(0.5f); }, {1, 1, 1}},
    {"cylinder", [] { return Primitives::Cylinder(0.5f, 2); }, {1, 2, 1}},
    {"cone", [] { return Primitives::Cone(0.5f, 1); }, {1, 1, 1}},
    {"capsule", [] { return Primitives::Capsule(0.5f, 2); }, {1, 2, 1}},
    {"torus", [] { return Primitives::Torus(1, 0.25f); }, {2.5f, 0.5f, 2.5f}},
    {"plane", [] { return Primitives::Plane(2, 4); }, {2, 0, 4}},
};

class PrimitiveTest : public ::testing::TestWithParam<Shape> {};

// Seen from outside (where the normals point), triangles run counter-clockwise in our
// left-handed axes, so the right-handed cross product of their edges points inwards.
TEST_P(PrimitiveTest, TrianglesFaceOutwardsAndBoundsFitTheSize) {
  auto mesh = GetParam().make();
  ASSERT_FALSE(mesh->indices.empty());
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  int wrong = 0;
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const MeshVertex& a = mesh->vertices[mesh->indices[i]];
    const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
    const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
    glm::vec3 edges = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product is as long as twice the triangle's area, so a triangle without area has no
    // direction to judge.
    if (glm::length(edges) < 1e-7f) continue;  // pole slivers
    // For (-1,-1,0), (1,-1,0), (0,1,0) with normals along -z the product is (0,0,4) and the dot
    // -12, which is right.
    if (glm::dot(edges, a.normal + b.normal + c.normal) > 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
  glm::vec3 size = mesh->boundsMax - mesh->boundsMin;
  // Round shapes are made of flat pieces and may fall a little short of their ideal size.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], GetParam().extent[k], 0.02f);
  for (const MeshVertex& v : mesh->vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
