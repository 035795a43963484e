/*
 * Builds the gift box pop-up with its title, box picture, reward row and buttons, in groups that
 * the screen shows and hides. The tree holds the state of a shut box: the open and refusal buttons
 * are on, the rewards and the claim are off. UIExtraBox finds the parts by path, so names and
 * nesting must match its bind.
 */
#include "game/screens/level/UIExtraBoxLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::VideoIcon;

// left keeps room for an icon: 80 beside the video icon, 0 for a caption that stands alone.
Node Caption(const char* key, const char* text, float size, float left = 0) {
  return LocalLabel("Label", key, text).Stretch(left, 0, 0, 0).FontSize(size).Align(TextAnchor::MiddleCenter).Material("Outline Brown");
}

// The green and the grey version share icon and caption and differ in group, name and sprite, so
// swapping the groups reads as one button changing state.
Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  return LayoutParts::VideoButton(group, button, sprite, shown,
                                  {VideoIcon("Video", 28, 70), Caption("108204", "OPEN", 48, 80)});
}

// The number ends the node's name, which bind looks up: 0 gives Reward0. The glow comes before the
// icon, to lie behind it, and has alpha 0 until glowLoop lights it.
Node RewardSlot(int i, const char* icon) {
  return Panel("Reward" + std::to_string(i)).Size(110, 150).LayoutSize(110, 150).Group(false).Children({
      Picture("Glow", "fx_glow_gold").At(TextAnchor::MiddleCenter, 0, 20).Size(150, 150).NoRaycast().Color({1, 1, 1, 0}),
      Picture("Icon", icon).At(TextAnchor::MiddleCenter, 0, 20).Size(96, 96).NoRaycast(),
      Label("Num", "").At(TextAnchor::LowerCenter, 0, 0).Size(130, 50).FontSize(38).Align(TextAnchor::MiddleCenter)
          .Material("Outline Brown"),
  });
}

}  // namespace

// The icon order is the payment order of OnClickClaimBtn: shake, freeze, hint, take back, coins.
// BoxImage and RewardGroup overlap because the reward takes the place of the box, and the claim
// button likewise uses the space of the buttons hidden on opening. NoThankBtn has a fully
// transparent picture, so only its label is seen.
Node UIExtraBoxLayout() {
  return Panel("UIExtraBox").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.7f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(640, 1000).Group().Children({
          Picture("Ribbon", "ribbon_title_purple").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(580, 130)
              .Child(LocalLabel("Title", "108203", "GIFT BOX").Stretch(0, 24, 0, 0).FontSize(52).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown")),
          Picture("Rays", "fx_rays").At(TextAnchor::MiddleCenter, 0, 60).Size(600, 600).Color({1, 1, 1, 0.45f}).NoRaycast(),
          Raw("BoxImage").At(TextAnchor::MiddleCenter, 0, 60).Size(560, 560).NoRaycast(),
          Panel("BoxIdleFx").At(TextAnchor::MiddleCenter, 0, 60).Size(10, 10),
          Panel("RewardGroup").At(TextAnchor::MiddleCenter, 0, 40).Size(600, 160).Row(8).Group(false).Children({
              RewardSlot(0, "icon_shake"), RewardSlot(1, "icon_freeze"), RewardSlot(2, "icon_hint"),
              RewardSlot(3, "icon_undo"), RewardSlot(4, "icon_coin"),
          }),
          Panel("OpenBoxBtnGroup").At(TextAnchor::LowerCenter, 0, 150).Size(400, 120).Group().Children({
              VideoButton("OpenBoxVideoGroup", "OpenCollectBtn", "btn_green", true),
              VideoButton("VideoNoGroup", "VideoNoBtn", "btn_grey", false),
          }),
          Panel("ClaimGroup").At(TextAnchor::LowerCenter, 0, 110).Size(380, 130).Group(false)
              .Child(Button("ClaimBtn", "btn_green").Sliced().Stretch().Child(Caption("108303", "CLAIM", 54))),
          Panel("NoThankGroup").At(TextAnchor::LowerCenter, 0, 40).Size(300, 70).Group()
              .Child(Button("NoThankBtn", "").Stretch().Color({1, 1, 1, 0})
                         .Child(LocalLabel("Label", "108205", "No thanks").Stretch().FontSize(36).Align(TextAnchor::MiddleCenter)
                                    .Color({0.55f, 0.36f, 0.2f, 1}))),
      }),
  });
}
