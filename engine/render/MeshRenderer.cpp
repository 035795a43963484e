/*
 * Keeps the list of enabled renderers and tells whether one moved lately, by watching its
 * transform's version.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"

namespace {

std::vector<MeshRenderer*>& registry() {
  // Never destroyed: the scene outlives static destructors and still unregisters at exit.
  static auto* renderers = new std::vector<MeshRenderer*>;
  return *renderers;
}

}  // namespace

MeshFilter* MeshRenderer::meshFilter() const { return gameObject().GetComponent<MeshFilter>(); }

// A move is dated to the call that notices it, not to the move itself. The first version seen is
// only recorded. A move noticed in frame 100 counts up to frame 129.
bool MeshRenderer::MovedLately() const {
  uint64_t version = transform().version();
  if (version != seenVersion_) {
    if (seenVersion_ != 0) lastMoveFrame_ = Time::frameCount;
    seenVersion_ = version;
  }
  return lastMoveFrame_ >= 0 && Time::frameCount - lastMoveFrame_ < kStillFrames;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return registry(); }

void MeshRenderer::OnEnable() { registry().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(registry(), this); }
