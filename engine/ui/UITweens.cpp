/*
 * Builds tweens that move one value of a UI element to a given end value. Each function hands
 * Tweens::To a getter, a setter, the end value and the duration, then passes the tween through
 * own(), which ties it to the element and its GameObject. The returned reference lets the caller
 * go on configuring the tween.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui::UITweens {
namespace {

Tween& own(Tween& tween, Component& element) {
  return tween.SetTarget(&element).SetOwner(&element.gameObject());
}

}  // namespace

Tween& Fade(CanvasGroup& group, float alpha, float duration) {
  // The lambdas hold a raw pointer and keep nothing alive, so the tween must not outlive the
  // element; the owner set in own() sees to that.
  CanvasGroup* g = &group;
  return own(Tweens::To([g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, alpha, duration), group);
}

Tween& Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return own(Tweens::To([g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration), graphic);
}

Tween& Color(Graphic& graphic, glm::vec4 color, float duration) {
  Graphic* g = &graphic;
  return own(Tweens::To([g] { return g->color; }, [g](const glm::vec4& c) { g->color = c; }, color, duration), graphic);
}

Tween& Fill(Image& image, float amount, float duration) {
  Image* i = &image;
  return own(Tweens::To([i] { return i->fillAmount; }, [i](const float& f) { i->fillAmount = f; }, amount, duration),
             image);
}

Tween& AnchorPos(RectTransform& rect, glm::vec2 position, float duration) {
  RectTransform* r = &rect;
  return own(Tweens::To([r] { return r->anchoredPosition(); }, [r](const glm::vec2& p) { r->SetAnchoredPosition(p); },
                        position, duration),
             rect);
}

Tween& SizeDelta(RectTransform& rect, glm::vec2 size, float duration) {
  RectTransform* r = &rect;
  return own(Tweens::To([r] { return r->sizeDelta(); }, [r](const glm::vec2& s) { r->SetSizeDelta(s); }, size, duration),
             rect);
}

}  // namespace ui::UITweens
