/*
 * Supplies what the concrete layout groups share: how large a child wants to be, which children
 * take part, and how much room the padding leaves. Sizes come from the child's content first and
 * are then overridden per axis by its LayoutElement.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

LayoutSizes LayoutSizesOf(RectTransform& element) {
  LayoutSizes s;
  GameObject& o = element.gameObject();
  // A group takes precedence over a label on the same object, and disabled components are passed
  // over.
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled())
    s.preferred = group->PreferredSize();
  else if (auto* text = o.GetComponent<Text>(); text && text->enabled())
    s.preferred = {text->preferredWidth(), text->preferredHeight()};
  else
    s.preferred = element.size();
  if (auto* e = o.GetComponent<LayoutElement>(); e && e->enabled()) {
    glm::vec2 min{e->minWidth, e->minHeight}, pref{e->preferredWidth, e->preferredHeight};
    glm::vec2 flex{e->flexibleWidth, e->flexibleHeight};
    for (int i = 0; i < 2; ++i) {
      // Zero is a real setting here; only negative values leave the axis alone.
      if (min[i] >= 0) s.min[i] = min[i];
      if (pref[i] >= 0) s.preferred[i] = pref[i];
      if (flex[i] >= 0) s.flexible[i] = flex[i];
    }
  }
  // A minimum of 120 lifts a preferred 100 to 120.
  s.preferred = glm::max(s.preferred, s.min);
  return s;
}

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

glm::vec2 LayoutGroup::innerSize() const {
  return rectTransform().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    // Checks the child's own flag only, so an inactive ancestor does not empty the list.
    if (!child.activeSelf()) continue;
    if (auto* e = child.GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(&RectTransform::Of(child));
  }
  return out;
}

}  // namespace ui
