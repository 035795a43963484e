/*
 * Turns triangles, lines and pixel text into an sRGB image on the CPU. SetView builds three camera
 * axes, Project maps model points onto them, and DrawMesh fills the projected triangles against a
 * depth buffer. Colours stay linear until Plot writes them. Call SetView before the draws it
 * should affect, since drawn pixels are not revisited. Lines, text and rectangles neither read nor
 * write depth, so their place in the picture depends on call order.
 */
#include "tools/meshbake/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "tools/meshbake/PixelFont.h"

namespace {

// Clamping first lets lit colours above 1 saturate instead of wrapping in the 8-bit cast. Linear
// 0.5 becomes about 0.735, stored as 188.
uint8_t ToSrgb(float linear) {
  float c = std::clamp(linear, 0.0f, 1.0f);
  float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
  return uint8_t(std::lround(s * 255.0f));
}

}  // namespace

// Depth starts at the largest float, so the first triangle to reach a pixel wins over the
// background.
SoftRaster::SoftRaster(int width, int height, glm::vec4 background)
    : image_(width, height), depth_(size_t(width) * size_t(height), std::numeric_limits<float>::max()) {
  FillRect(0, 0, width, height, background);
}

void SoftRaster::SetView(float pitchDegrees, float yawDegrees) {
  float p = glm::radians(pitchDegrees), y = glm::radians(yawDegrees);
  // At pitch 0 and yaw 0 this is +z. Positive pitch makes y negative, so the camera looks down.
  forward_ = glm::normalize(glm::vec3(std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)));
  right_ = glm::normalize(glm::vec3(std::cos(y), 0, -std::sin(y)));
  // This operand order gives +y for the default view; swapping it would turn the picture upside
  // down.
  up_ = glm::cross(forward_, right_);
}

glm::vec3 SoftRaster::Project(glm::vec3 p, int cx, int cy, float pixelsPerUnit) const {
  // Screen y is subtracted because image rows grow downward. The third value is depth in model
  // units, smaller being nearer.
  return {float(cx) + glm::dot(p, right_) * pixelsPerUnit, float(cy) - glm::dot(p, up_) * pixelsPerUnit,
          glm::dot(p, forward_)};
}

void SoftRaster::Plot(int x, int y, glm::vec4 c) {
  // There is no bounds check here, so callers must clip first. Alpha is ignored and the pixel is
  // overwritten.
  uint8_t* px = image_.at(x, y);
  px[0] = ToSrgb(c.r), px[1] = ToSrgb(c.g), px[2] = ToSrgb(c.b), px[3] = 255;
}

void SoftRaster::DrawMesh(const MeshData& mesh, int cx, int cy, float pixelsPerUnit, float fade) {
  const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const MeshVertex& va = mesh.vertices[mesh.indices[i]];
    const MeshVertex& vb = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& vc = mesh.vertices[mesh.indices[i + 2]];
    glm::vec3 n = glm::cross(vc.position - va.position, vb.position - va.position);
    // The zero-length test also keeps degenerate triangles away from normalize, which would divide
    // by zero.
    if (glm::length(n) <= 0 || glm::dot(n, forward_) >= 0) continue;  // back face
    n = glm::normalize(n);
    float shade = 0.42f + 0.7f * std::max(0.0f, glm::dot(n, light));
    glm::vec4 color = (va.color + vb.color + vc.color) / 3.0f * shade;
    // Fade 0 keeps the lit colour and fade 1 gives plain white.
    color = color + (glm::vec4(1) - color) * fade;
    glm::vec3 a = Project(va.position, cx, cy, pixelsPerUnit);
    glm::vec3 b = Project(vb.position, cx, cy, pixelsPerUnit);
    glm::vec3 c = Project(vc.position, cx, cy, pixelsPerUnit);
    // Visible triangles have a negative area here because y is flipped. Dividing by the signed
    // value still makes the inside weights positive.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-8f) continue;
    int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(image_.width - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(image_.height - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        // Sampling is at pixel centres.
        float px = float(x) + 0.5f, py = float(y) + 0.5f;
        float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
        float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
        float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        float z = w0 * a.z + w1 * b.z + w2 * c.z;
        float& d = depth_[size_t(y) * size_t(image_.width) + size_t(x)];
        // On equal depth the triangle drawn first stays.
        if (z >= d) continue;
        d = z;
        Plot(x, y, color);
      }
    }
  }
}

void SoftRaster::DrawLine(glm::vec3 from, glm::vec3 to, int cx, int cy, float pixelsPerUnit, glm::vec4 color) {
  glm::vec3 a = Project(from, cx, cy, pixelsPerUnit), b = Project(to, cx, cy, pixelsPerUnit);
  // The added 1 keeps the division below valid when both ends fall on one pixel.
  int steps = int(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))) + 1;
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / float(steps);
    int x = int(a.x + (b.x - a.x) * t), y = int(a.y + (b.y - a.y) * t);
    if (x >= 0 && y >= 0 && x < image_.width && y < image_.height) Plot(x, y, color);
  }
}

void SoftRaster::DrawText(const std::string& text, int x, int y, int scale, glm::vec4 color) {
  for (size_t i = 0; i < text.size(); ++i)
    for (int gy = 0; gy < PixelFont::kHeight; ++gy)
      for (int gx = 0; gx < PixelFont::kWidth; ++gx)
        if (PixelFont::Pixel(text[i], gx, gy))
          FillRect(x + (int(i) * (PixelFont::kWidth + 1) + gx) * scale, y + gy * scale, scale, scale, color);
}

void SoftRaster::FillRect(int x, int y, int w, int h, glm::vec4 color) {
  for (int yy = std::max(0, y); yy < std::min(image_.height, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(image_.width, x + w); ++xx) Plot(xx, yy, color);
}
