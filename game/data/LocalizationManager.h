#pragma once
#include <functional>
#include <string>

#include "game/core/Singleton.h"

// A font family of the text labels; FontName is the part by which the material names of
// the two families differ.
struct LocalFontAsset {
  std::string FontAsset;  // font resource
  std::string FontName;
};

// Chooses the display language from the device (English, Japanese or Korean; every other
// language shows English) and the font family that goes with it.
class LocalizationManager : public SingletonDontDestory<LocalizationManager> {
 public:
  // The language number in use (LocalizationType), English until InitLanguage runs.
  static inline int Localization = 1;

  LocalFontAsset EnFont{"Fonts/Fredoka", "Fredoka"};
  LocalFontAsset JaAndKoFont{"Fonts/MPlusRounded", "MPlusRounded"};
  const LocalFontAsset* CurFont = nullptr;
  std::string curFontName;
  bool isInit = false;

  // Once per run; calls onComplete before returning.
  void InitLanguage(const std::function<void()>& onComplete);
  static std::string GetSystemLanguage();
  void InitInfo();
  void LoadLanguage(const std::function<void()>& onComplete);
  // Shows another language from now on (one without its own texts shows English); the texts,
  // pictures and fonts on screen follow it.
  void SetLanguage(int language);

  // The material name of the current family for a material of either family.
  std::string MaterialNameFor(const std::string& materialName) const;
};
