#pragma once
#include "game/screens/framework/UIBase.h"

class GameObject;
namespace ui {
class CanvasGroup;
}

// The settings pop-up of the menu: vibration, sound effects and music, each switched at once
// and kept in the progress store ("Vibrate", "SoundState", "MusicState").
class UISetting : public UIBase {
 public:
  ui::CanvasGroup* PopGroup = nullptr;
  GameObject* CloseBtn = nullptr;
  GameObject* VibrateBtn = nullptr;
  GameObject* SoundBtn = nullptr;
  GameObject* MusicBtn = nullptr;
  bool SoundState = true;
  bool VibrateState = true;
  bool MusicState = true;
  ui::CanvasGroup* vibrateOff = nullptr;
  ui::CanvasGroup* vibrateOn = nullptr;
  ui::CanvasGroup* soundOff = nullptr;
  ui::CanvasGroup* soundOn = nullptr;
  ui::CanvasGroup* MusicOff = nullptr;
  ui::CanvasGroup* MusicOn = nullptr;

  UISetting() { CurUIType = UITYPE::SETTING; }
  static UISetting* Create(GameObject* root);
  static UISetting* Get();

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }

  void OnClickCloseBtn();
  void OnClickVibrateBtn();
  void OnClickSoundBtn();
  void OnClickMusicBtn();
  void SetVibrate(bool on);
  void SetSound(bool on);
  void SetMusic(bool on);
};
