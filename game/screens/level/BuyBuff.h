#pragma once
#include "game/screens/framework/CoinCountUp.h"
#include "game/screens/framework/VideoScreen.h"

class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The booster purchase pop-up of the level start screen: one booster for 150 coins, and a
// video worth 50 coins while the player cannot pay (the coin top-up opens when buying short).
class BuyBuff : public VideoScreen, public CoinCountUp {
 public:
  BuyBuff() { CurUIType = UITYPE::buffBuy; }
  static BuyBuff* Get();
  static BuyBuff* Create(GameObject* root);

  Transform* CoinTra = nullptr;
  ui::Text* CoinLabel = nullptr;
  ui::CanvasGroup* PopGroup = nullptr;
  ui::Text* TitleName = nullptr;
  GameObject* CloseBtn = nullptr;
  ui::Text* InfoLebel = nullptr;
  ui::Image* IconFlag = nullptr;
  int BuyIndex = 0;
  GameObject* CoinBuyBtn = nullptr;
  ui::Text* Coinbuylabel = nullptr;
  GameObject *FreeVideoBtn = nullptr, *FreeVideoNoBtn = nullptr;
  ui::CanvasGroup *FreeVideoGroup = nullptr, *FreeVideoNoGroup = nullptr;
  bool IsBuyFlag = false;
  ui::CanvasGroup* VideoGroup = nullptr;
  bool TopUpOpen = false;  // the coin top-up dialog is over this pop-up

  void Awake() override;
  void Update() override;
  void ShowUI() override { ShowUI(BuyIndex); }
  void ShowUI(int Buffindex);
  void CloseUI() override;
  void UpdateVideoBtn(bool ready) override;

  void OnClickCoinBuyBtn();
  void OnClickVideoCoinBtn();
  void VideoFinish(bool finished);
  void OnClickCloseBtn();

 private:
  void bind(GameObject& root);
  void rollCoins();
  void showCoins(int coins);
  void afterCoinsChanged();
  bool waitingVideo_ = false;
};
