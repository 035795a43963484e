#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace ui {

class Graphic;

// Something to press, with feedback on every touch: while the finger is on it the target
// graphic darkens and the element sinks to pressedScale, springing back when it lifts or
// slides off; a disabled button is greyed. onClick fires on release over it.
class Button : public Cloneable<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // the element's own graphic when none
  glm::vec4 pressedTint{0.82f, 0.82f, 0.82f, 1};
  glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.8f};
  float pressedScale = 0.93f;
  Event<> onClick;

  // Its own flag and the groups above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_ && inside_; }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  Graphic* graphic() const;
  void showPressed(bool pressed);

  bool pressed_ = false, inside_ = false, shownPressed_ = false;
  glm::vec3 restScale_{1};
};

}  // namespace ui
