/*
 * Drives the level save through its static interface and checks both the record held in memory and
 * the file on disk. Saving turns a RunningLevel into a LevelInfoData record and writes it to
 * PlayerSave.dat; loading refills the record or leaves it empty. The record is static state shared
 * between tests, so the fixture clears it around each one and gives each test its own data
 * directory. The failure cases overwrite the saved file with cut or foreign bytes and then expect
 * an empty record and a logged error, while a missing file is expected to log nothing.
 */
#include "game/persist/DataSaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "game/persist/LevelSnapshot.h"
#include "game/persist/NrbfWriter.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

class DataSaveManagerTest : public ::testing::Test {
 protected:
  // The record is static and outlives the fixture, so one left by an earlier test would otherwise
  // show up here as a loaded save.
  void SetUp() override { DataSaveManager::LevelSaveData().reset(); }
  void TearDown() override { DataSaveManager::LevelSaveData().reset(); }

  static RunningLevel::Object object(const std::string& kind, float x, bool inBox = false) {
    return {kind, {x, -0.5f, 2.25f}, {0, 90, -45}, inBox};
  }
  // A field of five live objects, two of them in the box too.
  static RunningLevel level() {
    RunningLevel l{14, "L14", 88, 6, 2, {}, {}};
    // The x values differ so that a saved item can be traced to its object. Kind "3" appears
    // twice, at 0 and -2, which shows that objects are told apart by position in the list and not
    // by kind.
    l.liveObjects = {object("3", 0), object("7", 1, true), object("3", -2), object("9", 3, true), object("12", 4.5f)};
    l.boxObjects = {object("7", 1, true), object("9", 3, true)};
    return l;
  }
  // A failed read comes back as an empty vector, so callers have to check for emptiness before
  // they rely on the bytes.
  std::vector<unsigned char> fileBytes() { return Files::ReadBytes(DataSaveManager::playerSavePath()).value_or(std::vector<unsigned char>{}); }

  TempDataDir dir;
  LogCapture log;
};

TEST_F(DataSaveManagerTest, TheFileLivesInTheDataDirectory) {
  EXPECT_EQ(DataSaveManager::playerSavePath(), dir.File("PlayerSave.dat"));
}

TEST_F(DataSaveManagerTest, SavingTakesFieldObjectsOutsideTheBoxAndTheBoxInSlotOrder) {
  DataSaveManager::SaveLevelData(level());
  ASSERT_TRUE(DataSaveManager::LevelSaveData());
  const LevelInfoData& saved = *DataSaveManager::LevelSaveData();
  EXPECT_TRUE(saved.IsFinish);
  EXPECT_EQ(saved.LevelId, 14);
  EXPECT_EQ(saved.LevelDataId, "L14");
  EXPECT_EQ(saved.RemainTime, 88);
  EXPECT_EQ(saved.CurStar, 6);
  EXPECT_EQ(saved.CurMatchNum, 2);
  std::vector<std::pair<std::string, int>> field, box;
  for (auto& item : saved.itemLists) field.emplace_back(item.ItemId, item.ItemIndex);
  for (auto& item : saved.SelectItemLists) box.emplace_back(item.ItemId, item.ItemIndex);
  // Field items keep their index in the live list, gaps included: objects 1 and 3 are in the box,
  // so 0, 2 and 4 remain. Box items are numbered by slot, 0 and 1.
  EXPECT_EQ(field, (std::vector<std::pair<std::string, int>>{{"3", 0}, {"3", 2}, {"12", 4}}));
  EXPECT_EQ(box, (std::vector<std::pair<std::string, int>>{{"7", 0}, {"9", 1}}));
  EXPECT_EQ(saved.itemLists[1].Pos, SerializableVector3(-2, -0.5f, 2.25f));
  EXPECT_EQ(saved.itemLists[1].Rot, SerializableVector3(0, 90, -45));

  DataSaveManager::LevelSaveData().reset();
  DataSaveManager::LoadLevelData();
  ASSERT_TRUE(DataSaveManager::LevelSaveData());
  EXPECT_EQ(*DataSaveManager::LevelSaveData(), saved);
}

