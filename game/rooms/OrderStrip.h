#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/rooms/RoomRules.h"

// The strip of order boxes both rooms move toward their edge, over the room's kind of box
// (ClickContainer, DropContainer): the boxes are copies of the first one in the scene, each
// takes one order, and the nearest unfilled box is the one that decides the game.
template <class Box>
struct OrderStrip {
  // Copies the first box until there are `count`, each copy placed before its siblings
  // (`copiesFirst`) or after them.
  static void Grow(std::vector<Box*>& boxes, int count, bool copiesFirst) {
    while (!boxes.empty() && int(boxes.size()) < count) {
      GameObject& first = boxes.front()->gameObject();
      GameObject* copy = Instantiate(&first, first.transform().parent());
      if (!copy) return;
      copy->transform().SetLocalScale(1.0f);
      if (copiesFirst)
        copy->transform().SetAsFirstSibling();
      else
        copy->transform().SetAsLastSibling();
      boxes.push_back(copy->template AddComponent<Box>());
    }
  }

  // Box i takes the order ids[i]; a box left without one is hidden and emptied. Returns the
  // last box with an order, -1 for none.
  static int Deal(const std::vector<Box*>& boxes, const std::vector<std::string>& ids) {
    int last = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      Box* box = boxes[i];
      bool used = i < ids.size();
      box->gameObject().SetActive(used);
      if (used) {
        box->InitInfo(ids[i], RoomRules::NeedPerBox);
        last = int(i);
      } else {
        box->initNull();
      }
    }
    return last;
  }

  // The nearest unfilled box from `first` on (see RoomRules::PassFilled).
  static int PassFilled(const std::vector<Box*>& boxes, int first, bool& passed) {
    std::vector<bool> filled;
    for (const Box* box : boxes) filled.push_back(box->IsFill());
    return RoomRules::PassFilled(first, filled, passed);
  }

  static float Progress(const std::vector<Box*>& boxes) {
    std::vector<RoomRules::Box> shown;
    for (const Box* box : boxes) shown.push_back({box->IsShow, box->IsFill()});
    return RoomRules::Progress(shown);
  }
};
