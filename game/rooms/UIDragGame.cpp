/*
 * Runs the drag room, whose two variants share static pointers: a slot for each and one for the
 * variant last opened. ShowUI loads a shelf, picks orders it can fill and starts the strip. A drag
 * then passes through AddDragItem, SetDraggedPosition and EndDrag, with CurDragItem naming the
 * picture in hand; CheckContainer, run at the end of the frame, lets a box keep the picture or
 * sends it back. Pausing, closing and ending the game give up the picture in hand as well.
 */
#include "game/rooms/UIDragGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/LevelState.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Tools.h"
#include "game/rooms/DragItem.h"
#include "game/rooms/DropContainer.h"
#include "game/rooms/OrderStrip.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomUI.h"
#include "game/rooms/ShopItems.h"
#include "game/rooms/UIDragGameLayout.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIResult.h"

namespace {
using Strip = OrderStrip<DropContainer>;
}

// Until a variant has been opened, the new one is preferred over the old.
UIDragGame* UIDragGame::Current() { return current_ ? current_ : variants_[1] ? variants_[1] : variants_[0]; }

UIDragGame* UIDragGame::Variant(bool isNew) { return variants_[isNew ? 1 : 0]; }

UIDragGame* UIDragGame::Create(GameObject* root, bool isNew) {
  auto* drag = UIDragGameLayout(isNew).Build(root)->AddComponent<UIDragGame>();
  drag->IsNewVariant = isNew;
  // Slot 1 is the new variant and slot 0 the old one, the order that Current and Variant rely on.
  variants_[isNew ? 1 : 0] = drag;
  drag->gameObject().SetActive(false);  // opened from the room list
  return drag;
}

void UIDragGame::Awake() {
  UIBase::Awake();
  bind(gameObject());
}

void UIDragGame::OnDestroy() {
  // The statics outlive the screen, so a destroyed one has to be taken out of both places, or
  // Current would return a dead pointer.
  for (UIDragGame*& v : variants_)
    if (v == this) v = nullptr;
  if (current_ == this) current_ = nullptr;
  UIBase::OnDestroy();
}

void UIDragGame::bind(GameObject& root) {
  if (GameObject* strip = ui::FindChildObject(root, "Strip/Boxes")) {
    ContainerMoveTra = &ui::RectTransform::Of(*strip);
    if (GameObject* first = ui::FindChildObject(*strip, "Box"))
      Containers.push_back(first->AddComponent<DropContainer>());
  }
  if (GameObject* bottom = ui::FindChildObject(root, "Strip/BottomTra")) BottomTra = &bottom->transform();
  if (GameObject* top = ui::FindChildObject(root, "TopCanvas")) TopCanvas = &top->transform();
  bg1group = ui::FindChild<ui::CanvasGroup>(root, "bg1group");
  bg2group = ui::FindChild<ui::CanvasGroup>(root, "bg2group");
  bindRoom(root);
}

// Showing.

void UIDragGame::ShowUI(bool IsNew) {
  gameObject().SetActive(true);  // the boxes wake before they are set
  // Read when the room first opens, not at start-up: the menu comes sooner.
  RoomUI::LoadBackdrop(ui::FindChild<ui::RawImage>(gameObject(), "bg1group/Backdrop"), "bg_room_drag1");
  RoomUI::LoadBackdrop(ui::FindChild<ui::RawImage>(gameObject(), "bg2group/Backdrop"), "bg_room_drag2");
  current_ = this;
  LevelState::Current().CurGameMode = GameDefine::GameMode::DragShop;
  loadShelf(IsNew);
  InitContainer(IsNew);
  if (CurFirstContainerIndex < 0) {  // nothing to order: no game, rather than a win for nothing
    CloseUI();
    if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
    return;
  }
  startStrip({StripX, 0});
  UIBase::ShowUI();
}

void UIDragGame::loadShelf(bool isNew) {
  RoomUI::DropShelf(curShopItems);
  int stored = PrefsManager::GetDragGameindex();
  RoomRules::Shelf shelf = RoomRules::DragShelf(stored, isNew);
  if (shelf.clamped) Log::Warning("UIDragGame: stored shelf " + std::to_string(stored) + " is outside 1 to 4");
  if (shelf.second) {
    SetGroupState(bg1group, false);
    SetGroupState(bg2group, true);
  } else if (isNew) {
    SetGroupState(bg1group, true);
    SetGroupState(bg2group, false);
  }
  curShopItems = RoomUI::MakeShelf(shelf.path, shelfRoot_ ? shelfRoot_->transform() : transform(), "UIDragGame");
  // Stored right away, so a game that is left early or has nothing to order still moves on to the
  // next index.
  PrefsManager::SetDragGameindex(shelf.next);
}

