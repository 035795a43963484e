#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/MeshData.h"

// A small CPU rasterizer for looking at baked models without a GPU: orthographic camera,
// depth buffer, back faces culled, flat shading with one light.
class SoftRaster {
 public:
  SoftRaster(int width, int height, glm::vec4 background);

  // Camera looking down at the model from the front, `pitchDegrees` below the horizon.
  void SetView(float pitchDegrees, float yawDegrees);
  // Draws mesh into the cell whose centre is (cx, cy); `pixelsPerUnit` sets the scale.
  void DrawMesh(const MeshData& mesh, int cx, int cy, float pixelsPerUnit, float fade = 0.0f);
  // A line over everything drawn so far (no depth test).
  void DrawLine(glm::vec3 a, glm::vec3 b, int cx, int cy, float pixelsPerUnit, glm::vec4 color);
  void DrawText(const std::string& text, int x, int y, int scale, glm::vec4 color);
  void FillRect(int x, int y, int w, int h, glm::vec4 color);

  const Image& image() const { return image_; }

 private:
  glm::vec3 Project(glm::vec3 p, int cx, int cy, float pixelsPerUnit) const;
  void Plot(int x, int y, glm::vec4 linearColor);

  Image image_;
  std::vector<float> depth_;
  glm::vec3 right_{1, 0, 0}, up_{0, 1, 0}, forward_{0, 0, 1};
};
