/*
 * Runs the quit dialog: Awake ties the two buttons to their handlers, one of which saves and quits
 * while the other animates the dialog away and hands control back to the menu.
 */
#include "game/meta/UIExit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "game/meta/UIExitLayout.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"

UIExit* UIExit::Create(GameObject* root) { return UIExitLayout().Build(root)->AddComponent<UIExit>(); }

UIExit* UIExit::Get() { return dynamic_cast<UIExit*>(UIBase::ScreenOf(UITYPE::Exit)); }

void UIExit::Awake() {
  UIBase::Awake();
  ScreenBinder screen(gameObject());
  PopGroup = screen.Group("PopGroup");
  ExitBtn = screen.Button("PopGroup/ExitBtn", [this] { OnClickExitBtn(); });
  CancleBtn = screen.Button("PopGroup/CancleBtn", [this] { OnClickCancleBtn(); });
}

void UIExit::ShowUI() {
  UIBase::ShowUI();
  // Switched off first, so the opening animation starts from the hidden state.
  SetGroupState(PopGroup, false);
  ShowAnima(PopGroup, true);
}

void UIExit::CloseUI() {
  UIBase::CloseUI();
  UIManager::curUIType = UITYPE::MENU;
}

void UIExit::OnClickExitBtn() {
  // Stored values are saved before the quit request, while the game is still running.
  PlayerPrefs::Save();
  Engine::RequestQuit();
}

void UIExit::OnClickCancleBtn() {
  // CloseUI is passed as the end callback, so the dialog stays up until it has faded.
  ShowAlphaAnima(CurGroup, false, [this] { CloseUI(); });
  ShowAnima(PopGroup, false, [this] { CloseUI(); });
  ButtonSound();
}
