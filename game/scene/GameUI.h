#pragma once

// The screens of the game scene: one canvas with the screen manager, the theme background,
// the HUD, the menu, the result screen, the banner strip, the effects layer, the black
// transition and the loading bar (drawn in that order). Call after the field is built.
namespace GameUI {
void Build();
}
