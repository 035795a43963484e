#pragma once
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

// Building blocks for shapes made by code. Meshes here are triangle lists whose winding
// gives the outward normal as cross(b - a, c - a); normals are worked out when baking.
namespace MeshKit {

// "#rrggbb" (sRGB) to linear RGBA; `fallback` when the text is not a colour.
glm::vec4 Hex(const std::string& text, glm::vec4 fallback = glm::vec4(1));
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);
glm::vec4 Shade(glm::vec4 c, float factor);  // darker below 1, lighter above

void AddTriangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
void Append(MeshData& dst, const MeshData& src);
void Transform(MeshData& m, const glm::mat4& matrix);
MeshData Transformed(MeshData m, const glm::mat4& matrix);
// Recolours every vertex: fn(position, current colour) -> new colour.
void Paint(MeshData& m, const std::function<glm::vec4(glm::vec3, glm::vec4)>& fn);

glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

// A surface of revolution around +y. profile: (radius, height) from bottom to top.
// color(band, angle) colours the band between profile points band and band + 1, and the
// angle (radians, 0 at +x, growing toward +z) so stripes and caps stay crisp.
// radiusScale(angle, profile index) lets a shape bulge (pumpkin ribs).
using LatheColor = std::function<glm::vec4(int band, float angle)>;
MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, const LatheColor& color,
               const std::function<float(float, int)>& radiusScale = nullptr);
MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, glm::vec4 color,
               const std::function<float(float, int)>& radiusScale = nullptr);
// A tube of `sides` sides along a path; radius(t) with t from 0 to 1 along the path.
MeshData Tube(const std::vector<glm::vec3>& path, const std::function<float(float)>& radius, int sides,
              glm::vec4 color);
MeshData Sphere(float radius, int segments, int rings, glm::vec4 color);
MeshData Cylinder(float radius, float height, int segments, glm::vec4 color);  // base at y = 0
MeshData Cone(float radius, float height, int segments, glm::vec4 color);      // base at y = 0
MeshData Torus(float ringRadius, float tubeRadius, int segments, int sides, glm::vec4 color);
// Box with rounded edges, centred, full extents `size`; `steps` grid cells per face side.
MeshData RoundedBox(glm::vec3 size, float radius, int steps, glm::vec4 color);
MeshData Box(glm::vec3 size, glm::vec4 color);
// A flat outline (x, y; counter-clockwise, star-shaped around its centroid) made solid along z,
// with rounded rims of `bevel` on both faces. Total thickness `depth`.
MeshData Extrude(const std::vector<glm::vec2>& outline, float depth, float bevel, int bevelSteps,
                 glm::vec4 face, glm::vec4 side);

// Outlines.
std::vector<glm::vec2> StarOutline(int points, float outer, float inner);
std::vector<glm::vec2> HeartOutline(float size, int steps);
std::vector<glm::vec2> CircleOutline(float radius, int steps);

}  // namespace MeshKit
