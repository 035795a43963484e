// The field manager's part of the level snapshot: capturing the running level's objects and
// rebuilding a level from a snapshot record.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/data/ItemData.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/persist/DataSaveManager.h"
#include "game/platform/GameSettingManager.h"

namespace {

// Position and angles are local to the parent. An object without kind data is recorded with an
// empty ID.
RunningLevel::Object Captured(const ItemBase& item, bool heldByBox) {
  const Transform& t = item.transform();
  return {item.CurData ? item.CurData->ID : std::string(), t.localPosition(), t.localEulerAngles(), heldByBox};
}

}  // namespace

// Replaces what an earlier capture left in the record. An object both enabled and in the box
// appears in both lists, and heldByBox marks its live entry so that a reader can tell.
void ItemManager::CaptureObjects(RunningLevel& level) const {
  const ItemContainer* box = ItemContainer::Instance();
  level.liveObjects.clear();
  level.boxObjects.clear();
  for (const ItemBase* item : EnableList)
    level.liveObjects.push_back(Captured(*item, box && box->IsContainItem(item) >= 0));
  if (box)
    for (const ItemBase* item : box->CurItemList) level.boxObjects.push_back(Captured(*item, true));
}

// Checks the whole record before anything is changed; why is written only on refusal. Unknown
// kinds must be caught here because GenerateSaveItems uses the kind data without a null test.
bool ItemManager::CanRebuild(const LevelInfoData& snapshot, int boxSlots, std::string& why) {
  if (!snapshot.IsFinish) {
    why = "the snapshot was not completed";
    return false;
  }
  for (const auto* list : {&snapshot.itemLists, &snapshot.SelectItemLists})
    for (const ItemInfoData& entry : *list)
      if (!DataManager::GetItemDataById(entry.ItemId)) {
        why = "it names the unknown kind \"" + entry.ItemId + "\"";
        return false;
      }
  if (int(snapshot.SelectItemLists.size()) > boxSlots) {
    why = std::to_string(snapshot.SelectItemLists.size()) + " objects for a box of " + std::to_string(boxSlots);
    return false;
  }
  // Slots count from 0, so a box of 7 takes indices 0 to 6.
  for (const ItemInfoData& entry : snapshot.SelectItemLists)
    if (entry.ItemIndex < 0 || entry.ItemIndex >= boxSlots) {
      why = "box slot " + std::to_string(entry.ItemIndex) + " does not exist";
      return false;
    }
  if (snapshot.itemLists.empty() && snapshot.SelectItemLists.empty()) {
    why = "it holds no object";
    return false;
  }
  return true;
}

// Returns null when the kind or its prefab is missing; the caller skips that entry and rebuilds
// the rest.
ItemBase* ItemManager::spawnSaved(const std::string& kindId) {
  ItemData* kind = DataManager::GetItemDataById(kindId);
  if (!kind) return nullptr;
  const Prefab* prefab = Resources::Load<Prefab>(ResPath + kind->ResName);
  if (!prefab) {
    Log::Error("error find res:" + ResPath + kind->ResName);
    return nullptr;
  }
  return spawn(kind, prefab);
}

void ItemManager::GenerateSaveItems() {
  const std::optional<LevelInfoData>& saved = DataSaveManager::LevelSaveData();
  ItemContainer* box = ItemContainer::Instance();
  std::string why;
  // A missing box counts as 0 slots, which refuses any snapshot with boxed objects. The check
  // comes before ClearItems, so a refusal leaves the current field as it is.
  if (!saved || !CanRebuild(*saved, box ? box->MaxCount : 0, why)) {
    Log::Error("ItemManager: the level snapshot is not rebuilt: " + (saved ? why : std::string("there is none")));
    return;
  }
  ClearItems();
  GameEvents::GameStartEvent.Invoke();
  if (GameSettingManager::IsClickEnterFlag())
    if (SceneController* fit = SceneController::Instance()) fit->OpenNewCollider();
  for (const ItemInfoData& entry : saved->itemLists) {
    ItemBase* item = spawnSaved(entry.ItemId);
    if (!item) continue;
    // The saved pose is set while the object is not yet switched on here, so it does not show up
    // at the prefab's own pose first.
    item->transform().SetLocalEulerAngles(glm::vec3(entry.Rot));
    item->transform().SetLocalScale(DataManager::GetItemDataById(entry.ItemId)->GetScale());
    item->transform().SetLocalPosition(glm::vec3(entry.Pos));
    item->gameObject().SetActive(true);
    EnableList.push_back(item);
    item->InitData(DataManager::GetItemDataById(entry.ItemId));
  }
  // Boxed objects get no saved pose: they go to the box with their slot index, at scale 1. They
  // join EnableList too, and an object listed in both saved lists would be spawned twice.
  for (const ItemInfoData& entry : saved->SelectItemLists) {
    ItemBase* item = spawnSaved(entry.ItemId);
    if (!item) continue;
    item->transform().SetLocalScale(1.0f);
    item->gameObject().SetActive(true);
    EnableList.push_back(item);
    item->InitData(DataManager::GetItemDataById(entry.ItemId));
    if (box) box->AddItem(item, entry.ItemIndex);
  }
}
