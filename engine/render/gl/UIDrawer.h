#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/FrameStats.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/gl/GL.h"

class ShaderProgram;
class TextureCache;

// Draws a UI list over whatever is in the bound framebuffer: alpha blended, no depth,
// one draw call per command, scissored when the command clips.
class UIDrawer {
 public:
  UIDrawer();
  ~UIDrawer();
  UIDrawer(const UIDrawer&) = delete;
  UIDrawer& operator=(const UIDrawer&) = delete;

  // renderTexture maps a render texture id to its colour texture (0 when unknown); shaderOf
  // finds the program of a command's material (none: the command is drawn plainly).
  void Draw(const UIDrawList& list, glm::ivec2 screenSize, ShaderProgram& program, TextureCache& textures,
            const std::function<GLuint(uint32_t)>& renderTexture,
            const std::function<ShaderProgram*(const std::string&)>& shaderOf, FrameStats& stats);

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
};
