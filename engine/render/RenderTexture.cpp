/*
 * Gives each render texture a fresh id and lists it in a map of plain pointers for as long as the
 * object lives. Find therefore answers null for an id whose object is gone. Neither the map nor
 * the counter has a lock.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::unordered_map<uint32_t, const RenderTexture*>& alive() {
  // Never destroyed: the scene outlives static destructors and still unregisters at exit.
  static auto* textures = new std::unordered_map<uint32_t, const RenderTexture*>;
  return *textures;
}

// Starts at 1 because 0 means "unused" in UIDrawCommand::renderTextureId.
uint32_t nextId = 1;

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(depthBits > 0 ? 24 : 0),
      antiAliasing_(std::max(antiAliasing, 1)),
      id_(nextId++) {
  alive()[id_] = this;
}

RenderTexture::~RenderTexture() { alive().erase(id_); }

const RenderTexture* RenderTexture::Find(uint32_t id) {
  auto it = alive().find(id);
  return it == alive().end() ? nullptr : it->second;
}
