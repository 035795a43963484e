#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/data/FieldTable.h"

// A colour set: the ItemData.mColor values a level may draw from.
struct ColorData {
  std::string ID;
  std::string ColorStr;
  std::optional<std::vector<int>> ColorList;

  static const FieldTable<ColorData>& Fields();
  const std::vector<int>& GetColor();  // empty when ColorStr is
};
