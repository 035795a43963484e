/*
 * Runs one game of the tap room from loading a shelf to reporting the result. ShowUI picks the
 * shelf, deals its kinds to the boxes and starts the strip; taps then arrive through AddClickItem,
 * and both a filled box and the base class's timer lead to CheckFinish. CurFirstContainerIndex
 * ties these together: it points at the unfilled box nearest the loss line, moves on as boxes
 * fill, and is negative when none is left.
 */
#include "game/rooms/UIClickGame.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelState.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Tools.h"
#include "game/rooms/ClickContainer.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/OrderStrip.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomUI.h"
#include "game/rooms/ShopItems.h"
#include "game/rooms/UIClickGameLayout.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIResult.h"

namespace {
using Strip = OrderStrip<ClickContainer>;
}

UIClickGame* UIClickGame::Get() { return dynamic_cast<UIClickGame*>(UIBase::ScreenOf(UITYPE::ClickGame)); }

UIClickGame* UIClickGame::Create(GameObject* root) {
  auto* game = UIClickGameLayout().Build(root)->AddComponent<UIClickGame>();
  game->gameObject().SetActive(false);  // opened from the room list
  return game;
}

void UIClickGame::Awake() {
  UIBase::Awake();
  bind(gameObject());
}

void UIClickGame::bind(GameObject& root) {
  if (GameObject* strip = ui::FindChildObject(root, "Strip/Boxes")) {
    ContainerMoveTra = &ui::RectTransform::Of(*strip);
    if (GameObject* first = ui::FindChildObject(*strip, "Box"))
      Containers.push_back(first->AddComponent<ClickContainer>());
  }
  if (GameObject* left = ui::FindChildObject(root, "Strip/LeftTra")) LeftTra = &left->transform();
  if (GameObject* right = ui::FindChildObject(root, "Strip/RightTra")) RightTra = &right->transform();
  bindRoom(root);
}

// Showing.

void UIClickGame::ShowUI() {
  gameObject().SetActive(true);  // the boxes wake before they are set
  // Read when the room first opens, not at start-up: the menu comes sooner.
  RoomUI::LoadBackdrop(ui::FindChild<ui::RawImage>(gameObject(), "Backdrop"), "bg_room_tap");
  LevelState::Current().CurGameMode = GameDefine::GameMode::ClickShop;
  loadShelf();
  InitContainer();
  if (CurFirstContainerIndex < 0) {  // nothing to order: no game, rather than a win for nothing
    CloseUI();
    if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
    return;
  }
  startStrip({0, 0});
  UIBase::ShowUI();
}

void UIClickGame::loadShelf() {
  RoomUI::DropShelf(curShopItems);
  // The sent pictures belonged to the old shelf, so their pointers have to go with it.
  curList.clear();
  int stored = PrefsManager::GetClickGameindex();
  RoomRules::Shelf shelf = RoomRules::ClickShelf(stored);
  if (shelf.clamped) Log::Warning("UIClickGame: stored shelf " + std::to_string(stored) + " is not 1 or 2");
  curShopItems = RoomUI::MakeShelf(shelf.path, shelfRoot_ ? shelfRoot_->transform() : transform(), "UIClickGame");
  // The next index is stored as soon as the shelf is made, so leaving a game early still moves on
  // to the other shelf.
  PrefsManager::SetClickGameindex(shelf.next);
}

void UIClickGame::InitContainer() {
  Strip::Grow(Containers, maxContainers, true);
  // A shelf that could not be made counts as one with no ids, which ends in the error below.
  std::vector<std::string> ids = curShopItems ? curShopItems->getRandomIds() : std::vector<std::string>{};
  CurFirstContainerIndex = Strip::Deal(Containers, ids);
  if (ids.empty()) Log::Error("UIClickGame: the shelf has no picture three times; nothing to order");
}

// Play.

bool UIClickGame::AddClickItem(ClickItem* newitem) {
  // Pausing and ending the game both clear IsMoving, so taps are refused in either state.
  if (!IsMoving || !newitem) return false;
  // A picture counts once, even if it is tapped again after a box took it.
  for (ClickItem* sent : curList)
    if (sent == newitem) return false;
  for (ClickContainer* box : Containers) {
    // A box may refuse the picture, so the search goes on to the next one; the picture is noted as
    // sent only when a box accepts it.
    if (!box->IsShow || !IsInView(box) || !box->AddItem(newitem)) continue;
    curList.push_back(newitem);
    CheckContainer();
    return true;
  }
  return false;
}

bool UIClickGame::IsInView(const ClickContainer* checkcon) const {
  if (!checkcon || !RightTra) return false;
  // Boxes come in from the right, so one is in view once its position is at or left of RightTra.
  return RoomUI::UIPos(checkcon->transform()).x <= RoomUI::UIPos(*RightTra).x;
}

void UIClickGame::CheckContainer() {
  if (CurFirstContainerIndex < 0) return;
  bool passed = false;
  CurFirstContainerIndex = Strip::PassFilled(Containers, CurFirstContainerIndex, passed);
  // Checking at once lets the last filled box win without waiting for the timer.
  if (passed) CheckFinish();
}

void UIClickGame::CheckFinish() {
  // With the box at x 100 and LeftTra at 40 the distance is 60; the strip's move to the left
  // shrinks it toward MinDistance, which is 36 here.
  float distance = 0;
  if (CurFirstContainerIndex >= 0 && LeftTra)
    distance = RoomUI::UIPos(Containers[size_t(CurFirstContainerIndex)]->transform()).x - RoomUI::UIPos(*LeftTra).x;
  RoomRules::Edge edge = RoomRules::CheckFinish(CurFirstContainerIndex, distance, MinDistance);
  if (edge.outcome == RoomRules::Outcome::Win) return ShowResult(true);
  if (edge.outcome == RoomRules::Outcome::Lose) return ShowResult(false);
  CheckTime = edge.nextCheck;
}

void UIClickGame::ShowResult(bool IsSuccess) {
  // Stopping the timer first keeps the result from being decided again during the one second a win
  // waits for its screen.
  endGame();
  auto show = [IsSuccess] {
    if (UIResult* result = UIResult::Get())
      result->ShowUI(IsSuccess, true);
    else
      Log::Warning("UIClickGame: no result screen");
  };
  if (IsSuccess)
    Tools::StartDelayShow(this, 1.0f, show);
  else
    show();
}

void UIClickGame::Restart() {
  // Puts the strip back at its start and sets it moving; the shelf, the boxes and
  // CurFirstContainerIndex keep their state.
  startStrip({0, 0});
  UIManager::curUIType = CurUIType;
}

float UIClickGame::GetProgress() const { return Strip::Progress(Containers); }

void UIClickGame::OnClickPause(GameObject* btn) { openPause(btn); }

void UIClickGame::CloseUI() {
  UIBase::CloseUI();
  // Cleared before the shelf is destroyed, so curList isn't left pointing at dead pictures.
  curList.clear();
  if (UIFXManager* fx = UIFXManager::Instance()) fx->HideAllClickMatchEffect();
  gameObject().SetActive(false);
  RoomUI::DropShelf(curShopItems);
}
