#pragma once
#include "game/data/FieldTable.h"
#include "game/data/LevelRecipe.h"

// One numbered level's recipe.
struct LevelData : LevelRecipe {
  int32_t MagnetNum = 0;     // objects the magnet booster collects
  int32_t AddTime = 0;       // seconds the clock booster adds
  int32_t BonusTimeNum = 0;  // sets the magic wand clears

  static const FieldTable<LevelData>& Fields();
};
