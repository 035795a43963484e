#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class GameObject;

// The pointer-event receiver screens attach to their elements:
//   EventTriggerListener::Get(closeBtn)->onClick = [this](GameObject*) { OnClickCloseBtn(); };
// Each handler is optional; assigning one replaces the previous. Handlers get the element
// (or the pointer event, or a 2-vector for scroll and move). The selection handlers
// (onSelect, onDeSelect, onSubmit, onUpdateSelect, onMove) belong to keyboard navigation,
// which a touch game has none of: they are kept assignable for screens that set them.
class EventTriggerListener : public Cloneable<EventTriggerListener>,
                             public ui::IPointerClickHandler,
                             public ui::IPointerDownHandler,
                             public ui::IPointerUpHandler,
                             public ui::IPointerEnterHandler,
                             public ui::IPointerExitHandler,
                             public ui::IBeginDragHandler,
                             public ui::IDragHandler,
                             public ui::IEndDragHandler,
                             public ui::IDropHandler,
                             public ui::IScrollHandler {
 public:
  using VoidDelegate = std::function<void(GameObject* element)>;
  using VectorDelegate = std::function<void(glm::vec2 delta)>;
  using PointerDelegate = std::function<void(ui::PointerEventData& event)>;

  VoidDelegate onClick, onDown, onUp, onEnter, onExit;
  VoidDelegate onSelect, onDeSelect, onSubmit, onUpdateSelect;
  VectorDelegate onScroll, onMove;
  PointerDelegate onDragStart, onDrag, onDragEnd, onDrop;

  // The element's listener, added when it has none; none for no element.
  static EventTriggerListener* Get(GameObject* element);
  static EventTriggerListener* Get(GameObject& element) { return Get(&element); }

  void OnPointerClick(ui::PointerEventData& e) override;
  void OnPointerDown(ui::PointerEventData& e) override;
  void OnPointerUp(ui::PointerEventData& e) override;
  void OnPointerEnter(ui::PointerEventData& e) override;
  void OnPointerExit(ui::PointerEventData& e) override;
  void OnBeginDrag(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override;
  void OnEndDrag(ui::PointerEventData& e) override;
  void OnDrop(ui::PointerEventData& e) override;
  void OnScroll(ui::PointerEventData& e) override;
  // Without drag or scroll handlers the gesture goes on to the parent (a scroll area).
  bool AcceptsDrag() const override { return onDragStart || onDrag || onDragEnd; }
  bool AcceptsScroll() const override { return bool(onScroll); }
};
