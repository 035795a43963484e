/*
 * Runs the pause pop-up shared by the tap room and both drag variants. The current game mode picks
 * the room that the buttons act on, and for drag rooms UIDragGame::Current() picks the variant.
 * Home and continue both go through AdvertBreak::Cover first and act directly only when it returns
 * false.
 */
#include "game/rooms/UIGameRoomPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/data/StrDictionary.h"
#include "game/platform/ExpandMethod.h"
#include "game/rooms/RoomUI.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIDragGame.h"
#include "game/rooms/UIGameRoomPauseLayout.h"
#include "game/screens/framework/AdvertBreak.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"

namespace {

// Read anew at each call, so the pop-up keeps no note of who opened it. Any mode other than
// ClickShop counts as a drag room.
bool InClickRoom() { return LevelState::Current().CurGameMode == GameDefine::GameMode::ClickShop; }

}  // namespace

UIGameRoomPause* UIGameRoomPause::Get() {
  return dynamic_cast<UIGameRoomPause*>(UIBase::ScreenOf(UITYPE::GameRoomPause));
}

UIGameRoomPause* UIGameRoomPause::Create(GameObject* root) {
  return UIGameRoomPauseLayout().Build(root)->AddComponent<UIGameRoomPause>();
}

void UIGameRoomPause::Awake() {
  UIBase::Awake();
  ScreenBinder screen(gameObject());
  PopGroup = screen.Group("PopGroup");
  TitleLabel = screen.Text("PopGroup/Title/Label");
  HomeBtn = screen.Button("PopGroup/HomeBtn", [this] { OnClickHomeBtn(); });
  ContinueBtn = screen.Button("PopGroup/ContinueBtn", [this](GameObject* b) { OnClickContinueBtn(b); });
  CloseBtn = screen.Button("PopGroup/CloseBtn", [this](GameObject* b) { OnClickContinueBtn(b); });
}

void UIGameRoomPause::ShowUI() {
  UIBase::ShowUI();
  ExpandMethod::SetLocalText(TitleLabel, StrDictionary::GetDictionaryString("100005", "CHALLENGE"));
  // Put to hidden first, so that the opening animation starts from there each time.
  SetGroupState(PopGroup, false);
  ShowAnima(PopGroup, true);
}

void UIGameRoomPause::CloseUI() {
  UIBase::CloseUI();
  UIManager::curUIType = InClickRoom() ? UITYPE::ClickGame : UITYPE::DragGame;
}

void UIGameRoomPause::OnClickHomeBtn() {
  RoomUI::ButtonSound();
  if (!AdvertBreak::Cover(this, [this] { ShowHome(); }, nullptr)) ShowHome();
}

void UIGameRoomPause::ShowHome() {
  // The pop-up closes before the menu shows, because its CloseUI names the room as the current
  // screen; run last, it would put the room back there.
  CloseUI();
  if (InClickRoom()) {
    if (UIClickGame* room = UIClickGame::Get()) room->CloseUI();
  } else if (UIDragGame* room = UIDragGame::Current()) {
    room->CloseUI();
  }
  if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
}

void UIGameRoomPause::OnClickContinueBtn(GameObject* btn) {
  if (btn) RoomUI::ButtonSound();
  // When Cover takes over, the work is split between its callbacks: ContinueMid removes the pop-up
  // and Continue sets the room going. Otherwise ContinueGame does both.
  if (!AdvertBreak::Cover(this, [this] { ContinueMid(); }, [this] { Continue(); })) ContinueGame();
}

void UIGameRoomPause::ContinueGame() {
  ShowAlphaAnima(CurGroup, false);
  ShowAnima(PopGroup, false, [this] { CloseUI(); });
  // Called without waiting for the pop-up's CloseUI, which is left to the animation's callback.
  Continue();
}

void UIGameRoomPause::ContinueMid() {
  CloseUI();
  SetGroupState(PopGroup, false);
}

void UIGameRoomPause::Continue() {
  if (InClickRoom()) {
    if (UIClickGame* room = UIClickGame::Get()) room->ContinueGame();
  } else if (UIDragGame* room = UIDragGame::Current()) {
    room->ContinueGame();
  }
}
