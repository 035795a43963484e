/*
 * Turns a press on a shelf picture into an offer to the click room and shows the answer. The
 * room's AddClickItem decides: an accepted picture stops taking hits, lights up and punches, a
 * refused one wobbles if the room is moving. PlayMatch comes later, from the ClickContainer that
 * collected it.
 */
#include "game/rooms/ClickItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/Tools.h"
#include "game/rooms/UIClickGame.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/level/UIFXManager.h"

void ClickItem::Awake() {
  ShelfItem::Awake();
  if (auto* own = gameObject().GetComponent<ui::Image>()) own->color = {1, 1, 1, 0};
  HightLight = ui::FindChild<ui::Image>(gameObject(), "highlight");
  NormalItem = ui::FindChild<ui::Image>(gameObject(), "Flag");
  if (NormalItem) NormalItem->gameObject().SetActive(true);
  SetHightLightState(false);
  EventTriggerListener::Get(CurItemRect->gameObject())->onDown = [this](GameObject*) { OnClickItem(); };
}

void ClickItem::OnClickItem() {
  UIClickGame* room = UIClickGame::Get();
  if (room && room->AddClickItem(this)) {
    // Once taken, the picture must not be offered again, or it would be counted twice.
    if (curGroup) curGroup->blocksRaycasts = false;
    SetHightLightState(true);
    Tweens::Kill(&transform());
    transform().SetLocalScale(1.0f);
    Tweens::PunchScale(transform(), glm::vec3(0.15f), 0.25f, 4, 0.5f);
  } else if (room && room->IsMoving) {
    Tools::ShowDisableAnima(&transform());  // this picture is not wanted yet
  }
}

void ClickItem::SetHightLightState(bool istrue) {
  if (!HightLight) return;
  if (istrue) {
    HightLight->color = {1, 0.92f, 0.016f, 1};
    HightLight->transform().SetLocalScale(1.15f);
  }
  // Colour and scale are set only when lighting up; switching off needs just the inactive object,
  // as the next lighting sets both again.
  HightLight->gameObject().SetActive(istrue);
}

void ClickItem::PlayMatch() {
  if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowClickMatchEffect(transform().position());
  // Only the alpha drops. The object is not destroyed here, so the pointer in the box's ConItems
  // still has its picture.
  if (curGroup) curGroup->alpha = 0;
}
