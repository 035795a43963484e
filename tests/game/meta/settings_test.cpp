// Settings, the rating prompt and the quit dialog, in the booted game.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/FindChild.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/meta/RateRules.h"
#include "game/meta/UIExit.h"
#include "game/meta/UIRate.h"
#include "game/meta/UISetting.h"
#include "game/persist/PrefsManager.h"
#include "engine/audio/AudioSource.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/BootedGame.h"

namespace {

using Action = RateRules::Action;

// Runs the prompt's state machine without a screen. State 0 is the question, 1 and 2 are the
// switch after yes and after no, 3 is the rating panel, 4 the thanks, and 5 is closed. A full yes
// goes 0, 1, 3, 5; a full no goes 0, 2, 4, 5.
TEST(RateRules, EachAnswerLeadsToItsPanelAndIsStoredOnce) {
  // `shrink` and `show` number the panels from 1, with 0 for none: leaving the question shrinks
  // panel 1, and the end of the yes switch shows panel 2.
  struct Case {
    int state;
    Action action;
    int next;
    bool stored, opensPage, closes;
    int shrink, show;
  };
  const Case cases[] = {
      {0, Action::Yeah, 1, true, false, false, 1, 0},
      {0, Action::NotReally, 2, true, false, false, 1, 0},
      {1, Action::SwitchDone, 3, false, false, false, 0, 2},
      {2, Action::SwitchDone, 4, false, false, false, 0, 3},
      {3, Action::Rate, 5, false, true, true, 2, 0},
      {0, Action::Cancel, 5, false, false, true, 1, 0},  // closed unanswered: asked again later
      {3, Action::Cancel, 5, false, false, true, 2, 0},
      {4, Action::Cancel, 5, false, false, true, 3, 0},
      {1, Action::Cancel, 5, false, false, true, 0, 0},  // during the switch: closes, the switch shows nothing
      {5, Action::SwitchDone, 5, false, false, false, 0, 0},
      {3, Action::Yeah, 3, false, false, false, 0, 0},    // a stray press changes nothing
      {4, Action::Rate, 4, false, false, false, 0, 0},
      {5, Action::Cancel, 5, false, false, false, 0, 0},  // closing twice continues the win sequence once
  };
  // Next takes the state and gives back the whole result, so the rows do not depend on each other
  // or on their order.
  for (const Case& c : cases) {
    RateRules::Step s = RateRules::Next(c.state, c.action);
    SCOPED_TRACE(testing::Message() << "state " << c.state << " action " << int(c.action));
    EXPECT_EQ(s.next, c.next);
    EXPECT_EQ(s.storeAsked, c.stored);
    EXPECT_EQ(s.openRatingPage, c.opensPage);
    EXPECT_EQ(s.close, c.closes);
    EXPECT_EQ(s.shrinkPanel, c.shrink);
    EXPECT_EQ(s.showPanel, c.show);
  }
}

// A fresh install booted to the menu, with the desktop stand-in for the phone.
class MetaTest : public BootedGameTest {
 protected:
  // Fifteen frames let an opening, a closing or a change of panel come to rest, since groups are
  // checked at their final alpha.
  void Settle() { fast.Step(15); }
  // Reaches objects by their path below the screen's root, for buttons that the tests do not get
  // from a member of the screen.
  static GameObject* Find(UIBase* screen, const char* path) { return ui::FindChildObject(screen->gameObject(), path); }
};

TEST_F(MetaTest, SettingsOpenFromTheMenuAndEachSwitchActsAtOnceAndIsKept) {
  BootToMenu();
  Click(UIMenu::Get()->SettingBtn);
  Settle();
  UISetting* settings = UISetting::Get();
  ASSERT_TRUE(settings && settings->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::SETTING);
  EXPECT_TRUE(Shown(settings->soundOn));

  // One press has to change three things together: the live flag in AudioManager, the stored
  // value, and which of the two pictures is visible.
  Click(settings->SoundBtn);
  EXPECT_FALSE(AudioManager::Instance()->SoundState);
  EXPECT_EQ(PrefsManager::GetSoundState(), 0);
  EXPECT_TRUE(Shown(settings->soundOff));
  EXPECT_FALSE(Shown(settings->soundOn));

  Click(settings->MusicBtn);
  EXPECT_FALSE(AudioManager::Instance()->MusicState);
  EXPECT_EQ(PrefsManager::GetMusicState(), 0);
  // The flag drops at once but the source plays on while it fades, so silence can only be checked
  // after a while.
  fast.RunSeconds(1);
  EXPECT_FALSE(AudioManager::Instance()->BgSource->isPlaying()) << "the music fades out and stops";

  // Set by hand so that the press starts from a known "on" and must lead to "off".
  Platform::IsVibrate = true;
  Click(settings->VibrateBtn);
  EXPECT_FALSE(Platform::IsVibrate);
  EXPECT_EQ(PrefsManager::GetVibrateState(), 0);

  Click(settings->MusicBtn);
  EXPECT_TRUE(AudioManager::Instance()->MusicState);
  EXPECT_TRUE(AudioManager::Instance()->BgSource->isPlaying()) << "the music starts again";

  PressBack();
  Settle();
  EXPECT_FALSE(settings->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::MENU);

  // Saving first matters, because closing drops what has not been written. Music was pressed twice
  // and so is stored as on, while sound and vibration were pressed once and are off. Opening the
  // screen again must show the same three values.
  PlayerPrefs::Save();
  PlayerPrefs::Close();  // a new run reads what was stored
  EXPECT_EQ(PrefsManager::GetSoundState(), 0);
  EXPECT_EQ(PrefsManager::GetMusicState(), 1);
  EXPECT_EQ(PrefsManager::GetVibrateState(), 0);
  Click(UIMenu::Get()->SettingBtn);
  Settle();
  EXPECT_TRUE(Shown(settings->soundOff));
  EXPECT_TRUE(Shown(settings->MusicOn));
  EXPECT_TRUE(Shown(settings->vibrateOff));
}

// Level 6 won at the first try: the rating prompt is due (levels 2, 6, 10, ...).
class RateTest : public MetaTest {
 protected:
  // Fires the finish event directly instead of playing the level. The stored level and LevelState
  // both have to say 6, so that the win counts as one on the newest level. The prompt comes up
  // some frames later, hence the wait of up to 10 s.
  void WinLevelSix() {
    PrefsManager::SetCurLevel(6);
    BootToMenu();
    LevelState::Current().CurLevel = 6;
    GameEvents::GameFinishedEvent.Invoke(true, false);
    ASSERT_TRUE(fast.RunUntil([] { return UIRate::Get() && UIRate::Get()->IsShown(); }, 10)) << "no rating prompt";
    Settle();
  }
  // The win sequence goes on: here the gift box, as level 6 is the first counted win from
  // level 4, or the result screen.
  bool ResultShown() {
    // Either screen proves that closing the prompt let the sequence go on. Both are used without a
    // null check, so they must exist by the time this is called.
    return fast.RunUntil([] { return UIResult::Get()->IsShown() || UIExtraBox::Get()->IsShown(); }, 5);
  }
};

TEST_F(RateTest, AnsweringYesOpensTheRatingPageAndNeverAsksAgain) {
  WinLevelSix();
  UIRate* rate = UIRate::Get();
  // The press leads to the switching state, and only when the switch has ended is the rating panel
  // reached, so the test settles before reading State.
  Click(Find(rate, "Group1/YeahBtn"));
  Settle();
  EXPECT_EQ(rate->State, RateRules::RatePanel);
  EXPECT_TRUE(Shown(rate->Group2));
  // The answer is stored with the first press, before the rating page is asked for, so leaving at
  // this point would still count as answered.
  EXPECT_EQ(PrefsManager::GetRateState(), 1);
  Click(Find(rate, "Group2/SumbitBtn"));
  EXPECT_TRUE(ResultShown()) << "the win sequence goes on";
  EXPECT_FALSE(rate->IsShown());
  // Level 10 fits the prompt's rhythm, as (10 + 2) % 4 is 0, so only the stored answer can hold it
  // back.
  PrefsManager::SetCurLevel(10);
  EXPECT_FALSE(UIManager::Instance()->CheckShowRate(10)) << "asked once for good";
}

TEST_F(RateTest, AnsweringNoThanksAndNeverAsksAgain) {
  WinLevelSix();
  UIRate* rate = UIRate::Get();
  Click(Find(rate, "Group1/NotReallyBtn"));
  Settle();
  EXPECT_TRUE(Shown(rate->Group3));
  Click(Find(rate, "Group3/OkBtn"));
  EXPECT_TRUE(ResultShown());
  // A no stores the same 1 as a yes: the value says that the player has answered, not what the
  // answer was.
  EXPECT_EQ(PrefsManager::GetRateState(), 1);
}

TEST_F(RateTest, TheBackKeyClosesUnansweredAndItComesBackLater) {
  WinLevelSix();
  // The back key acts as a cancel, which closes the prompt without storing an answer.
  PressBack();
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(PrefsManager::GetRateState(), 0);
  PrefsManager::SetCurLevel(10);
  EXPECT_TRUE(UIManager::Instance()->CheckShowRate(10)) << "due again at the next eligible level";
}

TEST_F(MetaTest, TheBackKeyOnTheMenuAsksBeforeQuittingAndCancelReturns) {
  BootToMenu();
  PressBack();
  Settle();
  UIExit* exit = UIExit::Get();
  ASSERT_TRUE(exit && exit->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::Exit);
  // The same key opens the dialog from the menu and closes it again, so a second press must return
  // to the menu and not quit.
  PressBack();
  Settle();
  EXPECT_FALSE(exit->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::MENU);
  EXPECT_FALSE(Engine::QuitRequested());

  PressBack();
  Settle();
  Click(exit->CancleBtn);
  Settle();
  EXPECT_FALSE(exit->IsShown());
  EXPECT_FALSE(Engine::QuitRequested());
}

TEST_F(MetaTest, QuittingKeepsTheProgressAndEndsTheGame) {
  BootToMenu();
  // The coins are not saved here, so they can survive the Close below only if quitting writes
  // them.
  PrefsManager::AddCoin(125);
  PressBack();
  Settle();
  Click(UIExit::Get()->ExitBtn);
  EXPECT_TRUE(Engine::QuitRequested());
  PlayerPrefs::Close();  // drops what was not saved: the quit saved it
  EXPECT_EQ(PrefsManager::GetCoin(), 125);
}

}  // namespace
