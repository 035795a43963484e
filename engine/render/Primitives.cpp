/*
 * Builds simple meshes centred on the origin, with normals, texture coordinates and one colour for
 * all vertices. Each shape gives Builder::grid a function from (u, v) to a position and a normal,
 * adds flat discs where it needs end caps, and finishes with done, which computes the bounds.
 * Winding is settled triangle by triangle from the normals, so a shape must supply normals that
 * point outwards but need not care about the direction of its grid.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <glm/geometric.hpp>

namespace Primitives {
namespace {

constexpr float kPi = 3.14159265358979f;

// Builds the grid of a surface of revolution or sweep: rows × columns of vertices.
struct Builder {
  std::shared_ptr<MeshData> mesh = std::make_shared<MeshData>();
  glm::vec4 color;

  // The normal may have any length but zero.
  uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    mesh->vertices.push_back({p, glm::normalize(n), color, uv});
    return uint32_t(mesh->vertices.size() - 1);
  }
  // Stored counter-clockwise seen from outside (the side the normals point to) in our
  // left-handed axes, where the usual cross product of the edges then points inwards.
  void triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh->vertices;
    glm::vec3 edges = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    glm::vec3 outward = v[a].normal + v[b].normal + v[c].normal;
    // For (0,0,0), (1,0,0), (0,0,1) with normals up, the cross product is (0,-1,0), against the
    // normals, so the order stays. Triangles without area, as at a sphere's poles, are stored as
    // they come.
    if (glm::dot(edges, outward) > 0) std::swap(b, c);
    mesh->indices.insert(mesh->indices.end(), {a, b, c});
  }
  // The corners must follow one another around the edge, as the cut runs from a to c.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A grid over (u, v) in [0,1]²: surface(u, v, position, normal). Rows go along v.
  void grid(int columns, int rows, const std::function<void(float, float, glm::vec3&, glm::vec3&)>& surface) {
    // Lets several grids and discs go into one mesh.
    uint32_t base = uint32_t(mesh->vertices.size());
    // One more vertex than cells each way. On closed shapes the last column lies on the first, but
    // has its own vertices so that u can reach 1 there instead of jumping back to 0.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c) {
        float u = float(c) / columns, v = float(r) / rows;
        glm::vec3 p, n;
        surface(u, v, p, n);
        vertex(p, n, {u, v});
      }
    // With 4 columns a row holds 5 vertices, so at(1, 2) is base + 11.
    auto at = [&](int c, int r) { return base + uint32_t(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) quad(at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1));
  }
  // A flat disc at height y facing up or down.
  void disc(float radius, float y, bool up, int segments) {
    // Discs have their own rim vertices, since a rim shared with the side would need two normals.
    uint32_t centre = vertex({0, y, 0}, {0, up ? 1.f : -1.f, 0}, {0.5f, 0.5f});
    uint32_t first = uint32_t(mesh->vertices.size());
    // The first rim point is repeated at the end, so that a + 1 exists for the last triangle.
    for (int i = 0; i <= segments; ++i) {
      float a = 2 * kPi * float(i) / segments;
      vertex({radius * std::cos(a), y, radius * std::sin(a)}, {0, up ? 1.f : -1.f, 0},
             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
      uint32_t a = first + uint32_t(i);
      triangle(centre, a, a + 1);
    }
  }
  std::shared_ptr<MeshData> done() {
    mesh->RecalculateBounds();
    return mesh;
  }
};

// Unit circle in the xz plane: u = 0 is +x, u = 0.25 is +z.
glm::vec3 ring(float u) { return {std::cos(2 * kPi * u), 0, std::sin(2 * kPi * u)}; }

}  // namespace

std::shared_ptr<MeshData> Box(const glm::vec3& size, const glm::vec4& color) {
  // With radius 0 each face is a single quad with its own four vertices, so the edges stay sharp.
  return RoundedBox(size, 0, color, 1);
}

std::shared_ptr<MeshData> RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color, int segments) {
  Builder b{.color = color};
  glm::vec3 half = size * 0.5f;
  // No more than half the shortest side: a box of (2, 1, 4) gets at most 0.5, or the inner box
  // would turn inside out.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  glm::vec3 inner = half - glm::vec3(radius);
  // Each face is a grid whose outer columns and rows lie in the rounded band along its edges;
  // grid points are pushed from the face onto the shell around the inner box.
  int band = radius > 0 ? std::max(segments, 1) : 0;
  // A band of cells at either side and one wide cell for the flat middle.
  int n = band * 2 + 1;
  auto along = [&](float u, float h, float in) {  // grid coordinate -> offset on the face
    if (band == 0) return (u * 2 - 1) * h;
    // Rounding recovers the whole grid index from u. With h = 1, in = 0.75 and band = 2, the
    // indices 0 to 5 give -1, -0.875, -0.75, 0.75, 0.875 and 1.
    int c = int(std::lround(u * n));
    return c <= band ? -h + (h - in) * float(c) / band : in + (h - in) * float(c - band - 1) / band;
  };
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& f : normals) {
    // Shifting the components gives an axis at right angles to f, and the cross product gives the
    // third: for +x, s is z and t is y.
    glm::vec3 s = glm::abs(glm::vec3(f.y, f.z, f.x));
    glm::vec3 t = glm::abs(glm::cross(f, s));
    b.grid(n, n, [&](float u, float v, glm::vec3& p, glm::vec3& normal) {
      glm::vec3 onFace = f * half + s * along(u, glm::dot(s, half), glm::dot(s, inner)) +
                         t * along(v, glm::dot(t, half), glm::dot(t, inner));
      // The nearest point of the inner box; going out from it by the radius lands on the rounded
      // shell. With half 1 and radius 0.25, the corner (1, 1, 1) has its core at 0.75 and ends
      // near 0.894 on each axis. Neighbouring faces get the same points and normals along their
      // common edge, so the shading runs on across it.
      glm::vec3 core = glm::clamp(onFace, -inner, inner);
      glm::vec3 d = onFace - core;
      normal = radius > 0 && glm::length(d) > 1e-6f ? glm::normalize(d) : f;
      p = radius > 0 ? core + normal * radius : onFace;
    });
  }
  return b.done();
}

std::shared_ptr<MeshData> Sphere(float radius, const glm::vec4& color, int segments) {
  Builder b{.color = color};
  // Rows climb from the bottom pole to the top, half a turn against the full turn of the columns,
  // hence half as many. Needs at least 2 segments, or there would be no rows.
  b.grid(segments, segments / 2, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    float polar = kPi * v;
    glm::vec3 r = ring(u);
    n = glm::vec3(std::sin(polar) * r.x, -std::cos(polar), std::sin(polar) * r.z);
    p = n * radius;
  });
  return b.done();
}

std::shared_ptr<MeshData> Cylinder(float radius, float height, const glm::vec4& color, int segments) {
  Builder b{.color = color};
  float h = height * 0.5f;
  b.grid(segments, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    n = ring(u);
    p = n * radius + glm::vec3(0, -h + v * height, 0);
  });
  b.disc(radius, h, true, segments);
  b.disc(radius, -h, false, segments);
  return b.done();
}

std::shared_ptr<MeshData> Cone(float radius, float height, const glm::vec4& color, int segments) {
  Builder b{.color = color};
  float h = height * 0.5f;
  // Tilts the normal up to stand at right angles to the side: radius 1 and height 2 give 0.5. The
  // height must not be 0.
  float slope = radius / height;
  b.grid(segments, 4, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    glm::vec3 r = ring(u);
    n = glm::normalize(r + glm::vec3(0, slope, 0));
    p = r * (radius * (1 - v)) + glm::vec3(0, -h + v * height, 0);
  });
  b.disc(radius, -h, false, segments);
  return b.done();
}

std::shared_ptr<MeshData> Capsule(float radius, float height, const glm::vec4& color, int segments) {
  Builder b{.color = color};
  // The height includes both caps: height 2 and radius 0.5 leave 0.5 on either side of the middle.
  // A height below twice the radius gives a sphere.
  float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
  int half = segments / 2;
  // Rows: the lower cap, the straight part (one row), the upper cap.
  b.grid(segments, half * 2 + 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    int row = int(std::lround(v * (half * 2 + 1)));
    glm::vec3 r = ring(u);
    // Rows half and half + 1 both lie at the equator, one at the bottom and one at the top of the
    // straight part, so the single row of cells between them forms the side. Needs at least 2
    // segments, as half divides here.
    float polar = row <= half ? kPi * 0.5f * float(row) / half : kPi * 0.5f * (1 + float(row - half - 1) / half);
    float y = row <= half ? -straight : straight;
    n = glm::vec3(std::sin(polar) * r.x, -std::cos(polar), std::sin(polar) * r.z);
    p = n * radius + glm::vec3(0, y, 0);
  });
  return b.done();
}

std::shared_ptr<MeshData> Torus(float radius, float tube, const glm::vec4& color, int segments) {
  Builder b{.color = color};
  // u runs around the ring, v around the tube. The radius reaches to the middle of the tube, so
  // the outer edge lies at radius + tube.
  b.grid(segments, segments / 2, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    glm::vec3 r = ring(u);
    float a = 2 * kPi * v;
    n = r * std::cos(a) + glm::vec3(0, std::sin(a), 0);
    p = r * radius + n * tube;
  });
  return b.done();
}

std::shared_ptr<MeshData> Plane(float width, float depth, const glm::vec4& color) {
  Builder b{.color = color};
  b.grid(1, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    // v = 0 is the edge at +z. The plane has only an upper face.
    p = {(u - 0.5f) * width, 0, (0.5f - v) * depth};
    n = {0, 1, 0};
  });
  return b.done();
}

}  // namespace Primitives
