/*
 * Streams a UI list into one vertex array, then walks its commands in order, choosing program,
 * texture and scissor before each draw call. Later commands blend over earlier ones, so the list's
 * order is the stacking order. After drawing, scissor test and blending are off and no vertex
 * array is bound, but depth test and culling also stay off until the caller turns them on.
 */
#include "engine/render/gl/UIDrawer.h"

#include <cstddef>

#include "engine/render/Material.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/VertexArrays.h"

UIDrawer::UIDrawer() {
  gl::MakeVertexArray(vao_, vbo_, ibo_);
  gl::FloatAttribute(0, 2, sizeof(UIVertex), offsetof(UIVertex, position));
  gl::FloatAttribute(1, 2, sizeof(UIVertex), offsetof(UIVertex, uv));
  gl::FloatAttribute(2, 4, sizeof(UIVertex), offsetof(UIVertex, color));
  gl::BindVertexArray(0);
}

UIDrawer::~UIDrawer() { gl::DeleteVertexArray(vao_, vbo_, ibo_); }

void UIDrawer::Draw(const UIDrawList& list, glm::ivec2 screen, ShaderProgram& program, TextureCache& textures,
                    const std::function<GLuint(uint32_t)>& renderTexture,
                    const std::function<ShaderProgram*(const std::string&)>& shaderOf, FrameStats& stats) {
  if (list.commands.empty() || list.vertices.empty()) return;
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UIVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
  // No bind is needed here: the index buffer's binding belongs to the vertex array, unlike that of
  // GL_ARRAY_BUFFER.
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  // Alpha has its own factors so that a transparent target ends up premultiplied: white at alpha
  // 0.5 over (0, 0, 0, 0) gives colour 0.5 and alpha 0.5, where GL_SRC_ALPHA would leave alpha
  // 0.25.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::Viewport(0, 0, screen.x, screen.y);
  gl::ActiveTexture(GL_TEXTURE0);
  ShaderProgram* used = nullptr;
  size_t first = 0;
  // The clear takes the place of command 0, which then counts as no draw call. The scissor test
  // must be off because it limits clears too.
  if (std::optional<glm::vec4> fill = ScreenFill(list, screen)) {
    gl::Disable(GL_SCISSOR_TEST);
    gl::ClearColor(fill->r, fill->g, fill->b, fill->a);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    first = 1;
  }
  for (size_t i = first; i < list.commands.size(); ++i) {
    const UIDrawCommand& c = list.commands[i];
    // The sum is made in 64 bits: in 32, 4294967290 + 12 would wrap to 6 and pass the check.
    if (c.indexCount == 0 || uint64_t(c.firstIndex) + c.indexCount > list.indices.size()) continue;
    ShaderProgram* own = c.material ? shaderOf(c.material->shader) : nullptr;
    ShaderProgram& p = own ? *own : program;
    if (&p != used || own) {
      p.Use();
      p.Set("uScreenSize", glm::vec2(screen));
      p.Set("uMainTex", 0);
      used = &p;
    }
    // Commands can share a program yet differ in material, so these values are set again for each
    // of them.
    if (own) {
      p.Set("uUnitScale", c.unitScale);
      p.Set("_Color", c.material->color);
      for (const auto& [name, value] : c.material->floats()) p.Set(name, value);
      for (const auto& [name, value] : c.material->vectors()) p.Set(name, value);
    }
    GLuint texture = c.renderTextureId ? renderTexture(c.renderTextureId) : textures.Get(c.texture);
    if (!texture) texture = textures.white();
    gl::BindTexture(GL_TEXTURE_2D, texture);
    // Render textures have their first row at the bottom, Images at the top.
    p.Set("uFlipV", c.renderTextureId ? 1.0f : 0.0f);
    if (c.clip) {
      gl::Enable(GL_SCISSOR_TEST);
      // GL rejects a negative width or height and would keep the previous box; 0 lets nothing
      // through.
      gl::Scissor(c.clipRect.x, c.clipRect.y, std::max(c.clipRect.z, 0), std::max(c.clipRect.w, 0));
    } else {
      gl::Disable(GL_SCISSOR_TEST);
    }
    gl::DrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(size_t(c.firstIndex) * sizeof(uint32_t)));
    stats.drawCalls++;
    stats.uiDrawCalls++;
  }
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_BLEND);
  gl::BindVertexArray(0);
}
