#pragma once
#include <memory>
#include <string>

namespace ui {
class Font;
}

// The game's two font families by their resource names ("Fonts/Fredoka", "Fonts/MPlusRounded")
// and the faces that stand behind them. Hangul comes from a fallback face, for every family.
namespace GameFonts {

// The face of a family (or of a plain font path); none, logged, when it cannot be read.
std::shared_ptr<ui::Font> Load(const std::string& fontAsset);
// Makes the faces that cover Japanese and Korean the fallbacks of every label.
void InstallFallbacks();

}  // namespace GameFonts
