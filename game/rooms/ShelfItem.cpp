/*
 * Records a picture's starting place when it wakes, before play moves or reparents it, and makes
 * sure it has a rect and a canvas group.
 */
#include "game/rooms/ShelfItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void ShelfItem::Awake() {
  if (!CurItemRect) CurItemRect = &ui::RectTransform::Of(gameObject());
  BeginPos = transform().localPosition();
  BeginRot = transform().localEulerAngles();
  OldParent = transform().parent();
  subIndex = transform().GetSiblingIndex();
  if (!curGroup) curGroup = gameObject().GetComponent<ui::CanvasGroup>();
  if (!curGroup) curGroup = gameObject().AddComponent<ui::CanvasGroup>();
}
