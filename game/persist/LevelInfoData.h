#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/persist/ItemInfoData.h"

// A level in progress, as the snapshot file keeps it.
struct LevelInfoData {
  bool IsFinish = false;  // true once the record is complete
  int32_t LevelId = 0;
  std::string LevelDataId;
  int32_t RemainTime = 0;
  int32_t CurStar = 0;
  int32_t CurMatchNum = 0;
  std::vector<ItemInfoData> itemLists;        // objects on the field
  std::vector<ItemInfoData> SelectItemLists;  // objects in the box, in box order

  bool operator==(const LevelInfoData&) const = default;
};
