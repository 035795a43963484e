/*
 * Builds meshes from code by adding triangles to a MeshData that the caller owns; nothing is kept
 * between calls. Round solids are only profiles handed to Lathe, and flat outlines become solid
 * through Extrude. Lathe, Tube and Extrude emit separate triangles through AddTriangle, while
 * RoundedBox writes indexed grids itself. Finished pieces are then moved, recoloured and joined,
 * and each of these steps must keep the shared winding rule.
 */
#include "tools/meshbake/MeshKit.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace MeshKit {
namespace {

// Expects a channel in 0..1. The short linear piece near black is part of the sRGB curve.
float SrgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

constexpr float kTau = glm::two_pi<float>();

}  // namespace

// Any wrong length, missing # or non-hex digit returns the fallback whole, never a half-read
// colour. "#ff8000" gives red 1, green 128/255 = 0.502, which is about 0.216 linear, and blue 0;
// alpha is always 1.
glm::vec4 Hex(const std::string& text, glm::vec4 fallback) {
  if (text.size() != 7 || text[0] != '#') return fallback;
  unsigned value = 0;
  for (size_t i = 1; i < 7; ++i) {
    char ch = text[i];
    int digit = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
    if (digit < 0) return fallback;
    value = value * 16 + unsigned(digit);
  }
  return {SrgbToLinear(float((value >> 16) & 255) / 255.0f), SrgbToLinear(float((value >> 8) & 255) / 255.0f),
          SrgbToLinear(float(value & 255) / 255.0f), 1.0f};
}

// Alpha is mixed too, and t is not clamped, so values outside 0..1 run past the two colours.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * t; }

// Channels are clamped after scaling, so strong brightening can shift the hue; alpha is kept.
glm::vec4 Shade(glm::vec4 c, float factor) {
  glm::vec3 rgb = glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f);
  return {rgb, c.a};
}

// Corners are never shared with earlier triangles, so neighbours can have different colours with a
// hard edge between them.
void AddTriangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  uint32_t base = uint32_t(m.vertices.size());
  for (glm::vec3 p : {a, b, c}) {
    MeshVertex v;
    v.position = p;
    v.color = color;
    m.vertices.push_back(v);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void Append(MeshData& dst, const MeshData& src) {
  // Must be read before the insert: it is the offset that makes src's indices point at their
  // copied vertices. src must not be dst itself, as a vector cannot insert a range of its own
  // elements.
  uint32_t base = uint32_t(dst.vertices.size());
  dst.vertices.insert(dst.vertices.end(), src.vertices.begin(), src.vertices.end());
  for (uint32_t i : src.indices) dst.indices.push_back(base + i);
}

void Transform(MeshData& m, const glm::mat4& matrix) {
  // A negative determinant, as from scale (-1, 1, 1), turns triangles inside out. Swapping two
  // corners of each restores the outward winding.
  bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  for (MeshVertex& v : m.vertices) v.position = glm::vec3(matrix * glm::vec4(v.position, 1));
  if (mirrored)
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
}

MeshData Transformed(MeshData m, const glm::mat4& matrix) {
  Transform(m, matrix);
  return m;
}

void Paint(MeshData& m, const std::function<glm::vec4(glm::vec3, glm::vec4)>& fn) {
  for (MeshVertex& v : m.vertices) v.color = fn(v.position, v.color);
}

// The matrix applies to a point from the last step back: scale, then turns about z, x and y, then
// the move. The position is therefore neither scaled nor rotated.
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m = glm::rotate(m, glm::radians(eulerDegrees.y), glm::vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(eulerDegrees.x), glm::vec3(1, 0, 0));
  m = glm::rotate(m, glm::radians(eulerDegrees.z), glm::vec3(0, 0, 1));
  return glm::scale(m, scale);
}

