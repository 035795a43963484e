/*
 * Plays the room list three seconds before midnight, where a day lock can be seen to close, count
 * down and open again. Starting an entry opens its room and uses up that entry for the day;
 * showing the list again refreshes the same GameItem objects, so the tests keep their pointers.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "game/rooms/GameItem.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

class RoomListTest : public RoomTest {
 protected:
  void SetUp() override {
    Clock::SetLocalNow({2024, 3, 10, 23, 59, 57});
    RoomTest::SetUp();
    // Set a second time so that the three seconds to midnight hold even if the base set-up moved
    // the clock.
    Clock::SetLocalNow({2024, 3, 10, 23, 59, 57});
    // Day 0 is not today, so all three rooms start unlocked.
    for (int room = 0; room < 3; ++room) PrefsManager::SetGameRoomRefreshDay(room, 0);
    list->ShowUI();
  }
  GameItem* Entry(GameDefine::GameMode mode, int addIndex) {
    // Both values are needed, because two entries share the DragShop mode. The result is null if
    // none matches.
    for (GameItem* item : list->ItemList)
      if (item->CurGameMode == mode && item->addIndex == addIndex) return item;
    return nullptr;
  }
};

TEST_F(RoomListTest, ARoomOpensOnceADayAndAgainAfterMidnight) {
  GameItem* tap = Entry(GameDefine::GameMode::ClickShop, 0);
  ASSERT_TRUE(tap);
  EXPECT_TRUE(tap->IsCanPlay);
  EXPECT_EQ(tap->StartBtnLabel->text, "Start");
  tap->OnClickStartBtn();
  EXPECT_FALSE(list->IsShown());
  EXPECT_TRUE(click->IsShown());
  click->CloseUI();

  list->ShowUI();  // the same day: locked, counting down to midnight
  EXPECT_FALSE(tap->IsCanPlay);
  EXPECT_EQ(tap->DisableGroup->alpha, 1);
  EXPECT_EQ(tap->StartBtnLabel->text, "00:00:03");
  tap->OnClickStartBtn();
  EXPECT_FALSE(click->IsShown());
  Seconds(1.05f);
  EXPECT_EQ(tap->StartBtnLabel->text, "00:00:02");

  // About 1.95 seconds are left by now, so four more land on the next day without reopening the
  // list.
  Clock::Advance(4);  // past midnight, with the list left open
  Seconds(3.1f);
  EXPECT_TRUE(tap->IsCanPlay);
  EXPECT_EQ(tap->DisableGroup->alpha, 0);
  EXPECT_EQ(tap->StartBtnLabel->text, "Start");
}

TEST_F(RoomListTest, EachEntryHasItsOwnLock) {
  GameItem* newDrag = Entry(GameDefine::GameMode::DragShop, 0);
  GameItem* classic = Entry(GameDefine::GameMode::DragShop, 2);
  GameItem* tap = Entry(GameDefine::GameMode::ClickShop, 0);
  ASSERT_TRUE(newDrag && classic && tap);
  newDrag->OnClickStartBtn();
  EXPECT_EQ(UIDragGame::Current(), drag);
  EXPECT_TRUE(drag->IsShown());
  drag->CloseUI();
  list->ShowUI();
  EXPECT_FALSE(newDrag->IsCanPlay);
  EXPECT_TRUE(classic->IsCanPlay);
  EXPECT_TRUE(tap->IsCanPlay);
  classic->OnClickStartBtn();
  EXPECT_EQ(UIDragGame::Current(), oldDrag);
  EXPECT_TRUE(oldDrag->IsShown());
}

TEST_F(RoomListTest, BackReturnsTheBackKeyToTheMenu) {
  EXPECT_EQ(UIManager::curUIType, UITYPE::GameRoom);
  list->OnBackKey();
  EXPECT_FALSE(list->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::MENU);
}

}  // namespace
