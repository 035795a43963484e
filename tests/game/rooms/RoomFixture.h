#pragma once
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/persist/PrefsManager.h"
#include "game/rooms/ShopItemsLayout.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIDragGame.h"
#include "game/rooms/UIGameRoom.h"
#include "game/rooms/UIGameRoomPause.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIResult.h"
#include "tests/game/screens/ScreenFixture.h"

// The room screens on a canvas with the result and pause screens, the shelves registered.
class RoomTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ShopItemsLayout::Register();
    list = UIGameRoom::Create(canvasObject);
    click = UIClickGame::Create(canvasObject);
    oldDrag = UIDragGame::Create(canvasObject, false);
    drag = UIDragGame::Create(canvasObject, true);
    pause = UIGameRoomPause::Create(canvasObject);
    result = UIResult::Create(canvasObject);
    PrefsManager::SetClickGameindex(1);
    PrefsManager::SetDragGameindex(1);
    Step();
  }

  // Opens a room and lets its boxes be laid out.
  void OpenClick() {
    click->ShowUI();
    Step();
  }
  void OpenDrag(UIDragGame* room) {
    UIDragGame::SetCurrent(room);
    room->ShowUI(room->IsNewVariant);
    Step();
  }
  void Seconds(float s) { Step(int(s * 60 + 0.5f)); }

  // Moves the strip so that a point of it (in UI units) sits at a place.
  static void Shift(ui::RectTransform* strip, glm::vec2 by) {
    strip->SetAnchoredPosition(strip->anchoredPosition() + by);
  }

  template <class Box>
  static std::vector<Box*> ShownBoxes(const std::vector<Box*>& boxes) {
    std::vector<Box*> shown;
    for (Box* b : boxes)
      if (b->IsShow) shown.push_back(b);
    return shown;
  }
  // The shelf pictures of a kind, in shelf order.
  template <class Item>
  static std::vector<Item*> PicturesOf(const std::vector<Item*>& items, const std::string& id) {
    std::vector<Item*> found;
    for (Item* item : items)
      if (item->ID == id) found.push_back(item);
    return found;
  }

  UIGameRoom* list = nullptr;
  UIClickGame* click = nullptr;
  UIDragGame *drag = nullptr, *oldDrag = nullptr;
  UIGameRoomPause* pause = nullptr;
  UIResult* result = nullptr;
};
