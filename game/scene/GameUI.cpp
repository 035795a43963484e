#include "game/scene/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LocalizationManager.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/framework/UIBanner.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIStyle.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIPause.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/level/UITool.h"
#include "game/screens/menu/UIMenu.h"

void GameUI::Build() {
  LocalizationManager::Instance()->InitLanguage({});
  GameObject* rootObject = GameObject::Create("UIRoot");
  rootObject->SetActive(false);  // the manager wakes with its text materials set
  ui::RectTransform::Of(*rootObject);
  rootObject->AddComponent<ui::Canvas>();
  auto* manager = rootObject->AddComponent<UIManager>();
  manager->TextMats = InstallUIStyle();
  rootObject->SetActive(true);

  // Screens register by type as they are made; the banner strip carries the menu's type, so it
  // is made before the menu, which must own it. Drawing order is set by moving layers last.
  UIBG::Create(rootObject);
  UIGamePlay::Create(rootObject);
  UIBanner* banner = UIBanner::Create(rootObject);
  UIBlack* black = UIBlack::Create(rootObject);
  UIMenu::Create(rootObject);
  UIResult::Create(rootObject);
  UIBonusTime::Create(rootObject);
  UIPause::Create(rootObject);
  UILevelStart::Create(rootObject);
  BuyBuff::Create(rootObject);
  UITool::Create(rootObject);
  banner->transform().SetAsLastSibling();
  UIFXManager::Create(rootObject);
  black->transform().SetAsLastSibling();
  UILoading::Create(rootObject);
}
