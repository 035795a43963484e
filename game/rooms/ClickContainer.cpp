/*
 * Collects tapped pictures of one kind and changes the box's look when the last one arrives.
 * InitInfo sets the order and must come before AddItem, which checks each picture against needId
 * and the count. The picture that fills the box also clears the grey, shows the finish group and
 * starts the match on all collected pictures.
 */
#include "game/rooms/ClickContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Tools.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/RoomUI.h"

void ClickContainer::Awake() {
  GameObject& root = gameObject();
  GrayEffect = ui::FindChild<ui::Image>(root, "Frame");
  targetFlag = ui::FindChild<ui::Image>(root, "targetFlag");
  NumGroup = ui::FindChild<ui::CanvasGroup>(root, "NumGroup");
  NumLabel = ui::FindChild<ui::Text>(root, "NumGroup/NumLabel");
  FinishGroup = ui::FindChild<ui::CanvasGroup>(root, "FinishGroup");
}

void ClickContainer::InitInfo(const std::string& targetId, int maxnum) {
  needId = targetId;
  NeedNum = maxnum;
  CurNum = 0;
  drawCount();
  if (targetFlag) targetFlag->sprite = RoomUI::Picture(needId);
  ConItems.clear();
  Tools::SetGroupState(FinishGroup, false);
  Tools::SetGroupState(NumGroup, true);
  SetGray(true);
  IsShow = true;
}

// NeedNum is left alone, so with CurNum at 0 an emptied box reads as unfilled, and IsShow keeps it
// out of the strip's progress.
void ClickContainer::initNull() {
  needId.clear();
  CurNum = 0;
  IsShow = false;
}

bool ClickContainer::AddItem(ClickItem* newitem) {
  // Fullness is tested before counting: at 3 of 3 another matching picture is refused, and the
  // caller learns it from the false result.
  if (!newitem || IsFill() || newitem->ID != needId) return false;
  ++CurNum;
  ConItems.push_back(newitem);
  drawCount();
  // A quick second tap can land during the last punch; going back to scale 1 first keeps a
  // half-grown size from becoming the new rest size.
  Tweens::Kill(&transform());
  transform().SetLocalScale(1.0f);
  Tweens::PunchScale(transform(), glm::vec3(0.08f), 0.25f, 4, 0.5f);
  if (IsFill()) {
    SetGray(false);
    Tools::SetGroupState(FinishGroup, true);
    ShowMatchEffect();
  }
  return true;
}

void ClickContainer::ShowMatchEffect() {
  if (auto* audio = AudioManager::Instance()) audio->PlayMatchSound();
  for (ClickItem* item : ConItems) item->PlayMatch();
}

void ClickContainer::SetGray(bool on) {
  if (GrayEffect) GrayEffect->color = on ? glm::vec4(0.78f, 0.74f, 0.7f, 1) : glm::vec4(1);
}

void ClickContainer::drawCount() {
  if (NumLabel) NumLabel->text = std::to_string(CurNum) + "/" + std::to_string(NeedNum);
}
