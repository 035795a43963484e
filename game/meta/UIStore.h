#pragma once
#include <array>
#include <vector>

#include "game/data/ShopData.h"
#include "game/screens/framework/CoinCountUp.h"
#include "game/screens/framework/VideoScreen.h"

class GameObject;
class Transform;
class UIPage;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The store, opened from the menu. Items page: every extra object kind; a random unlock
// spends the next-cheapest price and unlocks one locked kind at random, which levels then
// draw from. Props page: one of each prop for 100 coins. A video on either page gives 50.
class UIStore : public VideoScreen, public CoinCountUp {
 public:
  UIStore() { CurUIType = UITYPE::STORE; }
  static UIStore* Get();
  static UIStore* Create(GameObject* root);

  Transform* CoinTra = nullptr;
  ui::CanvasGroup* PopGroup = nullptr;
  ui::Text* CoinLabel = nullptr;
  UIPage* UIItemPage = nullptr;
  GameObject* CloseBtn = nullptr;
  ui::CanvasGroup *ItemSelectGroup = nullptr, *PropsSelectGroup = nullptr;
  ui::Text *ItemLabel = nullptr, *PropsLabel = nullptr;
  GameObject *ItemBtn = nullptr, *PropsBtn = nullptr;
  ui::CanvasGroup *ItemPage = nullptr, *PropsPage = nullptr;
  GameObject *VideoBtn = nullptr, *VideoNoBtn = nullptr;
  ui::CanvasGroup *VideoGroup = nullptr, *VideoNoGroup = nullptr;
  GameObject *RandomBtn = nullptr, *TakebackBtn = nullptr, *TipsBtn = nullptr, *TimeFreezeBtn = nullptr,
             *ShakeBtn = nullptr;
  Transform* VideoBtnTra = nullptr;
  ui::CanvasGroup* RandomGroup = nullptr;
  ui::Text* RandomCoinLabel = nullptr;
  ui::Image* RandomBtnSp = nullptr;
  int CurPage = -1;
  int CurRandomCoin = 0;
  std::vector<const ShopData*> ShopDataList;
  std::vector<int> PriceList;
  int CurUnlockIndex = 0;
  bool RandomFlag = false;
  std::array<Transform*, 4> ToolsTra{};
  std::array<ui::Image*, 4> BuySp{};

  void Awake() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }

  void OnClickCloseBtn();
  void OnClickItemPageBtn();
  void OnClickPropsPageBtn();
  void OnClickRandomBtn();
  void OnClickVideoBtn();
  void VideoFinish(bool completed);
  void BuyTakeback() { buyProp(0); }
  void BuyTips() { buyProp(1); }
  void BuyTimeFree() { buyProp(2); }
  void BuyShake() { buyProp(3); }

  void UpdateCoin();
  void UpdateCoinWithTime(int add, float t);
  void UpdateVideoBtn(bool ready) override;
  void UpdateRandomBtn();
  void UpdateBottomBtn();
  void UpdateBuySp();
  bool AllOwned() const { return CurUnlockIndex >= int(ShopDataList.size()); }

 private:
  void bind(GameObject& root);
  void loadShop();
  void UpdatePageItemSelect();
  void UpdateShopItems();
  void RandomFinish();
  void buyProp(int index);
  // Short of a price: the coin top-up offers a video; false when there is none to open.
  bool offerTopUp(int price);
  Routine videoReward();
};
