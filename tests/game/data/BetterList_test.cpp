/*
 * Covers a growable list whose buffer is larger than its contents: size counts the live items, and
 * the slots behind them are spare. The tests follow the buffer through growth, clearing and
 * release, then check edits at and beyond the ends, and finally the order after sorting.
 */
#include "game/data/BetterList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies from begin to end, so spare buffer slots don't show up in the comparison.
std::vector<int> Items(const BetterList<int>& list) { return {list.begin(), list.end()}; }

TEST(BetterList, CapacityStartsAt32AndDoubles) {
  BetterList<int> list;
  EXPECT_TRUE(list.buffer.empty());
  list.Add(1);
  EXPECT_EQ(list.buffer.size(), 32u);
  // These make 33 items in all, one more than the first buffer holds.
  for (int i = 0; i < 32; ++i) list.Add(i);
  EXPECT_EQ(list.buffer.size(), 64u);
  list.Clear();
  EXPECT_EQ(list.size, 0);
  EXPECT_EQ(list.buffer.size(), 64u);  // kept for the next rows
  list.Release();
  EXPECT_TRUE(list.buffer.empty());
}

TEST(BetterList, InsertAndRemoveOutsideTheRange) {
  BetterList<int> list;
  list.Add(1);
  list.Add(2);
  // An index outside the list appends. The steps give 1,2,9, then 0,1,2,9, then 0,1,5,2,9.
  list.Insert(-1, 9);
  list.Insert(0, 0);
  list.Insert(2, 5);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 5, 2, 9}));
  // With five items, 5 is just past the end; it and -1 are ignored, and only index 0 removes
  // something.
  list.RemoveAt(5);
  list.RemoveAt(-1);
  list.RemoveAt(0);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 5, 2, 9}));
  EXPECT_EQ(list.buffer[4], 0);  // the freed slot is cleared
  EXPECT_TRUE(list.Remove(5));
  EXPECT_FALSE(list.Remove(5));
  EXPECT_EQ(list.IndexOf(9), 2);
  EXPECT_FALSE(list.Contains(7));
}

TEST(BetterList, PopTrimAndSort) {
  BetterList<std::string> list;
  // Popping an empty list gives a default value instead of failing.
  EXPECT_EQ(list.Pop(), "");
  for (const char* s : {"pear", "fig", "apple", "kiwi"}) list.Add(s);
  EXPECT_EQ(list.Pop(), "kiwi");
  list.Sort([](const std::string& a, const std::string& b) { return a.compare(b); });
  EXPECT_EQ(list.ToArray(), (std::vector<std::string>{"apple", "fig", "pear"}));
  list.Clear();
  list.Trim();
  EXPECT_TRUE(list.buffer.empty());
}

TEST(BetterList, SortIsStable) {
  BetterList<std::pair<int, char>> list;
  for (auto item : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}) list.Add(item);
  // The comparer returns a signed difference, not a bool. Equal keys give 0 and must stay in the
  // order they were added.
  list.Sort([](auto& a, auto& b) { return a.first - b.first; });
  std::string order;
  for (auto& [key, tag] : list) order += tag;
  EXPECT_EQ(order, "bdac");
}

}  // namespace
