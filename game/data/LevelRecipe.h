#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a numbered level and a daily challenge level share: kind count, time, colour
// sets, size pattern and the look-alike limit, with the caps of the Worst quality tier.
struct LevelRecipe {
  static constexpr int WorstTierMaxTypes = 36;

  std::string ID;
  int32_t AllTypes = 0;
  int32_t LevelTime = 0;  // seconds
  std::string ColorStr;   // "#"-joined ColorData ids
  std::optional<std::vector<std::string>> Colors;
  std::string SizeStr;  // "#"-joined size classes, repeated as the level's size pattern
  std::optional<std::vector<int>> Sizes;
  int32_t SortFlag = 0;  // 1: kinds spawn by ascending size
  int32_t SameNum = 0;   // look-alike admissions allowed

  int GetAllTypes() const;
  int GetLevelTime() const;
  const std::vector<std::string>& GetColors();  // empty when ColorStr is
  const std::vector<int>& GetSizes();
  std::string GetRandomColorId();  // empty when there are no colours

 protected:
  // On the Worst tier, a value scaled down with the kind count, but not below `floor`.
  int ScaledForWorstTier(int value, int floor) const;
};
