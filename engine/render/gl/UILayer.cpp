/*
 * Decides whether the UI picture of an earlier frame still stands, and prepares the target when it
 * does not. Holds does not ask Keepable itself, so the caller has to. After BeginRedraw the list
 * must really be drawn, since from then on Holds answers yes for it, even if the layer is still
 * empty.
 */
#include "engine/render/gl/UILayer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Image.h"

namespace {

bool sameCommand(const UIDrawCommand& a, const UIDrawCommand& b) {
  return a.texture == b.texture && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.clip == b.clip &&
         (!a.clip || a.clipRect == b.clipRect) && a.renderTextureId == b.renderTextureId && a.material == b.material &&
         a.unitScale == b.unitScale;
}

uint64_t versionOf(const UIDrawCommand& c) { return c.texture ? c.texture->version : 0; }

}  // namespace

bool UILayer::Keepable(const UIDrawList& list) {
  return !list.commands.empty() && std::none_of(list.commands.begin(), list.commands.end(), [](const UIDrawCommand& c) {
    return c.renderTextureId != 0 || c.material;
  });
}

bool UILayer::Holds(const UIDrawList& list, glm::ivec2 size) const {
  if (!target_ || target_->width() != size.x || target_->height() != size.y) return false;
  if (list.vertices.size() != kept_.vertices.size() || list.indices != kept_.indices ||
      list.commands.size() != kept_.commands.size())
    return false;
  // Bytes are compared, not numbers, so 0.0 against -0.0 counts as a change and merely costs a
  // redraw.
  if (std::memcmp(list.vertices.data(), kept_.vertices.data(), list.vertices.size() * sizeof(UIVertex)) != 0)
    return false;
  for (size_t i = 0; i < list.commands.size(); ++i)
    if (!sameCommand(list.commands[i], kept_.commands[i]) || versionOf(list.commands[i]) != versions_[i]) return false;
  return true;
}

void UILayer::BeginRedraw(const UIDrawList& list, glm::ivec2 size) {
  if (!target_ || target_->width() != size.x || target_->height() != size.y)
    target_ = std::make_unique<GpuTarget>(size.x, size.y, 0, false);
  kept_ = list;
  // Versions are noted apart because kept commands point at the same images as new ones: read
  // later through kept_, a version would be compared with itself.
  versions_.clear();
  for (const UIDrawCommand& c : list.commands) versions_.push_back(versionOf(c));
  target_->BindForDrawing();
  gl::Disable(GL_SCISSOR_TEST);
  gl::ClearColor(0, 0, 0, 0);
  gl::Clear(GL_COLOR_BUFFER_BIT);
}
