/*
 * Builds small layout trees and returns them as nodes that the caller can still position or size,
 * as TopBar does with the ribbon from Title.
 */
#include "game/rooms/RoomLayouts.h"

#include "engine/ui/Layout.h"

namespace RoomLayouts {

using namespace ui::layout;
using ui::TextAnchor;

Node Title(std::string key, std::string text, float width) {
  // Sliced, so the ribbon can take any width without stretching its ends.
  return Picture("Title", "ribbon_title").Sliced().Size(width, 110).NoRaycast().Child(
      LocalLabel("Label", std::move(key), std::move(text)).Stretch(0, 20, 0, 0).FontSize(44)
          .Align(TextAnchor::MiddleCenter).Material("Outline Brown"));
}

Node TopBar(std::string titleKey, std::string title) {
  return Panel("Top").At(TextAnchor::UpperCenter, 0, -24).Size(720, 110).StretchX().Children({
      Button("PauseBtn", "btn_pause").At(TextAnchor::MiddleLeft, 24, 0).Size(96, 96),
      Title(std::move(titleKey), std::move(title), 420).At(TextAnchor::MiddleCenter, 20, 0),
  });
}

Node DangerBand(std::string name) {
  // The low alpha keeps what lies behind visible, and without raycasts the band does not catch
  // touches.
  return Picture(std::move(name), "white").Color({0.95f, 0.2f, 0.15f, 0.28f}).NoRaycast();
}

}  // namespace RoomLayouts
