/*
 * Loads the game's data tables and hands out pointers to their records. InitData reads each
 * table's map up front; lookups by ID go through Catalog::Get, which loads a map that is missing
 * or empty, and whole tables come from Catalog::List on first request. Everything lives in one
 * static Tables object. Localization has its own map, and Unload returns all of it to the state
 * before InitData.
 */
#include "game/data/DataManager.h"

#include "game/core/Links.h"
#include "game/data/DataReader.h"

namespace {

// One table: its map by ID (loaded at start-up) and its list view (loaded on request),
// two separate reads holding separate records.
template <class K, class T>
struct Catalog {
  explicit Catalog(const char* file) : file(file) {}

  const char* file;  // none for the level table, whose file depends on the play style
  std::shared_ptr<DataTable<K, T>> map;
  std::vector<T> list;  // one vector for the whole run: callers may keep a pointer to it

  std::string fileName() const { return file ? file : DataManager::LevelTableName(); }

  // Replaces the map, so record pointers taken from the previous one must not be kept.
  void LoadMap() { map = DataReader::LoadTable<K, T>(fileName(), "ID"); }

  T* Get(const K& id) {
    // Lookups work before InitData too; a table that stays empty is read again on each lookup.
    if (!map || map->empty()) LoadMap();
    return DataReader::GetTableRow(map, id);
  }

  // None while the table file is missing.
  std::vector<T>* List() {
    // Empty means not loaded yet, so a table without rows is read again on each call.
    if (list.empty()) {
      auto loaded = DataReader::LoadImportData<T>(fileName());
      if (!loaded) return nullptr;
      // Moves the rows into the existing vector, whose own address does not change.
      list = std::move(*loaded);
    }
    return &list;
  }

  // The list is cleared in place, so a kept pointer to the vector stays valid, but pointers to its
  // records do not.
  void Unload() {
    map.reset();
    list.clear();
  }
};

template <class T>
using ByName = Catalog<std::string, T>;

// The tables' shared state. Missions are keyed by number, the other tables by string.
struct Tables {
  bool initFlag = false;
  std::string levelTable;
  std::shared_ptr<DataTable<std::string, LocalizationData>> localizationDataDic;
  ByName<ItemData> items{"ItemData"};
  ByName<LevelData> levels{nullptr};
  ByName<StarRewardData> starRewards{"StarRewardData"};
  ByName<ExtraRewardData> extraRewards{"ExtraRewardData"};
  ByName<ShopData> shop{"ShopData"};
  ByName<ThemeData> themes{"ThemeData"};
  ByName<ColorData> colors{"ColorData"};
  Catalog<int32_t, MissionData> missions{"MissionData"};
  ByName<MissionProgressData> missionProgress{"MissionProgressData"};
  ByName<FreeCoinsRewardData> freeCoins{"FreeCoinsRewardData"};
  ByName<SpinRewardData> spin{"SpinRewardData"};
  ByName<DailyChallengeData> challenges{"DailyChallengeData"};
  ByName<MonthRewardData> monthRewards{"MonthRewardData"};

  // Takes a generic callable because the catalogs differ in type. A new table must be added here
  // too, or ClearAllList and Unload will pass it over.
  template <class F>
  void ForEach(F f) {
    f(items), f(levels), f(starRewards), f(extraRewards), f(shop), f(themes), f(colors), f(missions);
    f(missionProgress), f(freeCoins), f(spin), f(challenges), f(monthRewards);
  }
};

Tables& tables() {
  static Tables t;
  return t;
}

}  // namespace

// Runs once until Unload clears the flag. The maps are read afresh, even those that an earlier
// lookup has already loaded.
void DataManager::InitData() {
  Tables& t = tables();
  if (t.initFlag) return;
  t.initFlag = true;
  // Needed before InitLocalizationData, which keeps a map that already has rows.
  ClearAllList();
  InitLocalizationData();
  t.items.LoadMap();
  t.levels.LoadMap();
  t.starRewards.LoadMap();
  t.extraRewards.LoadMap();
  t.shop.LoadMap();
  t.themes.LoadMap();
  t.colors.LoadMap();
  t.missions.LoadMap();
  t.missionProgress.LoadMap();
  t.freeCoins.LoadMap();
  t.spin.LoadMap();
  t.challenges.LoadMap();
  t.monthRewards.LoadMap();
}

