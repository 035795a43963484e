#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/FieldTable.h"

// A theme: a chapter of levels with its own object kinds and collection box.
struct ThemeData {
  std::string ID;
  std::string ThemeName;  // localization key
  std::string ResID;      // "#"-joined ItemData ids
  std::optional<std::vector<std::string>> ResList;
  int32_t UnlockLevel = 0;
  std::string mContainer;  // box template under "Prefabs/Container/"
  int32_t MaxLevel = 0;

  static const FieldTable<ThemeData>& Fields();
  const std::vector<std::string>& GetResList();  // empty when ResID is
};
