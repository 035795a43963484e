/*
 * Loads all data tables through the game's own reader and collects whatever goes wrong as text in
 * one problem list. Load has to run before the lookups are useful and before the separate check
 * functions, which dereference the lists. Log output is captured while the tables are read, then
 * ids are compared within those tables that are searched by id.
 */
#include "tools/datacheck/Catalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DataReader.h"

namespace {

// Searches from the front, so the first row wins when ids repeat. The result points into the list
// and becomes invalid if the list is resized.
template <class T, class Id>
const T* Find(const std::shared_ptr<std::vector<T>>& list, Id T::*field, const Id& id) {
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](const T& r) { return r.*field == id; });
  return it == list->end() ? nullptr : &*it;
}

template <class T>
void LoadTable(Catalogue& data, std::shared_ptr<std::vector<T>>& list, const std::string& name) {
  list = DataReader::LoadImportData<T>(name);
  if (list && list->empty()) data.Problem(name + ": no rows");
  // An empty list replaces a failed one, so later checks can dereference it freely. The failure
  // itself is not recorded here but reaches the problems through the log sink in Load.
  if (!list) list = std::make_shared<std::vector<T>>();
}

// Base is deduced separately because a pointer to an inherited field has the base class's type,
// not T's.
template <class T, class Id, class Base>
void CheckUniqueIds(Catalogue& data, const std::vector<T>& list, Id Base::*field, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (list[i].*field == list[j].*field) {
        data.Problem(name + ": row " + std::to_string(i + 1) + " repeats the id of row " + std::to_string(j + 1));
        // Each row is reported once, against its earliest twin: three equal rows give two
        // problems, both naming the first.
        break;
      }
}

}  // namespace

void Catalogue::Load() {
  // The sink holds this object's pointer, so it must be removed before Load returns. Plain log
  // lines are dropped; all other levels become problems.
  int sink = Log::AddSink([this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Log) Problem(std::string("load: ") + std::string(line));
  });
  LoadTable(*this, items, "ItemData");
  LoadTable(*this, levels, "LevelData");
  LoadTable(*this, oldLevels, "LevelOldData");
  LoadTable(*this, themes, "ThemeData");
  LoadTable(*this, colors, "ColorData");
  LoadTable(*this, shop, "ShopData");
  LoadTable(*this, missions, "MissionData");
  LoadTable(*this, missionProgress, "MissionProgressData");
  LoadTable(*this, starRewards, "StarRewardData");
  LoadTable(*this, extraRewards, "ExtraRewardData");
  LoadTable(*this, freeCoins, "FreeCoinsRewardData");
  LoadTable(*this, spin, "SpinRewardData");
  LoadTable(*this, monthRewards, "MonthRewardData");
  LoadTable(*this, challenges, "DailyChallengeData");
  LoadTable(*this, texts, "LocalizationData");
  Log::RemoveSink(sink);

  CheckUniqueIds(*this, *items, &ItemData::ID, "ItemData");
  CheckUniqueIds(*this, *themes, &ThemeData::ID, "ThemeData");
  CheckUniqueIds(*this, *colors, &ColorData::ID, "ColorData");
  CheckUniqueIds(*this, *shop, &ShopData::ID, "ShopData");
  CheckUniqueIds(*this, *missions, &MissionData::ID, "MissionData");
  CheckUniqueIds(*this, *spin, &SpinRewardData::ID, "SpinRewardData");
  CheckUniqueIds(*this, *challenges, &DailyChallengeData::ID, "DailyChallengeData");
  CheckUniqueIds(*this, *texts, &LocalizationData::KEY, "LocalizationData");
}

const ItemData* Catalogue::Item(const std::string& id) const { return Find(items, &ItemData::ID, id); }
const ThemeData* Catalogue::Theme(const std::string& id) const { return Find(themes, &ThemeData::ID, id); }
const ShopData* Catalogue::Shop(const std::string& id) const { return Find(shop, &ShopData::ID, id); }
const ColorData* Catalogue::Color(const std::string& id) const { return Find(colors, &ColorData::ID, id); }
const LocalizationData* Catalogue::Text(const std::string& key) const {
  return Find(texts, &LocalizationData::KEY, key);
}