// Both callbacks run several times for the same place, so they must return the same value for the
// same arguments or neighbouring quads will not meet.
MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, const LatheColor& color,
               const std::function<float(float, int)>& radiusScale) {
  MeshData m;
  auto point = [&](int row, int s) {
    // The modulo gives the closing column exactly angle 0, so the seam has the same positions on
    // both sides, with no rounding gap.
    float a = kTau * float(s % segments) / float(segments);
    float radius = profile[size_t(row)].x * (radiusScale ? radiusScale(a, row) : 1.0f);
    return glm::vec3(radius * std::cos(a), profile[size_t(row)].y, radius * std::sin(a));
  };
  for (int r = 0; r + 1 < int(profile.size()); ++r) {
    for (int s = 0; s < segments; ++s) {
      // The colour is sampled at the middle of the quad: with 8 segments the first one asks for
      // 22.5 degrees.
      glm::vec4 c = color(r, kTau * (float(s) + 0.5f) / float(segments));
      glm::vec3 a = point(r, s), b = point(r, s + 1), d = point(r + 1, s), e = point(r + 1, s + 1);
      // Angle grows toward +z, so (a, d, b) faces away from the axis for a profile going up.
      if (profile[size_t(r)].x > 1e-6f) AddTriangle(m, a, d, b, c);
      // On the axis a row's two corners coincide, so the triangle with its edge there has no area
      // and is skipped. A cylinder's end bands thus give one triangle per segment and its wall
      // two.
      if (profile[size_t(r + 1)].x > 1e-6f) AddTriangle(m, b, d, e, c);
    }
  }
  return m;
}

MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, glm::vec4 color,
               const std::function<float(float, int)>& radiusScale) {
  return Lathe(profile, segments, [color](int, float) { return color; }, radiusScale);
}

// Sweeps a ring along the path. Fewer than two points give an empty mesh; points next to each
// other, or on either side of an inner point, must differ, or the tangent has no direction.
MeshData Tube(const std::vector<glm::vec3>& path, const std::function<float(float)>& radius, int sides,
              glm::vec4 color) {
  MeshData m;
  size_t n = path.size();
  if (n < 2) return m;
  std::vector<glm::vec3> tangent(n), normal(n), binormal(n);
  for (size_t i = 0; i < n; ++i)
    tangent[i] = glm::normalize(path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1]);
  // The helper axis must not be parallel to the first tangent, or the cross product would vanish;
  // a nearly vertical start uses x instead of y.
  glm::vec3 up = std::abs(tangent[0].y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  normal[0] = glm::normalize(glm::cross(up, tangent[0]));
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) {  // carry the frame along the path so the tube does not twist
      // Removes the part of the previous normal that lies along the new tangent. If almost nothing
      // is left, the old normal is kept rather than dividing by zero.
      glm::vec3 nrm = normal[i - 1] - tangent[i] * glm::dot(normal[i - 1], tangent[i]);
      normal[i] = glm::length(nrm) > 1e-6f ? glm::normalize(nrm) : normal[i - 1];
    }
    binormal[i] = glm::cross(tangent[i], normal[i]);
  }
  auto ring = [&](size_t i, int s) {
    float a = kTau * float(s) / float(sides);
    // t follows the point index, not the length: five points give 0, 0.25, 0.5, 0.75 and 1 however
    // they are spaced.
    float r = radius(float(i) / float(n - 1));
    return path[i] + (normal[i] * std::cos(a) + binormal[i] * std::sin(a)) * r;
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    for (int s = 0; s < sides; ++s) {
      glm::vec3 a = ring(i, s), b = ring(i, s + 1), c = ring(i + 1, s), d = ring(i + 1, s + 1);
      AddTriangle(m, a, b, c, color);
      AddTriangle(m, b, d, c, color);
    }
  }
  for (int s = 0; s < sides; ++s) {  // end caps
    AddTriangle(m, path[0], ring(0, s + 1), ring(0, s), color);
    AddTriangle(m, path[n - 1], ring(n - 1, s), ring(n - 1, s + 1), color);
  }
  return m;
}

