/*
 * Builds the node tree of the drag room for either variant. Both variants share one structure: two
 * backgrounds, the strip with its column of boxes, an empty shelf, the title bar and the drag
 * layer. They differ in the root's name, the box frame sprite and the title.
 */
#include "game/rooms/UIDragGameLayout.h"

#include "engine/ui/Layout.h"
#include "game/rooms/RoomLayouts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

constexpr float SlotScale = 0.52f;  // a picture in a slot shows at half its shelf size

Node Box(bool isNew) {
  std::vector<Node> points;
  // The offsets come to x = -46, 0 and 46 around the tray's centre. At scale 0.52 a 96-unit point
  // is about 50 wide, so the three span about 142 of the tray's 148.
  for (int i = 0; i < 3; ++i)
    points.push_back(Panel("Point" + std::to_string(i)).At(TextAnchor::MiddleCenter, (i - 1) * 46.0f, 0).Size(96, 96)
                         .Scale(SlotScale));
  return Panel("Box").Size(164, 200).Children({
      Picture("Frame", isNew ? "room_box" : "panel_card").Sliced().Stretch(),
      Panel("FinishGroup").Stretch().Group(false).Children({
          Picture("Done", "room_box_done").Sliced().Stretch().NoRaycast(),
          Picture("Tick", "room_done_mark").At(TextAnchor::UpperRight, 12, 12).Size(56, 56).NoRaycast(),
      }),
      Picture("targetFlag", "").At(TextAnchor::UpperLeft, 10, -14).Size(84, 84).PreserveAspect().NoRaycast(),
      Picture("NumGroup", "panel_dark").Sliced().At(TextAnchor::UpperRight, -8, -34).Size(60, 46).NoRaycast().Group()
          .Child(Label("NumLabel", "0/3").Stretch().FontSize(28).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
      Picture("Tray", "room_slot").Sliced().At(TextAnchor::LowerCenter, 0, 12).Size(148, 76).NoRaycast()
          .Children(std::move(points)),
  });
}

Node Background(const char* name, bool shown) {
  // The flag sets how the group starts: bg1group visible, bg2group hidden.
  return Panel(name).Stretch().Group(shown).Child(Raw("Backdrop").Stretch());
}

}  // namespace

Node UIDragGameLayout(bool isNew) {
  // BottomTra, 200 up, falls about halfway into the danger band, which starts at 150 and is 100
  // tall. The column fits five boxes: 5 * 200 + 4 * 16 = 1064 of its 1100.
  return Panel(isNew ? "UIDragGame_new" : "UIDragGame_old").Stretch().Group(false).Children({
      Background("bg1group", true),
      Background("bg2group", false),
      Panel("Strip").Stretch().Children({
          Picture("Rail", "panel_inner").Sliced().At(TextAnchor::LowerLeft, 0, 150).Size(190, 990).NoRaycast(),
          RoomLayouts::DangerBand("Danger").At(TextAnchor::LowerLeft, 0, 150).Size(190, 100),
          Panel("Boxes").At(TextAnchor::MiddleCenter, 0, 0).Pivot({0.5f, 0}).Size(164, 1100)
              .Column(16, TextAnchor::LowerCenter).Child(Box(isNew)),
          Panel("BottomTra").At(TextAnchor::LowerCenter, 0, 200).Size(4, 4),
      }),
      Panel("Shelf").Stretch(190, 150, 0, 170),
      isNew ? RoomLayouts::TopBar("104003", "Drag to Fill") : RoomLayouts::TopBar("104004", "Classic Drag"),
      Panel("TopCanvas").Stretch(),
  });
}
