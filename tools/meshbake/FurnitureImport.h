#pragma once
#include <optional>
#include <string>

#include "engine/render/MeshData.h"
#include "tools/meshbake/FurnitureArchive.h"

// Reads one catalogue model (OBJ + MTL + textures) into a coloured triangle list in the game's
// axes (x right, y up, z away from the viewer). Texture colours are sampled into the vertices.
// tint: when set, the material covering the largest area is recoloured with it.
std::optional<MeshData> ImportFurniture(const FurnitureArchive& archive, const FurnitureEntry& entry,
                                        const std::string& tint);
