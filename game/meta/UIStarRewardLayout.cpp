/*
 * Lays out the star box screen as a tree of nodes and holds no logic of its own. The root, the
 * collect buttons and the home and next row take Group(false), while the pop-up and the star bar
 * take the default, so the bar is the first stage and the buttons wait for the screen's code. Many
 * node names repeat UIStarReward's field names, so rename them together.
 */
#include "game/meta/UIStarRewardLayout.h"

#include "engine/ui/Layout.h"
#include "game/meta/RewardCells.h"
#include "game/meta/UIRewardLayout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::Caption;
using LayoutParts::LocalCaption;

// At 270 wide, two of these fit the 580 wide BtnGroup row with 40 left between them. The label's
// left inset of 70 keeps the text towards the right of the icon.
Node IconButton(const char* name, const char* sprite, const char* icon, const char* key, const char* text) {
  return Button(name, sprite).Sliced().Size(270, 112).Children({
      Picture("Icon", icon).At(TextAnchor::MiddleLeft, 22, 0).Size(64, 64).NoRaycast(),
      LocalCaption("Label", key, text, 42).Stretch(70, 0, 0, 0),
  });
}

}  // namespace

// The glow, both effect panels and the box preview share the centre (0, 177), so moving the box
// means moving all four.
Node UIStarRewardLayout() {
  return Panel("UIStarReward").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.8f}),
      Panel("PopGroup").Stretch().Group().Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::MiddleCenter, 0, 450).Size(560, 124)
              .Child(LocalCaption("Label", "108301", "STAR BOX", 48).Stretch(0, 22, 0, 0)),
          Picture("Glow", "fx_glow_gold").At(TextAnchor::MiddleCenter, 0, 177).Size(620, 620).NoRaycast(),
          Panel("PenfaFx").At(TextAnchor::MiddleCenter, 0, 177).Size(10, 10),
          Panel("BoxIdelFx").At(TextAnchor::MiddleCenter, 0, 177).Size(10, 10),
          Raw("BoxImage").At(TextAnchor::MiddleCenter, 0, 177).Size(512, 512),
          Panel("StarGroup").At(TextAnchor::MiddleCenter, 0, -110).Size(520, 70).Group().Children({
              Slider("StarSlider", "bar_frame", "bar_fill_yellow").Stretch(),
              Picture("Star", "icon_star").At(TextAnchor::MiddleLeft, -40, 4).Size(96, 96).NoRaycast(),
              Caption("StarLabel", "0/100", 34),
          }),
          RewardCells("RewardGroup"),
          Panel("OpenBoxBtnGroup").Stretch().Group(false).Child(CollectButtons("CollectGroup")),
          Panel("BtnGroup").At(TextAnchor::MiddleCenter, 0, -400).Size(580, 120).Group(false).Children({
              IconButton("HomeBtn", "btn_blue", "icon_home", "108304", "Home").At(TextAnchor::MiddleLeft, 0, 0),
              IconButton("NextBtn", "btn_green", "icon_play", "108305", "Next").At(TextAnchor::MiddleRight, 0, 0),
          }),
      }),
  });
}
