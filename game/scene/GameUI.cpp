/*
 * Builds the game scene's screens on a single canvas. The language is set first, then the root
 * gets its canvas, screen manager and text materials while inactive, and then each screen is
 * created as a child of the active root. The order of creation matters twice: for which screen is
 * found by type, and for which is drawn on top, since later children cover earlier ones.
 */
#include "game/scene/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LocalizationManager.h"
#include "game/meta/UIChaStart.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIExit.h"
#include "game/meta/UIFreeCoin.h"
#include "game/meta/UIMission.h"
#include "game/meta/UINewTheme.h"
#include "game/meta/UIPopStore.h"
#include "game/meta/UIPopTheme.h"
#include "game/meta/UIRate.h"
#include "game/meta/UIReward.h"
#include "game/meta/UISetting.h"
#include "game/meta/UISpin.h"
#include "game/meta/UIStarReward.h"
#include "game/meta/UIStore.h"
#include "game/meta/UITheme.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/framework/UIBanner.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIStyle.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIPause.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/level/UITool.h"
#include "game/screens/level/UItoturial.h"
#include "game/screens/menu/UIMenu.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIDragGame.h"
#include "game/rooms/UIGameRoom.h"
#include "game/rooms/UIGameRoomPause.h"

void GameUI::Build() {
  // Set before any screen exists, so texts made below are built with the language already chosen.
  LocalizationManager::Instance()->InitLanguage({});
  GameObject* rootObject = GameObject::Create("UIRoot");
  rootObject->SetActive(false);  // the manager wakes with its text materials set
  ui::RectTransform::Of(*rootObject);
  rootObject->AddComponent<ui::Canvas>()->expand = true;
  auto* manager = rootObject->AddComponent<UIManager>();
  manager->TextMats = InstallUIStyle();
  // The root is switched on before the first screen is made, so the manager is awake when the
  // screens are created under it.
  rootObject->SetActive(true);

  // Screens register by type as they are made; the banner strip carries the menu's type, so it
  // is made before the menu, which must own it. Drawing order is set by moving layers last.
  UIBG::Create(rootObject);
  UIGamePlay::Create(rootObject);
  UItoturial::Create(rootObject);  // over the HUD, which its spotlight dims
  UIBanner* banner = UIBanner::Create(rootObject);
  UIBlack* black = UIBlack::Create(rootObject);
  UIMenu::Create(rootObject);
  UIGameRoom::Create(rootObject);
  UIClickGame::Create(rootObject);
  // One class serves two screens, told apart by the flag.
  UIDragGame::Create(rootObject, false);
  UIDragGame::Create(rootObject, true);
  UIGameRoomPause::Create(rootObject);
  UIResult::Create(rootObject);
  UIBonusTime::Create(rootObject);
  UIPause::Create(rootObject);
  UILevelStart::Create(rootObject);
  BuyBuff::Create(rootObject);
  UIExtraBox::Create(rootObject);
  UINewTheme::Create(rootObject);
  UITheme::Create(rootObject);
  UIPopTheme::Create(rootObject);
  UIStore::Create(rootObject);
  UIPopStore::Create(rootObject);
  UISetting::Create(rootObject);
  UIRate::Create(rootObject);
  UIExit::Create(rootObject);
  UIStarReward::Create(rootObject);
  UIMission::Create(rootObject);
  UIChallenge::Create(rootObject);
  UIChaStart::Create(rootObject);
  UISpin::Create(rootObject);
  UIFreeCoin::Create(rootObject);
  UIReward::Create(rootObject);
  UITool::Create(rootObject);  // the coin top-up opens over the store and the booster purchase
  // Lifts the banner over all the screens made so far. The effects layer is created after this
  // move and so lands above the banner.
  banner->transform().SetAsLastSibling();
  UIFXManager::Create(rootObject);
  // Now the black transition goes over the effects, and the loading screen, made last, covers it.
  // From the top down the order is loading, black, effects, banner, then the screens. A new screen
  // belongs above the banner's move, or it would cover the banner.
  black->transform().SetAsLastSibling();
  UILoading::Create(rootObject);
}
