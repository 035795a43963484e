#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ModelAsset.h"
#include "tools/meshbake/Manifest.h"

// The models of the field other than the object kinds: a collection box per style (and its
// "_low" variant), the spawn ball halves, the magnet, the bomb, floors and walls per style,
// and the extra gift box (body and lid).
struct FieldPiece {
  std::string path;    // asset path without extension, e.g. "Models/Container/Box01"
  std::string inputs;  // what the piece is made from, for the bake cache
  std::function<std::optional<ModelAsset>()> build;
};

std::vector<FieldPiece> FieldPieces(const std::vector<ContainerRow>& boxes);

// Slot i of the 7 box slots, in box space (the row spans 5 units, 0.38 above the box).
glm::vec3 BoxSlotPosition(int i);
