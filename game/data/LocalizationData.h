#pragma once
#include <string>

#include "game/data/FieldTable.h"

// One text of the game in every language column of the table "LocalizationData".
struct LocalizationData {
  std::string KEY;
  std::string ChineseCN, Chinese, English, Spanish, German, French, Italian, Portuguese;
  std::string Indonesian, Thai, Japanese, Malay, Russian, Polish, Turkish, Korean;

  static const FieldTable<LocalizationData>& Fields();
  // The column read for a language number (both Chinese numbers read ChineseCN);
  // none when the number is out of range.
  const std::string* GetText(int language) const;
};
