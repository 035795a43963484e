// Ids between tables and the ranges of single fields.
#include <algorithm>
#include <set>

#include "game/core/GameDefine.h"
#include "tools/datacheck/Catalogue.h"

namespace {

bool Has(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Links are followed from the item's side here; CheckThemes and CheckShop follow them back. Both
// directions are needed, as either table can name a partner that does not name it.
void CheckItems(Catalogue& data) {
  for (ItemData& item : *data.items) {
    std::string at = "ItemData " + item.ID + ": ";
    if (item.ResName.empty()) data.Problem(at + "no ResName");
    if (item.mSize < 1 || item.mSize > 3) data.Problem(at + "size " + std::to_string(item.mSize) + " is not 1-3");
    if (item.mColor < 1) data.Problem(at + "no colour group");
    // The level checks cycle through packages 1 to ItemPackageMaxNum, so a kind with a higher
    // number would never become available through its package.
    if (item.mItemPackage < 1 || item.mItemPackage > GameDefine::ItemPackageMaxNum)
      data.Problem(at + "package " + std::to_string(item.mItemPackage) + " is not 1-6");
    if (!item.mThemeID.empty()) {
      ThemeData* theme = const_cast<ThemeData*>(data.Theme(item.mThemeID));
      if (!theme) data.Problem(at + "theme " + item.mThemeID + " does not exist");
      else if (!Has(theme->GetResList(), item.ID)) data.Problem(at + "theme " + item.mThemeID + " does not list it");
    }
    if (!item.ShopID.empty()) {
      const ShopData* entry = data.Shop(item.ShopID);
      // The round trip has to end at the same item: an entry that exists but sells another kind is
      // also a problem.
      if (!entry) data.Problem(at + "store entry " + item.ShopID + " does not exist");
      else if (entry->ResID != item.ID) data.Problem(at + "store entry " + item.ShopID + " sells " + entry->ResID);
    }
    if (!item.mSameID.empty() && !data.Item(item.mSameID))
      data.Problem(at + "look-alike " + item.mSameID + " does not exist");
    // The two are exclusive, and the level checks treat a kind as common only when it has neither.
    if (!item.mThemeID.empty() && !item.ShopID.empty()) data.Problem(at + "belongs to a theme and the store");
  }
  // These ids are fixed in code, so removing a row from the table could break the tutorial without
  // any other table noticing.
  for (const std::string& id : GameDefine::ToturialResID)
    if (!data.Item(id)) data.Problem("tutorial kind " + id + " is not in ItemData");
}

void CheckThemes(Catalogue& data) {
  if (!data.Theme("1")) data.Problem("ThemeData: the first theme \"1\" is missing");
  // Starting at 0 makes the first theme unlock at level 1. If it ends at 20, the next row must
  // unlock at 21: 22 leaves a gap and 20 overlaps. The order of the rows therefore matters.
  int previousMax = 0;
  for (ThemeData& theme : *data.themes) {
    std::string at = "ThemeData " + theme.ID + ": ";
    if (theme.mContainer.empty()) data.Problem(at + "no box style");
    if (theme.UnlockLevel > theme.MaxLevel) data.Problem(at + "unlocks after its last level");
    if (theme.UnlockLevel != previousMax + 1) data.Problem(at + "levels do not follow the previous theme");
    // Taken from the row even when it was wrong, so one gap is reported once and does not spread
    // to all later themes.
    previousMax = theme.MaxLevel;
    if (theme.GetResList().size() < size_t(GameDefine::ThemeSelectNum))
      data.Problem(at + "fewer kinds than a level takes from a theme");
    for (const std::string& id : theme.GetResList()) {
      const ItemData* item = data.Item(id);
      // A kind that exists but names another theme, or none, is reported with the theme it does
      // name.
      if (!item) data.Problem(at + "kind " + id + " does not exist");
      else if (item->mThemeID != theme.ID) data.Problem(at + "kind " + id + " names theme \"" + item->mThemeID + "\"");
    }
  }
}

// The way back from the store: each entry's kind must exist and name this same entry, which also
// exposes two entries selling one kind.
void CheckShop(Catalogue& data) {
  for (const ShopData& entry : *data.shop) {
    std::string at = "ShopData " + entry.ID + ": ";
    const ItemData* item = data.Item(entry.ResID);
    if (!item) data.Problem(at + "kind " + entry.ResID + " does not exist");
    else if (item->ShopID != entry.ID) data.Problem(at + "kind " + entry.ResID + " names entry \"" + item->ShopID + "\"");
    if (entry.mPrice <= 0) data.Problem(at + "no price");
  }
}

// Values must be above 0 and strictly rising, so 5, 10, 10 fails at the third. Only the first
// break is reported, and an empty list passes.
void CheckAscending(Catalogue& data, const std::string& at, const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i] <= 0 || (i > 0 && values[i] <= values[i - 1])) {
      data.Problem(at + "targets must rise and be positive");
      return;
    }
}

