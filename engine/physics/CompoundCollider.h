#pragma once
#include <memory>

#include "engine/physics/Collider.h"

// A collider made of the simple parts a model ships with. Copies share the description.
class CompoundCollider : public Cloneable<CompoundCollider, Collider> {
 public:
  const ColliderData* data() const { return data_.get(); }
  void SetData(std::shared_ptr<const ColliderData> data);
  void SetData(ColliderData data) { SetData(std::make_shared<const ColliderData>(std::move(data))); }
  void AppendParts(std::vector<ColliderPart>& out) const override;

 private:
  std::shared_ptr<const ColliderData> data_;
};
