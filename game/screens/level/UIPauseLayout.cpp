/*
 * Builds the pause screen's node tree, a dim picture with the popup panel over it. UIPause::bind
 * finds the nodes by these names, and UIPause::ShowUI replaces the title's LEVEL 1.
 */
#include "game/screens/level/UIPauseLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// Makes one of the wide menu buttons, with y as its offset from the panel's top edge. key and text
// go together into the localised label, and the icon is NoRaycast so that a tap on it still
// reaches the button.
Node Wide(const char* name, const char* sprite, const char* icon, const char* key, const char* text, float y) {
  return Button(name, sprite).Sliced().At(TextAnchor::UpperCenter, 0, y).Size(420, 120).Children({
      Picture("Icon", icon).At(TextAnchor::MiddleLeft, 30, 0).Size(72, 72).NoRaycast(),
      LocalLabel("Label", key, text).Stretch(100, 0, 20, 0).FontSize(46).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
  });
}

}  // namespace

// The wide buttons stand 140 apart, at -180, -320 and -460: 120 of height plus a gap of 20. A
// changed button height needs new offsets here.
Node UIPauseLayout() {
  return Panel("UIPause").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(600, 780).Group().Children({
          Picture("Title", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(540, 130)
              .Child(Label("TitleLabel", "LEVEL 1").Stretch(0, 24, 0, 0).FontSize(52).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown")),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          LocalLabel("Paused", "108201", "Paused").At(TextAnchor::UpperCenter, 0, -100).Size(500, 60).FontSize(38)
              .Align(TextAnchor::MiddleCenter).Color({0.55f, 0.36f, 0.2f, 1}),
          Wide("ContinueBtn", "btn_green", "icon_play", "104008", "Continue", -180),
          Wide("RestartBtn", "btn_orange", "game_refresh", "108202", "Restart", -320),
          Wide("HomeBtn", "btn_blue", "icon_home", "104007", "Home", -460),
          Button("ThemeBtn", "slot_booster").Sliced().At(TextAnchor::LowerCenter, 0, 40).Size(120, 120)
              .Child(Picture("Icon", "icon_theme").At(TextAnchor::MiddleCenter).Size(84, 84).NoRaycast()),
      }),
  });
}