void UIDragGame::InitContainer(bool isNew) {
  Strip::Grow(Containers, maxContainers, false);
  // The boxes are kept from game to game, so what the last one left in them has to go before new
  // orders are dealt.
  for (DropContainer* box : Containers) box->Clear();
  std::vector<std::string> ids;
  if (curShopItems) {
    std::vector<std::string> dropped;
    // The new variant takes a prepared set, the old one shuffles the kinds found three times. Both
    // are checked against the pictures really on the shelf at three per box, so an id ordered
    // twice needs six.
    ids = RoomRules::PlayableOrders(isNew ? curShopItems->getCollectIds() : curShopItems->getRandomIds(),
                                    curShopItems->PictureIds(), dropped);
    for (const std::string& id : dropped) Log::Warning("UIDragGame: too few pictures of " + id + " for its order");
  }
  CurFirstContainerIndex = Strip::Deal(Containers, ids);
  if (ids.empty()) Log::Error("UIDragGame: the shelf has no order it can fill");
}

// Play.

bool UIDragGame::AddDragItem(DragItem* newitem) {
  if (!IsMoving || !newitem) return false;
  // One picture is in hand at a time; an earlier one that was not given up goes back first.
  if (CurDragItem && CurDragItem != newitem) CurDragItem->BackToOrigin();
  CurDragItem = newitem;
  // Under TopCanvas the picture is no longer a child of the shelf, so destroying the shelf would
  // not take it along.
  if (TopCanvas) newitem->transform().SetParent(TopCanvas, true);
  return true;
}

void UIDragGame::SetDraggedPosition(ui::RectTransform* CurItemRect, const ui::PointerEventData& eventData) {
  // Once the game is paused or decided, further drag events no longer move the picture.
  if (!IsMoving || !CurItemRect) return;
  glm::vec3 world;
  if (ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*CurItemRect, eventData.position, nullptr, world))
    CurItemRect->transform().SetPosition(world);
}

void UIDragGame::EndDrag(DragItem* newitem) {
  // A picture that is no longer in hand, for example because a pause sent it back, starts no
  // check.
  if (newitem && newitem == CurDragItem) StartCoroutine(CheckContainer());
}

Routine UIDragGame::CheckContainer() {
  co_await WaitForEndOfFrame();  // a drop of the same release has run by now
  // Pausing, closing or a decided game can clear CurDragItem during the wait, which leaves nothing
  // to check.
  if (!CurDragItem) co_return;
  DropContainer* taker = nullptr;
  for (DropContainer* box : Containers)
    if (box->ContainItem(CurDragItem)) taker = box;
  if (!taker) {
    CurDragItem->BackToOrigin();
    CurDragItem = nullptr;
    co_return;
  }
  // Cleared before CheckFinish, because ShowResult calls dropDragged, which would send the picture
  // just placed back to the shelf.
  CurDragItem = nullptr;
  if (CurFirstContainerIndex < 0) co_return;
  bool passed = false;
  CurFirstContainerIndex = Strip::PassFilled(Containers, CurFirstContainerIndex, passed);
  if (passed) CheckFinish();
}

void UIDragGame::CheckFinish() {
  // The loss line is at the bottom here, so y is compared: a box at 300 with BottomTra at 100 is
  // 200 away.
  float distance = 0;
  if (CurFirstContainerIndex >= 0 && BottomTra)
    distance = RoomUI::UIPos(Containers[size_t(CurFirstContainerIndex)]->transform()).y - RoomUI::UIPos(*BottomTra).y;
  RoomRules::Edge edge = RoomRules::CheckFinish(CurFirstContainerIndex, distance, MinDistance);
  if (edge.outcome == RoomRules::Outcome::Win) return ShowResult(true);
  if (edge.outcome == RoomRules::Outcome::Lose) return ShowResult(false);
  CheckTime = edge.nextCheck;
}

void UIDragGame::dropDragged() {
  if (CurDragItem) CurDragItem->BackToOrigin();
  CurDragItem = nullptr;
}

void UIDragGame::ShowResult(bool IsSuccess) {
  // Stopping the strip first makes AddDragItem refuse new drags, then the picture in hand goes
  // back. A win is shown at once, without the tap room's delay.
  endGame();
  dropDragged();
  if (UIResult* result = UIResult::Get())
    result->ShowUI(IsSuccess, true);
  else
    Log::Warning("UIDragGame: no result screen");
}

void UIDragGame::Restart() {
  // The strip returns to its start and runs again; the shelf, the boxes and CurFirstContainerIndex
  // stay as they are.
  startStrip({StripX, 0});
  UIManager::curUIType = CurUIType;
}

float UIDragGame::GetProgress() const { return Strip::Progress(Containers); }

void UIDragGame::OnBackKey() {
  // The key may reach the variant that is not in play, which hands it to the current one. That one
  // finds itself in Current, so the call isn't passed on again.
  if (UIDragGame* shown = Current(); shown && shown != this) return shown->OnBackKey();
  OnClickPause(nullptr);
}

void UIDragGame::OnClickPause(GameObject* btn) {
  // If the pause is refused the picture stays in hand; if it opens, the strip has stopped and the
  // picture can no longer follow the pointer, so it goes back.
  if (openPause(btn)) dropDragged();
}

void UIDragGame::CloseUI() {
  UIBase::CloseUI();
  // Has to come before DropShelf: the picture in hand belongs to the shelf, and BackToOrigin needs
  // both of them alive.
  dropDragged();
  gameObject().SetActive(false);
  RoomUI::DropShelf(curShopItems);
  for (DropContainer* box : Containers) box->Clear();
}
