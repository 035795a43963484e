#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// One object kind of assets/models/manifest.csv.
struct KindRow {
  std::string id;
  std::string resName;
  std::string name;
  std::string source;  // "sh3f:<archive>/<entry>" or "gen:<shape>"
  std::map<std::string, std::string> params;
  int color = 0;
  int size = 1;
  std::string sameId;
  int type = 0;
  std::string licence;
  std::string creator;
  std::string line;  // the row as written, part of the bake cache key
};

// One collection box style of assets/models/containers.csv.
struct ContainerRow {
  std::string name;
  std::string style;
  std::map<std::string, std::string> colors;  // column name -> "#rrggbb"
  std::string line;
};

// Plain comma-separated rows with a header; no quoting (the files use none).
std::vector<std::map<std::string, std::string>> ReadCsvRows(const std::string& text,
                                                            std::vector<std::string>* lines = nullptr);
std::optional<std::vector<KindRow>> ReadManifest(const std::string& path);
std::optional<std::vector<ContainerRow>> ReadContainers(const std::string& path);

std::map<std::string, std::string> ParseParams(const std::string& text);
// Largest extent of a baked kind of the given size class, in units.
float SizeClassExtent(int sizeClass);
