/*
 * Decides whether one room may be played today and keeps its start button in step. UpdateInfo
 * compares the system day with the stored one and sets IsCanPlay, the button and IsUpdateFlag;
 * Update counts down only while that flag is set. A click on an open entry stores today and shows
 * the room. CurGameMode and addIndex must be set before UpdateInfo, since gameIndex is worked out
 * from them.
 */
#include "game/rooms/GameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/core/RestCountdown.h"
#include "game/data/StrDictionary.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/Tools.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomUI.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIDragGame.h"
#include "game/rooms/UIGameRoom.h"
#include "game/screens/framework/EventTriggerListener.h"

void GameItem::Awake() {
  GameObject& root = gameObject();
  StartBtn = ui::FindChildObject(root, "StartBtn");
  StartBtnLabel = ui::FindChild<ui::Text>(root, "StartBtn/StartBtnLabel");
  DisableGroup = ui::FindChild<ui::CanvasGroup>(root, "StartBtn/DisableGroup");
  if (StartBtn) EventTriggerListener::Get(StartBtn)->onClick = [this](GameObject*) { OnClickStartBtn(); };
}

void GameItem::UpdateInfo() {
  gameIndex = RoomRules::GameIndex(CurGameMode, addIndex);
  if (RoomRules::IsLocked(GameDefine::GetSystemDay(), PrefsManager::GetGameRoomRefreshDay(gameIndex))) {
    IsCanPlay = false;
    Tools::SetGroupState(DisableGroup, true);
    FreeCoinRemainTime = GameDefine::GetDayRemainTime();
    // The first second starts whole, and the label is drawn right away so it does not wait a
    // second for its text.
    temptime = 0;
    UpdateTimeCountDown();
    IsUpdateFlag = true;
  } else {
    IsCanPlay = true;
    Tools::SetGroupState(DisableGroup, false);
    ExpandMethod::SetLocalText(StartBtnLabel, StrDictionary::GetDictionaryString("100004", "Start"));
    IsUpdateFlag = false;
  }
}

void GameItem::UpdateTimeCountDown() {
  if (FreeCoinRemainTime >= 0 && StartBtnLabel) StartBtnLabel->text = RestCountdown::Text(FreeCoinRemainTime);
}

void GameItem::Update() {
  if (!IsUpdateFlag || FreeCoinRemainTime < 0) return;
  temptime += Time::deltaTime;
  if (temptime < 1) return;
  // Keeps the remainder so the countdown does not drift: 1.25 leaves 0.25 for the next second. One
  // step is taken per frame, so a 3 s frame is worked off over several frames.
  temptime -= 1;
  --FreeCoinRemainTime;
  UpdateTimeCountDown();
  // Zero is still shown for a second; the check comes at -1. Should the day still count as locked,
  // UpdateInfo starts a new countdown.
  if (FreeCoinRemainTime < 0) UpdateInfo();  // midnight: the room opens again
}

void GameItem::OnClickStartBtn() {
  if (!IsCanPlay) {
    RoomUI::ButtonSound();
    if (StartBtn) Tools::ShowDisableAnima(&StartBtn->transform());
    return;
  }
  RoomUI::ButtonSound();
  // The day's play is spent on starting the room, not on finishing it.
  PrefsManager::SetGameRoomRefreshDay(gameIndex, GameDefine::GetSystemDay());
  if (UIGameRoom* list = UIGameRoom::Get()) list->CloseUI();
  if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->CloseUI();
  if (CurGameMode == GameDefine::GameMode::ClickShop) {
    if (UIClickGame* room = UIClickGame::Get()) room->ShowUI();
    return;
  }
  bool isNew = addIndex == 0;
  if (UIDragGame* room = UIDragGame::Variant(isNew)) {
    // Made current before it is shown, because DragItem reaches its room through
    // UIDragGame::Current().
    UIDragGame::SetCurrent(room);
    room->ShowUI(isNew);
  }
}
