#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

struct Image;
class Material;

// What the UI hands the renderer each frame: textured, coloured triangles in screen pixels
// (origin bottom-left), drawn in order over the 3D picture with alpha blending.
struct UIVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  glm::vec4 color{1};  // straight alpha
};

struct UIDrawCommand {
  std::shared_ptr<const Image> texture;  // none: plain colour
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clip = false;
  glm::ivec4 clipRect{0};  // x, y, width, height in pixels (bottom-left origin)
  // An image made by the renderer itself (a render texture), referenced by its id; 0 when unused.
  uint32_t renderTextureId = 0;
  // Drawn with this material's shader and properties instead of the plain UI shader; the
  // shader gets uUnitScale, the screen pixels per layout unit of the command's canvas.
  std::shared_ptr<const Material> material;
  float unitScale = 1;
};

struct UIDrawList {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UIDrawCommand> commands;
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

// The colour of a first command that is a plain opaque rectangle over the whole screen (a
// loading screen's backdrop), which a clear draws far more cheaply; none otherwise.
std::optional<glm::vec4> ScreenFill(const UIDrawList& list, glm::ivec2 screenSize);
