/*
 * Describes the store as a tree of nodes, with small builders for the parts that repeat: tabs,
 * grid cells, prop rows and video buttons. UIStore::bind finds the nodes by path, so a renamed or
 * moved node must be changed there as well. The items page starts on and the props page off, which
 * matches the page ShowUI opens.
 */
#include "game/meta/UIStoreLayout.h"

#include <string>

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::Caption;
using LayoutParts::VideoIcon;

// A fixed ribbon title in the player's language.
Node Title(const char* key, const char* text, float size) {
  return LocalLabel("Label", key, text).Stretch(0, 22, 0, 0).FontSize(size).Align(TextAnchor::MiddleCenter)
      .Material("Outline Brown");
}

// The selected look is a second picture stretched over the button, and its group is switched by
// UIStore::UpdatePageItemSelect. The label follows it among the children, so it belongs to the
// button and not to that group.
Node Tab(const char* button, const char* select, const char* label, const char* key, const char* text, float x) {
  return Button(button, "tab_off").Sliced().At(TextAnchor::UpperCenter, x, -190).Size(300, 96).Children({
      Picture(select, "tab_on").Sliced().Stretch().NoRaycast().Group(false),
      LocalLabel(label, key, text).Stretch().FontSize(40).Align(TextAnchor::MiddleCenter),
  });
}

// UIStore::bind looks up "Flag" and "LockFlag" inside each cell; the numbered cell name is not
// used there.
Node Cell(int i) {
  return Picture("Cell" + std::to_string(i), "panel_inner").Sliced().Size(96, 96).Children({
      Picture("Flag").At(TextAnchor::MiddleCenter).Size(80, 80).PreserveAspect().NoRaycast(),
      Picture("LockFlag", "icon_lock").At(TextAnchor::LowerRight, 2, 2).Size(38, 38).NoRaycast(),
  });
}

// The price is fixed text that UIStore never rewrites, so it has to be kept equal to
// StoreRules::PropPrice. The name and button arguments must match the rows and buttons arrays in
// UIStore::bind.
Node PropRow(const char* name, const char* icon, const char* key, const char* text, const char* button) {
  return Picture(name, "panel_inner").Sliced().Size(640, 150).LayoutSize(640, 150).Children({
      Picture("Icon", icon).At(TextAnchor::MiddleLeft, 24, 0).Size(110, 110).NoRaycast(),
      LocalLabel("Label", key, text).At(TextAnchor::MiddleLeft, 150, 0).Size(250, 120).FontSize(30)
          .Align(TextAnchor::MiddleLeft).Color({0.45f, 0.28f, 0.15f, 1}),
      Button(button, "shop_btn_s").Sliced().At(TextAnchor::MiddleRight, -20, 0).Size(200, 100).Children({
          Picture("Coin", "icon_coin").At(TextAnchor::MiddleLeft, 16, 0).Size(56, 56).NoRaycast(),
          Caption("Price", "100", 38).Stretch(60, 0, 0, 0),
      }),
  });
}

// "+50" is fixed text as well and must follow StoreRules::VideoCoins. The shown argument sets the
// starting state: the green button on and the grey one off, until UIStore::UpdateVideoBtn picks
// one.
Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  return LayoutParts::VideoButton(group, button, sprite, shown, {
      VideoIcon("Video", 20, 60),
      Picture("Coin", "icon_coin").At(TextAnchor::MiddleLeft, 90, 0).Size(50, 50).NoRaycast(),
      Caption("Label", "+50", 38).Stretch(130, 0, 0, 0),
  });
}

}  // namespace

// Six columns of 96 with five gaps of 10 make 626, the exact width of ItemPage. Six rows with gaps
// of 12 take 636 of its 660 height, so 36 cells fit; the grid has no scroll view. The four prop
// rows need 4 x 150 plus 3 x 14, or 642, of the same height.
Node UIStoreLayout(int cells) {
  std::vector<Node> grid;
  // Zero cells is valid and leaves the grid empty.
  for (int i = 0; i < cells; ++i) grid.push_back(Cell(i));
  return Panel("UIStore").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(700, 1140).Group().Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(560, 120)
              .Child(Title("108208", "STORE", 50)),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(86, 86),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -88).Size(240, 76).Children({
              Picture("CoinTra", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(84, 84).NoRaycast(),
              Caption("CoinLabel", "0", 40).Stretch(70, 0, 10, 0),
          }),
          Tab("ItemBtn", "ItemSelectGroup", "ItemLabel", "108209", "Items", -155),
          Tab("PropsBtn", "PropsSelectGroup", "PropsLabel", "108210", "Props", 155),
          Panel("ItemPage").At(TextAnchor::UpperCenter, 0, -300).Size(626, 660).Group().Child(
              Panel("Grid").Stretch().Grid({96, 96}, {10, 12}, 6).Children(std::move(grid))),
          Panel("PropsPage").At(TextAnchor::UpperCenter, 0, -300).Size(660, 660).Group(false).Column(14).Children({
              PropRow("TakeBack", "game_refresh", "100254", "Use to cancel the last object", "TakebackBtn"),
              PropRow("Tips", "game_tips", "100255", "Use to collect 3 objects", "TipsBtn"),
              PropRow("TimeFreeze", "game_suspend", "100256", "Use to freeze the clock", "TimeFreezeBtn"),
              PropRow("Shake", "game_mixing", "100257", "Use to shake all the objects", "ShakeBtn"),
          }),
          Panel("Bottom").At(TextAnchor::LowerCenter, 0, 50).Size(660, 116).Children({
              Panel("RandomGroup").At(TextAnchor::MiddleCenter, 150, 0).Size(280, 116).Group().Child(
                  Button("RandomBtn", "common_orange_btn_m").Sliced().Stretch().Children({
                      Picture("Coin", "icon_coin").At(TextAnchor::MiddleLeft, 20, 0).Size(60, 60).NoRaycast(),
                      Caption("RandomCoinLabel", "300", 42).Stretch(70, 0, 0, 0),
                  })),
              Panel("VideoBtnTra").At(TextAnchor::MiddleCenter, -150, 0).Size(280, 116).Children({
                  VideoButton("VideoGroup", "VideoBtn", "btn_green", true),
                  VideoButton("VideoNoGroup", "VideoNoBtn", "btn_grey", false),
              }),
          }),
      }),
  });
}
