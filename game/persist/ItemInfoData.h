#pragma once
#include <cstdint>
#include <string>

#include "game/persist/RunningLevel.h"
#include "game/persist/SerializableVector3.h"

// One object of a level snapshot: its kind, its index (in the field's live list, or its box
// slot) and its local position and Euler angles.
struct ItemInfoData {
  std::string ItemId;
  int32_t ItemIndex = 0;
  SerializableVector3 Pos;
  SerializableVector3 Rot;

  ItemInfoData() = default;
  ItemInfoData(std::string itemId, int32_t itemIndex, SerializableVector3 pos, SerializableVector3 rot)
      : ItemId(std::move(itemId)), ItemIndex(itemIndex), Pos(pos), Rot(rot) {}
  ItemInfoData(const RunningLevel::Object& object, int32_t index)
      : ItemInfoData(object.kindId, index, object.localPosition, object.localEulerAngles) {}

  bool operator==(const ItemInfoData&) const = default;
};
