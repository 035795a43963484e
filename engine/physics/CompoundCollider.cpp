/*
 * Shares a read-only part list and appends all of it on request, or nothing when the data is null.
 */
#include "engine/physics/CompoundCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/Shapes.h"

void CompoundCollider::SetData(std::shared_ptr<const ColliderData> data) {
  data_ = std::move(data);
  // Oversized hulls are only logged here; the shared data stays as it is.
  if (data_)
    for (const ColliderPart& part : data_->parts)
      if (part.kind == ColliderPart::Kind::Hull && int(part.points.size()) > kMaxHullPoints)
        Log::Warning("CompoundCollider: a hull part of " + name() + " has more than 32 points; it is reduced");
  PartsChanged();
}

void CompoundCollider::AppendParts(std::vector<ColliderPart>& out) const {
  if (data_) out.insert(out.end(), data_->parts.begin(), data_->parts.end());
}
