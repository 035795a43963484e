// The game as it boots: every upward link is set, and what the links and direct calls carry
// reaches the player (win count, theme background, theme bar, weakest tier, language).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMaterial.h"
#include "game/core/GameEvents.h"
#include "game/core/Links.h"
#include "game/data/LocalizationManager.h"
#include "game/data/LocalizationType.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"
#include "game/scene/GameWiring.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIResult.h"
#include "tests/support/BootedGame.h"

namespace {

// A fresh install (its own store), set up by the test, then booted as the app boots it.
class BootTest : public BootedGameTest {
 protected:
  // The language, the quality tier and the links live outside the fixture and would carry over
  // into the next test. They are reset after the base tear-down, so the game is no longer running
  // when its links are cleared.
  void TearDown() override {
    BootedGameTest::TearDown();
    Platform::SetLanguageOverride("");
    QualityManager::Reset();
    for (LinkBase* link : LinkBase::All()) link->Clear();
  }
};

TEST_F(BootTest, EveryLinkIsSetWhenTheGameBoots) {
  BootToMenu();
  // One non-fatal failure per link, so a single run names each link that was missed.
  for (const std::string& name : GameWiring::UnsetLinks()) ADD_FAILURE() << "link " << name << " is left unset by the wiring";
  EXPECT_FALSE(log.Contains("is not set", Log::Level::Warning)) << "no unset link was called";
}

TEST_F(BootTest, AnUnsetLinkIsLoggedAtStart) {
  // Wires without booting, then takes one link away again. The single error expected below also
  // shows that the wiring had set the others.
  GameWiring::Wire();
  Links::GetLanguage.Clear();
  GameWiring::ReportUnset();
  EXPECT_TRUE(log.Contains("Link GetLanguage is not set", Log::Level::Error));
  EXPECT_EQ(log.Count(Log::Level::Error), 1) << "only the link cleared";
}

TEST_F(BootTest, WinsAreCountedFromStoredLevelFour) {
  PrefsManager::SetCurLevel(3);
  BootToMenu();
  GameEvents::GameFinishedEvent.Invoke(true, false);
  // GetInt returns the given default when the key is absent, so reading -7 shows that nothing was
  // written, which a default of 0 could not tell from a stored zero.
  EXPECT_EQ(PlayerPrefs::GetInt("WinTimes", -7), -7) << "not counted below level 4";
  // Level 4 is the first that counts, so the next two wins bring the total to 2.
  PrefsManager::SetCurLevel(4);
  GameEvents::GameFinishedEvent.Invoke(true, false);
  GameEvents::GameFinishedEvent.Invoke(true, false);
  EXPECT_EQ(PlayerPrefs::GetInt("WinTimes", 0), 2);
  GameEvents::GameFinishedEvent.Invoke(false, true);
  EXPECT_EQ(PlayerPrefs::GetInt("WinTimes", 0), 2) << "a loss is no win";
}

TEST_F(BootTest, TheBackgroundFollowsTheStoredTheme) {
  // The theme is first given its state and then made current, both before the boot, because the
  // test looks at what the background picks up on starting.
  PrefsManager::SetThemeState("3");
  PrefsManager::SetCurTheme("3");
  BootToMenu();
  UIBG* background = UIBG::Instance();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->CurBgID, "3");
  // Guards the index below: theme 3 is the third group, at index 2, and the first group has to be
  // hidden at the same time.
  ASSERT_GE(background->BGGroupList.size(), 3u);
  EXPECT_GT(background->BGGroupList[2]->alpha, 0.f);
  EXPECT_EQ(background->BGGroupList[0]->alpha, 0.f);
}

TEST_F(BootTest, TheFirstWinShowsTheNextThemeBar) {
  BootToMenu();
  // Level 1 is created directly, without going through the menu. The win then moves the stored
  // level from 1 to 2, which the last check reads.
  Links::CreateLevel(1, false);
  GameEvents::GameFinishedEvent.Invoke(true, false);
  UIResult* result = UIResult::Get();
  ASSERT_TRUE(result && result->IsShown());
  EXPECT_TRUE(Shown(result->SliderGroup)) << "a locked theme is ahead: its bar shows";
  EXPECT_EQ(PrefsManager::GetCurLevel(), 2);
}

TEST_F(BootTest, TheWeakestTierTurnsEffectsAndTextOutlinesOff) {
  // The tier is forced before the boot, so the text materials and effects are set up under it.
  QualityManager::Override(Quality::Worst);
  BootToMenu();
  EXPECT_FALSE(UIFXManager::EffectsOn());
  UIManager* screens = UIManager::Instance();
  ASSERT_NE(screens, nullptr);
  // A loop over an empty list would pass without checking a material.
  ASSERT_FALSE(screens->TextMats.empty());
  for (const auto& material : screens->TextMats) {
    EXPECT_FALSE(material->outlineEnabled);
    EXPECT_FALSE(material->shadowEnabled);
  }
}

TEST_F(BootTest, OtherTiersKeepThem) {
  QualityManager::Override(Quality::High);
  BootToMenu();
  EXPECT_TRUE(UIFXManager::EffectsOn());
  bool anyOutline = false;
  // One outlined material is enough, as this tier does not require an outline on each of them.
  for (const auto& material : UIManager::Instance()->TextMats) anyOutline |= material->outlineEnabled;
  EXPECT_TRUE(anyOutline);
}

TEST_F(BootTest, TheDeviceLanguageIsShownAndStored) {
  // Stands in for the device's language and has to be set before the boot that reads it.
  Platform::SetLanguageOverride("ja");
  BootToMenu();
  EXPECT_EQ(LocalizationManager::Localization, int(LocalizationType::ja));
  // The default of -1 would show that the choice had not been stored, even if the language in use
  // were right.
  EXPECT_EQ(PlayerPrefs::GetInt("LocalizationData", -1), int(LocalizationType::ja));
}

}  // namespace
