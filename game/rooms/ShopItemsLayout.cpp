/*
 * Turns a fixed table of shelf data into prefabs that are built on demand. MakeShelves fills the
 * table once, Register ties each entry's path to Build, and a later load by that path lays out
 * planks and pictures and puts ShopItems on the root. Icon names run through the whole chain: they
 * pick the sprite, name the object and become the ID that orders are made from.
 */
#include "game/rooms/ShopItemsLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/DragItem.h"
#include "game/rooms/ShopItems.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// Kinds as icon names.
std::vector<std::string> Icons(std::initializer_list<const char*> kinds) {
  std::vector<std::string> ids;
  for (const char* kind : kinds) ids.push_back(std::string("icon_") + kind);
  return ids;
}

// Three of each kind in `triples`, two of each in `pairs` (never ordered), one of each in
// `singles`, spread over the shelf by a fixed stride so that one kind's pictures stand apart.
std::vector<std::string> Stock(const std::vector<std::string>& triples, const std::vector<std::string>& pairs,
                               const std::vector<std::string>& singles, int stride) {
  std::vector<std::string> pile;
  for (int copy = 0; copy < 3; ++copy)
    for (const std::string& id : triples) pile.push_back(id);
  for (int copy = 0; copy < 2; ++copy)
    for (const std::string& id : pairs) pile.push_back(id);
  for (const std::string& id : singles) pile.push_back(id);
  std::vector<std::string> shelf(pile.size());
  // The stride must share no factor with the pile size, or some slots would be written twice and
  // others stay empty. With 30 pictures and stride 7, the first of eight kinds has its copies at
  // 0, 8 and 16 in the pile, and they go to slots 0, 26 and 22.
  for (size_t i = 0; i < pile.size(); ++i) shelf[(i * size_t(stride)) % pile.size()] = pile[i];
  return shelf;
}

std::vector<ShopItemsLayout::Shelf> MakeShelves() {
  auto fruit = Icons({"AppleRed", "Banana", "Cherries", "Strawberry", "Watermelon", "Lemon", "Pear", "Grapes"});
  auto toys = Icons({"TeddyBear", "DuckYellow", "ToyCarRed", "SoccerBall", "BalloonRed", "RubikCube", "DiceWhite",
                     "Biplane"});
  auto bakery = Icons({"Cupcake", "DonutPink", "DonutChoco", "Cheese", "Bread", "IceCreamPink", "MacaronPink",
                       "BirthdayCake", "Hamburger", "HotDog"});
  auto home = Icons({"Mug", "Teapot", "Kettle", "AlarmClock", "DeskLamp", "Camera", "Headphones", "Watch",
                     "Sneakers", "Cap"});
  std::vector<ShopItemsLayout::Shelf> shelves;
  shelves.push_back({"Prefabs/Game/ShopItems_Click", false, 6,
                     Stock(fruit, Icons({"Carrot", "Cheese", "Tomato"}), {}, 7), {}, {}, {}});
  shelves.push_back({"Prefabs/Game/ShopItems_Click2", false, 6,
                     Stock(toys, Icons({"ToyTrain", "Xylophone", "BeachBallClassic"}), {}, 11), {}, {}, {}});
  auto bakeryLists = [](ShopItemsLayout::Shelf s) {
    // The sets name only kinds from `bakery`, which are stocked three times; List1 and List2 split
    // the ten kinds between them and List3 mixes both.
    s.List1 = Icons({"Cupcake", "DonutPink", "Bread", "Hamburger", "IceCreamPink"});
    s.List2 = Icons({"DonutChoco", "Cheese", "MacaronPink", "HotDog", "BirthdayCake"});
    s.List3 = Icons({"Cupcake", "Cheese", "HotDog", "MacaronPink", "Bread"});
    return s;
  };
  shelves.push_back(bakeryLists({"Prefabs/Game/ShopItems_1_new", true, 5,
                                 Stock(bakery, Icons({"Fries", "Salad"}), Icons({"Cherries"}), 8), {}, {}, {}}));
  // Same stock and orders as the new variant; the path and the stride differ, and with the stride
  // the arrangement.
  shelves.push_back(bakeryLists({"Prefabs/Game/ShopItems_1_old", true, 5,
                                 Stock(bakery, Icons({"Fries", "Salad"}), Icons({"Cherries"}), 13), {}, {}, {}}));
  ShopItemsLayout::Shelf second{"Prefabs/Game/ShopItems_2", true, 5,
                                Stock(home, Icons({"Vase", "Candle"}), Icons({"Toaster"}), 8), {}, {}, {}};
  second.List1 = Icons({"Mug", "Teapot", "AlarmClock", "Camera", "Sneakers"});
  second.List2 = Icons({"Kettle", "DeskLamp", "Headphones", "Watch", "Cap"});
  second.List3 = Icons({"Mug", "Camera", "Watch", "Cap", "Teapot"});
  shelves.push_back(std::move(second));
  return shelves;
}

