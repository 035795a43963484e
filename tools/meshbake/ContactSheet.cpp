/*
 * Renders baked models into labelled grids with the software rasterizer and saves each grid as a
 * PNG. DrawContactSheets turns the kind and container rows into entries of label, path and scale,
 * and DrawSheet draws a list of them. The item list is drawn twice, plain and then faded under its
 * collider hulls. Models must already be baked under assetsDir: one that fails to load is marked
 * in its cell and makes the overall result false.
 */
#include "tools/meshbake/ContactSheet.h"

#include <cstdio>

#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/meshbake/HullBuilder.h"
#include "tools/meshbake/SoftRaster.h"

namespace {

constexpr int kCell = 150;
constexpr int kLabel = 18;
constexpr int kColumns = 14;
const glm::vec4 kBackground{0.78f, 0.8f, 0.84f, 1};
const glm::vec4 kInk{0.05f, 0.05f, 0.08f, 1};

struct Entry {
  std::string label;
  std::string path;
  float pixelsPerUnit;
};

bool DrawSheet(const std::vector<Entry>& entries, bool hulls, const std::string& file) {
  // Rounds up: 15 entries give (15 + 13) / 14 = 2 rows.
  int rows = int((entries.size() + kColumns - 1) / kColumns);
  SoftRaster raster(kColumns * kCell, rows * (kCell + kLabel), kBackground);
  raster.SetView(40.0f, 0.0f);
  int missing = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    int col = int(i) % kColumns, row = int(i) / kColumns;
    int x = col * kCell, y = row * (kCell + kLabel);
    // The inset leaves thin background lines between cells, and the shade alternates with row plus
    // column.
    raster.FillRect(x + 1, y + 1, kCell - 2, kCell + kLabel - 2, (row + col) % 2 ? kBackground : kBackground * 0.93f);
    raster.DrawText(entries[i].label.substr(0, 24), x + 3, y + kCell + 4, 1, kInk);
    auto model = ModelFile::Load(entries[i].path);
    if (!model) {
      raster.DrawText("MISSING", x + 40, y + kCell / 2, 2, glm::vec4(0.8f, 0, 0, 1));
      ++missing;
      continue;
    }
    int cx = x + kCell / 2, cy = y + kCell / 2;
    raster.DrawMesh(model->mesh, cx, cy, entries[i].pixelsPerUnit, hulls ? 0.55f : 0.0f);
    // Hull points are relative to the part's center, so it is added back to bring the edges into
    // model space.
    if (hulls)
      for (const ColliderPart& part : model->collider.parts)
        for (auto& [a, b] : HullBuilder::HullEdges(part.points))
          raster.DrawLine(a + part.center, b + part.center, cx, cy, entries[i].pixelsPerUnit, glm::vec4(0.85f, 0.05f, 0.1f, 1));
  }
  if (!raster.image().SavePng(file)) {
    Log::Error("Cannot write " + file);
    return false;
  }
  std::printf("contact sheet: %s (%zu models, %d missing)\n", file.c_str(), entries.size(), missing);
  return missing == 0;
}

}  // namespace

bool DrawContactSheets(const std::vector<KindRow>& kinds, const std::vector<ContainerRow>& boxes,
                       const std::string& assetsDir, const std::string& outDir) {
  Files::EnsureDirectory(outDir);
  std::vector<Entry> items;
  for (const KindRow& k : kinds)
    items.push_back({k.id + " " + k.resName, assetsDir + "/Models/Items/" + k.resName + ".mdl", 170.0f});
  std::vector<Entry> field;
  for (const ContainerRow& b : boxes) {
    // A box is 6.4 units wide at its trim, about 141 pixels at this scale, which just fits the 150
    // pixel cell.
    field.push_back({b.name, assetsDir + "/Models/Container/" + b.name + ".mdl", 22.0f});
    field.push_back({b.name + "_low", assetsDir + "/Models/Container/" + b.name + "_low.mdl", 22.0f});
  }
  for (const ContainerRow& b : boxes) {
    // Turns "Box01" into "01", the suffix FieldPieces uses in its paths for names longer than
    // three characters. substr throws on a name shorter than three.
    std::string n = b.name.substr(3);
    field.push_back({"Floor" + n, assetsDir + "/Models/Field/Floor" + n + ".mdl", 7.0f});
    field.push_back({"Wall" + n, assetsDir + "/Models/Field/Wall" + n + ".mdl", 90.0f});
  }
  for (const char* piece : {"BallTop", "BallBottom", "Magnet", "Bomb"})
    field.push_back({piece, assetsDir + "/Models/Field/" + std::string(piece) + ".mdl", 45.0f});
  bool ok = DrawSheet(items, false, outDir + "/items.png");
  // DrawSheet stands left of && so that it runs even when an earlier sheet failed.
  ok = DrawSheet(items, true, outDir + "/colliders.png") && ok;
  ok = DrawSheet(field, false, outDir + "/field.png") && ok;
  return ok;
}
