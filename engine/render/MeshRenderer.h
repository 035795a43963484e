#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class MeshFilter;

// Draws the mesh of the object's MeshFilter with an array of materials: material i draws
// sub-mesh i; materials past the last sub-mesh draw the whole mesh again (an outline, say).
class MeshRenderer : public Cloneable<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { materials_.push_back(std::move(material)); }

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
  void SetSharedMaterial(std::shared_ptr<Material> material) { materials_ = {std::move(material)}; }

  bool castShadows = true;
  // Part of the fixed scenery (floor, walls): an edge effect may keep the lines between two
  // scenery surfaces to a part of the view (see ImageEffect.h); lines around other objects
  // are drawn wherever they are.
  bool scenery = false;

  MeshFilter* meshFilter() const;
  // True while the object moved within the last kStillFrames frames (not for being placed
  // before it was first drawn).
  bool MovedLately() const;
  static constexpr int64_t kStillFrames = 30;
  static const std::vector<MeshRenderer*>& all();  // enabled renderers of active objects

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  mutable uint64_t seenVersion_ = 0;
  mutable int64_t lastMoveFrame_ = -1;  // none yet
};
