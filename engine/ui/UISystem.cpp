/*
 * Connects the UI to the engine's frame: pointer events are handled before the update, and
 * canvases are laid out after the late update, which marks the draw list stale. The first
 * CurrentDrawList call after that walks the canvases, lets each visible graphic fill a mesh and
 * appends it to one shared list; later calls return the same list. The order matters, since the
 * meshes are built from the sizes and positions the layout left behind.
 */
#include "engine/ui/UISystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/RectTransform.h"

namespace ui {
namespace {

UIDrawList& drawList() {
  static UIDrawList list;
  return list;
}

// The draw list is built when something asks for it after the frame's layout, so a headless
// run, which never draws, never builds it.
bool& drawListStale() {
  static bool stale = true;
  return stale;
}

template <class F>
void forEachLayoutController(GameObject& object, F&& call) {
  for (auto& c : object.components())
    if (auto* l = dynamic_cast<LayoutController*>(c.get()); l && c->enabled() && !c->IsDestroyed()) call(*l);
}

// Children come first, so a controller that sizes its object by its content sees their final
// sizes. An inactive object cuts off its whole subtree.
void fitSizes(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (Transform* child : object.transform().children()) fitSizes(child->gameObject());
  forEachLayoutController(object, [](LayoutController& l) { l.LayoutSelf(); });
}

// Parents come first here: a controller may change its children's anchors, and each child then
// syncs its position from the new values when the walk reaches it.
void placeChildren(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  if (auto* r = object.GetComponent<RectTransform>()) r->SyncPosition();
  forEachLayoutController(object, [](LayoutController& l) { l.LayoutChildren(); });
  for (Transform* child : object.transform().children()) placeChildren(child->gameObject());
}

// Rounds outward so that partly covered pixels stay inside: x = 10.2 with width 5 becomes 10..16.
// A negative size becomes an empty rectangle.
glm::ivec4 pixelRect(const Rect& r) {
  glm::ivec2 lo{int(std::floor(r.x)), int(std::floor(r.y))};
  glm::ivec2 hi{int(std::ceil(r.x + r.width)), int(std::ceil(r.y + r.height))};
  return {lo, glm::max(hi - lo, glm::ivec2(0))};
}

void append(UIDrawList& out, const MeshBuilder& mesh, const glm::mat4& toWorld, const WalkState& state,
            const std::shared_ptr<Material>& material, float unitScale) {
  // Mesh indices count from the mesh's own first vertex, so they are shifted by what the list
  // already holds: index 2 after 100 vertices becomes 102.
  uint32_t base = uint32_t(out.vertices.size());
  for (const UIVertex& v : mesh.vertices()) {
    glm::vec4 p = toWorld * glm::vec4(v.position, 0, 1);
    out.vertices.push_back({glm::vec2(p), v.uv, {glm::vec3(v.color), v.color.a * state.group.alpha}});
  }
  for (const MeshBuilder::Section& s : mesh.sections()) {
    if (s.indexCount == 0) continue;
    glm::ivec4 clip = state.clip ? pixelRect(*state.clip) : glm::ivec4(0);
    // Only the last command can take more triangles; joining an earlier one would change the
    // drawing order between overlapping graphics. The clip flag is compared as well as the
    // rectangle, because no clip and an empty clip at the origin both have a rectangle of zeros.
    bool merge = !out.commands.empty();
    if (merge) {
      const UIDrawCommand& last = out.commands.back();
      merge = last.texture == s.texture && last.renderTextureId == s.renderTextureId &&
              last.clip == state.clip.has_value() && last.clipRect == clip && last.material == material &&
              last.firstIndex + last.indexCount == out.indices.size();
    }
    if (!merge)
      out.commands.push_back({s.texture, uint32_t(out.indices.size()), 0, state.clip.has_value(), clip, s.renderTextureId,
                              material, unitScale});
    for (uint32_t i = s.firstIndex; i < s.firstIndex + s.indexCount; ++i) out.indices.push_back(base + mesh.indices()[i]);
    out.commands.back().indexCount += s.indexCount;
  }
}

bool hidesOwnGraphic(const GameObject& object) {
  const Mask* mask = object.GetComponent<Mask>();
  return mask && mask->enabled() && !mask->showMaskGraphic;
}

}  // namespace

void InstallUISystem() {
  // The flag makes repeated calls harmless; hooks added twice would process the pointer events
  // twice in each frame.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::hooks().beforeUpdate.Add([] { EventSystem::Process(); });
  Engine::hooks().afterLateUpdate.Add([] {
    LayoutCanvases();
    drawListStale() = true;
  });
  Engine::hooks().reset.Add([] {
    drawList().Clear();
    // The empty list counts as current, so a request after a reset gets nothing to draw until the
    // next layout marks it stale again.
    drawListStale() = false;
    EventSystem::Reset();
  });
}

const UIDrawList& CurrentDrawList() {
  if (drawListStale()) {
    BuildDrawList(drawList());
    drawListStale() = false;
  }
  return drawList();
}

void LayoutCanvases() {
  // Each canvas is fitted to the screen first, then sizes are settled from the leaves up, and last
  // positions from the root down, since placing children needs their final sizes.
  for (Canvas* canvas : Canvas::RootCanvases()) {
    canvas->FitToScreen();
    fitSizes(canvas->gameObject());
    placeChildren(canvas->gameObject());
  }
}

void BuildDrawList(UIDrawList& out) {
  out.Clear();
  MeshBuilder mesh;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    PopulateContext context{canvas->scaleFactor()};
    WalkCanvas(canvas->gameObject(), {}, [&](GameObject& object, const WalkState& state) {
      // The return leaves out this object's own graphics only. A group alpha of zero would make
      // them invisible anyway, so no mesh is built.
      if (state.group.alpha <= 0 || hidesOwnGraphic(object)) return;
      for (auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || g->IsDestroyed() || g->drawColor().a <= 0) continue;
        // One mesh is reused for all graphics; without clearing it, each graphic would add the
        // triangles of those before it again.
        mesh.Clear();
        // Populate works in the graphic's local space; append applies the world matrix and the
        // group's alpha afterwards.
        g->Populate(mesh, context);
        append(out, mesh, object.transform().localToWorldMatrix(), state, g->material, context.canvasScale);
      }
    });
  }
}

// Targets are gathered again on each call, so the answer reflects the current objects, at the cost
// of repeating that work for each point tested.
GameObject* RaycastUI(glm::vec2 screen) { return PointerTargets::Gather().Top(screen); }

}  // namespace ui
