#pragma once
#include "game/core/GameDefine.h"
#include "game/screens/framework/VideoScreen.h"

class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The pop-up a prop with no stock opens during a level: it sells one of that prop for 100
// coins or a rewarded video, and resumes the level when it closes.
class UIPopStore : public VideoScreen {
 public:
  UIPopStore() { CurUIType = UITYPE::PopStore; }
  static UIPopStore* Get();
  static UIPopStore* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  ui::Text *CoinLabel = nullptr, *DecLabel = nullptr;
  GameObject *CloseBtn = nullptr, *BuyBtn = nullptr, *FreeVideoBtn = nullptr, *FreeVideoNoBtn = nullptr;
  ui::CanvasGroup *FreeVideoGroup = nullptr, *FreeVideoNoGroup = nullptr;
  GameDefine::ToolType curNeedType = GameDefine::ToolType::TakeBack;
  ui::Image *BuyToolSp = nullptr, *BuyBtnSp = nullptr;
  bool IsBuyFlag = false;
  bool IsShowVideoFlag = false;

  void Awake() override;
  void ShowUI(GameDefine::ToolType type);
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }

  void OnClickBuyBtn();
  void OnClickVideoBtn();
  void VideoFinish(bool completed);
  void OnClickCloseBtn();
  void UpdateVideoBtn(bool ready) override;
  void UpdateBuySp();
  // Closes with the pop animation.
  void CloseUIFun();

 private:
  void showCoins();
  void bind(GameObject& root);
  void give();
};
