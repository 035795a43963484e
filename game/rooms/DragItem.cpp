/*
 * Carries a shelf picture through a drag and its two endings, back to its place or into a box's
 * slot. The room's CurDragItem is the shared state: OnBeginDrag asks the room to take the picture,
 * and the later handlers act only while the room still names this one. BackToOrigin undoes the
 * drag, while MoveToContainer plays the flight after a drop.
 */
#include "game/rooms/DragItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/DropContainer.h"
#include "game/rooms/UIDragGame.h"
#include "game/screens/framework/EventTriggerListener.h"

void DragItem::Awake() {
  ShelfItem::Awake();
  EventTriggerListener* listener = EventTriggerListener::Get(CurItemRect->gameObject());
  listener->onDragStart = [this](ui::PointerEventData& e) { OnBeginDrag(e); };
  listener->onDrag = [this](ui::PointerEventData& e) { OnDrag(e); };
  listener->onDragEnd = [this](ui::PointerEventData& e) { OnEndDrag(e); };
}

void DragItem::OnBeginDrag(ui::PointerEventData& eventData) {
  UIDragGame* room = UIDragGame::Current();
  // One drag at a time: a second finger's start is ignored while the room holds a picture.
  if (!room || room->CurDragItem) return;
  // Only a picture the room takes stops taking pointer events (so the drop reaches the box
  // beneath); a refused one stays touchable on its shelf.
  if (!room->AddDragItem(this)) return;
  if (curGroup) curGroup->blocksRaycasts = false;
  room->SetDraggedPosition(CurItemRect, eventData);
}

void DragItem::OnDrag(ui::PointerEventData& eventData) {
  UIDragGame* room = UIDragGame::Current();
  // A picture the room refused can still get drag events; this comparison keeps it from moving.
  if (room && room->CurDragItem == this) room->SetDraggedPosition(CurItemRect, eventData);
}

void DragItem::OnEndDrag(ui::PointerEventData&) {
  UIDragGame* room = UIDragGame::Current();
  if (room && room->CurDragItem == this) room->EndDrag(this);
}

void DragItem::BackToOrigin() {
  Tweens::Kill(&transform());
  // The parent comes first because the position, rotation and sibling index restored below are all
  // relative to it.
  if (OldParent) transform().SetParent(OldParent, false);
  transform().SetLocalPosition(BeginPos);
  transform().SetLocalEulerAngles(BeginRot);
  transform().SetLocalScale(1.0f);
  transform().SetSiblingIndex(subIndex);
  // Undoes the switch made in OnBeginDrag, so the picture can be picked up again.
  if (curGroup) curGroup->blocksRaycasts = true;
}

void DragItem::MoveToContainer(Transform* parent, glm::vec3 startpos, glm::vec3, DropContainer* con,
                               std::function<void()> onfinish) {
  Transform& t = transform();
  Tweens::Kill(&t);
  t.SetLocalScale(1.0f);
  if (con) con->PlayAnimaCollect();
  // Into the slot keeping where it is on screen, then settling there at the slot's scale.
  auto settle = [this, parent, onfinish] {
    Transform& self = transform();
    self.SetParent(parent, true);
    Tweens::LocalRotate(self, {0, 0, 0}, 0.5f);
    Tweens::Scale(self, 1.0f, 0.5f);
    Tweens::LocalMove(self, {0, 0, 0}, 0.5f).OnComplete([onfinish] {
      if (onfinish) onfinish();
    });
  };
  // Both heights are in the current parent's space. At y 300 with the entry at 250 the picture
  // settles at once in 0.5 s; at y 100 it first climbs to the entry in 0.3 s.
  if (startpos.y <= t.localPosition().y) return settle();
  // settle runs after this call has returned, which is why it holds copies of parent and onfinish.
  Tweens::LocalMove(t, startpos, 0.3f).OnComplete(settle);
}
