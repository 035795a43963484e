#pragma once
#include <cstdint>

#include "engine/core/Layers.h"

// The collision layers of play objects; the pick rays of the input select by them.
namespace FieldLayers {
constexpr int Item = 9;          // loose on the field under physics
constexpr int SelectItem = 11;   // held in drag mode, or parked in the box
constexpr int ClickMatch = 14;   // parked in the box after a tap
constexpr int ClickSelect = 15;  // lifted by a tap, not yet released
void RegisterNames();
}  // namespace FieldLayers
