/*
 * Gives a level's kind count, time, colours and sizes, reducing the first two on the Worst quality
 * tier and parsing the two lists on first use.
 */
#include "game/data/LevelRecipe.h"

#include "engine/core/Random.h"
#include "game/core/Links.h"
#include "game/data/TextParse.h"

int LevelRecipe::GetAllTypes() const {
  return Links::IsWorstQuality() && AllTypes > WorstTierMaxTypes ? WorstTierMaxTypes : AllTypes;
}

int LevelRecipe::ScaledForWorstTier(int value, int floor) const {
  // Returning here for 36 kinds or fewer also keeps a zero AllTypes out of the division.
  if (!Links::IsWorstQuality() || AllTypes <= WorstTierMaxTypes) return value;
  // With 48 kinds, 300 seconds become 36 / 48 * 300 = 225, while 150 give 112 and are lifted to
  // the floor of 120.
  int scaled = int(float(WorstTierMaxTypes) / float(AllTypes) * float(value));
  return scaled <= floor ? floor : scaled;
}

int LevelRecipe::GetLevelTime() const { return ScaledForWorstTier(LevelTime, 120); }

const std::vector<std::string>& LevelRecipe::GetColors() {
  if (!Colors) Colors = TextParse::SplitList(ColorStr);
  return *Colors;
}

const std::vector<int>& LevelRecipe::GetSizes() {
  if (!Sizes) Sizes = TextParse::ParseIntList(SizeStr, "SizeStr of level " + ID);
  return *Sizes;
}

std::string LevelRecipe::GetRandomColorId() {
  const std::vector<std::string>& colors = GetColors();
  if (colors.empty()) return {};
  return colors[Random::Range(0, int(colors.size()))];
}
