#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataManager.h"

// Every shipped table, read the way the game reads them, and the problems found.
struct Catalogue {
  std::shared_ptr<std::vector<ItemData>> items;
  std::shared_ptr<std::vector<LevelData>> levels;     // tap style
  std::shared_ptr<std::vector<LevelData>> oldLevels;  // drag style
  std::shared_ptr<std::vector<ThemeData>> themes;
  std::shared_ptr<std::vector<ColorData>> colors;
  std::shared_ptr<std::vector<ShopData>> shop;
  std::shared_ptr<std::vector<MissionData>> missions;
  std::shared_ptr<std::vector<MissionProgressData>> missionProgress;
  std::shared_ptr<std::vector<StarRewardData>> starRewards;
  std::shared_ptr<std::vector<ExtraRewardData>> extraRewards;
  std::shared_ptr<std::vector<FreeCoinsRewardData>> freeCoins;
  std::shared_ptr<std::vector<SpinRewardData>> spin;
  std::shared_ptr<std::vector<MonthRewardData>> monthRewards;
  std::shared_ptr<std::vector<DailyChallengeData>> challenges;
  std::shared_ptr<std::vector<LocalizationData>> texts;

  std::vector<std::string> problems;
  void Problem(const std::string& text) { problems.push_back(text); }

  // Loads every table; load errors (bad cells, malformed rows, missing files) are problems.
  void Load();

  const ItemData* Item(const std::string& id) const;
  const ThemeData* Theme(const std::string& id) const;
  const ShopData* Shop(const std::string& id) const;
  const ColorData* Color(const std::string& id) const;
  const LocalizationData* Text(const std::string& key) const;
};

void CheckTables(Catalogue& data);
void CheckLevels(Catalogue& data);
void CheckModels(Catalogue& data);
// sourceDir: the game's source tree, searched for the text keys its code uses.
void CheckTexts(Catalogue& data, const std::string& sourceDir);
