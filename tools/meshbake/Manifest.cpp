/*
 * Reads the comma-separated tables of object kinds and box styles into typed rows. ReadCsvRows
 * turns the text into one map per row, keyed by column name, and ReadManifest and ReadContainers
 * pick their fields from those maps. Each typed row also keeps its source line, matched by index.
 * Only an unreadable file gives no result; missing cells become empty text or a default number.
 */
#include "tools/meshbake/Manifest.h"

#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

std::vector<std::string> SplitLine(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  // getline yields no cell after a final comma: "a,b," would give two cells instead of three.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// stoi throws on empty, non-numeric or out-of-range text, which gives the fallback. It stops at
// the first non-digit, so "12x" reads as 12.
int ToInt(const std::string& s, int fallback) {
  try {
    return std::stoi(s);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

// Lines are appended, so the caller must pass an empty vector for lines[i] to belong to rows[i].
std::vector<std::map<std::string, std::string>> ReadCsvRows(const std::string& text,
                                                            std::vector<std::string>* lines) {
  std::vector<std::map<std::string, std::string>> rows;
  std::stringstream in(text);
  std::string line;
  std::vector<std::string> header;
  while (std::getline(in, line)) {
    // A carriage return left in place would become part of the last column's name and cells, and
    // lookups by name would miss.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (header.empty()) {
      header = SplitLine(line);
      continue;
    }
    std::vector<std::string> cells = SplitLine(line);
    std::map<std::string, std::string> row;
    // Every row gets every column: short rows are filled with empty text, surplus cells are
    // dropped.
    for (size_t i = 0; i < header.size(); ++i) row[header[i]] = i < cells.size() ? cells[i] : "";
    rows.push_back(std::move(row));
    if (lines) lines->push_back(line);
  }
  return rows;
}

// "tint=#ff0000 flat" gives tint -> "#ff0000" and flat -> "1". Words split at whitespace, so a
// value cannot contain a space; a repeated key keeps its last value.
std::map<std::string, std::string> ParseParams(const std::string& text) {
  std::map<std::string, std::string> params;
  std::stringstream in(text);
  std::string word;
  while (in >> word) {
    size_t eq = word.find('=');
    if (eq == std::string::npos) params[word] = "1";
    else params[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return params;
}

std::optional<std::vector<KindRow>> ReadManifest(const std::string& path) {
  auto text = Files::ReadText(path);
  if (!text) {
    Log::Error("Manifest " + path + " cannot be read");
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::vector<KindRow> kinds;
  auto rows = ReadCsvRows(*text, &lines);
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& r = rows[i];
    KindRow k;
    k.id = r["ID"];
    k.resName = r["ResName"];
    k.name = r["Name"];
    k.source = r["Source"];
    k.params = ParseParams(r["Params"]);
    k.color = ToInt(r["Color"], 0);
    k.size = ToInt(r["Size"], 1);
    k.sameId = r["SameID"];
    k.type = ToInt(r["Type"], 0);
    k.licence = r["Licence"];
    k.creator = r["Creator"];
    k.line = lines[i];
    kinds.push_back(std::move(k));
  }
  return kinds;
}

std::optional<std::vector<ContainerRow>> ReadContainers(const std::string& path) {
  auto text = Files::ReadText(path);
  if (!text) {
    Log::Error("Box styles " + path + " cannot be read");
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::vector<ContainerRow> boxes;
  auto rows = ReadCsvRows(*text, &lines);
  for (size_t i = 0; i < rows.size(); ++i) {
    ContainerRow c;
    c.name = rows[i]["Name"];
    c.style = rows[i]["Style"];
    // The colour columns are recognised by their values, not their names, so a new one needs no
    // change here. A cell without '#' leaves its key absent.
    for (auto& [key, value] : rows[i])
      if (!value.empty() && value[0] == '#') c.colors[key] = value;
    c.line = lines[i];
    boxes.push_back(std::move(c));
  }
  return boxes;
}

// Class 3 and every number outside 1 and 2 share the largest extent.
float SizeClassExtent(int sizeClass) {
  switch (sizeClass) {
    case 1: return 0.55f;
    case 2: return 0.65f;
    default: return 0.75f;
  }
}
