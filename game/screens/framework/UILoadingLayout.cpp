#include "game/screens/framework/UILoadingLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node UILoadingLayout() {
  return Panel("UILoading").Stretch().Group(false).Children({
      Picture("Back", "white").Stretch().Color({0.55f, 0.8f, 1.0f, 1}),
      Picture("Logo", "logo_title").NativeSize().At(TextAnchor::MiddleCenter, 0, 160).NoRaycast(),
      Picture("Bar", "loading_bar_frame").Sliced().At(TextAnchor::LowerCenter, 0, 220).Size(520, 56).Child(
          Picture("Fill", "loading_bar_fill").Filled(ui::FillMethod::Horizontal, 0, 0).Stretch(7, 7, 7, 7)),
  });
}
