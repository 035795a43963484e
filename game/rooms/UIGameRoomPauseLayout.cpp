/*
 * Builds the pause pop-up: a dimmed full-screen layer with one panel, whose two large buttons come
 * from one helper. UIGameRoomPause::Awake binds the elements by their paths, so a name changed
 * here must change there too.
 */
#include "game/rooms/UIGameRoomPauseLayout.h"

#include "engine/ui/Layout.h"
#include "game/rooms/RoomLayouts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// y is the offset from the panel's centre. At -40 and -190 the 120-high buttons leave a gap of 30.
Node Choice(const char* name, const char* sprite, const char* icon, const char* key, const char* text, float y) {
  return Button(name, sprite).Sliced().At(TextAnchor::MiddleCenter, 0, y).Size(380, 120).Children({
      Picture("Icon", icon).At(TextAnchor::MiddleLeft, 24, 0).Size(76, 76).NoRaycast(),
      LocalLabel("Label", key, text).Stretch(90, 0, 0, 0).FontSize(44).Align(TextAnchor::MiddleCenter)
          .Material("Outline Brown"),
  });
}

}  // namespace

Node UIGameRoomPauseLayout() {
  // The root and PopGroup each start hidden, since the panel has a showing animation of its own.
  return Panel("UIGameRoomPause").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(560, 600).Group(false).Children({
          RoomLayouts::Title("100005", "CHALLENGE", 480).At(TextAnchor::UpperCenter, 0, 55),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Picture("Paused", "icon_clock").At(TextAnchor::UpperCenter, 0, -90).Size(110, 110).NoRaycast(),
          Choice("ContinueBtn", "btn_green", "icon_play", "104008", "Continue", -40),
          Choice("HomeBtn", "btn_blue", "icon_home", "104007", "Home", -190),
      }),
  });
}
