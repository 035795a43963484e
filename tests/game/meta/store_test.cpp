/*
 * Checks the store, its prices and the small pop-up store that sells a single prop during a level.
 * Prices and the highlight run are tested as plain functions. The screens are driven through their
 * click handlers, and the results are read from the coins and stock in storage and from labels and
 * groups. Purchases are stored at once while the display catches up over later frames, so several
 * tests look at the stored value first and let the loop run before they look at the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvents.h"
#include "game/meta/StoreRules.h"
#include "game/meta/UIPage.h"
#include "game/meta/UIPageItem.h"
#include "game/meta/UIPopStore.h"
#include "game/meta/UIStore.h"
#include "game/meta/UIStoreLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UITool.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

bool Shown(ui::CanvasGroup* group) { return group && group->alpha == 1 && group->blocksRaycasts; }

// Adds the difference to what is there, which may be negative: going from 1000 to 99 adds -901.
void SetCoins(int coins) { PrefsManager::AddCoin(coins - PrefsManager::GetCoin()); }

// The store over a small table of its own: prices 300, 100, 200.
class StoreTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The prices are out of order on purpose: the cheapest is the second record, so taking them in
    // table order would give wrong results.
    records = {{"1", "10", "icon_a", 300}, {"2", "45", "icon_b", 100}, {"3", "55", "icon_c", 200}};
    store = UIStoreLayout(int(records.size())).Build(canvasObject)->AddComponent<UIStore>();
    // The store keeps pointers into `records`, so the vector must not grow or shrink after this
    // loop.
    for (const ShopData& r : records) store->ShopDataList.push_back(&r);
    Step();
  }
  void TearDown() override {
    Platform::SetActivity(nullptr);
    ScreenTest::TearDown();
  }
  int Owned() const {
    int n = 0;
    for (const ShopData& r : records) n += PrefsManager::GetShopItemState(r.ID) == 1;
    return n;
  }
  // Waits for the highlight run to end. When only one item is locked there is no run, the flag is
  // down already and the wait ends at once.
  void RunUnlock() {
    store->OnClickRandomBtn();
    loop.RunUntil([&] { return !store->RandomFlag; }, 3);
  }

  std::vector<ShopData> records;
  UIStore* store = nullptr;
};

// The price depends on how many items are owned, not on which. The prices are taken in rising
// order, 100, 200, 300, and the count picks one: 1 owned gives 200. Past the end the last price
// stays, and an empty table costs 0.
TEST(StoreRules, TheRandomUnlockCostsTheNextCheapestPrice) {
  for (auto [owned, price] : {std::pair{0, 100}, {1, 200}, {2, 300}, {3, 300}, {9, 300}})
    EXPECT_EQ(StoreRules::RandomPrice({300, 100, 200}, owned), price) << owned << " owned";
  EXPECT_EQ(StoreRules::RandomPrice({}, 0), 0);
  EXPECT_STREQ(StoreRules::PriceSprite(99, 100), "common_green_btn_m0");
  // Having exactly the price is enough, so the sprite changes at 100 and not at 101.
  EXPECT_STREQ(StoreRules::PriceSprite(100, 100), "common_orange_btn_m");
  EXPECT_STREQ(StoreRules::PropBuySprite(99), "common_green_btn_m0");
  EXPECT_STREQ(StoreRules::PropBuySprite(100), "shop_btn_s");
}

TEST(StoreRules, TheHighlightRunDrawsFromTheLockedCellsAndEndsOnTheTarget) {
  int next = 0;
  // Stands in for the random source and counts up instead, which makes the run repeatable. It must
  // stay below n, as a random index would.
  auto cycle = [&](int n) { return next++ % n; };
  std::vector<int> run = StoreRules::HighlightRun({4, 7}, 7, cycle);
  // Eight draws are followed by the target itself, which makes nine. The cells are drawn from a
  // bag that is refilled when empty, so 4 and 7 both turn up in each pair of draws.
  ASSERT_EQ(run.size(), 9u);
  EXPECT_EQ(run.back(), 7);
  for (size_t i = 0; i + 1 < 8; i += 2)  // the bag of two empties every two draws
    EXPECT_EQ(std::set<int>({run[i], run[i + 1]}), std::set<int>({4, 7})) << i;
}

TEST_F(StoreTest, RandomUnlocksWalkThePricesAndNeverTakeAnOwnedItem) {
  PrefsManager::SetShopItemState("2");  // the cheapest is owned: the next costs 200
  SetCoins(1000);
  store->ShowUI();
  const std::vector<UIPageItem*>& cells = store->UIItemPage->ItemList;
  EXPECT_EQ(cells[1]->Flag->color, glm::vec4(1)) << "owned: the icon as it is";
  EXPECT_EQ(cells[0]->Flag->color, glm::vec4(glm::vec3(116 / 255.f), 1)) << "locked: greyed";
  EXPECT_EQ(cells[0]->LockFlag->color.a, 1);
  EXPECT_EQ(store->CurRandomCoin, 200);
  EXPECT_EQ(store->RandomCoinLabel->text, "200");

  // Paying and unlocking happen within the press: 200 of the 1000 coins are gone and a second item
  // is owned before any highlight has moved.
  store->OnClickRandomBtn();
  EXPECT_TRUE(store->RandomFlag);
  EXPECT_EQ(PrefsManager::GetCoin(), 800);
  EXPECT_EQ(Owned(), 2) << "stored before the highlight run";
  store->OnClickCloseBtn();
  EXPECT_TRUE(store->IsShown()) << "the store stays open during the run";
  loop.RunUntil([&] { return !store->RandomFlag; }, 3);
  EXPECT_FALSE(store->RandomFlag);
  EXPECT_EQ(store->CurRandomCoin, 300);

  // With two owned the price is 300, which takes the 800 coins to 500.
  RunUnlock();  // the last locked item unlocks at once
  EXPECT_EQ(Owned(), 3);
  EXPECT_EQ(PrefsManager::GetCoin(), 500);
  EXPECT_FALSE(Shown(store->RandomGroup)) << "nothing left to unlock";
  store->OnClickRandomBtn();
  EXPECT_EQ(PrefsManager::GetCoin(), 500);
}

TEST_F(StoreTest, TheLastLockedItemUnlocksWithoutARun) {
  PrefsManager::SetShopItemState("1");
  PrefsManager::SetShopItemState("2");
  SetCoins(400);
  store->ShowUI();
  store->OnClickRandomBtn();
  // The flag is read right after the press, with no frame in between, so the unlock cannot have
  // waited for a run.
  EXPECT_FALSE(store->RandomFlag);
  EXPECT_EQ(PrefsManager::GetShopItemState("3"), 1);
  EXPECT_EQ(PrefsManager::GetCoin(), 100) << "two owned: the third-cheapest price, 300";
}

TEST_F(StoreTest, ShortCoinsBuyNothing) {
  // One coin short of 100, which is both the cheapest unlock and the price of a prop, so each
  // purchase must be refused.
  SetCoins(99);
  store->ShowUI();
  store->OnClickRandomBtn();
  EXPECT_EQ(Owned(), 0);
  store->OnClickPropsPageBtn();
  int tips = HudProps::Stock(HudProps::Tips);
  store->BuyTips();
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), tips);
  EXPECT_EQ(PrefsManager::GetCoin(), 99);

  SetCoins(100);
  store->BuyTips();
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), tips + 1);
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
  EXPECT_EQ(store->CoinLabel->text, "0");
}

TEST_F(StoreTest, PagesSwitchAndTheRandomButtonOnlyShowsOnTheItemsPage) {
  SetCoins(0);
  store->ShowUI();
  EXPECT_EQ(store->CurPage, 1);
  EXPECT_TRUE(Shown(store->ItemPage));
  EXPECT_TRUE(Shown(store->RandomGroup));
  // On the items page the video button moves 150 to the left to make room for the random button.
  // On the props page it stands alone at 0.
  EXPECT_FLOAT_EQ(store->VideoBtnTra->localPosition().x, -150);
  store->OnClickPropsPageBtn();
  EXPECT_TRUE(Shown(store->PropsPage));
  EXPECT_FALSE(Shown(store->ItemPage));
  EXPECT_FALSE(Shown(store->RandomGroup));
  EXPECT_FLOAT_EQ(store->VideoBtnTra->localPosition().x, 0);
  store->CloseUI();
  store->ShowUI();
  EXPECT_EQ(store->CurPage, 1) << "every showing opens on the items";
}

TEST_F(StoreTest, ACompletedVideoCountsFiftyCoinsUpInASecond) {
  SetCoins(10);
  store->ShowUI();
  store->VideoFinish(false);
  loop.RunSeconds(2);
  EXPECT_EQ(PrefsManager::GetCoin(), 10) << "a skipped video pays nothing";
  store->VideoFinish(true);
  // The 50 coins are stored well before the label shows them. 1.1 s after the video the label is
  // still between 10 and 60, and a second later it has arrived.
  loop.RunSeconds(0.6f);
  EXPECT_EQ(PrefsManager::GetCoin(), 60);
  loop.RunSeconds(0.5f);
  int shown = std::stoi(store->CoinLabel->text);
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 60) << "counting up";
  loop.RunSeconds(1);
  EXPECT_EQ(store->CoinLabel->text, "60");
}

TEST_F(StoreTest, TheVideoButtonFollowsReadiness) {
  store->ShowUI();
  EXPECT_TRUE(Shown(store->VideoNoGroup)) << "no native side: no video";
  SetCoins(0);
  // Without a native side the press must not leave a callback behind, as no video would ever
  // answer it.
  store->OnClickVideoBtn();
  EXPECT_EQ(Platform::OnVideoAdsFinished, nullptr);
  // The event is sent by hand with the new answer, because the open store redraws its video button
  // on that event.
  Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
  Platform::OnVideoAdsStateChange.Invoke(Platform::IsVideoAdsReady());
  EXPECT_TRUE(Shown(store->VideoGroup));
}

class PopStoreTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    pop = UIPopStore::Create(canvasObject);
    GameEvents::GameResumeEvent.Add([this] { ++resumes; }, this);
    Step();
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be removed before the fixture is gone.
    GameEvents::GameResumeEvent.RemoveAll(this);
    Platform::SetActivity(nullptr);
    Platform::OnVideoAdsFinished = nullptr;
    ScreenTest::TearDown();
  }
  UIPopStore* pop = nullptr;
  int resumes = 0;
};

TEST_F(PopStoreTest, BuyingOneCostsAHundredAndResumesTheLevel) {
  SetCoins(150);
  int before = HudProps::Stock(HudProps::Shake);
  pop->ShowUI(GameDefine::ToolType::Shake);
  EXPECT_EQ(pop->CoinLabel->text, "150");
  EXPECT_EQ(pop->DecLabel->text, "Use to shake all the objects");
  pop->OnClickBuyBtn();
  pop->OnClickBuyBtn();  // one per showing
  EXPECT_EQ(HudProps::Stock(HudProps::Shake), before + 1);
  EXPECT_EQ(PrefsManager::GetCoin(), 50);
  // The pop-up needs some frames to close. The level must resume once, although the buy button was
  // pressed twice.
  loop.RunSeconds(0.5f);
  EXPECT_FALSE(pop->IsShown());
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(UIManager::curUIType, UITYPE::GAMEPLAY);
}

TEST_F(PopStoreTest, WithoutCoinsNothingIsSoldUntilClosed) {
  SetCoins(99);
  int before = HudProps::Stock(HudProps::Tips);
  pop->ShowUI(GameDefine::ToolType::Tips);
  pop->OnClickBuyBtn();
  loop.RunSeconds(0.5f);
  EXPECT_TRUE(pop->IsShown());
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), before);
  EXPECT_EQ(resumes, 0);
  // Closing without buying resumes the level as well; otherwise it would stay paused behind a
  // pop-up that is gone.
  pop->OnClickCloseBtn();
  loop.RunSeconds(0.5f);
  EXPECT_FALSE(pop->IsShown());
  EXPECT_EQ(resumes, 1);
}

TEST_F(PopStoreTest, AVideoGivesOneWhenItWasWatched) {
  pop->ShowUI(GameDefine::ToolType::TakeBack);
  EXPECT_TRUE(Shown(pop->FreeVideoNoGroup)) << "no video ready";
  pop->OnClickVideoBtn();
  EXPECT_EQ(Platform::OnVideoAdsFinished, nullptr);

  Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
  // Passes readiness to the pop-up directly, since installing an activity does not by itself
  // change the button in this test.
  pop->UpdateVideoBtn(Platform::IsVideoAdsReady());
  EXPECT_TRUE(Shown(pop->FreeVideoGroup));
  int before = HudProps::Stock(HudProps::TakeBack);
  pop->OnClickVideoBtn();
  ASSERT_NE(Platform::OnVideoAdsFinished, nullptr);
  // The result is given to the pop-up by hand, first as skipped and then as watched, so both
  // outcomes are seen in a single showing.
  pop->VideoFinish(false);
  EXPECT_EQ(HudProps::Stock(HudProps::TakeBack), before);
  pop->VideoFinish(true);
  EXPECT_EQ(HudProps::Stock(HudProps::TakeBack), before + 1);
  loop.RunSeconds(1);
  EXPECT_FALSE(pop->IsShown());
  EXPECT_EQ(resumes, 1);
}

}  // namespace

namespace {

// Short of a price, the store offers the coin top-up's video for the difference.
TEST_F(StoreTest, ShortCoinsOfferTheCoinTopUp) {
  // The top-up screen has to exist, and have had a frame, before the store can offer it.
  UITool* topUp = UITool::Create(canvasObject);
  Step();
  SetCoins(60);
  store->ShowUI();
  store->OnClickPropsPageBtn();
  store->BuyTips();
  ASSERT_TRUE(topUp->IsShown());
  // The target is the full price of 100, not the 40 coins that are missing.
  EXPECT_EQ(topUp->TargetCoin, StoreRules::PropPrice);
  EXPECT_EQ(PrefsManager::GetCoin(), 60) << "nothing is sold";
  // Closed here so that the last check shows whether the random button opened it again. 250 coins
  // cover the cheapest unlock, which costs 100.
  topUp->CloseUI();
  SetCoins(250);
  store->OnClickItemPageBtn();
  store->OnClickRandomBtn();
  EXPECT_FALSE(topUp->IsShown()) << "enough coins: the unlock runs";
}

}  // namespace