// A tap picture: a clear hit area with the highlight copy behind the picture itself.
Node TapPicture(const std::string& id) {
  // Both copies ignore the pointer, so a tap lands on the outer node, the one that gets the
  // ClickItem.
  return Picture(id, id).Size(104, 104).Group().Children({
      Picture("highlight", id).Stretch().PreserveAspect().NoRaycast(),
      Picture("Flag", id).Stretch().PreserveAspect().NoRaycast(),
  });
}

Node DragPicture(const std::string& id) { return Picture(id, id).Size(96, 96).PreserveAspect().Group(); }

GameObject* Build(const ShopItemsLayout::Shelf& shelf, Transform* parent) {
  const float cellW = shelf.drag ? 104 : 116, cellH = shelf.drag ? 136 : 126;
  // Rounds up so that a part-filled last row gets its plank: 30 pictures in 6 columns give 5 rows,
  // 35 in 5 columns give 7.
  const int rows = (int(shelf.pictures.size()) + shelf.columns - 1) / shelf.columns;
  std::vector<Node> children;
  for (int r = 0; r < rows; ++r) {
    float y = -(r + 1) * cellH + 8;
    children.push_back(Picture("Plank" + std::to_string(r), "room_shelf").Sliced().At(TextAnchor::UpperCenter, 0, y)
                           .Size(cellW * shelf.columns + 24, 34).NoRaycast());
  }
  for (size_t i = 0; i < shelf.pictures.size(); ++i) {
    int r = int(i) / shelf.columns, c = int(i) % shelf.columns;
    // Columns are centred on zero: six of them 116 apart run from -290 to 290.
    float x = (c - (shelf.columns - 1) / 2.0f) * cellW;
    // The last term is half the picture's height, so with the centred pivot its bottom edge lies
    // 17 above the plank's y. In the first tap row the plank is at -118 and the picture's centre
    // at -49.
    float y = -(r + 1) * cellH + 8 + 17 + (shelf.drag ? 48 : 52);
    const std::string& id = shelf.pictures[i];
    children.push_back((shelf.drag ? DragPicture(id) : TapPicture(id)).At(TextAnchor::UpperCenter, x, y)
                           .Pivot({0.5f, 0.5f}));
  }
  GameObject* root = Panel(shelf.drag ? "ShopItems_Drag" : "ShopItems_Click").Stretch().Children(std::move(children))
                         .Build(parent);
  auto* items = root->AddComponent<ShopItems>();
  items->IsDragItem = shelf.drag;
  items->List1 = shelf.List1;
  items->List2 = shelf.List2;
  items->List3 = shelf.List3;
  for (Transform* child : root->transform().children()) {
    GameObject& o = child->gameObject();
    // Planks are skipped by name; the highlight and Flag copies are not direct children of the
    // root, so they get no component either.
    if (o.name().rfind("icon_", 0) != 0) continue;
    if (shelf.drag) o.AddComponent<DragItem>()->ID = o.name();
    else o.AddComponent<ClickItem>()->ID = o.name();
  }
  // Has to follow the loop, since it finds the pictures by the components just added.
  items->CollectPictures();
  return root;
}

}  // namespace

const std::vector<ShopItemsLayout::Shelf>& ShopItemsLayout::Shelves() {
  static const std::vector<Shelf> shelves = MakeShelves();
  return shelves;
}

void ShopItemsLayout::Register() {
  // The lambda holds a reference to the entry, which stays valid because the static table is const
  // and lives as long as the program.
  for (const Shelf& shelf : Shelves())
    Resources::RegisterPrefab(shelf.path, [&shelf](Transform* parent) { return Build(shelf, parent); });
}
