/*
 * Sells random unlocks and props for coins and pays coins for a watched video. Create builds the
 * item grid from the store table, Awake binds the nodes, and ShowUI loads the records and opens
 * the items page. CurPage decides which page and which bottom buttons show, while RandomFlag locks
 * the tabs, the close button and further unlocks until the running one reports back. A purchase
 * takes the coins first and then refreshes the labels and sprites that depend on the coin count.
 */
#include "game/meta/UIStore.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/meta/StoreRules.h"
#include "game/meta/UIPage.h"
#include "game/meta/UIPageItem.h"
#include "game/meta/UIStoreLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UITool.h"
#include "game/screens/menu/UIMenu.h"

namespace {

constexpr glm::vec4 kSelectedLabel{137 / 255.f, 51 / 255.f, 64 / 255.f, 1};

// Leaves the present sprite in place when the image, the manager or the named sprite is missing.
void SetSprite(ui::Image* image, const char* name) {
  UIManager* manager = UIManager::Instance();
  if (!image || !manager) return;
  if (auto sprite = manager->GetSprite(name)) image->sprite = sprite;
}

void Wiggle(GameObject* button) {
  if (button) Tools::ShowDisableAnima(&button->transform());
}

}  // namespace

// Null when no store screen is registered or the registered one is of another type, so callers
// must check.
UIStore* UIStore::Get() { return dynamic_cast<UIStore*>(UIBase::ScreenOf(UITYPE::STORE)); }

UIStore* UIStore::Create(GameObject* root) {
  // One cell is built per table record, including those loadShop later skips, so the grid can hold
  // more cells than ShopDataList has entries. A missing table gives an empty grid.
  auto* shop = DataManager::GetShopDataList();
  return UIStoreLayout(shop ? int(shop->size()) : 0).Build(root)->AddComponent<UIStore>();
}

void UIStore::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
  // The first callback writes the number passed to it by the roll; the second rereads the stored
  // count and brings the menu's display in line as well.
  SetCoinRoll(
      [this](int shown) {
        if (CoinLabel) CoinLabel->text = std::to_string(shown);
      },
      [this] { UpdateCoin(); });
}

void UIStore::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  // Looked up from the root, because the binder's prefix already points below PopGroup.
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  CoinTra = pop.At("Coins/CoinTra");
  CoinLabel = pop.Text("Coins/CoinLabel");
  ItemSelectGroup = pop.Group("ItemBtn/ItemSelectGroup");
  PropsSelectGroup = pop.Group("PropsBtn/PropsSelectGroup");
  ItemLabel = pop.Text("ItemBtn/ItemLabel");
  PropsLabel = pop.Text("PropsBtn/PropsLabel");
  ItemPage = pop.Group("ItemPage");
  PropsPage = pop.Group("PropsPage");
  VideoGroup = pop.Group("Bottom/VideoBtnTra/VideoGroup");
  VideoNoGroup = pop.Group("Bottom/VideoBtnTra/VideoNoGroup");
  VideoBtnTra = pop.At("Bottom/VideoBtnTra");
  RandomGroup = pop.Group("Bottom/RandomGroup");
  RandomCoinLabel = pop.Text("Bottom/RandomGroup/RandomBtn/RandomCoinLabel");
  RandomBtnSp = pop.Find<ui::Image>("Bottom/RandomGroup/RandomBtn");

  CloseBtn = pop.Button("CloseBtn", [this] { OnClickCloseBtn(); });
  VideoBtn = pop.Button("Bottom/VideoBtnTra/VideoGroup/VideoBtn", [this] { OnClickVideoBtn(); });
  VideoNoBtn = pop.GreyedVideoButton("Bottom/VideoBtnTra/VideoNoGroup/VideoNoBtn");
  ItemBtn = pop.Button("ItemBtn", [this] { OnClickItemPageBtn(); });
  PropsBtn = pop.Button("PropsBtn", [this] { OnClickPropsPageBtn(); });
  RandomBtn = pop.Button("Bottom/RandomGroup/RandomBtn", [this] { OnClickRandomBtn(); });
  // The position in these arrays is the prop index: buyProp hands it to HudProps::AddStock and
  // casts it to ToolType, and ToolsTra and BuySp use it too. Changing the order in one place would
  // charge for one prop and deliver another.
  const char* rows[4] = {"TakeBack", "Tips", "TimeFreeze", "Shake"};
  const char* buttons[4] = {"TakebackBtn", "TipsBtn", "TimeFreezeBtn", "ShakeBtn"};
  GameObject** props[4] = {&TakebackBtn, &TipsBtn, &TimeFreezeBtn, &ShakeBtn};
  for (int i = 0; i < 4; ++i) {
    std::string row = std::string("PropsPage/") + rows[i];
    *props[i] = pop.Button(row + "/" + buttons[i], [this, i] { buyProp(i); });
    ToolsTra[size_t(i)] = pop.At(row + "/Icon");
    BuySp[size_t(i)] = *props[i] ? (*props[i])->GetComponent<ui::Image>() : nullptr;
  }

  if (GameObject* grid = pop.Object("ItemPage/Grid")) {
    UIItemPage = grid->AddComponent<UIPage>();
    // Cells are added in child order, which is the order UIStoreLayout created them in.
    for (Transform* cell : grid->transform().children()) {
      auto* item = cell->gameObject().AddComponent<UIPageItem>();
      item->Flag = ui::FindChild<ui::Image>(cell->gameObject(), "Flag");
      item->LockFlag = ui::FindChild<ui::Image>(cell->gameObject(), "LockFlag");
      UIItemPage->ItemList.push_back(item);
    }
  }
}

