/*
 * Describes the background, banner strip, black transition, loading screen and effects layer as
 * trees of layout nodes. Each function only returns a description, with no objects made here.
 * Children are listed from back to front, and many parts start inactive, empty or without size
 * until other code brings them out.
 */
#include "game/scene/GameUILayout.h"

#include "engine/ui/Layout.h"

namespace GameUILayout {

using namespace ui::layout;
using ui::TextAnchor;

Node Background(int themeCount) {
  std::vector<Node> themes;
  // Names count from 1: three themes give BG1 to BG3. Each has a group of its own, so one can be
  // shown without the others.
  for (int i = 1; i <= themeCount; ++i)
    themes.push_back(Panel("BG" + std::to_string(i)).Stretch().Group(false).Child(Raw("Picture").Stretch()));
  // The moving extras of some themes, over the pictures.
  themes.push_back(Panel("SpaceFx").Stretch().Active(false));
  themes.push_back(Panel("NightFx").Stretch(0, 0, 0, 430).Active(false));
  themes.push_back(Picture("Crab", "bg_crab_walk_1").At(TextAnchor::LowerCenter, 250, 130).Size(128, 128).NoRaycast()
                       .Active(false));
  std::vector<Node> flowers;
  const float flowerX[] = {-290, -150, 10, 160, 300};
  // Every second flower stands 30 higher: 120, 150, 120, 150, 120. The pivot near the lower edge
  // makes a flower turn or scale about its foot.
  for (int i = 0; i < 5; ++i)
    flowers.push_back(Picture("Flower" + std::to_string(i), "bg_flower_0").At(TextAnchor::LowerCenter, flowerX[i], 120 + 30 * (i % 2))
                          .Pivot({0.5f, 0.05f}).Size(112, 112).NoRaycast().Active(false));
  // Places three blossoms at x -220, 0 and 220, the middle one at 480 and the outer two at 420.
  for (int i = 0; i < 3; ++i)
    flowers.push_back(Picture("Blossom" + std::to_string(i), "bg_blossom_0").At(TextAnchor::LowerCenter, -220 + 220 * i, 420 + 60 * (i % 2))
                          .Size(80, 80).NoRaycast().Active(false));
  themes.push_back(Panel("Flowers").Stretch().Children(std::move(flowers)));
  themes.push_back(Panel("Bottom").At(TextAnchor::LowerCenter).StretchX().Size(720, 0).NoRaycast());
  return Panel("UIBG").Stretch().Group().Children(std::move(themes));
}

Node Banner() {
  // The strip is anchored along the whole bottom edge with no height, so it shows nothing until it
  // is given one.
  return Panel("UIBanner").Stretch().Group(false).Children({
      Picture("bannerBg", "white").Anchors({0, 0}, {1, 0}).Size(0, 0).Color({0.12f, 0.1f, 0.2f, 1}).NoRaycast(),
  });
}

Node Black() {
  std::vector<Node> strips;
  const float width = 720.0f / kBlackStrips;
  // Each strip is 1 wider than its share of 720, so rounding leaves no gap at the screen's edge,
  // and 1300 is a little more than the reference height of 1280.
  for (int i = 0; i < kBlackStrips; ++i)
    strips.push_back(Picture("Strip" + std::to_string(i), "white").Size(width + 1, 1300).Color({0.05f, 0.04f, 0.08f, 1}));
  return Panel("UIBlack").Stretch().Group(false).Child(
      Panel("Panel").Stretch().Row(0, TextAnchor::UpperCenter).Children(std::move(strips)));
}

Node Loading() {
  // The fill starts at 0, an empty bar. Its inset of 7 on each side leaves 506 by 42 inside the
  // 520 by 56 frame.
  return Panel("UILoading").Stretch().Group(false).Children({
      Picture("Back", "white").Stretch().Color({0.55f, 0.8f, 1.0f, 1}),
      Picture("Logo", "logo_title").NativeSize().At(TextAnchor::MiddleCenter, 0, 160).NoRaycast(),
      Picture("Bar", "loading_bar_frame").Sliced().At(TextAnchor::LowerCenter, 0, 220).Size(520, 56).Child(
          Picture("Fill", "loading_bar_fill").Filled(ui::FillMethod::Horizontal, 0, 0).Stretch(7, 7, 7, 7)),
  });
}

Node Effects() {
  // Stars and Coins each hold one sprite. The other panels have no picture: they are small 10 by
  // 10 places, or parents of one, that mark where an effect goes.
  return Panel("UIFX").Stretch().Children({
      Panel("Stars").Child(Picture("star00", "fx_star_fly").Size(64, 64).NoRaycast()),
      Panel("Coins").Child(Picture("Coin00", "fx_coin_fly").Size(56, 56).NoRaycast()),
      Panel("StarBurst").Size(10, 10).NoRaycast(),
      Panel("Confetti").At(TextAnchor::MiddleCenter, 0, 300).Size(10, 10),
      Panel("CoinBurst").At(TextAnchor::MiddleCenter, 0, 0).Size(10, 10),
      Panel("ExtraBoxFx").At(TextAnchor::MiddleCenter, 0, 60).Size(10, 10),
      Panel("NewThemeFx").At(TextAnchor::MiddleCenter, 0, 300).Size(10, 10),
      Panel("BoxItem").Child(Panel("fx_bjing").Size(10, 10)),
      Panel("ClickMatchEffect").Child(Panel("fx_xiaochu").Size(10, 10)),
  });
}

}  // namespace GameUILayout
