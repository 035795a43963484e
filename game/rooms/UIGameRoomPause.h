/*
 * A pause screen whose element pointers stay null until Awake binds them to the built layout. Its
 * handlers lead either home or back into the room.
 */
#pragma once
#include "game/screens/framework/UIBase.h"

class GameObject;
namespace ui {
class Text;
}

// The pause pop-up of both rooms: home or continue (the strip moves on).
class UIGameRoomPause : public UIBase {
 public:
  UIGameRoomPause() { CurUIType = UITYPE::GameRoomPause; }
  static UIGameRoomPause* Get();
  static UIGameRoomPause* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  GameObject *HomeBtn = nullptr, *ContinueBtn = nullptr, *CloseBtn = nullptr;
  ui::Text* TitleLabel = nullptr;

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  // The null button stands for the back key, which continues without the click sound.
  void OnBackKey() override { OnClickContinueBtn(nullptr); }

  void OnClickHomeBtn();
  void OnClickContinueBtn(GameObject* btn);
  void ShowHome();
  void ContinueGame();
  // Closes the pop-up but leaves the room stopped; Continue has to follow.
  void ContinueMid();
  void Continue();

};
