// A running level written to the snapshot file and rebuilt from it, and snapshot files that
// cannot be rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/LevelBot.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/data/ItemData.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/flow/GameManager.h"
#include "game/persist/DataSaveManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

// A bot plays level 12 until the box holds objects, the running level is saved, and a restore from
// the file is compared with what was there before. Other cases put a prepared or damaged file in
// the same place and call the same restore. Objects outside the box are compared through this
// record of kind and local pose, while box objects are compared by kind alone. The fixture boots
// the game as far as the menu, and the tests share that one running world through singletons.
struct Pose {
  std::string kind;
  glm::vec3 position, euler;
};

class SnapshotTest : public WorldTest {
 protected:
  // The data directory is made before the game boots and the activity is set before
  // Platform::Instance() is called, so the boot already runs with both. Links are wired before the
  // boot scene loads.
  void SetUp() override {
    WorldTest::SetUp();
    dir.emplace();
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    GameWiring::Wire();
    Platform::Instance();
    GameScene::Register();
    Scene::Current().LoadScene(GameScene::kBoot);
    ASSERT_TRUE(fast.RunUntil([] { return UIMenu::Get() && UIMenu::Get()->IsShown(); }, 15));
  }
  // The engine goes down while the activity and the directory still exist. The level record is
  // reached through a static call, so a record left there would still be present for the next test
  // in the same process.
  void TearDown() override {
    Engine::Reset();
    Platform::SetActivity(nullptr);
    DataSaveManager::LevelSaveData().reset();
    WorldTest::TearDown();
    dir.reset();
  }
  // Level 12 in play with two objects sent to the box by the careless bot.
  void PlayIntoTheBox() {
    // The assertion inside this helper returns from the helper, not from the test that called it,
    // so callers check what they need from its result.
    UIMenu::Get()->CloseUI();
    UIGamePlay::Get()->ShowUI();
    auto* bot = GameObject::Create("Bot")->AddComponent<LevelBot>();
    bot->strategy = LevelBot::Strategy::Careless;
    fast.Step(1);  // the bot starts and waits for play
    Links::CreateLevel(12, false);
    ASSERT_TRUE(fast.RunUntil([] { return ItemContainer::Instance()->CurItemList.size() >= 2; }, 30));
    // With the bot gone nothing more is sent to the box, so its contents can settle and then be
    // compared.
    GameObject::Destroy(&bot->gameObject());
    fast.RunSeconds(1.5f);  // the box settles
  }
  // Keeps the order of EnableList. The round trip compares entry by entry, so a restore has to
  // bring objects back in the same order as well as in the same places.
  static std::vector<Pose> FieldPoses() {
    std::vector<Pose> poses;
    ItemContainer* box = ItemContainer::Instance();
    // Objects in the box are left out here because BoxKinds covers them; a negative answer from
    // IsContainItem is read as not being in the box.
    for (ItemBase* item : ItemManager::Instance()->EnableList)
      if (box->IsContainItem(item) < 0)
        poses.push_back({item->CurData->ID, item->transform().localPosition(), item->transform().localEulerAngles()});
    return poses;
  }
  // Follows the box's own order, so comparing two results checks the order and the count along
  // with the kinds.
  static std::vector<std::string> BoxKinds() {
    std::vector<std::string> kinds;
    for (ItemBase* item : ItemContainer::Instance()->CurItemList) kinds.push_back(item->CurData->ID);
    return kinds;
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on file
  // before a restore reads them. Opening it this way replaces earlier content.
  void WriteFile(const std::string& bytes) {
    std::ofstream(DataSaveManager::playerSavePath(), std::ios::binary) << bytes;
  }
  // A file that cannot be opened gives an empty string, not an error, so the caller checks the
  // size.
  std::string ReadFile() {
    std::ifstream in(DataSaveManager::playerSavePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Optional, so that it can be created after the base set-up and released after the base
  // tear-down instead of living as long as the fixture.
  std::optional<TempDataDir> dir;
  HeadlessLoop fast{1.0f / 30};
};

TEST_F(SnapshotTest, ARunningLevelIsRebuiltWithItsKindsBoxTimeAndStars) {
  PlayIntoTheBox();
  UIGamePlay* hud = UIGamePlay::Get();
  // The expected values are read before the save with no frame stepped in between, so the clock
  // and the poses are the ones the file receives.
  std::vector<Pose> field = FieldPoses();
  std::vector<std::string> box = BoxKinds();
  int time = hud->GetRemainTime(), stars = hud->GetCurStar(), matches = hud->MatchNum;
  // Also stops the test if PlayIntoTheBox gave up early, since two empty boxes would compare equal
  // later on.
  ASSERT_GE(box.size(), 2u);
  GameManager::Instance()->SaveRunningLevel();
  ASSERT_TRUE(std::filesystem::exists(DataSaveManager::playerSavePath()));

  // The field, the box list and the record in memory are emptied, so the objects compared below
  // have to come from the rebuild. The box list holds plain pointers, and clearing it destroys no
  // object.
  ItemManager::Instance()->ClearItems();
  ItemContainer::Instance()->CurItemList.clear();
  DataSaveManager::LevelSaveData().reset();
  // No frame runs between this call and the comparisons, so the remaining time can be compared
  // exactly.
  ASSERT_TRUE(GameManager::Instance()->RestoreSavedLevel());

  EXPECT_EQ(BoxKinds(), box);
  EXPECT_EQ(hud->GetRemainTime(), time);
  EXPECT_EQ(hud->GetCurStar(), stars);
  EXPECT_EQ(hud->MatchNum, matches);
  EXPECT_EQ(LevelState::Current().CurLevel, 12);
  std::vector<Pose> rebuilt = FieldPoses();
  // Fatal, because the loop below indexes both lists by the size of the first.
  ASSERT_EQ(rebuilt.size(), field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    EXPECT_EQ(rebuilt[i].kind, field[i].kind) << i;
    EXPECT_LT(glm::distance(rebuilt[i].position, field[i].position), 0.01f) << i;
  }
  EXPECT_TRUE(GameController::Instance()->IsGamePlaying) << "play goes on";
  // The checks above saw the state right after the rebuild; this lets the frame logic act on the
  // rebuilt box before it is looked at again.
  fast.RunSeconds(1);
  EXPECT_EQ(BoxKinds(), box) << "the box keeps its objects";
}

TEST_F(SnapshotTest, ASnapshotOfThePlatformsFormatterIsRebuilt) {
  // copy_file reports an error when the target exists, so no snapshot may have been written before
  // this point.
  std::filesystem::copy_file(std::string(TRIO_SOURCE_DIR) + "/tests/game/loop/formatter-snapshot.dat",
                             DataSaveManager::playerSavePath());
  UIMenu::Get()->CloseUI();
  ASSERT_TRUE(GameManager::Instance()->RestoreSavedLevel());
  std::vector<std::string> kinds;
  for (const Pose& p : FieldPoses()) kinds.push_back(p.kind);
  // The field holds two of kind 4 and the box one more, so with three each of 11 and 168 every
  // kind in the file comes in a set of three.
  EXPECT_EQ(kinds, (std::vector<std::string>{"4", "4", "11", "11", "11", "168", "168", "168"}));
  // Compared without a tolerance, which works because no frame has run since the restore and
  // nothing has moved the object.
  EXPECT_EQ(FieldPoses()[1].position, glm::vec3(-1, 0.4f, 3.75f));
  EXPECT_EQ(BoxKinds(), std::vector<std::string>{"4"});
  EXPECT_EQ(UIGamePlay::Get()->GetRemainTime(), 140);
  EXPECT_EQ(UIGamePlay::Get()->GetCurStar(), 5);
  EXPECT_EQ(LevelState::Current().CurLevel, 12);
}

TEST_F(SnapshotTest, AFileThatCannotBeRebuiltIsLoggedAndNothingChanges) {
  PlayIntoTheBox();
  // A real save supplies the bytes that the truncated case cuts in half.
  GameManager::Instance()->SaveRunningLevel();
  const std::string good = ReadFile();
  ASSERT_GT(good.size(), 100u);
  // Sets a known progress value, so that a failed restore which altered it would show in the loop.
  PrefsManager::SetCurLevel(12);
  RunningLevel unknownKind;
  unknownKind.levelId = 12;
  unknownKind.liveObjects = {{"no-such-kind", {0, 1, 4}, {0, 0, 0}, false}};
  RunningLevel crowdedBox;
  crowdedBox.levelId = 12;
  // Kind 4 also appears in the formatter's snapshot, so what is wrong with this record is the
  // number of box objects and not their kind.
  for (int i = 0; i < 8; ++i) crowdedBox.boxObjects.push_back({"4", {0, 0, 0}, {0, 0, 0}, true});

  struct Case {
    const char* what;
    std::function<void()> write;
  };
  // The first three cases write raw bytes. The last two go through the normal save, so the file
  // itself is well formed and the refusal has to come from its contents. The lambdas hold
  // references to the locals above, which must outlive the loop.
  const Case cases[] = {
      {"empty", [&] { WriteFile(""); }},
      {"truncated", [&] { WriteFile(good.substr(0, good.size() / 2)); }},
      {"foreign", [&] { WriteFile("PK\x03\x04 this is a zip, not a level snapshot"); }},
      {"unknown kind", [&] { DataSaveManager::SaveLevelData(unknownKind); }},
      {"eight box slots", [&] { DataSaveManager::SaveLevelData(crowdedBox); }},
  };
  // Counted once for the whole table: each case must leave the field as it was, so the same number
  // serves for the next one.
  size_t onField = ItemManager::Instance()->EnableList.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.write();
    // A new capture for each case, so an error logged by an earlier case cannot satisfy this one.
    LogCapture capture;
    EXPECT_FALSE(GameManager::Instance()->RestoreSavedLevel());
    EXPECT_TRUE(capture.Contains("no level is rebuilt from the snapshot", Log::Level::Error));
    EXPECT_EQ(ItemManager::Instance()->EnableList.size(), onField) << "the level in play is left as it was";
    EXPECT_EQ(PrefsManager::GetCurLevel(), 12) << "progress is untouched";
  }
}

}  // namespace
