/*
 * Plays the room where shelf pictures are dragged into boxes that ask for three of a kind. The
 * tests call the drag handlers directly with hand-made events, and the room, boxes and pictures
 * share the picture being dragged and the index of the lowest unfilled box. Filling every box
 * wins, and an unfilled box that comes down to the bottom line loses.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/rooms/DragItem.h"
#include "game/rooms/DropContainer.h"
#include "game/rooms/ShopItems.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

class DragRoomTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    OpenDrag(drag);
    // Collected once after the room opens. A test that lays out the boxes again has to ask for the
    // shown ones anew.
    boxes = ShownBoxes(drag->Containers);
  }
  std::vector<DragItem*> Pictures(const std::string& id) { return PicturesOf(drag->curShopItems->dragItems, id); }
  // A drag of a picture dropped on a box (none: dropped beside every box), then the frame ends.
  void DragOnto(DragItem* item, DropContainer* box) {
    ui::PointerEventData e;
    e.pointerDrag = &item->gameObject();
    e.position = ScreenPoint(item->transform());
    item->OnBeginDrag(e);
    e.position = box ? ScreenPoint(box->ContainerObj->transform()) : glm::vec2(600, 200);
    item->OnDrag(e);
    // The box hears of the drop before the picture hears that the drag ended, so by then it is
    // settled whether a box took it.
    if (box) box->OnDrop(box->ContainerObj, e);
    item->OnEndDrag(e);
    Step();
  }
  // World positions serve as pointer positions without conversion.
  static glm::vec2 ScreenPoint(const Transform& t) { return glm::vec2(t.position()); }
  void Fill(DropContainer* box) {
    // Pictures() returns its own list, so moving pictures off the shelf does not disturb the loop.
    for (DragItem* item : Pictures(box->needId)) DragOnto(item, box);
  }
  // A picture is home when its parent is the one it remembers, wherever it is drawn.
  bool OnShelf(DragItem* item) { return item->transform().parent() == item->OldParent; }
  std::vector<DropContainer*> boxes;
};

TEST_F(DragRoomTest, ThePreparedOrdersGetBoxes) {
  EXPECT_EQ(LevelState::Current().CurGameMode, GameDefine::GameMode::DragShop);
  ASSERT_EQ(boxes.size(), 5u);
  const ShopItems& shelf = *drag->curShopItems;
  std::vector<std::string> wanted;
  for (DropContainer* box : boxes) wanted.push_back(box->needId);
  // The boxes must follow one of the three prepared orders as a whole, in sequence.
  EXPECT_TRUE(wanted == shelf.List1 || wanted == shelf.List2 || wanted == shelf.List3);
  EXPECT_EQ(drag->CurFirstContainerIndex, 4);  // the clone placed last, lowest
  EXPECT_LT(drag->Containers[4]->transform().position().y, drag->Containers[0]->transform().position().y);
  glm::vec2 start = drag->ContainerMoveTra->anchoredPosition();  // one frame in
  EXPECT_EQ(start.x, UIDragGame::StripX);
  EXPECT_NEAR(start.y, 0, 1);
}

TEST_F(DragRoomTest, WhatADropDoes) {
  DropContainer* box = boxes[4];
  std::string other = boxes[3]->needId;
  DragItem* wrong = Pictures(other)[0];
  DragOnto(wrong, box);  // another kind: the box is unchanged, the picture goes home
  EXPECT_EQ(box->CurNum, 0);
  EXPECT_TRUE(OnShelf(wrong));
  // The picture must accept touches again, or it could not be picked up a second time.
  EXPECT_TRUE(wrong->curGroup->blocksRaycasts);

  DragItem* beside = Pictures(box->needId)[0];
  DragOnto(beside, nullptr);  // dropped beside the boxes
  EXPECT_TRUE(OnShelf(beside));
  EXPECT_EQ(drag->CurDragItem, nullptr);

  auto three = Pictures(box->needId);
  for (int i = 0; i < 3; ++i) {
    DragOnto(three[size_t(i)], box);
    EXPECT_EQ(box->CurNum, i + 1);
    EXPECT_TRUE(box->ContainItem(three[size_t(i)]));
    EXPECT_FALSE(OnShelf(three[size_t(i)]));
  }
  EXPECT_EQ(box->NumLabel->text, "3/3");
  // The box counts a picture at once, but it becomes a child of its slot only after this time.
  Seconds(0.9f);  // the last picture settles in its slot
  EXPECT_EQ(three[2]->transform().parent(), box->Points[2]);
  EXPECT_EQ(box->FinishGroup->alpha, 1);
  // The index moves from 4 to 3, the next unfilled box above.
  EXPECT_EQ(drag->CurFirstContainerIndex, 3);
}

TEST_F(DragRoomTest, AFullBoxRefusesAFourth) {
  DropContainer* box = boxes[4];
  Fill(box);
  // The shelf has just three of the kind, so the fourth picture is made by hand.
  DragItem* extra = GameObject::Create("Extra", canvasObject)->AddComponent<DragItem>();
  extra->ID = box->needId;
  ui::PointerEventData e;
  e.pointerDrag = &extra->gameObject();
  box->OnDrop(box->ContainerObj, e);
  EXPECT_EQ(box->CurNum, 3);
  EXPECT_FALSE(box->ContainItem(extra));
}

TEST_F(DragRoomTest, ASecondDragWaitsForTheFirst) {
  DragItem* first = Pictures(boxes[4]->needId)[0];
  DragItem* second = Pictures(boxes[3]->needId)[0];
  ui::PointerEventData e;
  e.pointerDrag = &first->gameObject();
  first->OnBeginDrag(e);
  EXPECT_EQ(drag->CurDragItem, first);
  // Ignored as a whole: the first picture stays the dragged one and the second does not leave the
  // shelf.
  second->OnBeginDrag(e);
  EXPECT_EQ(drag->CurDragItem, first);
  EXPECT_TRUE(OnShelf(second));
}

TEST_F(DragRoomTest, PausingDuringADragSendsThePictureBack) {
  DragItem* item = Pictures(boxes[4]->needId)[0];
  ui::PointerEventData e;
  e.pointerDrag = &item->gameObject();
  item->OnBeginDrag(e);
  ASSERT_FALSE(OnShelf(item));
  // Pausing has to end the drag itself, as no end event comes here.
  drag->OnClickPause(nullptr);
  EXPECT_TRUE(OnShelf(item));
  EXPECT_EQ(drag->CurDragItem, nullptr);
  EXPECT_FALSE(drag->IsMoving);
  item->OnBeginDrag(e);  // nothing is dragged while paused, and the picture stays touchable
  EXPECT_EQ(drag->CurDragItem, nullptr);
  EXPECT_TRUE(item->curGroup->blocksRaycasts);
  pause->OnClickContinueBtn(nullptr);
  EXPECT_TRUE(drag->IsMoving);
  Seconds(0.3f);  // the pop-up shrinks away
  EXPECT_EQ(UIManager::curUIType, UITYPE::DragGame);
}

TEST_F(DragRoomTest, TheLowestUnfilledBoxAtTheBottomLineLoses) {
  DropContainer* lowest = drag->Containers[size_t(drag->CurFirstContainerIndex)];
  float distance = lowest->transform().position().y - drag->BottomTra->position().y;
  // Moves the column down until the box is 130 above the line: from a distance of 500 it moves by
  // 370.
  Shift(drag->ContainerMoveTra, {0, -(distance - 130)});
  drag->CheckFinish();
  // The check does not end the game at once. The column still counts as moving, and the result
  // appears within the next half second.
  EXPECT_TRUE(drag->IsMoving);
  Seconds(0.5f);
  EXPECT_FALSE(drag->IsMoving);
  ASSERT_TRUE(result->IsShown());
  EXPECT_EQ(result->ProgressLabel->text, "0%");
  result->VideoFinish(true);  // the revive lifts the column back
  EXPECT_TRUE(drag->IsMoving);
  EXPECT_EQ(drag->ContainerMoveTra->anchoredPosition(), glm::vec2(UIDragGame::StripX, 0));
}

TEST_F(DragRoomTest, EveryBoxFilledWins) {
  for (DropContainer* box : boxes) Fill(box);
  // The index counts down as boxes fill, so a negative value means none is left.
  EXPECT_LT(drag->CurFirstContainerIndex, 0);
  ASSERT_TRUE(result->IsShown());
  EXPECT_EQ(result->VectoryGroup->alpha, 1);
  result->OnClickCollectBtn();
  Seconds(1.1f);  // a won room goes home
  EXPECT_FALSE(drag->gameObject().activeSelf());
  // The boxes let go of their pictures on the way out, so the next game starts with empty ones.
  for (DropContainer* box : drag->Containers) EXPECT_TRUE(box->ConItems.empty());
}

TEST_F(DragRoomTest, OrdersTheShelfCannotFillAreLoggedAndDropped) {
  ShopItems& shelf = *drag->curShopItems;
  // All three orders are made the same, so the outcome does not depend on which one is picked.
  shelf.List1 = shelf.List2 = shelf.List3 = {"icon_Fries", boxes[0]->needId, "icon_NoSuchKind", boxes[1]->needId};
  drag->InitContainer(true);
  EXPECT_TRUE(log.Contains("too few pictures of icon_Fries", Log::Level::Warning));
  EXPECT_TRUE(log.Contains("too few pictures of icon_NoSuchKind", Log::Level::Warning));
  EXPECT_EQ(ShownBoxes(drag->Containers).size(), 2u);
  // Two of the four orders remain, at places 0 and 1, so the lowest box is 1 and not 3.
  EXPECT_EQ(drag->CurFirstContainerIndex, 1);
  for (DropContainer* box : ShownBoxes(drag->Containers)) Fill(box);
  EXPECT_TRUE(result->IsShown());  // the room still plays to its end
}

TEST_F(DragRoomTest, TheShelfCounterAdvancesOncePerGameInEitherVariant) {
  // SetUp() already opened one game, which took the counter from 1 to 2.
  EXPECT_EQ(PrefsManager::GetDragGameindex(), 2);
  drag->CloseUI();
  OpenDrag(oldDrag);
  EXPECT_EQ(PrefsManager::GetDragGameindex(), 3);
  oldDrag->CloseUI();
  OpenDrag(drag);
  EXPECT_EQ(PrefsManager::GetDragGameindex(), 4);
  drag->CloseUI();
  OpenDrag(drag);  // the fourth game: the second shelf and its background
  // The counter runs 2, 3, 4 and wraps to 1. Both variants share it, so the game in the old room
  // counts too.
  EXPECT_EQ(PrefsManager::GetDragGameindex(), 1);
  EXPECT_EQ(Pictures("icon_Teapot").size(), 3u);
  EXPECT_EQ(drag->bg2group->alpha, 1);
  EXPECT_EQ(drag->bg1group->alpha, 0);
}

}  // namespace
