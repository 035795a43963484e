#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

// Object kinds built by code ("gen:<shape>" in the manifest). Each shape reads its colours
// from the row's params and is modelled standing the way it is shown in a box slot.
struct ShapeParams {
  std::map<std::string, std::string> values;
  glm::vec4 Color(const std::string& key, const std::string& fallbackHex) const;
  std::string Text(const std::string& key, const std::string& fallback) const;
};

struct ItemShape {
  MeshData mesh;
  float creaseDegrees = 55.0f;  // faceted shapes (gems) use a small angle
};

std::optional<ItemShape> BuildItemShape(const std::string& shape, const ShapeParams& params);
std::vector<std::string> ItemShapeNames();
