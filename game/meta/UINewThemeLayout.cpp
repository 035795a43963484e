/*
 * Builds the node tree for both phases of the new-theme screen. SliderPhase and RevealPhase each
 * make one entry per theme, numbered from 1, and UINewThemeLayout puts the two panels over one
 * dimmed background. UINewTheme finds the nodes by path and picks entries by position, so names
 * and order matter.
 */
#include "game/meta/UINewThemeLayout.h"

#include <cstdio>

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// Each theme gets a picture that starts switched off: number 3 becomes node "Theme3" with sprite
// "theme_icon_03". The order must follow the theme numbers, because UINewTheme shows the entry at
// ID minus one.
Node SliderPhase(int themeCount) {
  std::vector<Node> pictures;
  for (int i = 1; i <= themeCount; ++i) {
    char icon[24];
    std::snprintf(icon, sizeof icon, "theme_icon_%02d", i);
    pictures.push_back(Picture("Theme" + std::to_string(i), icon).Stretch().NoRaycast().Group(false));
  }
  return Picture("SliderGroup", "panel_popup").Sliced().Size(620, 640).Group().Children({
      Picture("Ribbon", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(560, 130)
          .Child(Label("Title", "NEXT THEME").Stretch(0, 24, 0, 0).FontSize(50).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
      Panel("Pictures").At(TextAnchor::UpperCenter, 0, -110).Size(300, 300).Children(std::move(pictures)),
      Panel("Bar").At(TextAnchor::LowerCenter, 0, 70).Size(520, 70).Children({
          Slider("curSlider", "bar_frame", "bar_fill_green").Stretch(),
          Label("SliderText", "0%").Stretch().FontSize(36).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      }),
  });
}

// The titles start empty and off; UINewTheme::ShowUI writes the name into the one it shows. The
// panel itself starts off too, unlike SliderGroup, since it belongs to the second phase.
Node RevealPhase(int themeCount) {
  std::vector<Node> titles;
  for (int i = 1; i <= themeCount; ++i)
    titles.push_back(Label("Theme" + std::to_string(i), "").Stretch().FontSize(48).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown").NoWrap().Group(false));
  return Picture("poppanel", "panel_popup").Sliced().Size(660, 1000).Group(false).Children({
      Picture("Ribbon", "ribbon_title_purple").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(600, 130)
          .Child(LocalLabel("Title", "108207", "NEW THEME!").Stretch(0, 24, 0, 0).FontSize(52).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
      Panel("Titles").At(TextAnchor::UpperCenter, 0, -100).Size(600, 70).Children(std::move(titles)),
      Picture("Rays", "fx_rays").At(TextAnchor::MiddleCenter, 0, 20).Size(620, 620).Color({1, 1, 1, 0.5f}).NoRaycast(),
      Raw("ItemPic").At(TextAnchor::MiddleCenter, 0, 20).Size(600, 600).NoRaycast(),
      Button("CollectBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, 0, 50).Size(360, 130)
          .Child(LocalLabel("Label", "100044", "PLAY").Stretch().FontSize(56).Align(TextAnchor::MiddleCenter).Material("Outline Brown")),
  });
}

}  // namespace

// A count of 0 still gives both panels, just without pictures and titles, so the paths UINewTheme
// binds exist.
Node UINewThemeLayout(int themeCount) {
  return Panel("UINewTheme").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.7f}),
      SliderPhase(themeCount),
      RevealPhase(themeCount),
  });
}
