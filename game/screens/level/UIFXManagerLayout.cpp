/*
 * Declares the node tree of the effects layer and a table giving the look of each particle burst.
 * The two are joined by path: UIFXManager::Awake finds the node a table entry names and puts a
 * particle component with those settings on it, and its pools clone the first child of "Stars",
 * "Coins", "BoxItem" and "ClickMatchEffect". Renaming a node therefore means changing the table
 * and the manager's lookups with it.
 */
#include "game/screens/level/UIFXManagerLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node UIFXManagerLayout() {
  // The frozen-clock icon starts inactive here because it belongs to no pool; FillPool switches
  // the star, coin and burst templates off itself.
  return Panel("UIFX").Stretch().Children({
      Panel("Stars").Child(Picture("star00", "fx_star_fly").Size(64, 64).NoRaycast()),
      Panel("Coins").Child(Picture("Coin00", "fx_coin_fly").Size(56, 56).NoRaycast()),
      Panel("ToolFlag").Child(Picture("TimeFreezeItem", "game_suspend").Size(96, 96).NoRaycast().Active(false)),
      Panel("StarBurst").Size(10, 10).NoRaycast(),
      Panel("Confetti").At(TextAnchor::MiddleCenter, 0, 300).Size(10, 10),
      Panel("CoinBurst").At(TextAnchor::MiddleCenter, 0, 0).Size(10, 10),
      Panel("BuyToolBurst").Size(10, 10),
      Panel("ExtraBoxFx").At(TextAnchor::MiddleCenter, 0, 60).Size(10, 10),
      Panel("NewThemeFx").At(TextAnchor::MiddleCenter, 0, 300).Size(10, 10),
      Panel("BoxItem").Child(Panel("fx_bjing").Size(10, 10)),
      Panel("ClickMatchEffect").Child(Panel("fx_xiaochu").Size(10, 10)),
  });
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<UIFXBurst>& UIFXBursts() {
  // A setting left out keeps the default from Settings, and designators must follow that struct's
  // declaration order. Awake compares the paths exactly, so a new entry gets its component but no
  // manager field until a comparison is added there. The two entries with loop set keep running
  // until something hides them.
  static const std::vector<UIFXBurst> bursts = {
      {"StarBurst", {.sprites = {"fx_sparkle", "star_small"}, .burst = 14, .lifetime = {0.3f, 0.5f},
                     .speed = {120, 260}, .gravity = {0, 0}, .size = {20, 40}}},
      {"Confetti", {.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 40, .lifetime = {0.8f, 1.4f},
                    .speed = {250, 600}, .size = {18, 36}, .endColor = {1, 0.9f, 0.5f, 0}}},
      {"CoinBurst", {.sprites = {"fx_coin_fly"}, .burst = 12, .lifetime = {0.5f, 0.9f}, .speed = {200, 420},
                     .size = {30, 48}}},
      {"BuyToolBurst", {.sprites = {"fx_sparkle", "star_small", "fx_coin_fly"}, .burst = 16,
                        .lifetime = {0.35f, 0.6f}, .speed = {140, 320}, .gravity = {0, 0}, .size = {18, 34}}},
      {"ExtraBoxFx", {.sprites = {"fx_sparkle", "star_small", "fx_coin_fly"}, .burst = 30, .rate = 14, .duration = 1,
                      .loop = true, .lifetime = {0.7f, 1.2f}, .speed = {180, 420}, .gravity = {0, -200},
                      .size = {22, 44}}},
      {"NewThemeFx", {.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 40, .rate = 10, .duration = 1,
                      .loop = true, .lifetime = {1.0f, 1.6f}, .speed = {200, 500}, .size = {16, 34},
                      .endColor = {1, 0.85f, 0.4f, 0}}},
      {"BoxItem/fx_bjing", {.sprites = {"fx_sparkle", "star_small"}, .burst = 8, .lifetime = {0.25f, 0.45f},
                            .speed = {80, 180}, .gravity = {0, 0}, .size = {14, 28}}},
      {"ClickMatchEffect/fx_xiaochu", {.sprites = {"white_round", "fx_sparkle"}, .burst = 10,
                                       .lifetime = {0.2f, 0.35f}, .speed = {100, 220}, .gravity = {0, 0},
                                       .size = {10, 22}}},
  };
  return bursts;
}
