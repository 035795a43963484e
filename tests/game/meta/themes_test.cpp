// Themes: which theme plays, when one unlocks, the win sequence's steps, and the theme
// screens' choices (pop-up, chapter list, new theme).
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Links.h"
#include "game/core/ThemeEvents.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/meta/LevelItem.h"
#include "game/meta/ThemeItem.h"
#include "game/meta/ThemeRules.h"
#include "game/meta/UINewTheme.h"
#include "game/meta/UIPopTheme.h"
#include "game/meta/UITheme.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/FakeStages.h"
#include "game/screens/framework/UIManager.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/TempDataDir.h"

namespace {

using WinScreen = UIManager::WinScreen;

// Gives each test a data directory of its own, cleared preferences and the real theme table. Each
// announced theme change is written to `changes`, so a test can tell when a screen restyles the
// game and when it merely stores a choice.
class ThemesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The directory comes first so that the following steps work in it. PrefsManager keeps values
    // of its own besides PlayerPrefs, so its cache is reset as well; clearing only the store could
    // leave old values to be read.
    dir.emplace();
    PlayerPrefs::DeleteAll();
    PrefsManager::ResetCache();
    DataManager::InitData();
    themes = DataManager::GetThemeDataList();
    ASSERT_NE(themes, nullptr);
    ASSERT_GE(themes->size(), 8u);
    ThemeEvents::ThemeChanged.Add([this](const std::string& id) { changes.push_back(id); }, this);
  }
  void TearDown() override {
    // The handlers capture this fixture and are removed first. The directory goes last, after the
    // base fixture has finished.
    ThemeEvents::ThemeChanged.RemoveAll(this);
    Links::InitLevel.Clear();
    Links::CreateLevel.Clear();
    ScreenTest::TearDown();
    dir.reset();
  }
  // Counts from 0 while the IDs count from 1, so Theme(2) is theme "3".
  ThemeData& Theme(int i) { return (*themes)[size_t(i)]; }
  static void Wins(int n) {
    for (int i = 0; i < n; ++i) PrefsManager::SetWinTimes();
  }

  std::optional<TempDataDir> dir;
  std::vector<ThemeData>* themes = nullptr;
  std::vector<std::string> changes;
};

// Which theme plays.

TEST_F(ThemesTest, AStoredThemeThatCannotBePlayedFallsBackToTheFirstOnceLogged) {
  // Stands in for the check of box styles and accepts names that begin with "Box": rfind from
  // position 0 can only match at the very start.
  auto known = [](const std::string& style) { return style.rfind("Box", 0) == 0; };
  ThemeData empty{.ID = "90", .ResID = "", .mContainer = "Box01"};
  ThemeData oddBox{.ID = "91", .ResID = "1#2#3", .mContainer = "Crate"};
  // Fault gets the ID, the record found for it, or null if there is none, and the style check, so
  // it is tested here without touching the stored theme.
  EXPECT_EQ(ThemeRules::Fault("3", &Theme(2), known), "");
  EXPECT_NE(ThemeRules::Fault("99", nullptr, known), "");
  EXPECT_NE(ThemeRules::Fault("90", &empty, known), "");
  EXPECT_NE(ThemeRules::Fault("91", &oddBox, known), "");

  PrefsManager::SetCurTheme("3");
  EXPECT_EQ(ThemeRules::CheckStoredTheme(known), "3") << "a good theme stays";
  PrefsManager::SetCurTheme("99");
  EXPECT_EQ(ThemeRules::CheckStoredTheme(known), "1");
  EXPECT_EQ(PrefsManager::GetCurTheme(), "1");
  // Stores the bad ID a second time, so the fallback runs twice while the log must hold one
  // warning for it.
  PrefsManager::SetCurTheme("99");
  ThemeRules::CheckStoredTheme(known);
  int warnings = 0;
  for (auto& [level, line] : log.lines()) warnings += line.find("no theme \"99\"") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "logged once";
  // Here the check turns down each style, that of theme 1 included. The answer is still "1", so
  // the fallback does not depend on passing the check itself.
  EXPECT_EQ(ThemeRules::CheckStoredTheme([](const std::string&) { return false; }), "1")
      << "an unknown box style falls back too";
}

