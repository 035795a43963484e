/*
 * Builds the quit dialog's tree, hidden at first, with node names that must match the paths
 * UIExit::Awake binds, "CancleBtn" spelling included.
 */
#include "game/meta/UIExitLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node UIExitLayout() {
  // Both buttons share this caption style. Each is 250 wide and centred 135 from the middle, so
  // they span 10 to 260 on either side: a 20-unit gap, inside the 600-wide popup.
  auto caption = [](std::string key, std::string text) {
    return LocalLabel("Label", std::move(key), std::move(text)).Stretch().FontSize(40).Align(TextAnchor::MiddleCenter)
        .Material("Outline Brown");
  };
  return Panel("UIExit").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(600, 520).Group().Children({
          Picture("Icon", "icon_exit").At(TextAnchor::UpperCenter, 0, -50).Size(140, 140).NoRaycast(),
          LocalLabel("Message", "108012", "Leave the game now?").At(TextAnchor::MiddleCenter, 0, 20).Size(520, 120)
              .FontSize(42).Align(TextAnchor::MiddleCenter).Color({0.45f, 0.28f, 0.16f, 1}),
          Button("CancleBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, -135, 50).Size(250, 110)
              .Child(caption("108013", "Stay")),
          Button("ExitBtn", "btn_red").Sliced().At(TextAnchor::LowerCenter, 135, 50).Size(250, 110)
              .Child(caption("108014", "Quit")),
      }),
  });
}