void CheckMissions(Catalogue& data) {
  // Collects the types in use so that gaps can be found after the loop. A type out of range lands
  // here too but cannot fill a gap between 1 and 21.
  std::set<int> types;
  for (MissionData& mission : *data.missions) {
    std::string at = "MissionData " + std::to_string(mission.ID) + ": ";
    types.insert(mission.TypeNum);
    if (mission.ID <= 0) data.Problem(at + "ids start at 1");
    if (mission.TypeNum < 1 || mission.TypeNum > 21) data.Problem(at + "type " + std::to_string(mission.TypeNum));
    // An empty target list passes CheckAscending, so this comparison is what catches targets
    // missing from a mission that has phases.
    if (int(mission.GetTarget().size()) != mission.PhaseNum) data.Problem(at + "phase count and targets differ");
    // Only the reward at index 0 is looked at.
    if (mission.GetRewardValue(0) <= 0) data.Problem(at + "no reward");
    if (mission.Titile.empty()) data.Problem(at + "no title");
    CheckAscending(data, at, mission.GetTarget());
  }
  for (int type = 1; type <= 21; ++type)
    if (!types.count(type)) data.Problem("MissionData: no mission of type " + std::to_string(type));
  std::vector<int> steps;
  // The steps are compared in table order, not sorted first, so a row in the wrong place counts as
  // a problem.
  for (const MissionProgressData& step : *data.missionProgress) steps.push_back(step.Target);
  CheckAscending(data, "MissionProgressData: ", steps);
}

// A template because the reward tables have different row types that share only the ID and the
// list of amounts. Zero is allowed and only negative amounts are reported.
template <class T>
void CheckAmounts(Catalogue& data, const std::string& name, std::vector<T>& rows) {
  for (T& row : rows)
    for (int amount : row.FixedRewardList())
      if (amount < 0) data.Problem(name + " " + row.ID + ": negative amount");
}

void CheckRewards(Catalogue& data) {
  CheckAmounts(data, "StarRewardData", *data.starRewards);
  CheckAmounts(data, "ExtraRewardData", *data.extraRewards);
  CheckAmounts(data, "FreeCoinsRewardData", *data.freeCoins);
  CheckAmounts(data, "MonthRewardData", *data.monthRewards);
  CheckAmounts(data, "MissionProgressData", *data.missionProgress);
  // Boxes are numbered from 0, and each of the three needs at least one row to choose from.
  for (int box = 0; box < 3; ++box)
    if (std::none_of(data.monthRewards->begin(), data.monthRewards->end(),
                     [&](const MonthRewardData& r) { return r.BoxIndex == box; }))
      data.Problem("MonthRewardData: no candidate for month box " + std::to_string(box));

  if (data.spin->size() != 8) data.Problem("SpinRewardData: the wheel has 8 prizes, the table " +
                                           std::to_string(data.spin->size()));
  // Free and video spins have separate weights. A single prize may weigh 0 in either, but each sum
  // must be positive, or that kind of spin would have nothing to draw.
  int freeWeight = 0, videoWeight = 0;
  for (const SpinRewardData& prize : *data.spin) {
    if (prize.RewardType < 0 || prize.RewardType > 4) data.Problem("SpinRewardData " + prize.ID + ": bad type");
    if (prize.RewardNum <= 0) data.Problem("SpinRewardData " + prize.ID + ": no amount");
    // Checked per prize because a sum can hide it: -5 and 10 still add up to a positive 5.
    if (prize.FreeProbability < 0 || prize.VideoProbability < 0)
      data.Problem("SpinRewardData " + prize.ID + ": negative weight");
    freeWeight += prize.FreeProbability;
    videoWeight += prize.VideoProbability;
  }
  if (freeWeight <= 0 || videoWeight <= 0) data.Problem("SpinRewardData: the weights of a spin add up to nothing");
}

}  // namespace

// Load must have run, as the lists are dereferenced directly. The checks share nothing but the
// problem list, so their order decides only the order of the messages.
void CheckTables(Catalogue& data) {
  CheckItems(data);
  CheckThemes(data);
  CheckShop(data);
  CheckMissions(data);
  CheckRewards(data);
}
