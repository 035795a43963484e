#pragma once
#include <string>
#include <vector>

// The shelf templates the rooms load by path: "Prefabs/Game/ShopItems_Click" and
// "…_Click2" (tap room), "…_1_new", "…_1_old" and "…_2" (drag room). Each is a shelf of kind
// icons ("icon_<ResName>") on planks, with the drag shelves' three prepared order sets.
struct ShopItemsLayout {
  struct Shelf {
    std::string path;
    bool drag = false;
    int columns = 6;
    std::vector<std::string> pictures;  // ids in shelf order, row by row
    std::vector<std::string> List1, List2, List3;
  };
  static const std::vector<Shelf>& Shelves();
  static void Register();
};