// Drops the list views and the localization map; the maps by ID stay loaded.
void DataManager::ClearAllList() {
  Tables& t = tables();
  t.ForEach([](auto& table) { table.list.clear(); });
  t.localizationDataDic.reset();
}

void DataManager::Unload() {
  Tables& t = tables();
  t.ForEach([](auto& table) { table.Unload(); });
  t.localizationDataDic.reset();
  // Forgets the chosen level file, so the next load asks for the play style again.
  t.levelTable.clear();
  t.initFlag = false;
}

void DataManager::InitLocalizationData() {
  auto& dic = tables().localizationDataDic;
  // This table is keyed by its KEY column, where the others use ID.
  if (!dic || dic->empty()) dic = DataReader::LoadTable<std::string, LocalizationData>("LocalizationData", "KEY");
}

LocalizationData* DataManager::GetLocalizationData(const std::string& key) {
  // An empty key gives null without loading the table.
  if (key.empty()) return nullptr;
  InitLocalizationData();
  return DataReader::GetTableRow(tables().localizationDataDic, key);
}

// Asks for the play style once and keeps the answer, so the level map and the level list come from
// the same file even if the style changes in between. While the link is unset its fallback answers
// true, so a call before the wiring settles on LevelData until Unload.
const std::string& DataManager::LevelTableName() {
  std::string& name = tables().levelTable;
  if (name.empty()) name = Links::IsClickEnterFlag() ? "LevelData" : "LevelOldData";
  return name;
}

// The lookups by ID return records of the map, not of the list: a change made to one is not seen
// in the other.
ItemData* DataManager::GetItemDataById(const std::string& ID) { return tables().items.Get(ID); }
LevelData* DataManager::GetLevelDataById(const std::string& ID) { return tables().levels.Get(ID); }
StarRewardData* DataManager::GetStarRewardDataById(const std::string& ID) { return tables().starRewards.Get(ID); }
ExtraRewardData* DataManager::GetExtraRewardDataById(const std::string& ID) { return tables().extraRewards.Get(ID); }
ShopData* DataManager::GetShopDataById(const std::string& ID) { return tables().shop.Get(ID); }
ThemeData* DataManager::GetThemeDataById(const std::string& ID) { return tables().themes.Get(ID); }
ColorData* DataManager::GetColorDataById(const std::string& ID) { return tables().colors.Get(ID); }
FreeCoinsRewardData* DataManager::GetFreeCoinsRewardDataById(const std::string& ID) {
  return tables().freeCoins.Get(ID);
}
SpinRewardData* DataManager::GetSpinRewardDataById(const std::string& ID) { return tables().spin.Get(ID); }
MissionProgressData* DataManager::GetMissionProgressDataById(const std::string& ID) {
  return tables().missionProgress.Get(ID);
}
// Takes the number itself, as the mission map is keyed by int32_t.
MissionData* DataManager::GetMissionDataById(int32_t ID) { return tables().missions.Get(ID); }
DailyChallengeData* DataManager::GetDailyChallengeDataById(const std::string& ID) {
  return tables().challenges.Get(ID);
}

// The list getters return null when the table cannot be loaded, so callers must check before going
// through the rows.
std::vector<ItemData>* DataManager::GetItemDataList() { return tables().items.List(); }
std::vector<LevelData>* DataManager::GetLevelDataList() { return tables().levels.List(); }
std::vector<StarRewardData>* DataManager::GetStarRewardDataList() { return tables().starRewards.List(); }
std::vector<ExtraRewardData>* DataManager::GetExtraRewardDataList() { return tables().extraRewards.List(); }
std::vector<ShopData>* DataManager::GetShopDataList() { return tables().shop.List(); }
std::vector<ThemeData>* DataManager::GetThemeDataList() { return tables().themes.List(); }
std::vector<MissionData>* DataManager::GetMissionDataList() { return tables().missions.List(); }
std::vector<FreeCoinsRewardData>* DataManager::GetFreeCoinsRewardDataList() { return tables().freeCoins.List(); }
std::vector<SpinRewardData>* DataManager::GetSpinRewardDataList() { return tables().spin.List(); }
std::vector<MissionProgressData>* DataManager::GetMissionProgressDataList() {
  return tables().missionProgress.List();
}
std::vector<DailyChallengeData>* DataManager::GetDailyChallengeDataList() { return tables().challenges.List(); }
std::vector<MonthRewardData>* DataManager::GetMonthRewardDataList() { return tables().monthRewards.List(); }
