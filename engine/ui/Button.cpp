/*
 * Turns pointer events into a pressed state, a tint and a scale tween. pressed_ lasts from press
 * to release and inside_ follows the pointer; the button counts as pressed while both hold. The
 * handlers start the tween through showPressed, while LateUpdate rewrites the tint every frame, so
 * a tint set elsewhere on that graphic does not last.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace ui {

Graphic* Button::graphic() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

bool Button::IsInteractable() const { return interactable && EffectiveGroupState(gameObject()).interactable; }

void Button::Awake() { restScale_ = transform().localScale(); }

void Button::LateUpdate() {
  Graphic* g = graphic();
  if (!g) return;
  if (!IsInteractable())
    g->tint = disabledTint;
  else
    g->tint = isPressed() ? pressedTint : glm::vec4(1);
}

void Button::OnDisable() {
  pressed_ = inside_ = false;
  showPressed(false);
}

void Button::OnCloned(const CloneMap& map) { targetGraphic = map.Remap(targetGraphic); }

void Button::showPressed(bool pressed) {
  // A repeated call with the same state must not restart the running tween.
  if (pressed == shownPressed_) return;
  shownPressed_ = pressed;
  Tweens::Kill(this);
  Transform& t = transform();
  if (pressed) {
    restScale_ = t.localScale();
    Tweens::Scale(t, restScale_ * pressedScale, 0.06f).SetTarget(this).SetUpdate(true);
  } else {
    Tweens::Scale(t, restScale_, 0.18f).SetEase(Ease::OutBack).SetTarget(this).SetUpdate(true);
  }
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = inside_ = true;
  showPressed(true);
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  showPressed(false);
}

void Button::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  // A finger that slid off and comes back still held sinks the button again.
  showPressed(pressed_);
}

void Button::OnPointerExit(PointerEventData&) {
  inside_ = false;
  showPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
  // Asked again because the button may have been switched off between press and release.
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace ui