TEST_F(ThemesTest, ChapterListAndBarNumbers) {
  EXPECT_EQ(ThemeRules::ChapterIndex(1, *themes), 0);
  EXPECT_EQ(ThemeRules::ChapterIndex(20, *themes), 0);
  EXPECT_EQ(ThemeRules::ChapterIndex(21, *themes), 1);
  EXPECT_EQ(ThemeRules::ChapterIndex(5000, *themes), int(themes->size()) - 1) << "past the last chapter: the last";
  // A chapter takes 275 of scroll, so index 2 lies at 550. With 8 chapters the scroll stops at 5 *
  // 275 = 1375, and index 7 gets that instead of 1925.
  EXPECT_EQ(ThemeRules::ChapterScroll(2, 8), 2 * 275.f);
  EXPECT_EQ(ThemeRules::ChapterScroll(7, 8), 5 * 275.f) << "the list stops at its end";
  EXPECT_EQ(ThemeRules::PopupScroll(8), 0.f);
  EXPECT_EQ(ThemeRules::PopupScroll(9), 570.f);

  // The bar starts at the part of the band already played, in percent: level 10 between 1 and 11
  // gives 9 / 10, so 90, and level 30 between 21 and 41 gives 9 / 20, so 45. A band of no width
  // gives 0 instead of dividing by zero, and a level past the band also gives 0, not 100.
  struct Case {
    int level, min, max;
    float start;
  } cases[] = {{10, 1, 11, 90}, {20, 1, 21, 95}, {30, 21, 41, 45}, {21, 21, 21, 0}, {50, 21, 41, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ThemeRules::NewThemeProgress(c.level, c.min, c.max), c.start) << c.level << " in " << c.min << "-" << c.max;
  // A band starts at the first level of its theme: 20 still belongs to the one from 1, and 25 to
  // the one from 21. Level 0 lies before the first band and gives 0.
  EXPECT_EQ(ThemeRules::BandStart(20, *themes), 1);
  EXPECT_EQ(ThemeRules::BandStart(25, *themes), 21);
  EXPECT_EQ(ThemeRules::BandStart(0, *themes), 0);
}

// When a theme unlocks, and what follows a win.

TEST_F(ThemesTest, AThemeUnlocksByProgressOnlyWhenTheNewestLevelReachesIt) {
  UIManager* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
  PrefsManager::SetCurLevel(19);
  EXPECT_EQ(manager->CheckShowNewTheme(19), nullptr) << "19 + 1 is below 21";
  PrefsManager::SetCurLevel(20);
  // A win on level 20 makes 21 the next level, which is where theme 2 starts.
  ASSERT_NE(manager->CheckShowNewTheme(20), nullptr);
  EXPECT_EQ(manager->CheckShowNewTheme(20)->ID, "2");
  // The stored level is still 20 here, so it is the level just played that rules the unlock out.
  EXPECT_EQ(manager->CheckShowNewTheme(12), nullptr) << "a replay of an earlier level unlocks nothing";
  PrefsManager::SetThemeState("2");
  EXPECT_EQ(manager->CheckShowNewTheme(20), nullptr) << "an unlocked theme unlocks once";
  PrefsManager::SetCurLevel(40);
  EXPECT_EQ(manager->CheckShowNewTheme(40)->ID, "3");
}

TEST_F(ThemesTest, TheWinSequenceChoosesItsFirstStep) {
  UIManager* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
  // With no prompt or new theme due, the gift box comes at wins 1 and 4, which are three apart,
  // and wins 2 and 3 go to the result. A new theme goes before the box, but only for a normal win
  // on the newest level.
  struct Case {
    int played, stored, wins;  // wins counted before this one's step, including it
    bool rated, theme2Unlocked, normal;
    WinScreen step;
  } cases[] = {
      {3, 3, 0, true, false, true, WinScreen::Result},      // before level 4: no gift box
      {4, 4, 1, true, false, true, WinScreen::ExtraBox},    // the first counted win from level 4
      {5, 5, 2, true, false, true, WinScreen::Result},
      {6, 6, 3, true, false, true, WinScreen::Result},
      {7, 7, 4, true, false, true, WinScreen::ExtraBox},    // every third win
      {6, 6, 3, false, false, true, WinScreen::Rate},       // (6 + 2) % 4 == 0 and not rated yet
      {20, 20, 3, true, false, true, WinScreen::NewTheme},
      {20, 20, 4, true, false, true, WinScreen::NewTheme},  // the new theme comes before the gift box
      {20, 20, 4, true, true, true, WinScreen::ExtraBox},
      {12, 20, 4, true, false, true, WinScreen::ExtraBox},  // a replay: no new theme, the box counts
      {20, 20, 3, true, false, false, WinScreen::Result},   // a challenge: no rating, no theme
      {18, 18, 4, false, false, false, WinScreen::ExtraBox},
  };
  for (const Case& c : cases) {
    // The setters below can only turn things on, so each case has to start from cleared
    // preferences or it would inherit the rating and the unlocks of the case before.
    PlayerPrefs::DeleteAll();
    PrefsManager::ResetCache();
    PrefsManager::SetCurLevel(c.stored);
    Wins(c.wins);
    if (c.rated) PrefsManager::SetRateState();
    if (c.theme2Unlocked) PrefsManager::SetThemeState("2");
    EXPECT_EQ(manager->NextWinScreen(c.played, c.normal), c.step)
        << "played " << c.played << " at " << c.stored << ", " << c.wins << " wins";
  }
}

// The theme pop-up.

class PopThemeTest : public ThemesTest {
 protected:
  void SetUp() override {
    ThemesTest::SetUp();
    popup = UIPopTheme::Create(canvasObject);
    Step();
    // Twenty frames bring the pop-up to rest, as the tests compare alphas with exactly 1.
    popup->ShowUI();
    Step(20);
  }
  // Rows that hold no theme are passed over, so null means that the theme has no row.
  ThemeItem* Row(const std::string& id) {
    for (ThemeItem* row : popup->ItemList)
      if (row->CurThemeData && row->CurThemeData->ID == id) return row;
    return nullptr;
  }
  static bool Shown(ui::CanvasGroup* g) { return g && g->alpha == 1; }
  UIPopTheme* popup = nullptr;
};

TEST_F(PopThemeTest, RowsShowLocksAndTheSelectedTheme) {
  ASSERT_EQ(popup->ItemList.size(), themes->size());
  EXPECT_FALSE(Shown(Row("1")->LockGroup)) << "theme 1 never shows a lock";
  EXPECT_TRUE(Shown(Row("1")->SelectGroup));
  EXPECT_TRUE(Shown(Row("2")->LockGroup));
  // Theme 2 starts at level 21, and the row names the level to complete before it.
  EXPECT_EQ(Row("2")->InfoLabel->text, "Level 20");
  EXPECT_EQ(Row("1")->ItemList.size(), 6u);
}

TEST_F(PopThemeTest, PickingAnUnlockedThemeRestylesWhenThePopupCloses) {
  PrefsManager::SetThemeState("3");
  // The theme was unlocked while the pop-up was already open, so it is shown again to bring its
  // rows up to date.
  popup->ShowUI();
  Row("3")->OnClick();
  EXPECT_EQ(PrefsManager::GetCurTheme(), "3");
  EXPECT_TRUE(Shown(Row("3")->SelectGroup));
  EXPECT_FALSE(Shown(Row("1")->SelectGroup));
  // The choice is in storage already, but the event that restyles the game is held back until the
  // pop-up closes.
  EXPECT_TRUE(changes.empty()) << "nothing restyles under the open pop-up";
  popup->OnClickBackBtn();
  Step(30);
  EXPECT_FALSE(popup->IsShown());
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], "3");
  EXPECT_EQ(UIManager::curUIType, UITYPE::PAUSE) << "no menu behind it: the pause screen gets the back key";
}

