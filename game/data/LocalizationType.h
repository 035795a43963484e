#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// Language numbers of the localization table; the member names double as language codes.
enum class LocalizationType : int { zh_cn, en, zh, es, de, fr, it, pt, id, th, ja, ms, ru, pl, tr, ko };

namespace Localizations {

inline constexpr std::array<std::string_view, 16> Codes{"zh_cn", "en", "zh", "es", "de", "fr", "it", "pt",
                                                        "id",    "th", "ja", "ms", "ru", "pl", "tr", "ko"};

// The code of a language number; empty when out of range.
inline std::string Code(int language) {
  return language >= 0 && language < int(Codes.size()) ? std::string(Codes[language]) : std::string();
}

// The language whose code is exactly `code`.
inline std::optional<LocalizationType> Parse(std::string_view code) {
  for (size_t i = 0; i < Codes.size(); ++i)
    if (Codes[i] == code) return LocalizationType(i);
  return std::nullopt;
}

}  // namespace Localizations
