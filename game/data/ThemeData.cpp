/*
 * Binds the theme columns to their members and splits the ResID cell into a list on first use;
 * later calls return that same list.
 */
#include "game/data/ThemeData.h"

const FieldTable<ThemeData>& ThemeData::Fields() {
  static const FieldTable<ThemeData> fields{
      {"ID", &ThemeData::ID},
      {"ThemeName", &ThemeData::ThemeName},
      {"ResID", &ThemeData::ResID},
      {"UnlockLevel", &ThemeData::UnlockLevel},
      {"mContainer", &ThemeData::mContainer},
      {"MaxLevel", &ThemeData::MaxLevel},
  };
  return fields;
}

const std::vector<std::string>& ThemeData::GetResList() {
  if (!ResList) ResList = TextParse::SplitList(ResID);
  return *ResList;
}
