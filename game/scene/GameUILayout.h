#pragma once
#include "engine/ui/LayoutNode.h"

// The layouts of the framework screens of the game scene, for the reference 720 x 1280 screen:
// the theme backgrounds, the banner strip, the black transition, the loading bar and the
// effects layer. Element names are the ones the screens and GameUI look for.
namespace GameUILayout {
constexpr int kBlackStrips = 8;
ui::layout::Node Background(int themeCount);   // "UIBG": "BG<i>" groups with a "Picture" each, the extras
ui::layout::Node Banner();                     // "UIBanner": "bannerBg" at the bottom
ui::layout::Node Black();                      // "UIBlack": "Panel" row of "Strip<i>" columns
ui::layout::Node Loading();                    // "UILoading": "Bar/Fill"
ui::layout::Node Effects();                    // "UIFX": "Stars", "Coins", "StarBurst", "Confetti", ...
}  // namespace GameUILayout
