/*
 * Moves a fill room's strip and counts down to the next edge check; the derived room supplies
 * CheckFinish, and IsMoving gates both, so pausing or ending the game freezes them together.
 */
#include "game/rooms/RoomScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/RoomUI.h"
#include "game/screens/framework/EventTriggerListener.h"

void RoomScreen::bindRoom(GameObject& root) {
  shelfRoot_ = ui::FindChildObject(root, "Shelf");
  PauseBtn = ui::FindChildObject(root, "Top/PauseBtn");
  if (PauseBtn) EventTriggerListener::Get(PauseBtn)->onClick = [this](GameObject* b) { OnClickPause(b); };
}

void RoomScreen::Update() {
  if (!IsMoving) return;
  if (ContainerMoveTra)
    ContainerMoveTra->SetAnchoredPosition(ContainerMoveTra->anchoredPosition() +
                                          heading_ * (Speed * SpeedUnit * Time::deltaTime));
  // CheckFinish has to raise CheckTime again while the game goes on; left at or below zero, it
  // would run every frame.
  CheckTime -= Time::deltaTime;
  if (CheckTime <= 0) CheckFinish();
}

void RoomScreen::startStrip(glm::vec2 start) {
  if (ContainerMoveTra) ContainerMoveTra->SetAnchoredPosition(start);
  IsMoving = true;
  over_ = false;
  CheckTime = 1;
}

void RoomScreen::endGame() {
  IsMoving = false;
  over_ = true;
}

bool RoomScreen::openPause(GameObject* btn) {
  // endGame sets over_, so a decided game can't be paused and then set moving again by
  // ContinueGame.
  if (over_ || !IsShown()) return false;
  if (btn) RoomUI::ButtonSound();
  if (UIBase* pause = UIBase::ScreenOf(UITYPE::GameRoomPause)) pause->ShowUI();
  IsMoving = false;
  return true;
}
