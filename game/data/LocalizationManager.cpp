/*
 * Picks one of three display languages and its font family, then announces the choice.
 * InitLanguage derives it from the device code and SetLanguage takes it from the caller; both end
 * in LoadLanguage, which stores the number, switches the font and raises the change event.
 */
#include "game/data/LocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "game/core/LanguageEvents.h"
#include "game/core/Links.h"
#include "game/data/LocalizationType.h"
#include "game/data/TextParse.h"

namespace {

bool IsShownLanguage(int language) {
  return language == int(LocalizationType::en) || language == int(LocalizationType::ja) ||
         language == int(LocalizationType::ko);
}

}  // namespace

std::string LocalizationManager::GetSystemLanguage() {
  std::string code = Links::GetLanguage();
  if (code.empty()) code = "en";
  // Localizations::Parse compares exactly, so the code must end up in its spelling: "in" becomes
  // "id", and the next step turns "JA" into "ja".
  code = TextParse::ReplaceAll(TextParse::ReplaceAll(code, "zh", "zh_cn"), "in", "id");
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return code;
}

void LocalizationManager::InitInfo() {
  CurFont = &EnFont;
  curFontName = EnFont.FontName;
}

void LocalizationManager::InitLanguage(const std::function<void()>& onComplete) {
  // A repeated call returns here without calling onComplete.
  if (isInit) return;
  isInit = true;
  InitInfo();
  if (auto language = Localizations::Parse(GetSystemLanguage())) Localization = int(*language);
  if (!IsShownLanguage(Localization)) Localization = int(LocalizationType::en);
  LoadLanguage(onComplete);
}

void LocalizationManager::LoadLanguage(const std::function<void()>& onComplete) {
  Links::StoreLanguage(Localization);
  Links::PushLocalizationCode(Localizations::Code(Localization));
  // Set before the event, so that listeners asking MaterialNameFor get the new family.
  CurFont = Localization == int(LocalizationType::en) ? &EnFont : &JaAndKoFont;
  LanguageEvents::LanguageChanged.Invoke(Localization);
  if (onComplete) onComplete();
}

void LocalizationManager::SetLanguage(int language) {
  if (!CurFont) InitInfo();
  Localization = IsShownLanguage(language) ? language : int(LocalizationType::en);
  LoadLanguage(nullptr);
}

std::string LocalizationManager::MaterialNameFor(const std::string& materialName) const {
  if (!CurFont) return materialName;
  std::string name = materialName;
  // Families are told apart by address, so CurFont must point at one of these two members. In
  // Japanese, "Fredoka Bold" becomes "MPlusRounded Bold".
  for (const LocalFontAsset* family : {&EnFont, &JaAndKoFont})
    if (family != CurFont && !family->FontName.empty()) name = TextParse::ReplaceAll(name, family->FontName, CurFont->FontName);
  return name;
}
