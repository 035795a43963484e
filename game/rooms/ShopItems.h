#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ClickItem;
class DragItem;

// The root of a shelf template: the pictures on the shelf and, for the drag room, three
// prepared sets of orders.
class ShopItems : public Component {
 public:
  bool IsDragItem = false;
  std::vector<DragItem*> dragItems;
  std::vector<ClickItem*> clickItems;
  std::vector<std::string> List1, List2, List3;

  // One of the prepared sets: List2 for a draw of 33 to 65, List3 for 66 to 99 when they are
  // not empty, List1 otherwise.
  std::vector<std::string> getCollectIds() const;
  // Every id on the shelf three or more times, shuffled.
  std::vector<std::string> getRandomIds() const;
  // The ids of the shelf's pictures, in shelf order.
  std::vector<std::string> PictureIds() const;

  // Finds the picture components under the template (when it is built).
  void CollectPictures();
};
