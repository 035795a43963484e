/*
 * Moves a level in progress between the running game, one record in memory and one file on disk.
 * Saving fills the record from the level, encodes it with LevelSnapshot and writes the bytes;
 * loading runs the other way and leaves the record empty on failure. Errors are logged, not
 * returned, so callers look at LevelSaveData.
 */
#include "game/persist/DataSaveManager.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/persist/LevelSnapshot.h"

std::string DataSaveManager::playerSavePath() { return Files::PersistentDataPath() + "/PlayerSave.dat"; }

void DataSaveManager::SaveLevelData(const RunningLevel& level) {
  // The old file goes first, so a failed write does not leave an earlier level to be resumed once
  // that delete has succeeded.
  RemoveSaveData();
  levelSaveData_.emplace();
  InitLevelInfo(level);
  std::vector<uint8_t> bytes = LevelSnapshot::Write(*levelSaveData_);
  if (!Files::WriteAtomic(playerSavePath(), bytes.data(), bytes.size()))
    Log::Error("DataSaveManager: the level snapshot was not saved");
}

void DataSaveManager::LoadLevelData() {
  // Cleared before any check, so each early return below means "no snapshot".
  levelSaveData_.reset();
  std::string path = playerSavePath();
  if (!Files::Exists(path)) return;
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // The size is checked before the read, so a file above 16 MiB is never loaded into memory.
  if (ec || size > kMaxFileBytes) {
    Log::Error("DataSaveManager: " + path + " is not a level snapshot (unreadable or too large)");
    return;
  }
  std::optional<std::vector<unsigned char>> bytes = Files::ReadBytes(path);
  if (!bytes) {
    Log::Error("DataSaveManager: cannot read " + path);
    return;
  }
  std::string error;
  levelSaveData_ = LevelSnapshot::Read(*bytes, error);
  if (!levelSaveData_) Log::Error("DataSaveManager: " + path + " holds no level snapshot: " + error);
}

void DataSaveManager::RemoveSaveData() {
  std::string path = playerSavePath();
  if (Files::Exists(path) && !Files::Delete(path)) Log::Error("DataSaveManager: cannot delete " + path);
  // The record is dropped even when the file could not be deleted.
  levelSaveData_.reset();
}

void DataSaveManager::InitLevelInfo(const RunningLevel& level) {
  LevelInfoData& record = levelSaveData_ ? *levelSaveData_ : levelSaveData_.emplace();
  // Stays false until the last line, so a half-filled record can be told from a complete one.
  record.IsFinish = false;
  record.LevelId = level.levelId;
  record.LevelDataId = level.levelDataId;
  record.RemainTime = level.remainTime;
  record.CurStar = level.curStar;
  record.CurMatchNum = level.curMatchNum;
  record.itemLists.clear();
  record.SelectItemLists.clear();
  // The index counts held objects too: with the second of three objects in the box, the field list
  // stores indices 0 and 2.
  for (size_t i = 0; i < level.liveObjects.size(); ++i)
    if (!level.liveObjects[i].heldByBox) record.itemLists.emplace_back(level.liveObjects[i], int32_t(i));
  for (size_t i = 0; i < level.boxObjects.size(); ++i) record.SelectItemLists.emplace_back(level.boxObjects[i], int32_t(i));
  record.IsFinish = true;
}
