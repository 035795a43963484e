/*
 * Ties the cards of the room list to their rooms. Awake finds each card by its table entry's name
 * and gives it a GameItem with that entry's mode and index; ShowUI then updates those items on
 * each opening.
 */
#include "game/rooms/UIGameRoom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FindChild.h"
#include "game/rooms/GameItem.h"
#include "game/rooms/RoomUI.h"
#include "game/rooms/UIGameRoomLayout.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIManager.h"

UIGameRoom* UIGameRoom::Get() { return dynamic_cast<UIGameRoom*>(UIBase::ScreenOf(UITYPE::GameRoom)); }

UIGameRoom* UIGameRoom::Create(GameObject* root) { return UIGameRoomLayout().Build(root)->AddComponent<UIGameRoom>(); }

void UIGameRoom::Awake() {
  UIBase::Awake();
  GameObject& root = gameObject();
  BackBtn = ui::FindChildObject(root, "PopGroup/BackBtn");
  if (BackBtn) EventTriggerListener::Get(BackBtn)->onClick = [this](GameObject* b) { OnClickBackBtn(b); };
  for (const GameRoomEntry& entry : GameRoomEntries()) {
    GameObject* o = ui::FindChildObject(root, std::string("PopGroup/List/") + entry.name);
    // An entry without a card is skipped, so positions in ItemList need not match the table.
    if (!o) continue;
    GameItem* item = o->AddComponent<GameItem>();
    item->CurGameMode = entry.mode;
    item->addIndex = entry.addIndex;
    ItemList.push_back(item);
  }
}

void UIGameRoom::ShowUI() {
  UIBase::ShowUI();
  for (GameItem* item : ItemList) item->UpdateInfo();
}

void UIGameRoom::OnClickBackBtn(GameObject*) {
  RoomUI::ButtonSound();
  CloseUI();
  // Set after closing, so that the menu stands as the current screen at the end.
  UIManager::curUIType = UITYPE::MENU;
}
