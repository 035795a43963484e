#pragma once
#include <functional>

#include "game/core/GameDefine.h"
#include "game/screens/framework/VideoScreen.h"

class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The coin top-up: a video worth 50 coins for a player short of a price; it closes itself
// once the balance reaches the price, and stays for another video while it does not.
class UITool : public VideoScreen {
 public:
  UITool() { CurUIType = UITYPE::TOOL; }
  static UITool* Get();
  static UITool* Create(GameObject* root);

  Transform* CoinTra = nullptr;
  ui::CanvasGroup* PopGroup = nullptr;
  GameDefine::ToolType CurToolType = GameDefine::ToolType::VideoAddCoin;
  ui::Text* NumLabel = nullptr;
  ui::Image* ToolFlag = nullptr;
  GameObject *CloseBtn = nullptr, *VideoBtn = nullptr, *VideoNoBtn = nullptr;
  ui::CanvasGroup *VideoGroup = nullptr, *VideoNoGroup = nullptr;
  int AddToolNum = 1;
  int TargetCoin = 0;
  std::function<void()> ClickCallBack, CallBack, CloseBack;

  void Awake() override;
  void ShowUI() override;
  void ShowUI(GameDefine::ToolType curType, int targetcoin, std::function<void()> clickcallback,
              std::function<void()> callback, std::function<void()> closeback);
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }
  void UpdateVideoBtn(bool isready) override;

  void OnClickVideoBtn();
  void VideoFinish(bool finished);
  void OnClickCloseBtn();

 private:
  void bind(GameObject& root);
  void showCoins();
  ui::Text* coinLabel_ = nullptr;
  bool waitingVideo_ = false;
  UITYPE openedOver_ = UITYPE::GAMEPLAY;
};
