/*
 * Builds the node tree of the theme backgrounds for a given number of themes. Nodes are collected
 * in a vector whose order becomes the child order: pictures, extras, flowers, bottom strip. The
 * extras and the single flowers and blossoms start inactive, so each shows only after something
 * activates it.
 */
#include "game/screens/framework/UIBGLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node UIBGLayout(int themeCount) {
  std::vector<Node> themes;
  for (int i = 1; i <= themeCount; ++i)
    themes.push_back(Panel("BG" + std::to_string(i)).Stretch().Group(false).Child(Raw("Picture").Stretch()));
  // The moving extras of some themes, over the pictures.
  themes.push_back(Panel("SpaceFx").Stretch().Active(false));
  themes.push_back(Panel("NightFx").Stretch(0, 0, 0, 430).Active(false));
  themes.push_back(Picture("Crab", "bg_crab_walk_1").At(TextAnchor::LowerCenter, 250, 130).Size(128, 128).NoRaycast()
                       .Active(false));
  std::vector<Node> flowers;
  const float flowerX[] = {-290, -150, 10, 160, 300};
  // The offset i % 2 staggers the row: the heights run 120, 150, 120, 150, 120.
  for (int i = 0; i < 5; ++i)
    flowers.push_back(Picture("Flower" + std::to_string(i), "bg_flower_0")
                          .At(TextAnchor::LowerCenter, flowerX[i], 120 + 30 * float(i % 2))
                          .Pivot({0.5f, 0.05f}).Size(112, 112).NoRaycast().Active(false));
  // The x values come out as -220, 0 and 220, with the middle blossom at 480 and the outer two at
  // 420.
  for (int i = 0; i < 3; ++i)
    flowers.push_back(Picture("Blossom" + std::to_string(i), "bg_blossom_0")
                          .At(TextAnchor::LowerCenter, -220 + 220 * float(i), 420 + 60 * float(i % 2))
                          .Size(80, 80).NoRaycast().Active(false));
  themes.push_back(Panel("Flowers").Stretch().Children(std::move(flowers)));
  themes.push_back(Panel("Bottom").At(TextAnchor::LowerCenter).StretchX().Size(720, 0).NoRaycast());
  return Panel("UIBG").Stretch().Group().Children(std::move(themes));
}
