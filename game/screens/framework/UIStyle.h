#pragma once
#include <memory>
#include <vector>

namespace ui {
struct FontMaterial;
}

// The look every screen layout is built with: sprites looked up across the main, theme and
// game-room atlases (then the kind icons), the font of the player's language, keyed labels
// localised, and the game's text materials. Returns the text materials (the manager's TextMats).
std::vector<std::shared_ptr<ui::FontMaterial>> InstallUIStyle();
