#include "game/screens/framework/UIBGLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node UIBGLayout(int themeCount) {
  std::vector<Node> themes;
  for (int i = 1; i <= themeCount; ++i)
    themes.push_back(Panel("BG" + std::to_string(i)).Stretch().Group(false).Child(Raw("Picture").Stretch()));
  themes.push_back(Panel("Bottom").At(TextAnchor::LowerCenter).StretchX().Size(720, 0).NoRaycast());
  return Panel("UIBG").Stretch().Group().Children(std::move(themes));
}
