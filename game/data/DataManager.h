#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/ColorData.h"
#include "game/data/DailyChallengeData.h"
#include "game/data/ExtraRewardData.h"
#include "game/data/FreeCoinsRewardData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/LocalizationData.h"
#include "game/data/MissionData.h"
#include "game/data/MissionProgressData.h"
#include "game/data/MonthRewardData.h"
#include "game/data/ShopData.h"
#include "game/data/SpinRewardData.h"
#include "game/data/StarRewardData.h"
#include "game/data/ThemeData.h"

// The catalogue of every game table. Lookups by id give the record or none; lists give the
// rows in file order (none for a missing table). Records and lists are shared and
// read-only for callers; a missing or empty table is loaded again on the next request.
struct DataManager {
  // Loads every keyed table once (start-up).
  static void InitData();
  // Empties every list view and the localization map.
  static void ClearAllList();
  // Forgets everything, the level table choice included (tests, changed assets).
  static void Unload();

  static void InitLocalizationData();
  static LocalizationData* GetLocalizationData(const std::string& key);

  // The level table's file: "LevelData" in the tap style, "LevelOldData" in the drag
  // style, chosen when it is first loaded and kept for the run.
  static const std::string& LevelTableName();

  static ItemData* GetItemDataById(const std::string& ID);
  static LevelData* GetLevelDataById(const std::string& ID);
  static StarRewardData* GetStarRewardDataById(const std::string& ID);
  static ExtraRewardData* GetExtraRewardDataById(const std::string& ID);
  static ShopData* GetShopDataById(const std::string& ID);
  static ThemeData* GetThemeDataById(const std::string& ID);
  static ColorData* GetColorDataById(const std::string& ID);
  static FreeCoinsRewardData* GetFreeCoinsRewardDataById(const std::string& ID);
  static SpinRewardData* GetSpinRewardDataById(const std::string& ID);
  static MissionProgressData* GetMissionProgressDataById(const std::string& ID);
  static MissionData* GetMissionDataById(int32_t ID);
  static DailyChallengeData* GetDailyChallengeDataById(const std::string& ID);

  static std::vector<ItemData>* GetItemDataList();
  static std::vector<LevelData>* GetLevelDataList();
  static std::vector<StarRewardData>* GetStarRewardDataList();
  static std::vector<ExtraRewardData>* GetExtraRewardDataList();
  static std::vector<ShopData>* GetShopDataList();
  static std::vector<ThemeData>* GetThemeDataList();
  static std::vector<MissionData>* GetMissionDataList();
  static std::vector<FreeCoinsRewardData>* GetFreeCoinsRewardDataList();
  static std::vector<SpinRewardData>* GetSpinRewardDataList();
  static std::vector<MissionProgressData>* GetMissionProgressDataList();
  static std::vector<DailyChallengeData>* GetDailyChallengeDataList();
  static std::vector<MonthRewardData>* GetMonthRewardDataList();
};