// The profile runs from the bottom pole to the top one. Sine of pi is not exactly 0 in floats, and
// Lathe's small radius tolerance absorbs the difference.
MeshData Sphere(float radius, int segments, int rings, glm::vec4 color) {
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    float t = glm::pi<float>() * float(i) / float(rings);
    profile.push_back({radius * std::sin(t), -radius * std::cos(t)});
  }
  return Lathe(profile, segments, color);
}

// The profile starts and ends on the axis, which is what closes the bottom and top.
MeshData Cylinder(float radius, float height, int segments, glm::vec4 color) {
  return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, segments, color);
}

MeshData Cone(float radius, float height, int segments, glm::vec4 color) {
  return Lathe({{0, 0}, {radius, 0}, {0, height}}, segments, color);
}

MeshData Torus(float ringRadius, float tubeRadius, int segments, int sides, glm::vec4 color) {
  // The last point repeats the first, up to rounding, so the tube closes on itself and needs no
  // caps.
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= sides; ++i) {
    float t = kTau * float(i) / float(sides) - glm::half_pi<float>();
    // Counter-clockwise in (r, y) from the bottom, so the outer side goes up.
    profile.push_back({ringRadius + tubeRadius * std::cos(t), tubeRadius * std::sin(t)});
  }
  return Lathe(profile, segments, color);
}

// Each face is a flat grid pushed onto the rounded surface. Faces keep their own vertices, so edge
// positions occur more than once. steps must be at least 1, and radius at most half the smallest
// side for the extents to match size.
MeshData RoundedBox(glm::vec3 size, float radius, int steps, glm::vec4 color) {
  MeshData m;
  glm::vec3 half = size * 0.5f;
  glm::vec3 inner = glm::max(half - glm::vec3(radius), glm::vec3(0));
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      int u = (axis + 1) % 3, w = (axis + 2) % 3;
      uint32_t base = uint32_t(m.vertices.size());
      for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
          glm::vec3 q(0);
          q[axis] = sign * half[axis];
          q[u] = half[u] * (2.0f * float(i) / float(steps) - 1.0f);
          q[w] = half[w] * (2.0f * float(j) / float(steps) - 1.0f);
          // The nearest point of the inner box is the centre of the rounding. With size 2 and
          // radius 0.25, corner (1, 1, 1) clamps to 0.75 on each axis and ends at about 0.894,
          // while a face's middle stays at 1.
          glm::vec3 c = glm::clamp(q, -inner, inner);
          glm::vec3 d = q - c;
          MeshVertex v;
          v.position = glm::length(d) > 1e-7f ? c + glm::normalize(d) * radius : q;
          v.color = color;
          m.vertices.push_back(v);
        }
      }
      uint32_t n = uint32_t(steps + 1);
      for (uint32_t i = 0; i < uint32_t(steps); ++i) {
        for (uint32_t j = 0; j < uint32_t(steps); ++j) {
          uint32_t a = base + i * n + j, b = a + n, c = a + 1, d = b + 1;
          // u x w = axis for a right-handed triple, so (a, b, c) faces +axis.
          if (sign > 0) m.indices.insert(m.indices.end(), {a, b, c, c, b, d});
          else m.indices.insert(m.indices.end(), {a, c, b, c, d, b});
        }
      }
    }
  }
  return m;
}

// With radius 0 the clamp changes nothing and each point stays where it is: four vertices and two
// triangles per face.
MeshData Box(glm::vec3 size, glm::vec4 color) { return RoundedBox(size, 0.0f, 1, color); }

