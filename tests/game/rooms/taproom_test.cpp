/*
 * Plays the tap room from opening to win, loss, pause and restart, with real taps on the shelf's
 * pictures. A tapped picture goes to a box that wants its kind, and a filled nearest box moves
 * CurFirstContainerIndex down to the next unfilled one. Below 0 the game is won; if the nearest
 * box reaches the left edge first, it is lost. Opening a room also stores the shelf number for the
 * next game, so the shelf tests depend on how often the room was opened.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/rooms/ClickContainer.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/ShopItems.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

class TapRoomTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    OpenClick();
    boxes = ShownBoxes(click->Containers);
  }
  std::vector<ClickItem*> Pictures(const std::string& id) { return PicturesOf(click->curShopItems->clickItems, id); }
  // Brings every box into view (the right marker moves past the last box).
  void AllInView() {
    auto& right = ui::RectTransform::Of(click->RightTra->gameObject());
    right.SetAnchoredPosition(right.anchoredPosition() + glm::vec2(2000, 0));
  }
  // Sends the three pictures of a box.
  void Fill(ClickContainer* box) {
    // A box off screen takes nothing, so AllInView must come before this.
    for (ClickItem* item : Pictures(box->needId)) item->OnClickItem();
  }
  std::vector<ClickContainer*> boxes;
};

TEST_F(TapRoomTest, EveryKindOfThreeGetsABoxUpToFive) {
  EXPECT_EQ(LevelState::Current().CurGameMode, GameDefine::GameMode::ClickShop);
  ASSERT_EQ(boxes.size(), 5u);
  for (ClickContainer* box : boxes) {
    EXPECT_EQ(Pictures(box->needId).size(), 3u) << box->needId;
    EXPECT_EQ(box->NumLabel->text, "0/3");
  }
  // The index starts at the highest box and counts down, because the strip moves left and the
  // highest box arrives first.
  EXPECT_EQ(click->CurFirstContainerIndex, 4);  // the clone placed first, nearest the left edge
  EXPECT_LT(click->Containers[4]->transform().position().x, click->Containers[0]->transform().position().x);
}

TEST_F(TapRoomTest, ATapGoesToTheBoxThatWantsItOnceThatBoxIsOnScreen) {
  ClickContainer* far = click->Containers[0];  // the rightmost box starts off screen
  // Without this the refused tap below would prove nothing about being off screen.
  ASSERT_FALSE(click->IsInView(far));
  ClickItem* picture = Pictures(far->needId)[0];
  picture->OnClickItem();
  EXPECT_EQ(far->CurNum, 0);
  EXPECT_TRUE(picture->curGroup->blocksRaycasts);  // still on the shelf, still tappable

  AllInView();
  picture->OnClickItem();
  EXPECT_EQ(far->CurNum, 1);
  EXPECT_EQ(far->NumLabel->text, "1/3");
  EXPECT_FALSE(picture->curGroup->blocksRaycasts);
  EXPECT_TRUE(picture->HightLight->gameObject().activeSelf());

  EXPECT_FALSE(click->AddClickItem(picture));  // a second tap counts once
  EXPECT_EQ(far->CurNum, 1);
}

TEST_F(TapRoomTest, WhatABoxTakes) {
  ClickContainer* box = boxes[0];
  // Loose pictures handed straight to AddItem test the box alone, without the room's check that it
  // is in view.
  auto picture = [&](const std::string& id) {
    auto* item = GameObject::Create("Picture", canvasObject)->AddComponent<ClickItem>();
    item->ID = id;
    return item;
  };
  struct Case {
    std::string id;
    bool taken;
    int count;
  };
  std::string other = boxes[1]->needId;
  // The count carries over between cases: a wrong kind leaves it at 0, three right ones bring it
  // to 3, and a fourth is refused although the kind matches.
  for (const Case& c : {Case{other, false, 0}, Case{box->needId, true, 1}, Case{box->needId, true, 2},
                        Case{box->needId, true, 3}, Case{box->needId, false, 3}}) {
    EXPECT_EQ(box->AddItem(picture(c.id)), c.taken) << c.id;
    EXPECT_EQ(box->CurNum, c.count);
  }
  EXPECT_TRUE(box->IsFill());
  EXPECT_EQ(box->FinishGroup->alpha, 1);
  for (ClickItem* item : box->ConItems) EXPECT_EQ(item->curGroup->alpha, 0);  // the match took them
}

TEST_F(TapRoomTest, AKindNoBoxWantsIsRefused) {
  // With every box in view, the refusal can't come from a box being off screen.
  AllInView();
  std::string stray = "icon_Carrot";  // two on the shelf: never an order
  for (ClickContainer* box : boxes) ASSERT_NE(box->needId, stray);
  ClickItem* carrot = Pictures(stray).at(0);
  EXPECT_FALSE(click->AddClickItem(carrot));
  EXPECT_TRUE(click->curList.empty());
}

TEST_F(TapRoomTest, FillingOutOfOrderWinsOnlyWithTheNearestBox) {
  AllInView();
  for (int i = 0; i < 4; ++i) Fill(click->Containers[size_t(i)]);  // every box but the leftmost
  // Boxes 0 to 3 are full, but the index waits at 4 because the nearest box is still open.
  EXPECT_EQ(click->CurFirstContainerIndex, 4);
  EXPECT_TRUE(click->IsMoving);
  Fill(click->Containers[4]);
  EXPECT_LT(click->CurFirstContainerIndex, 0);  // jumped over every filled box at once
  EXPECT_FALSE(click->IsMoving);
  EXPECT_FALSE(result->IsShown());
  Seconds(1.1f);  // the win shows a second later
  ASSERT_TRUE(result->IsShown());
  EXPECT_EQ(result->VectoryGroup->alpha, 1);
  EXPECT_FLOAT_EQ(click->GetProgress(), 100);
}

TEST_F(TapRoomTest, TheNearestUnfilledBoxAtTheLeftEdgeLoses) {
  AllInView();
  Fill(boxes[0]);
  Fill(boxes[1]);
  ClickContainer* nearest = click->Containers[size_t(click->CurFirstContainerIndex)];
  // Just outside the loss line: the game goes on; just inside: lost at once.
  float distance = nearest->transform().position().x - click->LeftTra->position().x;
  // Moves the strip left until 40 units remain: a distance of 300 would give a shift of -260.
  Shift(click->ContainerMoveTra, {-(distance - 40), 0});
  click->CheckFinish();
  EXPECT_TRUE(click->IsMoving);
  // At this distance the room checks at the short interval, so half a second leaves time for
  // several checks.
  EXPECT_FLOAT_EQ(click->CheckTime, 0.1f);
  Seconds(0.5f);  // the strip creeps on and the next check finds it past the line
  EXPECT_FALSE(click->IsMoving);
  ASSERT_TRUE(result->IsShown());
  EXPECT_EQ(result->FailGroup->alpha, 1);
  // Two of the five shown boxes are full.
  EXPECT_EQ(result->ProgressLabel->text, "40%");
  EXPECT_EQ(result->HomeGroup->alpha, 1);
}

TEST_F(TapRoomTest, RestartPutsTheStripBackAndKeepsTheFilledBoxes) {
  AllInView();
  Fill(boxes[0]);
  int first = click->CurFirstContainerIndex;
  // Read before the loss, to show that reviving doesn't use up another shelf.
  int nextShelf = PrefsManager::GetClickGameindex();
  // Far enough to carry the nearest box over the left edge, so the next check loses.
  Shift(click->ContainerMoveTra, {-2000, 0});
  click->CheckFinish();
  ASSERT_FALSE(click->IsMoving);
  result->VideoFinish(true);  // the revive
  EXPECT_FALSE(result->IsShown());
  EXPECT_TRUE(click->IsMoving);
  EXPECT_EQ(click->ContainerMoveTra->anchoredPosition(), glm::vec2(0, 0));
  EXPECT_TRUE(boxes[0]->IsFill());
  EXPECT_EQ(click->CurFirstContainerIndex, first);
  EXPECT_EQ(PrefsManager::GetClickGameindex(), nextShelf);  // the same shelf goes on
  EXPECT_EQ(UIManager::curUIType, UITYPE::ClickGame);
}

TEST_F(TapRoomTest, TheTwoShelvesAlternateGameByGame) {
  // The opening in SetUp played shelf 1 and has already stored 2.
  EXPECT_EQ(PrefsManager::GetClickGameindex(), 2);
  click->CloseUI();
  OpenClick();
  EXPECT_EQ(PicturesOf(click->curShopItems->clickItems, "icon_TeddyBear").size(), 3u);
  EXPECT_EQ(PrefsManager::GetClickGameindex(), 1);
}

TEST_F(TapRoomTest, AStoredShelfOutsideTheRangeIsLoggedAndPlays) {
  click->CloseUI();
  // Stored after closing and before opening, because opening reads the number and then overwrites
  // it with the next one.
  PrefsManager::SetClickGameindex(9);
  OpenClick();
  EXPECT_TRUE(log.Contains("stored shelf 9", Log::Level::Warning));
  EXPECT_EQ(ShownBoxes(click->Containers).size(), 5u);
  EXPECT_EQ(PrefsManager::GetClickGameindex(), 1);
}

TEST_F(TapRoomTest, PauseStopsTheStripAndContinueMovesIt) {
  float x = click->ContainerMoveTra->anchoredPosition().x;
  click->OnClickPause(nullptr);
  EXPECT_TRUE(pause->IsShown());
  EXPECT_FALSE(click->IsMoving);
  Seconds(1);
  // Compared exactly, since a paused strip must not move at all.
  EXPECT_EQ(click->ContainerMoveTra->anchoredPosition().x, x);
  EXPECT_FALSE(click->AddClickItem(Pictures(boxes[0]->needId)[0]));  // no taps while paused
  pause->OnClickContinueBtn(nullptr);
  EXPECT_TRUE(click->IsMoving);
  Seconds(1);
  EXPECT_LT(click->ContainerMoveTra->anchoredPosition().x, x);
  EXPECT_FALSE(pause->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::ClickGame);
}

TEST_F(TapRoomTest, HomeFromThePauseClosesTheRoom) {
  click->OnClickPause(nullptr);
  pause->OnClickHomeBtn();
  EXPECT_FALSE(pause->IsShown());
  EXPECT_FALSE(click->gameObject().activeSelf());
  // Closing lets go of the shelf, so the next opening starts with one of its own.
  EXPECT_EQ(click->curShopItems, nullptr);
}

}  // namespace

namespace {

// Built on RoomTest and not on TapRoomTest, whose SetUp would open the room before the test can
// register its own shelf.
class EmptyShelfTest : public RoomTest {};

TEST_F(EmptyShelfTest, AShelfWithNothingToOrderIsLoggedAndTheRoomCloses) {
  // A shelf whose kinds all stand fewer than three times.
  Resources::RegisterPrefab("Prefabs/Game/ShopItems_Click", [](Transform* parent) {
    // Registered under the first tap shelf's path, so the room builds this one when it opens.
    GameObject* root = GameObject::Create("Empty", parent);
    for (const char* id : {"icon_Pear", "icon_Pear", "icon_Lemon"})
      GameObject::Create(id, root)->AddComponent<ClickItem>()->ID = id;
    // Called last, when the pictures stand under the root with their IDs set.
    root->AddComponent<ShopItems>()->CollectPictures();
    return root;
  });
  click->ShowUI();
  Step();
  EXPECT_TRUE(log.Contains("nothing to order", Log::Level::Error));
  EXPECT_FALSE(click->IsShown());
  // Longer than the one-second delay of a win, so a late result would show up here.
  Seconds(1.5f);
  EXPECT_FALSE(result->IsShown());  // no win for an empty room
}

}  // namespace
