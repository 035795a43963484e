/*
 * Checks how the settings component turns stored preferences and '#'-separated text fields into
 * play style, test objects, colours and sizes. The play style tests write raw preference keys and
 * ask static methods, with no component needed. The others set public fields on a component made
 * on first use and read the parsed result back. Whether a result is kept or parsed again on each
 * call is part of what is checked.
 */
#include "game/platform/GameSettingManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persist/PrefsManager.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

class GameSettingManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dir.emplace();
  }
  GameSettingManager& settings() {
    if (!settings_) settings_ = GameObject::Create("Settings")->AddComponent<GameSettingManager>();
    return *settings_;
  }
  std::optional<TempDataDir> dir;  // made after the world, which sets its own data directory
  GameSettingManager* settings_ = nullptr;
};

TEST_F(GameSettingManagerTest, PlayStyleFollowsTheInstallMarkThenTheStoredFlag) {
  struct Case {
    const char* name;
    bool hadTutorial;
    // Not set means the key is never written, which is a different case from a stored 0.
    std::optional<int> isClickEnter;
    bool tapStyle;
  };
  // A fresh install gets the tap style even with a stored 0; an old one, marked by its tutorial
  // key, gets it only with a stored 1.
  for (const Case& c : {Case{"fresh install", false, std::nullopt, true}, Case{"fresh, flag 0", false, 0, true},
                        Case{"old install", true, std::nullopt, false}, Case{"old install, flag 1", true, 1, true},
                        Case{"old install, flag 2", true, 2, false}}) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    // The cache is dropped along with the stored keys, or answers from the previous case could
    // survive. The raw keys must be in place before InitFirst looks at them.
    PrefsManager::ResetCache();
    if (c.hadTutorial) PlayerPrefs::SetInt("Tutorial", 4);
    if (c.isClickEnter) PlayerPrefs::SetInt("IsClickEnter", *c.isClickEnter);
    PrefsManager::InitFirst();
    EXPECT_EQ(GameSettingManager::IsClickEnterFlag(), c.tapStyle);
  }
}

TEST_F(GameSettingManagerTest, KindsAreSharedOutOverTheTestObjects) {
  GameSettingManager& s = settings();
  s.ObjectID = "12#40#7";
  // Seven kinds over three objects give two each with one left over, and the first object takes
  // it: 3, 2, 2.
  s.AllTypes = 7;
  EXPECT_EQ(s.GetItems(), (std::vector<std::string>{"12", "40", "7"}));
  EXPECT_EQ(s.GetOneTypeNum(0), 3);
  EXPECT_EQ(s.GetOneTypeNum(1), 2);
  EXPECT_EQ(s.GetOneTypeNum(2), 2);
  s.ObjectID = "1";  // the list is kept once split
  EXPECT_EQ(s.GetItems().size(), 3u);
}

TEST_F(GameSettingManagerTest, WithoutTestObjectsNoKindsAreShared) {
  // With no objects there is nothing to divide by, so the share has to be 0.
  settings().AllTypes = 7;
  EXPECT_EQ(settings().GetOneTypeNum(0), 0);
}

TEST_F(GameSettingManagerTest, ColoursAndSizesAreReadAgainOnEveryCall) {
  GameSettingManager& s = settings();
  EXPECT_TRUE(s.GetColor().empty());
  s.ColorStr = "3#1#2";
  EXPECT_EQ(s.GetColor(), (std::vector<int>{3, 1, 2}));
  // Changing the text after a read shows that nothing is kept, unlike the object list above.
  s.ColorStr = "5";
  EXPECT_EQ(s.GetColor(), (std::vector<int>{5}));
  s.SizeStr = "1#3";
  EXPECT_EQ(s.GetSizes(), (std::vector<int>{1, 3}));
  s.SizeStr = "";
  EXPECT_TRUE(s.GetSizes().empty());
}

TEST_F(GameSettingManagerTest, FixedSwitchesAndDefaults) {
  EXPECT_EQ(settings().TestTypeNum, 5);
  EXPECT_FALSE(settings().IsTestSelfLevel());
  EXPECT_TRUE(GameSettingManager::IsShowLevelStartUI());
  EXPECT_TRUE(GameSettingManager::IsShowMissionFlag());
  EXPECT_FALSE(GameSettingManager::CanDragBackFlag());
  // The component already exists from the first check of this test, so Instance has something to
  // return whichever argument is evaluated first.
  EXPECT_EQ(GameSettingManager::Instance(), &settings());
}

}  // namespace
