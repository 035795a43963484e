/*
 * Describes the tap room as a tree of layout nodes, which turns into objects when the caller runs
 * Build. UIClickGame finds its parts by path, such as "Strip/Boxes" and "Shelf", so a node renamed
 * here is no longer bound there. The markers and the danger band sit beside "Boxes" rather than in
 * it, so they stay put while the order boxes move past.
 */
#include "game/rooms/UIClickGameLayout.h"

#include "engine/ui/Layout.h"
#include "game/rooms/RoomLayouts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// One order box: its frame (greyed while unfilled), the done frame and tick, the wanted
// picture and the count.
Node Box() {
  // The count's starting text, 0/3, matches RoomRules::NeedPerBox and has to change with it.
  return Panel("Box").Size(170, 210).Children({
      Picture("Frame", "room_box").Sliced().Stretch().NoRaycast(),
      Panel("FinishGroup").Stretch().Group(false).Children({
          Picture("Done", "room_box_done").Sliced().Stretch().NoRaycast(),
          Picture("Tick", "room_done_mark").At(TextAnchor::UpperRight, 14, 14).Size(64, 64).NoRaycast(),
      }),
      Picture("targetFlag", "").At(TextAnchor::UpperCenter, 0, -18).Size(116, 116).PreserveAspect().NoRaycast(),
      Picture("NumGroup", "panel_dark").Sliced().At(TextAnchor::LowerCenter, 0, 14).Size(110, 50).NoRaycast().Group()
          .Child(Label("NumLabel", "0/3").Stretch().FontSize(34).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
  });
}

Node Strip() {
  // "Boxes" is 930 wide for five boxes of 170 and four gaps of 20. Its pivot is on its left edge,
  // so at position 0 the first box begins at the middle of the strip and still has half the width
  // to travel.
  return Picture("Strip", "room_shelf").Sliced().At(TextAnchor::UpperCenter, 0, -160).Size(720, 270).StretchX()
      .NoRaycast().Children({
          RoomLayouts::DangerBand("Danger").At(TextAnchor::MiddleLeft, 0, 0).Size(56, 270),
          Panel("Boxes").At(TextAnchor::MiddleCenter, 0, 0).Pivot({0, 0.5f}).Size(930, 220)
              .Row(20, TextAnchor::MiddleLeft).Child(Box()),
          Panel("LeftTra").At(TextAnchor::MiddleLeft, 20, 0).Size(4, 4),
          Panel("RightTra").At(TextAnchor::MiddleRight, -20, 0).Size(4, 4),
      });
}

}  // namespace

Node UIClickGameLayout() {
  return Panel("UIClickGame").Stretch().Group(false).Children({
      Raw("Backdrop").Stretch(),
      RoomLayouts::TopBar("104002", "Tap to Fill"),
      Strip(),
      LocalLabel("Hint", "104005", "Tap the pictures the boxes ask for!").At(TextAnchor::UpperCenter, 0, -440)
          .Size(680, 50).FontSize(30).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      Panel("Shelf").Stretch(0, 150, 0, 500),
  });
}