MeshData Extrude(const std::vector<glm::vec2>& outline, float depth, float bevel, int bevelSteps,
                 glm::vec4 face, glm::vec4 side) {
  MeshData m;
  // The average of the outline's points, which the caps fan out from and the rims shrink toward.
  glm::vec2 centre(0);
  for (glm::vec2 p : outline) centre += p;
  centre /= float(outline.size());
  float reach = 0;
  for (glm::vec2 p : outline) reach = std::max(reach, glm::length(p - centre));
  float half = depth * 0.5f;
  // Rings from the back face around the rim to the front face; each ring is the outline
  // shrunk toward the centre by the rounded rim.
  struct Ring { float shrink, z; };
  std::vector<Ring> rings;
  for (int i = 0; i <= bevelSteps; ++i) {
    // The max avoids 0/0 when there are no bevel steps.
    float t = glm::half_pi<float>() * float(i) / float(std::max(bevelSteps, 1));
    rings.push_back({bevel * (1 - std::sin(t)), -half + bevel * (1 - std::cos(t))});
  }
  // Mirrors the back rings in reverse order, so z keeps rising and the widest rings meet at the
  // straight side.
  for (int i = bevelSteps; i >= 0; --i) rings.push_back({rings[size_t(i)].shrink, -rings[size_t(i)].z});
  auto at = [&](size_t k, float shrink, float z) {
    glm::vec2 p = outline[k % outline.size()];
    // Shrinking is a uniform scale, so only the farthest point moves by the full amount. With
    // reach 2 and shrink 0.5 the scale is 0.75, and a point at distance 1 moves by 0.25.
    float s = reach > 0 ? 1 - shrink / reach : 1;
    glm::vec2 q = centre + (p - centre) * s;
    return glm::vec3(q, z);
  };
  size_t n = outline.size();
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    for (size_t k = 0; k < n; ++k) {
      glm::vec3 a = at(k, rings[r].shrink, rings[r].z), b = at(k + 1, rings[r].shrink, rings[r].z);
      glm::vec3 c = at(k, rings[r + 1].shrink, rings[r + 1].z), d = at(k + 1, rings[r + 1].shrink, rings[r + 1].z);
      // The outer half of each rim takes the face colour. With 4 bevel steps there are 9 bands: 0,
      // 1, 7 and 8 are face, 2 to 6 are side.
      glm::vec4 col = (r < size_t(bevelSteps) / 2 || r + 1 > rings.size() - 1 - size_t(bevelSteps) / 2) ? face : side;
      AddTriangle(m, a, b, c, col);
      AddTriangle(m, b, d, c, col);
    }
  }
  float capShrink = rings.front().shrink;
  for (size_t k = 0; k < n; ++k) {
    // The back cap runs through the outline in reverse so that it faces -z.
    AddTriangle(m, glm::vec3(centre, -half), at(k + 1, capShrink, -half), at(k, capShrink, -half), face);
    AddTriangle(m, glm::vec3(centre, half), at(k, capShrink, half), at(k + 1, capShrink, half), face);
  }
  return m;
}

// Starts with an outer tip at the top and alternates radii counter-clockwise; 5 points give 10
// vertices, 36 degrees apart.
std::vector<glm::vec2> StarOutline(int points, float outer, float inner) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    float a = glm::half_pi<float>() + glm::pi<float>() * float(i) / float(points);
    float r = (i % 2 == 0) ? outer : inner;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

std::vector<glm::vec2> HeartOutline(float size, int steps) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < steps; ++i) {
    float t = kTau * float(i) / float(steps) - glm::half_pi<float>();
    float x = -16 * std::pow(std::sin(t), 3.0f);  // counter-clockwise
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve spans -16 to 16 in x, so dividing by 32 makes size its full width. Adding 2
    // roughly centres its height, which otherwise reaches down to -17 but only up to about 12.
    out.push_back(glm::vec2(x, y + 2) * (size / 32.0f));
  }
  return out;
}

// The first point is not repeated at the end, because Extrude wraps the index to close the
// outline.
std::vector<glm::vec2> CircleOutline(float radius, int steps) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < steps; ++i) {
    float a = kTau * float(i) / float(steps);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

}  // namespace MeshKit
