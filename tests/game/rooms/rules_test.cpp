/*
 * Checks the room rules as plain functions of numbers and lists, without a scene, and then holds
 * the shipped shelves against the same rules. The rules choose a shelf, decide whether the game
 * waits, is lost or is won, move past filled boxes and pick orders that the shelf can fill. The
 * last test needs the item catalogue loaded first, since it looks up picture names there.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "game/data/ItemData.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/ShopItems.h"
#include "game/rooms/ShopItemsLayout.h"
#include "tests/support/TestWorld.h"

using Outcome = RoomRules::Outcome;

TEST(RoomRules, EntriesOfOneModeKeepTheirLocksApart) {
  using Mode = GameDefine::GameMode;
  // The index combines mode and entry: the two DragShop entries get 0 and 2, leaving 1 for
  // ClickShop. A shared index would let one entry lock another.
  EXPECT_EQ(RoomRules::GameIndex(Mode::DragShop, 0), 0);
  EXPECT_EQ(RoomRules::GameIndex(Mode::ClickShop, 0), 1);
  EXPECT_EQ(RoomRules::GameIndex(Mode::DragShop, 2), 2);
  // Equal day numbers mean the room was already played today; one day's difference opens it.
  EXPECT_TRUE(RoomRules::IsLocked(739000, 739000));
  EXPECT_FALSE(RoomRules::IsLocked(739001, 739000));
}

TEST(RoomRules, TapShelvesAlternate) {
  struct Case { int stored; const char* path; int next; bool clamped; };
  // A stored number outside 1 to 2 plays the second shelf whether it is too high or too low, and
  // sets clamped so the caller can tell. The next number is then 1, which brings the alternation
  // back into range.
  for (Case c : {Case{1, "Prefabs/Game/ShopItems_Click", 2, false}, Case{2, "Prefabs/Game/ShopItems_Click2", 1, false},
                 Case{9, "Prefabs/Game/ShopItems_Click2", 1, true}, Case{-3, "Prefabs/Game/ShopItems_Click2", 1, true}}) {
    RoomRules::Shelf s = RoomRules::ClickShelf(c.stored);
    EXPECT_EQ(s.path, c.path) << c.stored;
    EXPECT_EQ(s.next, c.next) << c.stored;
    EXPECT_EQ(s.clamped, c.clamped) << c.stored;
  }
}

TEST(RoomRules, DragShelvesPlayTheFirstThreeTimesThenTheSecond) {
  struct Case { int stored; bool isNew; const char* path; int next; bool second, clamped; };
  // Numbers 1 to 3 play the first shelf, in its new or old form, and 4 plays the second, which is
  // the same for both forms. After 4 the count returns to 1. Here a number that is too low becomes
  // 1 and one that is too high becomes 4: -5 gives the first shelf with next 2, 12 gives the
  // second with next 1.
  for (Case c : {Case{1, true, "Prefabs/Game/ShopItems_1_new", 2, false, false},
                 Case{2, false, "Prefabs/Game/ShopItems_1_old", 3, false, false},
                 Case{3, true, "Prefabs/Game/ShopItems_1_new", 4, false, false},
                 Case{4, true, "Prefabs/Game/ShopItems_2", 1, true, false},
                 Case{4, false, "Prefabs/Game/ShopItems_2", 1, true, false},
                 Case{12, true, "Prefabs/Game/ShopItems_2", 1, true, true},
                 Case{-5, true, "Prefabs/Game/ShopItems_1_new", 2, false, true}}) {
    RoomRules::Shelf s = RoomRules::DragShelf(c.stored, c.isNew);
    EXPECT_EQ(s.path, c.path) << c.stored;
    EXPECT_EQ(s.next, c.next) << c.stored;
    EXPECT_EQ(s.second, c.second) << c.stored;
    EXPECT_EQ(s.clamped, c.clamped) << c.stored;
  }
}

TEST(RoomRules, TheEdgeDecidesTheGame) {
  struct Case { int first; float distance; Outcome outcome; float next; };
  // A negative index means no box is left and wins before the distance matters. Otherwise a
  // distance of exactly 36 already loses, while 36.5 waits. Up to 200 the next check comes after
  // 0.1 seconds, and beyond that after a full second, because a distant box needs less watching.
  for (Case c : {Case{-1, 0, Outcome::Win, 0}, Case{2, 36, Outcome::Lose, 0}, Case{2, 10, Outcome::Lose, 0},
                 Case{0, 36.5f, Outcome::Wait, 0.1f}, Case{0, 200, Outcome::Wait, 0.1f},
                 Case{0, 201, Outcome::Wait, 1}}) {
    RoomRules::Edge e = RoomRules::CheckFinish(c.first, c.distance, 36);
    EXPECT_EQ(e.outcome, c.outcome) << c.first << " " << c.distance;
    if (c.outcome == Outcome::Wait) {
      EXPECT_FLOAT_EQ(e.nextCheck, c.next) << c.distance;
    }
  }
}

TEST(RoomRules, FilledBoxesArePassedAllAtOnce) {
  struct Case { int first; std::vector<bool> filled; int index; bool passed; };
  // The walk goes from the first index down towards 0 and stops at the first unfilled box. In the
  // last case box 2 is filled and box 1 is not, so the result is 1; box 3 lies behind the start
  // and has no effect.
  for (const Case& c : {Case{3, {false, false, false, false}, 3, false},
                        Case{3, {false, true, true, true}, 0, true},   // filled out of order, then the nearest
                        Case{3, {true, true, true, true}, -1, true},   // every box: the game is won
                        Case{2, {true, false, true, true}, 1, true}}) {
    bool passed = false;
    EXPECT_EQ(RoomRules::PassFilled(c.first, c.filled, passed), c.index);
    EXPECT_EQ(passed, c.passed);
  }
}

TEST(RoomRules, ProgressCountsOnlyTheShownBoxes) {
  // Each pair says whether the box is shown and whether it is filled. Two of four shown boxes give
  // 50; counting the hidden fifth would give 40. An empty list gives 0 instead of dividing by
  // zero.
  EXPECT_FLOAT_EQ(RoomRules::Progress({{true, true}, {true, false}, {true, true}, {true, false}, {false, false}}), 50);
  EXPECT_FLOAT_EQ(RoomRules::Progress({{true, true}, {true, false}, {true, false}}), 100.0f / 3);
  EXPECT_FLOAT_EQ(RoomRules::Progress({}), 0);
}

TEST(RoomRules, PreparedOrdersFallBackToTheFirstList) {
  struct Case { int r; bool list2Empty, list3Empty; int list; };
  // The numbers 0 to 32, 33 to 65 and 66 to 99 select lists 1, 2 and 3. If the selected list is
  // empty, list 1 is used: 40 would mean list 2, but gives 1.
  for (Case c : {Case{0, false, false, 1}, Case{32, false, false, 1}, Case{33, false, false, 2}, Case{65, false, false, 2},
                 Case{66, false, false, 3}, Case{99, false, false, 3}, Case{40, true, false, 1}, Case{80, false, true, 1}})
    EXPECT_EQ(RoomRules::CollectList(c.r, c.list2Empty, c.list3Empty), c.list) << c.r;
}

TEST(RoomRules, OnlyKindsOfThreeOrMoreBecomeOrders) {
  std::vector<std::string> shelf = {"a", "b", "a", "c", "b", "a", "c", "b", "b", "d"};
  EXPECT_EQ(RoomRules::TripleIds(shelf), (std::vector<std::string>{"a", "b"}));
  std::vector<std::string> dropped;
  // "c" has two pictures, a second "a" box would need six, "b" has four: enough for one box.
  auto playable = RoomRules::PlayableOrders({"c", "a", "b", "a", "b"}, shelf, dropped);
  EXPECT_EQ(playable, (std::vector<std::string>{"a", "b"}));
  // Refused orders keep the sequence in which they were asked for, repeats included.
  EXPECT_EQ(dropped, (std::vector<std::string>{"c", "a", "b"}));
}

// The shipped shelves.

class ShippedShelves : public WorldTest {};

TEST_F(ShippedShelves, EveryShelfShowsKindsOfTheCatalogueAndFillsItsOrders) {
  DataManager::InitData();
  auto* kinds = DataManager::GetItemDataList();
  ASSERT_TRUE(kinds);
  auto isKind = [&](const std::string& icon) {
    for (const ItemData& k : *kinds)
      if ("icon_" + k.ResName == icon) return true;
    return false;
  };
  for (const ShopItemsLayout::Shelf& shelf : ShopItemsLayout::Shelves()) {
    for (const std::string& id : shelf.pictures) EXPECT_TRUE(isKind(id)) << shelf.path << " " << id;
    // Five different kinds with three pictures are enough to give five boxes an order each.
    EXPECT_GE(RoomRules::TripleIds(shelf.pictures).size(), 5u) << shelf.path;
    for (const auto* orders : {&shelf.List1, &shelf.List2, &shelf.List3}) {
      std::vector<std::string> dropped;
      RoomRules::PlayableOrders(*orders, shelf.pictures, dropped);
      EXPECT_TRUE(dropped.empty()) << shelf.path;
      // Drag shelves carry three prepared lists of five orders; the others carry none.
      EXPECT_EQ(orders->size(), shelf.drag ? 5u : 0u) << shelf.path;
    }
  }
}
