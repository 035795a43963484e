#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace {

std::vector<MeshRenderer*>& registry() {
  // Never destroyed: the scene outlives static destructors and still unregisters at exit.
  static auto* renderers = new std::vector<MeshRenderer*>;
  return *renderers;
}

}  // namespace

MeshFilter* MeshRenderer::meshFilter() const { return gameObject().GetComponent<MeshFilter>(); }

const std::vector<MeshRenderer*>& MeshRenderer::all() { return registry(); }

void MeshRenderer::OnEnable() { registry().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(registry(), this); }
