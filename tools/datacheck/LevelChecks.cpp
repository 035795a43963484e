// Level and challenge recipes against the object catalogue.
#include "game/core/GameDefine.h"
#include "tools/datacheck/Catalogue.h"

namespace {

// The highest minimum level a listed kind may have and still count as usable in a challenge.
constexpr int ChallengeClearLevel = GameDefine::DailyChallegeUnlockLevel;

// Kinds that are neither a theme's nor the store's: what a level can always draw from.
bool IsCommon(const ItemData& item) { return item.mThemeID.empty() && item.ShopID.empty(); }

// Gives the package active at a level. Each package lasts 10 levels and the cycle then starts
// again: the first ten levels from the start level give 1, the next ten give 2. Before that, -2
// matches no package number that CheckItems accepts.
int Package(int level) {
  if (level < GameDefine::PackageStartLevel) return -2;
  return (level - GameDefine::PackageStartLevel) / 10 % GameDefine::ItemPackageMaxNum + 1;
}

bool HasColour(const std::vector<int>& colours, int colour) {
  for (int c : colours)
    if (c == colour) return true;
  return false;
}

// Kinds of the colours that the selection by size and colour can take at this level.
int ColourSupply(const Catalogue& data, int level, const std::vector<int>& colours) {
  // One true clause is enough. A kind with minimum 20 and maximum 40 counts at level 25 by its
  // minimum, but at level 10 only while its package is active. A kind with maximum 0 counts from
  // level 1, whatever its minimum.
  int n = 0, package = Package(level);
  for (const ItemData& item : *data.items)
    if (IsCommon(item) && HasColour(colours, item.mColor) &&
        (level > item.mMaxLevel || level >= item.mMinLevel || item.mItemPackage == package))
      ++n;
  return n;
}

// Kinds that the selection by size alone (96 kinds or more) can take at this level.
int SizeSupply(const Catalogue& data, int level) {
  // Unlike ColourSupply, this does not look at the maximum level, so the two counts can differ
  // even for a set holding every colour.
  int n = 0, package = Package(level);
  for (const ItemData& item : *data.items)
    if (IsCommon(item) && (level >= item.mMinLevel || item.mItemPackage == package)) ++n;
  return n;
}

// Takes the common recipe type so that levels and daily challenges share the check.
void CheckSizes(Catalogue& data, const std::string& at, LevelRecipe& recipe) {
  if (recipe.GetSizes().empty()) data.Problem(at + "no size pattern");
  for (int size : recipe.GetSizes())
    if (size < 1 || size > 3) data.Problem(at + "size " + std::to_string(size) + " is not 1-3");
}

void CheckColourSets(Catalogue& data, const std::string& at, LevelRecipe& recipe) {
  if (recipe.GetColors().empty()) data.Problem(at + "no colour sets");
  for (const std::string& id : recipe.GetColors())
    if (!data.Color(id)) data.Problem(at + "colour set " + id + " does not exist");
}

void CheckLevelTable(Catalogue& data, std::vector<LevelData>& levels, const std::string& name, int loopStart) {
  // The loop start is used as a zero-based row, so the table needs more rows than that number: a
  // start of 50 needs at least 51.
  if (int(levels.size()) <= loopStart)
    data.Problem(name + ": levels past the end loop from row " + std::to_string(loopStart) + ", the table is shorter");
  for (size_t row = 0; row < levels.size(); ++row) {
    LevelData& level = levels[row];
    int number = int(row) + 1;
    std::string at = name + " level " + std::to_string(number) + ": ";
    // A level's number is its position in the table, so a row inserted or moved shifts every level
    // after it and shows up here.
    if (level.ID != std::to_string(number)) data.Problem(at + "ID " + level.ID + " is not the level number");
    if (level.AllTypes < 1) data.Problem(at + "no kinds");
    if (level.LevelTime <= 0) data.Problem(at + "no time");
    if (level.MagnetNum < 0 || level.MagnetNum > level.AllTypes) data.Problem(at + "MagnetNum above the kind count");
    if (level.BonusTimeNum < 0 || level.BonusTimeNum > level.AllTypes) data.Problem(at + "BonusTimeNum above the kind count");
    CheckSizes(data, at, level);
    CheckColourSets(data, at, level);
    if (number == 1) {
      // The first level must have as many kinds as the fixed tutorial list. It then skips the
      // supply counts, since CheckItems looks up the ids of that list.
      if (level.AllTypes != int(GameDefine::ToturialResID.size())) data.Problem(at + "the tutorial has 4 kinds");
      continue;
    }
    // From 96 kinds on colours play no part in the selection, so a single count replaces the count
    // per colour set.
    if (level.AllTypes >= 96) {
      int supply = SizeSupply(data, number);
      if (supply < level.AllTypes)
        data.Problem(at + std::to_string(level.AllTypes) + " kinds, " + std::to_string(supply) + " available");
      continue;
    }
    for (const std::string& id : level.GetColors()) {
      ColorData* colours = const_cast<ColorData*>(data.Color(id));
      // CheckColourSets has already reported a set that does not exist.
      if (!colours) continue;
      int supply = ColourSupply(data, number, colours->GetColor());
      // Every set must be enough on its own. For 40 kinds, sets supplying 45 and 38 give one
      // problem, for the second.
      if (supply < level.AllTypes)
        data.Problem(at + std::to_string(level.AllTypes) + " kinds, " + std::to_string(supply) +
                     " available in colour set " + id);
    }
  }
}

void CheckChallenges(Catalogue& data) {
  int starSupply = 0;  // a daily challenge counts as level 0
  for (const ItemData& item : *data.items) starSupply += IsCommon(item) && item.mMinLevel <= 0;
  for (DailyChallengeData& challenge : *data.challenges) {
    std::string at = "DailyChallengeData " + challenge.ID + ": ";
    if (challenge.GameType < 1 || challenge.GameType > 3) data.Problem(at + "game type is not 1-3");
    if (challenge.AllTypes < 1 || challenge.LevelTime <= 0) data.Problem(at + "no kinds or no time");
    CheckSizes(data, at, challenge);
    // Star challenges draw by colour from the common kinds, so they are checked against that
    // supply and leave before the item list is read. The other modes depend on their own list.
    if (challenge.GameType == int(GameDefine::GameMode::ChallengeStar)) {
      CheckColourSets(data, at, challenge);
      if (challenge.StarTarget <= 0) data.Problem(at + "no star target");
      if (starSupply < challenge.AllTypes) data.Problem(at + "more kinds than the first levels have");
      continue;
    }
    int kept = 0;
    for (const std::string& id : challenge.GetItems()) {
      const ItemData* item = data.Item(id);
      if (!item) data.Problem(at + "kind " + id + " does not exist");
      else kept += IsCommon(*item) && item->mMinLevel <= ChallengeClearLevel;
    }
    // Kinds of a theme or the store, or with too high a minimum level, do not count. A list of 10
    // with 2 store kinds keeps 8, which is too few for a MaxType of 9.
    if (kept < challenge.MaxType || challenge.MaxType < 1)
      data.Problem(at + "lists " + std::to_string(kept) + " usable kinds for MaxType " + std::to_string(challenge.MaxType));
    if (challenge.AllTypes < challenge.MaxType) data.Problem(at + "fewer kinds than MaxType");
  }
}

}  // namespace

// Needs a loaded catalogue, because the lists are dereferenced without a check. Both level tables
// follow the same rules and differ only in where their endless loop begins.
void CheckLevels(Catalogue& data) {
  CheckLevelTable(data, *data.levels, "LevelData", GameDefine::LevelLoopStartIndex2);
  CheckLevelTable(data, *data.oldLevels, "LevelOldData", GameDefine::LevelLoopStartIndex);
  CheckChallenges(data);
}
