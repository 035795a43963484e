#pragma once
#include "game/data/FieldTable.h"
#include "game/data/LevelRecipe.h"

// One daily challenge level (table "DailyChallengeData").
struct DailyChallengeData : LevelRecipe {
  int32_t GameType = 0;  // GameDefine::GameMode 1, 2 or 3
  int32_t StarTarget = 0;
  std::string ObjectID;  // "#"-joined ItemData ids
  std::optional<std::vector<std::string>> Items;
  int32_t MaxType = 0;  // most kinds taken from ObjectID

  static const FieldTable<DailyChallengeData>& Fields();

  const std::vector<std::string>& GetItems();
  int GetStarTarget() const;
  // Share of slot `index` when GetAllTypes() kinds are dealt over `count` slots.
  int GetOneTypeNum(int index, int count) const;
};
