/*
 * Accepts dropped pictures of one kind and flies each into a tray slot. Awake finds the parts and
 * routes drops on the frame to OnDrop, and InitInfo sets the order that drops are checked against.
 * OnDrop counts a picture at once and hands it to DragItem::MoveToContainer; the finish callback
 * plays the match if the box is full by then. The count therefore runs ahead of the animation.
 */
#include "game/rooms/DropContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/field/AnimationTool.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Tools.h"
#include "game/rooms/DragItem.h"
#include "game/rooms/RoomUI.h"
#include "game/screens/framework/EventTriggerListener.h"

namespace {

constexpr float EntryRise = 68;  // UI units above a slot where a picture enters the box

}  // namespace

void DropContainer::Awake() {
  GameObject& root = gameObject();
  curAnimator = root.GetComponent<AnimationTool>();
  ContainerObj = ui::FindChildObject(root, "Frame");
  targetFlag = ui::FindChild<ui::Image>(root, "targetFlag");
  NumGroup = ui::FindChild<ui::CanvasGroup>(root, "NumGroup");
  NumLabel = ui::FindChild<ui::Text>(root, "NumGroup/NumLabel");
  FinishGroup = ui::FindChild<ui::CanvasGroup>(root, "FinishGroup");
  // Slots are added in order 0 to 2 and a missing one is skipped, so the list may be shorter but
  // holds no null.
  Points.clear();
  for (int i = 0; i < 3; ++i)
    if (GameObject* p = ui::FindChildObject(root, "Tray/Point" + std::to_string(i))) Points.push_back(&p->transform());
  if (ContainerObj)
    EventTriggerListener::Get(ContainerObj)->onDrop = [this](ui::PointerEventData& e) { OnDrop(ContainerObj, e); };
}

// Resets the count and the look but leaves ConItems alone; emptying that list is the work of
// Clear, which also destroys the pictures.
void DropContainer::InitInfo(const std::string& targetId, int maxnum) {
  needId = targetId;
  NeedNum = maxnum;
  CurNum = 0;
  drawCount();
  if (targetFlag) targetFlag->sprite = RoomUI::Picture(needId);
  Tools::SetGroupState(FinishGroup, false);
  Tools::SetGroupState(NumGroup, true);
  IsShow = true;
}

void DropContainer::initNull() {
  needId.clear();
  CurNum = 0;
  IsShow = false;
}

void DropContainer::Clear() {
  for (DragItem* item : ConItems) GameObject::Destroy(&item->gameObject());
  // Emptied together with the destruction, so no pointer to a destroyed picture stays behind.
  ConItems.clear();
}

// Null when nothing is dragged or the dragged object is no DragItem; OnDrop then ignores the drop.
DragItem* DropContainer::GetDropItem(const ui::PointerEventData& data) const {
  return data.pointerDrag ? data.pointerDrag->GetComponent<DragItem>() : nullptr;
}

bool DropContainer::ContainItem(const DragItem* item) const {
  return std::find(ConItems.begin(), ConItems.end(), item) != ConItems.end();
}

void DropContainer::OnDrop(GameObject*, ui::PointerEventData& data) {
  DragItem* item = GetDropItem(data);
  if (!item || item->ID != needId || IsFill()) return;
  // Counted on the drop, not on landing, so a further picture is refused even while the last one
  // is still in flight.
  ++CurNum;
  ConItems.push_back(item);
  drawCount();
  if (auto* audio = AudioManager::Instance()) audio->PlayLightSound();
  // Pictures 1, 2 and 3 go to slots 0, 1 and 2; with fewer slots than pictures, the later ones
  // share the last slot.
  size_t slot = std::min(size_t(CurNum - 1), Points.size() - 1);
  if (Points.empty()) return;
  Transform* point = Points[slot];
  // The entry point is raised in UI units, turned into a world position and then into the space of
  // the picture's parent, because MoveToContainer compares and tweens local positions.
  glm::vec2 entry = RoomUI::UIPos(*point) + glm::vec2(0, EntryRise);
  Transform* parent = item->transform().parent();
  glm::vec3 world = RoomUI::WorldOf(entry);
  glm::vec3 start = parent ? parent->InverseTransformPoint(world) : world;
  item->MoveToContainer(point, start, start, this, [this] {
    if (!IsFill()) return;
    Tools::SetGroupState(FinishGroup, true);
    Tools::SetGroupState(NumGroup, true);
    if (auto* audio = AudioManager::Instance()) audio->PlayMatchSound();
    Tweens::Kill(&transform());
    transform().SetLocalScale(1.0f);
    Tweens::PunchScale(transform(), glm::vec3(0.1f), 0.3f, 4, 0.5f);
  });
}

void DropContainer::PlayAnimaCollect() {
  if (curAnimator) return curAnimator->PlayAnimator("CollectAnimation", nullptr, nullptr);
  // Without the box's clip: the tray gives a little as the picture lands.
  if (!Points.empty() && Points.front()->parent()) {
    Transform& tray = *Points.front()->parent();
    // Pictures can follow each other within the 0.35 s punch, so the tray starts each one from
    // scale 1.
    Tweens::Kill(&tray);
    tray.SetLocalScale(1.0f);
    // Opposite signs on x and y squash the tray instead of growing it.
    Tweens::PunchScale(tray, glm::vec3(0.08f, -0.08f, 0), 0.35f, 3, 0.5f);
  }
}

void DropContainer::drawCount() {
  if (NumLabel) NumLabel->text = std::to_string(CurNum) + "/" + std::to_string(NeedNum);
}
