/*
 * Holds the table of rooms and builds the list pop-up from it, one card per entry in table order.
 * A card's root takes the entry's name, and the room list screen looks the card up by that same
 * name, so the two stay in step through the table.
 */
#include "game/rooms/UIGameRoomLayout.h"

#include "engine/ui/Layout.h"
#include "game/rooms/RoomLayouts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using Mode = GameDefine::GameMode;

Node Card(const GameRoomEntry& e) {
  // DisableGroup stretches over the whole start button and starts hidden. It takes no raycasts, so
  // the button beneath still gets the clicks while the grey look is shown.
  return Picture(e.name, "panel_card").Sliced().Size(580, 210).Children({
      Picture("Icon", e.icon).At(TextAnchor::MiddleLeft, 24, 0).Size(150, 150).PreserveAspect().NoRaycast(),
      LocalLabel("Title", e.titleKey, e.title).At(TextAnchor::UpperLeft, 190, -22).Size(360, 56).FontSize(40).BestFit(24, 40)
          .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
      LocalLabel("Hint", e.hintKey, e.hint).At(TextAnchor::UpperLeft, 190, -76).Size(370, 60).FontSize(22)
          .Align(TextAnchor::MiddleLeft).Color({0.5f, 0.33f, 0.18f, 1}),
      Button("StartBtn", "btn_green").Sliced().At(TextAnchor::LowerRight, -24, 18).Size(230, 80).Children({
          Picture("DisableGroup", "btn_grey").Sliced().Stretch().NoRaycast().Group(false)
              .Child(Picture("Lock", "room_lock").At(TextAnchor::MiddleLeft, -18, 0).Size(56, 56).NoRaycast()),
          Label("StartBtnLabel", "Start").Stretch().FontSize(36).Align(TextAnchor::MiddleCenter)
              .Material("Outline Brown"),
      }),
  });
}

}  // namespace

const std::vector<GameRoomEntry>& GameRoomEntries() {
  // Built on the first call and kept until the program ends, so references to the entries stay
  // valid. Two entries share the DragShop mode and are told apart by addIndex, 0 against 2.
  static const std::vector<GameRoomEntry> entries = {
      {"TapRoom", Mode::ClickShop, 0, "room_icon_tap", "104002", "Tap to Fill", "104005",
       "Tap the pictures the boxes ask for!"},
      {"DragRoom", Mode::DragShop, 0, "room_icon_drag", "104003", "Drag to Fill", "104006",
       "Drag the pictures into their boxes!"},
      {"ClassicRoom", Mode::DragShop, 2, "icon_box", "104004", "Classic Drag", "104006",
       "Drag the pictures into their boxes!"},
  };
  return entries;
}

Node UIGameRoomLayout() {
  // Three cards take 3 * 210 + 2 * 24 = 678 of the list's 760 units; a fourth would need 912 and
  // run past the list.
  std::vector<Node> cards;
  for (const GameRoomEntry& e : GameRoomEntries()) cards.push_back(Card(e));
  return Panel("UIGameRoom").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(640, 900).Children({
          RoomLayouts::Title("104001", "GAME ROOMS", 540).At(TextAnchor::UpperCenter, 0, 55),
          Button("BackBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          LocalLabel("Daily", "104009", "Each room opens once a day").At(TextAnchor::UpperCenter, 0, -80)
              .Size(560, 50).FontSize(28).Align(TextAnchor::MiddleCenter).Color({0.5f, 0.33f, 0.18f, 1}),
          Panel("List").At(TextAnchor::UpperCenter, 0, -140).Size(580, 760).Column(24).Children(std::move(cards)),
      }),
  });
}
