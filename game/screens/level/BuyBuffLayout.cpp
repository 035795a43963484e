/*
 * Builds the node tree of the booster purchase pop-up as one nested expression: a dimmed backdrop,
 * then a panel holding the title, close button, coin counter, booster picture, description, price
 * button and video offer. Many node names repeat field names of BuyBuff, spelling included
 * ("InfoLebel"), so rename a node only together with the code that uses it. The texts given here
 * are layout values and set no price: LevelStartRules::OnBuy compares against
 * GameDefine::BuffCoinPrice.
 */
#include "game/screens/level/BuyBuffLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::VideoIcon;

Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  // The qualifier picks the shared builder over this function of the same name, which adds only
  // the icon, coin and "+50" children common to both variants.
  return LayoutParts::VideoButton(group, button, sprite, shown, {
      VideoIcon("Video", 20, 60),
      Picture("Coin", "icon_coin").At(TextAnchor::MiddleCenter, 10, 0).Size(54, 54).NoRaycast(),
      Label("Label", "+50").At(TextAnchor::MiddleRight, -16, 0).Size(100, 80).FontSize(40)
          .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
  });
}

}  // namespace

// The price button and VideoGroup are both 110 high and sit at 170 and 40 from the same anchor, so
// 20 units stay free between them (170 - 40 - 110).
Node BuyBuffLayout() {
  return Panel("BuyBuff").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.5f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(560, 720).Group().Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(540, 130)
              .Child(Label("TitleName", "Magnet").Stretch(0, 24, 0, 0).FontSize(50).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown")),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -110).Size(230, 70).Children({
              Picture("Icon", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(76, 76),
              Label("CoinLabel", "0").Stretch(64, 0, 10, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Picture("IconFlag", "prop_select_xitieshi").At(TextAnchor::MiddleCenter, 0, 90).Size(150, 150).NoRaycast(),
          Label("InfoLebel", "").At(TextAnchor::MiddleCenter, 0, -40).Size(520, 100).FontSize(34)
              .Align(TextAnchor::MiddleCenter).Color({0.55f, 0.36f, 0.2f, 1}),
          Button("CoinBuyBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, 0, 170).Size(320, 110).Children({
              Picture("Coin", "icon_coin").At(TextAnchor::MiddleLeft, 30, 0).Size(70, 70).NoRaycast(),
              Label("Coinbuylabel", "150").Stretch(90, 0, 10, 0).FontSize(48).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Panel("VideoGroup").At(TextAnchor::LowerCenter, 0, 40).Size(320, 110).Group(false).Children({
              VideoButton("FreeVideoGroup", "FreeVideoBtn", "btn_orange", true),
              VideoButton("FreeVideoNoGroup", "FreeVideoNoBtn", "btn_grey", false),
          }),
      }),
  });
}
