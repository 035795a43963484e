#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameDefine.h"

// The game rooms' decisions, apart from their screens: the daily lock of a room entry, which
// shelf a room plays next, how the strip of order boxes ends a game, and what the orders are.
struct RoomRules {
  // Room number of an entry (its daily lock): mode - 4 + addIndex.
  static int GameIndex(GameDefine::GameMode mode, int addIndex) { return int(mode) - 4 + addIndex; }
  // A room entered today stays locked until local midnight.
  static bool IsLocked(int64_t today, int64_t enteredDay) { return today == enteredDay; }

  // The shelf a room loads and the index it stores for next time.
  struct Shelf {
    std::string path;
    int next = 1;
    bool second = false;   // the second shelf (the drag room shows its second background)
    bool clamped = false;  // the stored index was outside the room's range
  };
  // Tap room: index 1 and 2 alternate between the two shelves.
  static Shelf ClickShelf(int stored);
  // Drag room: indexes 1 to 3 play the first shelf (new or old variant), 4 the second, then 1.
  static Shelf DragShelf(int stored, bool isNew);

  // The edge check of the strip: the nearest unfilled box (index < 0: none left) at a distance
  // from the loss line.
  enum class Outcome { Win, Lose, Wait };
  struct Edge {
    Outcome outcome = Outcome::Wait;
    float nextCheck = 1;  // seconds to the next check while waiting
  };
  static Edge CheckFinish(int firstIndex, float distance, float minDistance);
  // The nearest unfilled box once the filled ones at and past firstIndex are passed (lowering
  // the index); passed tells whether any was.
  static int PassFilled(int firstIndex, const std::vector<bool>& filled, bool& passed);

  // Percent of the shown boxes that are full.
  struct Box {
    bool shown = false, full = false;
  };
  static float Progress(const std::vector<Box>& boxes);

  // Which prepared order list a draw r in 0..99 picks (1, 2 or 3); an empty pick falls back to 1.
  static int CollectList(int r, bool list2Empty, bool list3Empty);
  // The ids that occur at least three times, in order of first appearance.
  static std::vector<std::string> TripleIds(const std::vector<std::string>& shelf);
  // The orders a shelf can fill: an order whose id has too few pictures left on the shelf (three
  // per box) is dropped and named in `dropped`.
  static std::vector<std::string> PlayableOrders(const std::vector<std::string>& orders,
                                                 const std::vector<std::string>& shelf,
                                                 std::vector<std::string>& dropped);

  static constexpr int NeedPerBox = 3;
};
