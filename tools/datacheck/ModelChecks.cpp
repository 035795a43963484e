// Object kinds against the model manifest (assets/models/manifest.csv), when it is there:
// every kind needs its model, with the colour group and size class the model was built for.
#include <map>

#include "engine/core/Files.h"
#include "game/data/ByteReader.h"
#include "tools/datacheck/Catalogue.h"

namespace {

struct Model {
  std::string resName, color, size;
};

// The manifest is a plain comma-separated file with a header line of column names.
std::map<std::string, Model> ReadManifest(const std::string& text) {
  ByteReader reader(text);
  std::map<std::string, int> column;
  std::map<std::string, Model> models;
  while (BetterList<std::string>* row = reader.ReadCSV()) {
    if (column.empty()) {
      for (int k = 0; k < row->size; ++k) column[(*row)[k]] = k;
      continue;
    }
    auto cell = [&](const char* name) {
      auto it = column.find(name);
      return it != column.end() && it->second < row->size ? (*row)[it->second] : std::string();
    };
    models[cell("ID")] = {cell("ResName"), cell("Color"), cell("Size")};
  }
  return models;
}

}  // namespace

void CheckModels(Catalogue& data) {
  auto path = Files::FindAsset("models/manifest", {".csv"});
  if (!path) return;
  auto text = Files::ReadText(*path);
  std::map<std::string, Model> models = ReadManifest(text.value_or(""));
  for (const ItemData& item : *data.items) {
    auto it = models.find(item.ID);
    std::string at = "ItemData " + item.ID + ": ";
    if (it == models.end()) data.Problem(at + "no model in the manifest");
    else if (it->second.resName != item.ResName) data.Problem(at + "model " + it->second.resName + ", not " + item.ResName);
    else if (it->second.color != std::to_string(item.mColor) || it->second.size != std::to_string(item.mSize))
      data.Problem(at + "colour or size differs from its model");
  }
}
