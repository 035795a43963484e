/*
 * Describes two button cells as node trees, to be built elsewhere: the theme row and the level
 * cell. The element names are the contract with the code that fills them, so a rename here must be
 * matched there.
 */
#include "game/meta/ThemeItemLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node ThemeItemLayout(const std::string& name) {
  std::vector<Node> kinds;
  // Six pictures of 58 with five gaps of 8 take 388 of the 396 wide "Items" panel.
  for (int i = 0; i < 6; ++i)
    kinds.push_back(Picture("Item" + std::to_string(i)).Size(58, 58).PreserveAspect().NoRaycast());
  // Order matters: the lock cover comes after the picture and the title, and "InfoLabel" after the
  // cover, so the level stays readable over it.
  return Button(name, "panel_card").Sliced().Size(640, 250).LayoutSize(640, 250).Children({
      Picture("Thumb").At(TextAnchor::MiddleLeft, 14, 0).Size(200, 214).PreserveAspect().NoRaycast(),
      Label("TitleLabel", "").At(TextAnchor::UpperLeft, 228, -22).Size(390, 64).FontSize(44)
          .Align(TextAnchor::MiddleLeft).Material("Outline Brown").NoWrap(),
      Panel("Items").At(TextAnchor::LowerLeft, 226, 22).Size(396, 70).Row(8, TextAnchor::MiddleLeft)
          .Children(std::move(kinds)),
      Picture("LockGroup", "panel_dark").Sliced().Stretch().Color({1, 1, 1, 0.8f}).NoRaycast().Group(false)
          .Child(Picture("Lock", "icon_lock").At(TextAnchor::MiddleCenter, 0, 20).Size(96, 96).NoRaycast()),
      Label("InfoLabel", "").At(TextAnchor::LowerCenter, 0, 26).Size(600, 50).FontSize(36)
          .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      Picture("SelectGroup", "badge_check").At(TextAnchor::UpperRight, 14, 14).Size(76, 76).NoRaycast().Group(false),
  });
}

Node LevelItemLayout(const std::string& name) {
  return Button(name, "cell_level_open").Size(100, 100).Group().Children({
      Label("Level", "").Stretch().FontSize(40).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      Picture("LockFlag", "icon_lock").At(TextAnchor::MiddleCenter).Size(54, 54).NoRaycast(),
  });
}
