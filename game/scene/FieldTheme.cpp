/*
 * Looks up the floor and wall colours of a box style in a comma-separated table. The two colour
 * columns are found by their header names, so they may move, but the style must stay in the first
 * column. The table is parsed again on each call.
 */
#include "game/scene/FieldTheme.h"

#include <sstream>
#include <vector>

#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "game/persist/PrefsManager.h"

namespace {

// Takes seven characters, # and six hex digits: "#FF8000" gives 1, 128/255 (about 0.5), 0 and
// alpha 1.
std::optional<glm::vec4> parseHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  std::istringstream in(text.substr(1));
  if (!(in >> std::hex >> value)) return std::nullopt;
  return glm::vec4(float((value >> 16) & 255) / 255, float((value >> 8) & 255) / 255, float(value & 255) / 255, 1);
}

// Empty cells in the middle are kept, so later columns hold their index. There is no quoting: a
// comma always splits.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
  return out;
}

}  // namespace

std::optional<FieldColors> FieldColorsOf(const std::string& boxStyle) {
  const TextAsset* table = Resources::Load<TextAsset>("models/containers");
  if (!table) return std::nullopt;
  std::istringstream rows(table->text);
  std::string line;
  std::getline(rows, line);
  std::vector<std::string> header = cells(line);
  auto column = [&](const char* name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return int(i);
    return -1;
  };
  int floorColumn = column("Floor"), wallColumn = column("FloorAccent");
  if (floorColumn < 0 || wallColumn < 0) return std::nullopt;
  while (std::getline(rows, line)) {
    std::vector<std::string> row = cells(line);
    // The length test comes before the indexing below, so a row too short for either colour is
    // passed over.
    if (row.empty() || row[0] != boxStyle || int(row.size()) <= std::max(floorColumn, wallColumn)) continue;
    auto floor = parseHex(row[size_t(floorColumn)]);
    auto wall = parseHex(row[size_t(wallColumn)]);
    if (floor && wall) return FieldColors{*floor, *wall};
  }
  return std::nullopt;
}

std::optional<FieldColors> CurrentFieldColors() {
  ThemeData* theme = DataManager::GetThemeDataById(PrefsManager::GetCurTheme());
  return theme ? FieldColorsOf(theme->mContainer) : std::nullopt;
}