TEST_F(PopThemeTest, ALockedThemeUnlocksOnlyByAWatchedVideo) {
  Row("4")->OnClick();
  Step(20);
  EXPECT_TRUE(popup->IsVideoPageShown());
  EXPECT_EQ(popup->UnlockID, "4");
  // The previews count from 0, so theme "4" is entry 3, and only the chosen one may be visible.
  EXPECT_TRUE(Shown(popup->ThemeUnlockList[3]));
  EXPECT_FALSE(Shown(popup->ThemeUnlockList[0]));
  EXPECT_EQ(popup->videoinfolabel->text, "COMPLETE\nLEVEL 60");

  // The result is handed in directly, with no video played. A skipped one must change neither the
  // lock nor the choice and leaves the page open for another try.
  popup->VideoFinish(false);
  EXPECT_EQ(PrefsManager::GetThemeState("4"), 0) << "a skipped video leaves it locked";
  EXPECT_EQ(PrefsManager::GetCurTheme(), "1");
  EXPECT_TRUE(popup->IsVideoPageShown());

  // A watched video does three things: it unlocks the theme, selects it and closes the video page.
  // The rows have to show this without a new ShowUI.
  popup->VideoFinish(true);
  Step(20);
  EXPECT_EQ(PrefsManager::GetThemeState("4"), 1);
  EXPECT_EQ(PrefsManager::GetCurTheme(), "4");
  EXPECT_FALSE(popup->IsVideoPageShown());
  EXPECT_TRUE(Shown(Row("4")->SelectGroup));
  EXPECT_FALSE(Shown(Row("4")->LockGroup));

  // With the video page gone, the back key now closes the pop-up itself, and the one change is
  // announced then.
  popup->OnBackKey();
  Step(30);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(changes, std::vector<std::string>{"4"});
}

TEST_F(PopThemeTest, TheBackKeyClosesTheVideoPageBeforeThePopup) {
  Row("2")->OnClick();
  Step(20);
  popup->OnBackKey();
  Step(20);
  EXPECT_FALSE(popup->IsVideoPageShown());
  EXPECT_TRUE(popup->IsShown());
  // Hides the pop-up at once, with no frames needed. No event is sent.
  popup->ForceClose();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_TRUE(changes.empty()) << "a forced close restyles nothing";
}

