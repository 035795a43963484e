/*
 * Makes the rooms' decisions from plain values, without touching scene objects or keeping state.
 * It picks shelves from a stored number, judges win and loss, finds the box that counts next and
 * filters orders by what the shelf can fill. OrderStrip gathers the state of the boxes and passes
 * it in.
 */
#include "game/rooms/RoomRules.h"

#include <algorithm>
#include <map>

RoomRules::Shelf RoomRules::ClickShelf(int stored) {
  Shelf s;
  // 1 gives the first shelf and 2 the second, each naming the other as next. Any other value, such
  // as 0 or 7, is flagged and treated as 2.
  s.clamped = stored != 1 && stored != 2;
  s.second = stored != 1;
  s.path = s.second ? "Prefabs/Game/ShopItems_Click2" : "Prefabs/Game/ShopItems_Click";
  s.next = s.second ? 1 : 2;
  return s;
}

RoomRules::Shelf RoomRules::DragShelf(int stored, bool isNew) {
  Shelf s;
  s.clamped = stored < 1 || stored > 4;
  // Only the low end needs raising, since 4 and above all mean the second shelf: 0 acts as 1 with
  // next 2, while 9 gives the second shelf with next 1.
  int a = std::max(stored, 1);
  s.second = a >= 4;
  if (s.second) {
    s.path = "Prefabs/Game/ShopItems_2";
    s.next = 1;
  } else {
    s.path = isNew ? "Prefabs/Game/ShopItems_1_new" : "Prefabs/Game/ShopItems_1_old";
    s.next = a + 1;
  }
  return s;
}

RoomRules::Edge RoomRules::CheckFinish(int firstIndex, float distance, float minDistance) {
  // Tested before the distance, so having no unfilled box left wins even at the loss line.
  if (firstIndex < 0) return {Outcome::Win, 0};
  if (distance <= minDistance) return {Outcome::Lose, 0};
  return {Outcome::Wait, distance > 200 ? 1.0f : 0.1f};
}

int RoomRules::PassFilled(int firstIndex, const std::vector<bool>& filled, bool& passed) {
  passed = false;
  // Walks down over filled boxes: from 4, with 4 and 3 filled, it stops at 2. If all down to 0 are
  // filled it returns -1, which CheckFinish takes as a win.
  while (firstIndex >= 0 && firstIndex < int(filled.size()) && filled[size_t(firstIndex)]) {
    --firstIndex;
    passed = true;
  }
  return firstIndex;
}

float RoomRules::Progress(const std::vector<Box>& boxes) {
  int shown = 0, full = 0;
  for (const Box& b : boxes)
    if (b.shown) {
      ++shown;
      full += b.full;
    }
  // A percentage of the shown boxes: 1 full of 4 gives 25, and none shown gives 0 instead of
  // dividing by zero.
  return shown > 0 ? float(full) * 100 / float(shown) : 0;
}

int RoomRules::CollectList(int r, bool list2Empty, bool list3Empty) {
  // An empty list falls back to 1, not to its neighbour: 50 with list 2 empty returns 1 even if
  // list 3 has entries.
  if (r >= 33 && r <= 65 && !list2Empty) return 2;
  if (r >= 66 && !list3Empty) return 3;
  return 1;
}

std::vector<std::string> RoomRules::TripleIds(const std::vector<std::string>& shelf) {
  std::map<std::string, int> count;
  for (const std::string& id : shelf) ++count[id];
  std::vector<std::string> ids;
  // Goes through the shelf and not the map, so ids come out once each in order of first
  // appearance, not sorted.
  for (const std::string& id : shelf)
    if (count[id] >= NeedPerBox && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  return ids;
}

std::vector<std::string> RoomRules::PlayableOrders(const std::vector<std::string>& orders,
                                                   const std::vector<std::string>& shelf,
                                                   std::vector<std::string>& dropped) {
  std::map<std::string, int> left;
  for (const std::string& id : shelf) ++left[id];
  std::vector<std::string> playable;
  dropped.clear();
  for (const std::string& id : orders) {
    if (left[id] >= NeedPerBox) {
      // Each accepted order uses up its pictures. If NeedPerBox is 3, five of a kind fill one
      // order and a second one is dropped with 2 left; a kind not on the shelf counts as 0.
      left[id] -= NeedPerBox;
      playable.push_back(id);
    } else {
      dropped.push_back(id);
    }
  }
  return playable;
}
