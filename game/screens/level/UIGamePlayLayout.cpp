#include "game/screens/level/UIGamePlayLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

Node Prop(const char* name, const char* icon) {
  return Button(name, "slot_prop").Size(128, 128).Children({
      Picture("Icon", icon).Size(92, 92).NoRaycast(),
      Picture("NumGroup", "badge_count").At(TextAnchor::UpperRight, 10, 10).Size(52, 52).NoRaycast().Group()
          .Child(Label("Num", "0").Stretch().FontSize(24).Align(TextAnchor::MiddleCenter)),
      Picture("LockGroup", "badge_lock").At(TextAnchor::UpperRight, 10, 10).Size(52, 52).NoRaycast().Group(false),
  });
}

Node TopBar() {
  return Picture("Top", "hud_bar").Sliced().At(TextAnchor::UpperCenter, 0, 0).Size(720, 170).StretchX().Children({
          Button("PauseBtn", "btn_pause").At(TextAnchor::MiddleLeft, 24, -6).Size(96, 96),
          Label("levelLabel", "LEVEL 1").At(TextAnchor::UpperCenter, 0, -10).Size(300, 50).FontSize(34)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          Panel("TimeGroup").At(TextAnchor::MiddleCenter, 0, -28).Size(220, 80).Group().Children({
              Picture("TimeFlag", "icon_clock").At(TextAnchor::MiddleLeft, 0, 0).Size(72, 72),
              Picture("TimeFreezeGroup", "icon_freeze").At(TextAnchor::MiddleLeft, 0, 0).Size(72, 72).Group(false)
                  .NoRaycast(),
              Label("TimeText", "00:00").At(TextAnchor::MiddleRight, 0, 0).Size(140, 70).FontSize(46)
                  .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
          }),
          Panel("Star").At(TextAnchor::MiddleRight, -24, -6).Size(200, 110).Children({
              Picture("StarProgressBg", "bar_frame").Sliced().At(TextAnchor::MiddleRight, 0, -30).Size(160, 26),
              Picture("StarProgress", "bar_fill_yellow").Filled(ui::FillMethod::Horizontal, 0, 0)
                  .At(TextAnchor::MiddleRight, -4, -30).Size(152, 18),
              Picture("StarFlag", "icon_star").At(TextAnchor::MiddleLeft, 0, 14).Size(72, 72).Children({
                  Picture("StarBonusFlag", "fx_glow_gold").Filled(ui::FillMethod::Vertical, 0, 0).Stretch(-8, -8, -8, -8)
                      .NoRaycast(),
              }),
              Label("StarLabel", "0").At(TextAnchor::MiddleRight, 0, 14).Size(110, 60).FontSize(42)
                  .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
          }),
          Panel("Combo").At(TextAnchor::MiddleLeft, 136, -6).Size(120, 110).Children({
              Picture("xImage", "white_round").Filled(ui::FillMethod::Radial360, 2, 0).Size(100, 100)
                  .Color({1.0f, 0.55f, 0.2f, 1}),
              Label("xLabel", "x1").Stretch().FontSize(40).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          }),
      });
}

}  // namespace

Node UIGamePlayLayout() {
  return Panel("UIGamePlay").Stretch().Group(false).Children({
      TopBar(),
      Panel("ComboGroup").Stretch().Group(false).Child(Picture("ComboSp", "game_nice_good").NativeSize().NoRaycast()),
      Panel("buffTimeGroup").Size(180, 180).Group(false).Children({
          Picture("Icon", "prop_select_clock2").Stretch().NoRaycast(),
      }),
      Picture("BottomBg", "hud_bar").Sliced().At(TextAnchor::LowerCenter, 0, 0).Size(442, 96),
      Panel("ToolsGroup").At(TextAnchor::LowerCenter, 0, 100).Size(640, 150).Row(26).Group().Children({
          Prop("TakeBackBtn", "game_refresh"),
          Prop("TipsBtn", "game_tips"),
          Prop("TimeFreezeBtn", "game_suspend"),
          Prop("ShakeBtn", "game_mixing"),
      }),
  });
}
