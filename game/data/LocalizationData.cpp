/*
 * Binds the text table's columns to their members and picks one of them by language number.
 */
#include "game/data/LocalizationData.h"

#include <array>

const FieldTable<LocalizationData>& LocalizationData::Fields() {
  using L = LocalizationData;
  static const FieldTable<L> fields{
      {"KEY", &L::KEY},           {"ChineseCN", &L::ChineseCN},   {"Chinese", &L::Chinese},
      {"English", &L::English},   {"Spanish", &L::Spanish},       {"German", &L::German},
      {"French", &L::French},     {"Italian", &L::Italian},       {"Portuguese", &L::Portuguese},
      {"Indonesian", &L::Indonesian}, {"Thai", &L::Thai},         {"Japanese", &L::Japanese},
      {"Malay", &L::Malay},       {"Russian", &L::Russian},       {"Polish", &L::Polish},
      {"Turkish", &L::Turkish},   {"Korean", &L::Korean},
  };
  return fields;
}

const std::string* LocalizationData::GetText(int language) const {
  using L = LocalizationData;
  // Indexed by LocalizationType, so the order must follow that enumeration, not the table: 1 is
  // English, 10 is Japanese. Number 2 reads ChineseCN as well, so the Chinese member is loaded but
  // never returned here.
  static constexpr std::array<std::string L::*, 16> columns{
      &L::ChineseCN, &L::English, &L::ChineseCN, &L::Spanish, &L::German,  &L::French, &L::Italian, &L::Portuguese,
      &L::Indonesian, &L::Thai,   &L::Japanese,  &L::Malay,   &L::Russian, &L::Polish, &L::Turkish, &L::Korean};
  if (language < 0 || language >= int(columns.size())) return nullptr;
  // Points into this record, so it is valid only while the record lives; a text left blank gives
  // an empty string, not none.
  return &(this->*columns[language]);
}
