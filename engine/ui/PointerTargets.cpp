/*
 * Flattens the canvases into a list of hit rectangles in walk order, then answers point queries by
 * scanning it from the back, so the element visited last wins. The list keeps raw pointers to
 * objects and rectangles, so it must not outlive them.
 */
#include "engine/ui/PointerTargets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui {

PointerTargets PointerTargets::Gather() {
  PointerTargets list;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    WalkCanvas(canvas->gameObject(), {}, [&](GameObject& object, const WalkState& state) {
      if (!state.group.blocksRaycasts) return;
      for (auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || g->IsDestroyed() || !g->raycastTarget) continue;
        list.targets_.push_back({&object, &g->rectTransform(), state.clip});
        // One entry per object is enough, because a hit reports the object and not the graphic.
        break;
      }
    });
  }
  return list;
}

GameObject* PointerTargets::Top(glm::vec2 screen) const {
  for (auto t = targets_.rbegin(); t != targets_.rend(); ++t) {
    if (t->clip && !t->clip->Contains(screen)) continue;
    if (RectTransformUtility::RectangleContainsScreenPoint(*t->rect, screen)) return t->object;
  }
  return nullptr;
}

}  // namespace ui
