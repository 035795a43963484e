/*
 * Describes the gameplay HUD as a tree of layout nodes. Small builders return subtrees for an
 * effect, the frozen clock, a prop button and the top bar, and UIGamePlayLayout nests them under
 * one stretched root. Element names are a contract with the screen code, which finds its elements
 * by them, so a rename here has to be made there too. Components that plain nodes can't express,
 * such as particles and the light sweep, are added in With callbacks, which receive the finished
 * GameObject.
 */
#include "game/screens/level/UIGamePlayLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "game/field/MoveTool.h"
#include "game/screens/framework/UIParticleFx.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// A particle effect on its own element, switched off until played.
Node Fx(const char* name, UIParticleFx::Settings settings) {
  // The settings are captured by copy, since the callback must not depend on a parameter that is
  // gone once Fx returns.
  return Panel(name).Size(10, 10).NoRaycast().With([settings](GameObject& o) {
    o.AddComponent<UIParticleFx>()->settings = settings;
    o.SetActive(false);
  });
}

// Falling sparks behind a praise badge; the downward gravity bends their paths, unlike the two
// time booster effects, which have none.
UIParticleFx::Settings ComboBurst() {
  return {.sprites = {"fx_sparkle", "star_small"}, .burst = 18, .lifetime = {0.4f, 0.7f}, .speed = {220, 440},
          .gravity = {0, -300}, .size = {20, 40}};
}

// Particles turn from an opaque icy tint to a transparent blue, so they fade out instead of
// vanishing at the end of their life.
UIParticleFx::Settings FreezeBurst() {
  return {.sprites = {"icon_freeze", "fx_sparkle", "white_round"}, .burst = 22, .lifetime = {0.6f, 1.0f},
          .speed = {120, 300}, .gravity = {0, -150}, .size = {16, 34}, .startColor = {0.8f, 0.95f, 1, 1},
          .endColor = {0.6f, 0.85f, 1, 0}};
}

// Unlike the other effects here this one loops, so it goes on until something stops it or switches
// its object off.
UIParticleFx::Settings TimeBadgeSparkle() {
  return {.sprites = {"fx_sparkle", "star_small"}, .burst = 12, .rate = 16, .duration = 1, .loop = true,
          .lifetime = {0.4f, 0.8f}, .speed = {80, 200}, .gravity = {0, 0}, .size = {16, 30}};
}

// A single burst on the clock itself; the end colour has zero alpha, so the sparks fade towards
// yellow.
UIParticleFx::Settings TimeAddedBurst() {
  return {.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 20, .lifetime = {0.4f, 0.7f},
          .speed = {150, 320}, .gravity = {0, 0}, .size = {16, 32}, .endColor = {1, 0.9f, 0.4f, 0}};
}

// Frost over the clock while time is frozen: an icy film, a snowflake on the clock and a light
// that sweeps across, again and again.
Node FrozenClock() {
  // Child order matters: the film comes first, so the snowflake and the light draw over it. At
  // 0.45 alpha the clock's digits still show through.
  return Panel("TimeFreezeGroup").Stretch().Group(false).Children({
      Picture("Frost", "white_round").Sliced().Stretch(-8, -4, -8, -4).Color({0.6f, 0.88f, 1, 0.45f}).NoRaycast(),
      Picture("Snowflake", "icon_freeze").At(TextAnchor::MiddleLeft, 38, -20).Size(40, 40).NoRaycast(),
      Panel("LightMask").Stretch(-8, -4, -8, -4).Mask(false).Child(
          Picture("Light", "fx_glow").Size(64, 150).Rotate(-20).NoRaycast()
              .With([](GameObject& o) {
                // The light's centre runs from -150 to 150, past the clock's half width of 110,
                // and LightMask cuts off what lies outside. It starts disabled, so nothing moves
                // until the screen enables it for a freeze.
                auto* sweep = o.AddComponent<MoveTool>();
                sweep->StartValue = -150;
                sweep->EndValue = 150;
                sweep->MoveSpeed = 260;
                sweep->DeltaTime = 1.0f;
                sweep->SetEnabled(false);
              })),
  });
}

// The count and the lock badge share one corner and size, so showing both would cover the count.
// Icon and badges take no raycasts, which lets a tap on them reach the button.
Node Prop(const char* name, const char* icon) {
  return Button(name, "slot_prop").Size(128, 128).Children({
      Picture("Icon", icon).Size(92, 92).NoRaycast(),
      Picture("NumGroup", "badge_count").At(TextAnchor::UpperRight, 10, 10).Size(52, 52).NoRaycast().Group()
          .Child(Label("Num", "0").Stretch().FontSize(24).Align(TextAnchor::MiddleCenter)),
      Picture("LockGroup", "badge_lock").At(TextAnchor::UpperRight, 10, 10).Size(52, 52).NoRaycast().Group(false),
  });
}

// At the 720 design width the parts just fit: the pause button ends at 24 + 96 = 120, the combo
// gauge spans 132 to 236, the clock 250 to 470 and the stars 496 to 696. Widening one means moving
// its neighbours. The star bar is 152 by 18 in a 160 by 26 frame, a border of 4 on every side.
Node TopBar() {
  return Picture("Top", "hud_bar").Sliced().At(TextAnchor::UpperCenter, 0, 0).Size(720, 170).StretchX().Children({
          Button("PauseBtn", "btn_pause").At(TextAnchor::MiddleLeft, 24, -6).Size(96, 96),
          Label("levelLabel", "LEVEL 1").At(TextAnchor::UpperCenter, 0, -10).Size(300, 50).FontSize(34)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          Panel("TimeGroup").At(TextAnchor::MiddleCenter, 0, -28).Size(220, 80).Group().Children({
              Picture("TimeFlag", "icon_clock").At(TextAnchor::MiddleLeft, 0, 0).Size(72, 72),
              Label("TimeText", "00:00").At(TextAnchor::MiddleRight, 0, 0).Size(140, 70).FontSize(46)
                  .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
              FrozenClock(),
              Fx("TimeFreeFx", FreezeBurst()).At(TextAnchor::MiddleLeft, 36, 0),
              Fx("BuffAddTimeFx2", TimeAddedBurst()).At(TextAnchor::MiddleLeft, 36, 0),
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
          Panel("Combo").At(TextAnchor::MiddleLeft, 132, -6).Size(104, 104).Children({
              Picture("xTrack", "combo_gauge_track").Stretch().NoRaycast(),
              Picture("xImage", "combo_gauge_fill").Filled(ui::FillMethod::Radial360, int(ui::Origin360::Bottom), 0)
                  .Stretch().NoRaycast(),
              Label("xLabel", "x1").Stretch(0, 4, 0, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
      });
}

}  // namespace

// ComboFx is a child of ComboSp, so the burst goes wherever the badge is placed. The four props
// need 4 * 128 + 3 * 26 = 590 of the row's 640. Their order and names must match HudPropButtons,
// as props are addressed by index.
Node UIGamePlayLayout() {
  return Panel("UIGamePlay").Stretch().Group(false).Children({
      TopBar(),
      Panel("ComboGroup").Stretch().Group(false).Child(
          Picture("ComboSp", "game_nice_good").NativeSize().NoRaycast().Child(Fx("ComboFx", ComboBurst()))),
      Panel("buffTimeGroup").Size(180, 180).Group(false).Children({
          Fx("BuffAddTimeFx", TimeBadgeSparkle()),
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
