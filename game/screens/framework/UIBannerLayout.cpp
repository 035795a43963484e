/*
 * Builds the banner panel with one backdrop that spans the width and starts without height.
 */
#include "game/screens/framework/UIBannerLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;

Node UIBannerLayout() {
  return Panel("UIBanner").Stretch().Group(false).Children({
      Picture("bannerBg", "white").Anchors({0, 0}, {1, 0}).Size(0, 0).Color({0.12f, 0.1f, 0.2f, 1}).NoRaycast(),
  });
}