// Showing.

void UIStore::loadShop() {
  // Filled once and kept for later openings; a list that came out empty is tried again. The
  // entries point into DataManager's table, so that table must stay in place while the store
  // exists.
  if (!ShopDataList.empty()) return;
  auto* shop = DataManager::GetShopDataList();
  if (!shop) {
    Log::Warning("UIStore: no store table");
    return;
  }
  for (const ShopData& record : *shop) {
    // A skipped record never reaches ShopDataList, so it counts neither towards the prices nor
    // towards AllOwned.
    if (!DataManager::GetItemDataById(record.ResID)) {
      Log::Warning("UIStore: store item " + record.ID + " sells kind " + record.ResID + ", which does not exist; skipped");
      continue;
    }
    ShopDataList.push_back(&record);
  }
}

void UIStore::ShowUI() {
  UIBase::ShowUI();
  UpdateCoin();
  // Must be cleared before OnClickItemPageBtn below, which returns at once while the flag is set.
  RandomFlag = false;
  ShowAlphaAnima(CurGroup, true);
  SetGroupState(PopGroup, false);
  ShowAnima(PopGroup, true);
  loadShop();
  // Forgets the last page, so the call below passes its "already on this page" test and refreshes
  // everything even if the store was closed on the items page.
  CurPage = -1;
  OnClickItemPageBtn();
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

void UIStore::CloseUI() {
  UIBase::CloseUI();
  UIManager::curUIType = UITYPE::MENU;
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateShopTips();
}

void UIStore::OnClickCloseBtn() {
  // The back key ends up here too, so neither way closes the store while an unlock is still
  // running.
  if (RandomFlag) return;
  CloseUI();
  ButtonSound();
}

void UIStore::Update() { CoinTimer.TimerUpdate(Time::deltaTime); }

void UIStore::UpdateCoin() {
  if (CoinLabel) CoinLabel->text = std::to_string(PrefsManager::GetCoin());
  // The menu shows the same coins, so each change made here is passed on to it.
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin();
}

void UIStore::UpdateCoinWithTime(int add, float t) { AddCoinWithRoll(add, t); }

// Tabs.

void UIStore::OnClickItemPageBtn() {
  // Page 1 is items, 2 is props and -1 is none yet. Pressing the open tab again does nothing, not
  // even a sound.
  if (RandomFlag || CurPage == 1) return;
  CurPage = 1;
  UpdatePageItemSelect();
  UpdateShopItems();
  ButtonSound();
}

void UIStore::OnClickPropsPageBtn() {
  if (RandomFlag || CurPage == 2) return;
  // Set before the refreshes below, since they read CurPage to hide the random button and mark the
  // tab.
  CurPage = 2;
  UpdateBottomBtn();
  UpdatePageItemSelect();
  SetGroupState(ItemPage, false);
  SetGroupState(PropsPage, true);
  ButtonSound();
  UpdateBuySp();
}

void UIStore::UpdatePageItemSelect() {
  SetGroupState(ItemSelectGroup, CurPage == 1);
  SetGroupState(PropsSelectGroup, CurPage == 2);
  if (ItemLabel) ItemLabel->color = CurPage == 1 ? kSelectedLabel : glm::vec4(1);
  if (PropsLabel) PropsLabel->color = CurPage == 2 ? kSelectedLabel : glm::vec4(1);
}

void UIStore::UpdateShopItems() {
  // Has to come before UpdateBottomBtn, which needs the fresh CurUnlockIndex for AllOwned and
  // CurRandomCoin for the price sprite.
  UpdateRandomBtn();
  UpdateBottomBtn();
  SetGroupState(ItemPage, true);
  SetGroupState(PropsPage, false);
  if (UIItemPage) UIItemPage->ShowInfo(ShopDataList);
}

// The bottom row.

void UIStore::UpdateRandomBtn() {
  if (PriceList.empty())
    for (const ShopData* record : ShopDataList) PriceList.push_back(record->mPrice);
  // The owned count picks the price. With 12 records and 3 of them in state 1 the index is 3; at
  // 12 AllOwned becomes true and the random button disappears.
  CurUnlockIndex = int(std::count_if(ShopDataList.begin(), ShopDataList.end(),
                                     [](const ShopData* r) { return PrefsManager::GetShopItemState(r->ID) == 1; }));
  CurRandomCoin = StoreRules::RandomPrice(PriceList, CurUnlockIndex);
  if (RandomCoinLabel) RandomCoinLabel->text = std::to_string(CurRandomCoin);
}

void UIStore::UpdateBottomBtn() {
  // With the random button shown, the video slot sits at x -150 and the button at 150; both are
  // 280 wide, which leaves 20 between them. Without it the video slot moves to the centre.
  bool random = CurPage == 1 && !AllOwned();
  if (VideoBtnTra) {
    glm::vec3 p = VideoBtnTra->localPosition();
    VideoBtnTra->SetLocalPosition({random ? -150.f : 0.f, p.y, p.z});
  }
  SetGroupState(RandomGroup, random);
  if (random) SetSprite(RandomBtnSp, StoreRules::PriceSprite(PrefsManager::GetCoin(), CurRandomCoin));
}

void UIStore::UpdateBuySp() {
  // One sprite serves all four buttons because the props share a single price.
  for (ui::Image* image : BuySp) SetSprite(image, StoreRules::PropBuySprite(PrefsManager::GetCoin()));
}

void UIStore::UpdateVideoBtn(bool ready) {
  // Readiness changes are ignored while the store is hidden; ShowUI passes in the current state on
  // each opening.
  if (!CurGroup || CurGroup->alpha == 0) return;
  RewardVideo::ShowButtons(VideoGroup, VideoNoGroup, ready);
}

// Buying.

bool UIStore::offerTopUp(int price) {
  UITool* topUp = UITool::Get();
  if (!topUp) return false;
  topUp->ShowUI(GameDefine::ToolType::VideoAddCoin, price, [] { FlurryManager::VideoBtnClick("StoreCoin"); },
                [this] { UpdateCoin(); }, [this] { UpdateCoin(); });
  // True means only that the top-up opened, not that coins were gained, so callers drop the
  // purchase either way and the player presses again.
  return true;
}

void UIStore::buyProp(int index) {
  ButtonSound();
  // Having exactly the price is enough and leaves 0 coins; one coin less leads to the top-up, and
  // the button wiggles only if that can't open.
  if (PrefsManager::GetCoin() < StoreRules::PropPrice) {
    if (!offerTopUp(StoreRules::PropPrice)) Wiggle(std::array{TakebackBtn, TipsBtn, TimeFreezeBtn, ShakeBtn}[size_t(index)]);
    return;
  }
  PrefsManager::AddCoin(-StoreRules::PropPrice);
  UpdateCoin();
  HudProps::AddStock(index, 1);
  // Runs after the payment, which may have left too few coins for another prop.
  UpdateBuySp();
  if (UIFXManager* fx = UIFXManager::Instance(); fx && ToolsTra[size_t(index)])
    fx->ShowBuyToolFx(ToolsTra[size_t(index)]->position());
  FlurryManager::BuyProps(StoreRules::PropOf(GameDefine::ToolType(index))->buyName);
}

void UIStore::OnClickRandomBtn() {
  if (RandomFlag) return;
  ButtonSound();
  // With everything owned the button just wiggles and no top-up is offered, as there is nothing
  // left to spend the coins on.
  if (AllOwned() || PrefsManager::GetCoin() < CurRandomCoin) {
    if (AllOwned() || !offerTopUp(CurRandomCoin)) Wiggle(RandomBtn);
    return;
  }
  PrefsManager::AddCoin(-CurRandomCoin);
  UpdateCoin();
  // From here until RandomFinish the tabs, the close button and the back key are locked, so the
  // page can't change under the running animation.
  RandomFlag = true;
  if (UIManager* manager = UIManager::Instance()) manager->SetBackListnerEnable(false);
  if (UIItemPage) UIItemPage->ShowRandom([this] { RandomFinish(); });
  else RandomFinish();
}

void UIStore::RandomFinish() {
  RandomFlag = false;
  if (UIManager* manager = UIManager::Instance()) manager->SetBackListnerEnable(true);
  // Recounts the owned records, so the next price appears, or the button goes away after the last
  // unlock.
  UpdateRandomBtn();
  UpdateBottomBtn();
}

void UIStore::OnClickVideoBtn() {
  if (!Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("ShopAddCoin", [this](bool completed) { VideoFinish(completed); });
}

void UIStore::VideoFinish(bool completed) {
  // Only a video watched to the end pays, but RewardVideo::Answered is told of both outcomes.
  if (completed) {
    StartCoroutine(videoReward());
    FlurryManager::VideoBtnFinish("ShopAddCoin");
  }
  RewardVideo::Answered(completed);
}

Routine UIStore::videoReward() {
  co_await WaitForSeconds(0.5f);
  UpdateCoinWithTime(StoreRules::VideoCoins, 1);
  if (UIFXManager* fx = UIFXManager::Instance(); fx && VideoBtn && CoinTra)
    fx->PlayCoinCollectNew(&VideoBtn->transform(), CoinTra->position(), 16, 130);
  // Sprites chosen by the coin count are picked again after the gain. The props' sprites can wait
  // if their page is closed, because opening it refreshes them.
  UpdateBottomBtn();
  if (CurPage == 2) UpdateBuySp();
}

