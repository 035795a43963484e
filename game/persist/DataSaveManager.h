#pragma once
#include <optional>
#include <string>

#include "game/persist/LevelInfoData.h"
#include "game/persist/RunningLevel.h"

// Owns the level snapshot file and the snapshot record in memory. The field manager fills a
// RunningLevel to save, and rebuilds a level from LevelSaveData after a load.
class DataSaveManager {
 public:
  // "/PlayerSave.dat" in the persistent data directory.
  static std::string playerSavePath();

  // The current snapshot record, or none.
  static std::optional<LevelInfoData>& LevelSaveData() { return levelSaveData_; }

  // Replaces the file with a snapshot of the level.
  static void SaveLevelData(const RunningLevel& level);
  // Reads the file into LevelSaveData: none when there is no file or it holds no snapshot.
  static void LoadLevelData();
  // Deletes the file if it exists, then clears LevelSaveData.
  static void RemoveSaveData();
  // Fills LevelSaveData from the level: the field's objects that are not in the box, then
  // the box's objects with their slots.
  static void InitLevelInfo(const RunningLevel& level);

  static constexpr size_t kMaxFileBytes = 16 << 20;

 private:
  static inline std::optional<LevelInfoData> levelSaveData_;
};
