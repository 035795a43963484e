/*
 * Maps the colour table's columns and parses the colour list on first request.
 */
#include "game/data/ColorData.h"

const FieldTable<ColorData>& ColorData::Fields() {
  static const FieldTable<ColorData> fields{
      {"ID", &ColorData::ID},
      {"ColorStr", &ColorData::ColorStr},
  };
  return fields;
}

const std::vector<int>& ColorData::GetColor() {
  // Later changes to ColorStr are not seen.
  if (!ColorList) ColorList = TextParse::ParseIntList(ColorStr, "ColorStr of colour set " + ID);
  return *ColorList;
}
