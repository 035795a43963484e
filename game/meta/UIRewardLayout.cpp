/*
 * Builds the node trees for the reward screen and for the collect buttons of a box-opening screen.
 * Code reaches nodes by their path of names, so renaming or re-nesting one breaks the lookups that
 * use it. The root starts with its group off until the screen is shown.
 */
#include "game/meta/UIRewardLayout.h"

#include "engine/ui/Layout.h"
#include "game/meta/RewardCells.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::Caption;
using LayoutParts::LocalCaption;
using LayoutParts::VideoIcon;

Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  return LayoutParts::VideoButton(group, button, sprite, shown,
                                  {VideoIcon("Video", 22, 62), Caption("Label", "x2", 46).Stretch(70, 0, 0, 0)});
}

}  // namespace

Node CollectButtons(const char* name) {
  // Two halves of 270 in a width of 580 leave a gap of 40. The video button and its greyed twin
  // share the right half, so one of them must be off at a time; the orange one starts on.
  return Panel(name).At(TextAnchor::MiddleCenter, 0, -230).Size(580, 120).Group(false).Children({
      Button("CollectBtn", "btn_green").Sliced().At(TextAnchor::MiddleLeft, 0, 0).Size(270, 112)
          .Child(LocalCaption("Label", "108110", "Collect", 42)),
      Panel("Double").At(TextAnchor::MiddleRight, 0, 0).Size(270, 112).Children({
          VideoButton("DoubleVideoGroup", "DoubleCollectBtn", "btn_orange", true),
          VideoButton("DoubleVideoNoGroup", "DoubleVideoNoBtn", "btn_grey", false),
      }),
  });
}

Node UIRewardLayout() {
  // Both effect anchors and BoxImage sit at the same offset, 177 above the middle, so that the
  // effects stay centred on the box. Move the three together.
  return Panel("UIReward").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.8f}),
      Picture("Title", "ribbon_title_green").Sliced().At(TextAnchor::MiddleCenter, 0, 470).Size(520, 120).NoRaycast()
          .Child(LocalCaption("Label", "108302", "REWARD", 48).Stretch(0, 22, 0, 0)),
      Picture("LightGroup", "fx_rays").At(TextAnchor::MiddleCenter, 0, 40).Size(760, 760).NoRaycast().Group(false),
      Panel("PenfaFx").At(TextAnchor::MiddleCenter, 0, 177).Size(10, 10),
      Panel("BoxIdelFx").At(TextAnchor::MiddleCenter, 0, 177).Size(10, 10),
      Raw("BoxImage").At(TextAnchor::MiddleCenter, 0, 177).Size(512, 512),
      RewardCells("RewardGroup"),
      CollectButtons("OpenBoxBtnGroup"),
  });
}
