/*
 * Gathers a shelf's pictures once it is built and turns them into orders, either a prepared set or
 * the kinds with enough copies; CollectPictures has to run first, as getRandomIds and PictureIds
 * read its lists.
 */
#include "game/rooms/ShopItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/field/ItemManager.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/DragItem.h"
#include "game/rooms/RoomRules.h"

namespace {

template <class T>
void Collect(Transform& t, std::vector<T*>& into) {
  for (Transform* child : t.children()) {
    // A parent is listed before its own children, which gives PictureIds a stable order.
    if (T* item = child->gameObject().GetComponent<T>()) into.push_back(item);
    Collect(*child, into);
  }
}

}  // namespace

std::vector<std::string> ShopItems::getCollectIds() const {
  switch (RoomRules::CollectList(Random::Range(0, 100), List2.empty(), List3.empty())) {
    case 2:
      return List2;
    case 3:
      return List3;
    default:
      return List1;
  }
}

std::vector<std::string> ShopItems::getRandomIds() const {
  std::vector<std::string> ids = RoomRules::TripleIds(PictureIds());
  ItemManager::Shuffle(ids);
  return ids;
}

std::vector<std::string> ShopItems::PictureIds() const {
  std::vector<std::string> ids;
  if (IsDragItem)
    for (const DragItem* item : dragItems) ids.push_back(item->ID);
  else
    for (const ClickItem* item : clickItems) ids.push_back(item->ID);
  return ids;
}

void ShopItems::CollectPictures() {
  // Clearing first keeps a repeated call from listing a picture twice.
  dragItems.clear();
  clickItems.clear();
  Collect(transform(), dragItems);
  Collect(transform(), clickItems);
}
