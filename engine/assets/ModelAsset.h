#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

// The look of one sub-mesh slot. Vertex colours are multiplied with `color`.
struct ModelMaterial {
  std::string name;
  glm::vec4 color{1};
  float smoothness = 0.3f;
};

// A named point on a model (box slots, magnet points, hinges), in model space.
struct ModelAnchor {
  std::string name;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};

// A baked model: "Models/Items/<ResName>" and the field pieces under "Models/Field/".
// Load it with Resources::Load<ModelAsset>(path).
struct ModelAsset {
  std::string path;
  MeshData mesh;
  ColliderData collider;
  std::vector<ModelMaterial> materials;
  std::vector<ModelAnchor> anchors;

  const ModelAnchor* FindAnchor(const std::string& name) const;
  // Anchors whose names start with prefix, in file order ("Slot" gives Slot0 ... Slot6).
  std::vector<const ModelAnchor*> AnchorsWithPrefix(const std::string& prefix) const;
};

// Teaches Resources to load ModelAsset from ".mdl" files under the asset folders.
// Runs once at start-up for every program that includes this header.
void RegisterModelLoader();
inline const bool kModelLoaderRegistered = (RegisterModelLoader(), true);
