#pragma once
#include <functional>

#include "game/screens/framework/UIBase.h"

class GameObject;
namespace ui {
class Text;
}

// The pause screen over a running level: continue, restart, home and the theme picker. The
// field stands still while it is open. Leaving it after 30 s of play may show an interstitial
// first, behind the screen cover.
class UIPause : public UIBase {
 public:
  UIPause() { CurUIType = UITYPE::PAUSE; }
  static UIPause* Get();
  static UIPause* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  GameObject *HomeBtn = nullptr, *RestartBtn = nullptr, *ContinueBtn = nullptr, *ThemeBtn = nullptr,
             *CloseBtn = nullptr;
  ui::Text* TitleLabel = nullptr;

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickContinueBtn(); }

  void OnClickContinueBtn();
  void OnClickRestartBtn();
  void OnClickHomeBtn();
  void OnClickThemeBtn();

 private:
  void bind(GameObject& root);
  // After 30 s of play, an interstitial when the pacing allows; the bonus clock starts over.
  bool ShowAdvert();
  // Runs midfun then complefun, behind the cover 0.2 s later when an advert is shown first.
  void leave(std::function<void()> midfun, std::function<void()> complefun);
  void MidShow();
  void CreateLevel();
  void ShowHome();
  bool leaving_ = false;
};