TEST_F(DataSaveManagerTest, AnEmptyBoxSavesAnEmptyList) {
  RunningLevel l = level();
  // The flag and the box list are separate inputs. The flag decides whether an object is saved
  // with the field, so both have to change for the five objects to land in itemLists.
  for (auto& o : l.liveObjects) o.heldByBox = false;
  l.boxObjects.clear();
  DataSaveManager::SaveLevelData(l);
  EXPECT_TRUE(DataSaveManager::LevelSaveData()->SelectItemLists.empty());
  EXPECT_EQ(DataSaveManager::LevelSaveData()->itemLists.size(), 5u);
}

TEST_F(DataSaveManagerTest, ASecondSaveReplacesTheFirst) {
  DataSaveManager::SaveLevelData(level());
  RunningLevel second{15, "L15", 20, 0, 0, {object("1", 0)}, {}};
  DataSaveManager::SaveLevelData(second);
  DataSaveManager::LoadLevelData();
  ASSERT_TRUE(DataSaveManager::LevelSaveData());
  EXPECT_EQ(DataSaveManager::LevelSaveData()->LevelId, 15);
  EXPECT_EQ(DataSaveManager::LevelSaveData()->itemLists.size(), 1u);
  std::vector<std::string> files;
  // The listing must hold the save file alone, so a temporary file left behind by the write would
  // fail here.
  for (auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"PlayerSave.dat"});
}

TEST_F(DataSaveManagerTest, LoadingWithoutAFileGivesNoneQuietly) {
  // Starts from a filled record, so the test shows that loading clears it rather than merely
  // leaving it empty.
  DataSaveManager::LevelSaveData() = LevelInfoData{};
  DataSaveManager::LoadLevelData();
  EXPECT_FALSE(DataSaveManager::LevelSaveData());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataSaveManagerTest, RemovingDeletesTheFileAndTheRecord) {
  DataSaveManager::SaveLevelData(level());
  DataSaveManager::RemoveSaveData();
  EXPECT_FALSE(Files::Exists(DataSaveManager::playerSavePath()));
  EXPECT_FALSE(DataSaveManager::LevelSaveData());
  DataSaveManager::RemoveSaveData();  // nothing left to remove: no complaint
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(DataSaveManagerTest, ATruncatedFileAtAnyLengthLoadsAsNoneAndIsLogged) {
  DataSaveManager::SaveLevelData(level());
  std::vector<unsigned char> bytes = fileBytes();
  // With no bytes the loop below would not run, and the test would pass without checking a single
  // cut.
  ASSERT_FALSE(bytes.empty());
  for (size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_TRUE(Files::WriteAtomic(DataSaveManager::playerSavePath(), bytes.data(), length));
    // Refilled for each cut, because the previous load has already emptied the record.
    DataSaveManager::LevelSaveData() = LevelInfoData{};
    DataSaveManager::LoadLevelData();
    EXPECT_FALSE(DataSaveManager::LevelSaveData()) << "cut at " << length;
  }
  // One error per cut, including length 0: an empty file counts as damaged, unlike a file that is
  // absent.
  EXPECT_EQ(log.Count(Log::Level::Error), int(bytes.size()));
  EXPECT_TRUE(log.Contains("holds no level snapshot: truncated", Log::Level::Error));
}

TEST_F(DataSaveManagerTest, AFileOfAnotherKindLoadsAsNone) {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, LevelSnapshot::LibraryName);
  // A well-formed stream with a complete header, library, object and end mark. Only the root's
  // class name is wrong, so the refusal has to come from the class check and not from parsing.
  w.ClassWithMembersAndTypes(1, "ItemInfoData", {{"ItemIndex", Nrbf::BinaryType::Primitive, Nrbf::PrimitiveType::Int32, "", 0}}, 2);
  w.Int32(3);
  w.MessageEnd();
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
      {"another root class", w.bytes()},
      {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}},
  };
  for (auto& [name, bytes] : files) {
    ASSERT_TRUE(Files::WriteAtomic(DataSaveManager::playerSavePath(), bytes.data(), bytes.size()));
    DataSaveManager::LoadLevelData();
    EXPECT_FALSE(DataSaveManager::LevelSaveData()) << name;
  }
  EXPECT_TRUE(log.Contains("expected a LevelInfoData", Log::Level::Error));
}

}  // namespace