// The chapter list and its level chooser.

class ChapterTest : public ThemesTest {
 protected:
  void SetUp() override {
    ThemesTest::SetUp();
    chapters = UITheme::Create(canvasObject);
    // Both links are replaced by recorders, so choosing a level builds nothing and the test sees
    // which level was asked for.
    Links::InitLevel.Set([this](int level) { inits.push_back(level); });
    Links::CreateLevel.Set([this](int level, bool) { created.push_back(level); });
    Step();
  }
  // Counts only visible cells. LevelItems is kept between showings and may hold more cells than
  // the current theme uses.
  int ShownCells() const {
    int n = 0;
    for (LevelItem* cell : chapters->LevelItems) n += cell->curGroup && cell->curGroup->alpha == 1;
    return n;
  }
  UITheme* chapters = nullptr;
  std::vector<int> inits, created;
};

TEST_F(ChapterTest, TheChooserShowsTheThemesLevelsAndReplaysOnlyReachedOnes) {
  PrefsManager::SetCurLevel(25);
  chapters->ShowUI();
  chapters->ShowLevel("1");
  Step(20);
  EXPECT_TRUE(chapters->IsChooserShown());
  EXPECT_EQ(ShownCells(), 20);
  size_t cells = chapters->LevelItems.size();
  chapters->ShowLevel("1");
  EXPECT_EQ(chapters->LevelItems.size(), cells) << "opening it again adds no cells";

  chapters->ShowLevel("2");
  EXPECT_EQ(ShownCells(), 20);
  // Theme 2 starts at level 21, so index 3 is level 24 and index 5 is level 26. The stored level
  // 25 lies between them, which makes the first playable and the second not.
  LevelItem* level24 = chapters->LevelItems[3];
  LevelItem* level26 = chapters->LevelItems[5];
  EXPECT_EQ(level24->CurLevel, 24);
  EXPECT_EQ(level24->Level->text, "24");
  EXPECT_EQ(level26->Level->text, "") << "not reached yet: a lock";
  level26->OnClickLevelItem();
  EXPECT_TRUE(created.empty());
  // One press prepares and creates the level, once each, and then closes the chapter list.
  level24->OnClickLevelItem();
  EXPECT_EQ(inits, std::vector<int>{24});
  EXPECT_EQ(created, std::vector<int>{24});
  EXPECT_FALSE(chapters->IsShown());
}

TEST_F(ChapterTest, TheBackKeyClosesTheChooserFirst) {
  chapters->ShowUI();
  chapters->ShowLevel("3");
  Step(20);
  // The chooser lies over the list, so the first press may close only the chooser; the second
  // closes the list and hands the back key to the menu.
  chapters->OnBackKey();
  Step(20);
  EXPECT_FALSE(chapters->IsChooserShown());
  EXPECT_TRUE(chapters->IsShown());
  chapters->OnBackKey();
  EXPECT_FALSE(chapters->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::MENU);
}

// The new-theme screen.

TEST_F(ThemesTest, TheNewThemeScreenUnlocksAndSelectsTheThemeAndMovesTheBarStart) {
  RegisterFakeStages();
  auto* screen = UINewTheme::Create(canvasObject);
  Step();
  PrefsManager::SetCurLevel(20);
  // Unlocking and selecting happen as the screen opens, not at the end of its animation, so
  // leaving early cannot lose the theme.
  screen->ShowUI(Theme(1));
  EXPECT_EQ(PrefsManager::GetThemeState("2"), 1);
  EXPECT_EQ(PrefsManager::GetCurTheme(), "2");
  EXPECT_EQ(screen->MinLevel, 1) << "the bar counts from the band of the stored level";
  // From level 1 to 21 the stored level 20 stands at 19 / 20. The old start has to be read before
  // 21 is stored as the new one, or this bar would run over the wrong band.
  EXPECT_FLOAT_EQ(screen->StartNum, 95);
  EXPECT_EQ(PrefsManager::GetSliderMinLevel(), 21) << "the next bar starts at the new theme";
  EXPECT_FALSE(screen->IsRevealed());
  // 180 frames, 3 s at 60 a second, are enough for the bar to fill and the kinds to appear.
  Step(int(3.0f * 60));
  EXPECT_TRUE(screen->IsRevealed()) << "the kinds are shown after the bar has run";
  EXPECT_EQ(screen->SliderText->text, "100%");
  EXPECT_TRUE(changes.empty());
  // The theme has been current since the screen opened, but the change is announced only on
  // closing.
  screen->CloseUI();
  EXPECT_EQ(changes, std::vector<std::string>{"2"});
}

}  // namespace
