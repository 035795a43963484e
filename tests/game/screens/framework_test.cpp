/*
 * Runs the screen framework on a bare canvas: a UIManager is added to the canvas object, probe
 * screens are registered by type, and frames are stepped by hand or through the loop. The back key
 * travels from Input through the manager to the screen named by the static UIManager::curUIType,
 * which tests set directly or let ShowUI set. The transition, loading and pop-up tests record
 * callbacks and sample state partway, because the order of events matters as much as the end
 * state. The last tests write progress into preferences and check which screen follows a win.
 * Statics such as curUIType and UILoading::curprogress are shared by all screens, so tests set
 * them before relying on them.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/persist/PrefsManager.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/TempDataDir.h"

namespace {

class FrameworkTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    manager = canvasObject->AddComponent<UIManager>();
  }
  // The step after the release matters as much as the one after the press: it lets a frame see the
  // key up, so that the next PressBack counts as a fresh press and not as a held key.
  void PressBack() {
    Input::KeyDown(KeyCode::Escape);
    Step();
    Input::KeyUp(KeyCode::Escape);
    Step();
  }
  UIManager* manager = nullptr;
};

TEST_F(FrameworkTest, HiddenScreenLetsThePointerThroughAndAShownOneTakesIt) {
  GameObject* below = Sheet("Menu", true);
  ProbeScreen* popup = Screen(UITYPE::Spin, false);
  Step();
  // The centre of the 720 by 1280 canvas, a point that both the sheet and the pop-up cover, so the
  // raycast result depends only on which of them takes pointers.
  glm::vec2 middle{360, 640};
  EXPECT_EQ(ui::EventSystem::Raycast(middle), below);

  popup->ShowUI();
  EXPECT_EQ(ui::EventSystem::Raycast(middle), &popup->gameObject());
  EXPECT_EQ(UIManager::curUIType, UITYPE::Spin);

  popup->CloseUI();
  EXPECT_EQ(ui::EventSystem::Raycast(middle), below);
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "closing keeps the screen's element active";
}

TEST_F(FrameworkTest, BackKeyGoesToTheScreenThatOwnsIt) {
  std::vector<ProbeScreen*> screens;
  // Screens are created in enum order, so the vector index equals the type value and
  // screens[int(type)] finds the right probe below.
  for (int t = 0; t < UITYPECount; ++t) screens.push_back(Screen(UITYPE(t)));
  struct Case {
    UITYPE current;
    UITYPE handled;  // the screen whose back action runs; MENU's opens Exit
    bool acts;
  };
  // MENU is left out of the table because its back key opens another screen instead of running its
  // own action; the next test covers it. Types with acts false must swallow the key completely.
  const Case cases[] = {
      {UITYPE::GAMEPLAY, UITYPE::GAMEPLAY, false}, {UITYPE::RESULT, UITYPE::RESULT, false},
      {UITYPE::LOADING, UITYPE::LOADING, false},   {UITYPE::STAR, UITYPE::STAR, false},
      {UITYPE::EXTRABOX, UITYPE::EXTRABOX, false}, {UITYPE::NEWTHEME, UITYPE::NEWTHEME, false},
      {UITYPE::LevelStart, UITYPE::LevelStart, false}, {UITYPE::buffBuy, UITYPE::buffBuy, false},
      {UITYPE::ChaStart, UITYPE::ChaStart, false}, {UITYPE::PAUSE, UITYPE::PAUSE, true},
      {UITYPE::TOOL, UITYPE::TOOL, true},          {UITYPE::RATE, UITYPE::RATE, true},
      {UITYPE::SETTING, UITYPE::SETTING, true},    {UITYPE::STORE, UITYPE::STORE, true},
      {UITYPE::THEME, UITYPE::THEME, true},        {UITYPE::PopStore, UITYPE::PopStore, true},
      {UITYPE::Exit, UITYPE::Exit, true},          {UITYPE::PopTheme, UITYPE::PopTheme, true},
      {UITYPE::Mission, UITYPE::Mission, true},    {UITYPE::FreeCoin, UITYPE::FreeCoin, true},
      {UITYPE::Spin, UITYPE::Spin, true},          {UITYPE::Challenge, UITYPE::Challenge, true},
      {UITYPE::GameRoom, UITYPE::GameRoom, true},  {UITYPE::DragGame, UITYPE::DragGame, true},
      {UITYPE::ClickGame, UITYPE::ClickGame, true}, {UITYPE::GameRoomPause, UITYPE::GameRoomPause, true},
  };
  for (const Case& c : cases) {
    // The probes live through the whole table, so their counters are cleared for each case.
    for (ProbeScreen* s : screens) s->backKeys = 0;
    UIManager::curUIType = c.current;
    PressBack();
    int total = 0;
    for (ProbeScreen* s : screens) total += s->backKeys;
    // Two checks are needed: the sum proves that no other screen reacted as well, and the one
    // after it proves that the reaction came from the expected screen.
    EXPECT_EQ(total, c.acts ? 1 : 0) << "type " << int(c.current);
    EXPECT_EQ(screens[int(c.handled)]->backKeys, c.acts ? 1 : 0) << "type " << int(c.current);
  }
}

TEST_F(FrameworkTest, BackKeyOnTheMenuOpensTheExitDialog) {
  Screen(UITYPE::MENU, true);
  ProbeScreen* exit = Screen(UITYPE::Exit);
  UIManager::curUIType = UITYPE::MENU;
  PressBack();
  EXPECT_TRUE(exit->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::Exit);
  // The press that opens the dialog must not also reach it, or the dialog would be cancelled in
  // the moment it appears. That is why the count is still 0 here and becomes 1 only with the
  // second press.
  EXPECT_EQ(exit->backKeys, 0);
  PressBack();
  EXPECT_EQ(exit->backKeys, 1) << "the second back key is the dialog's cancel";
}

TEST_F(FrameworkTest, BackKeyIsIgnoredWhenSwitchedOffHeldOrOutOfRange) {
  ProbeScreen* pause = Screen(UITYPE::PAUSE);
  UIManager::curUIType = UITYPE::PAUSE;
  // With the listener off the press is lost, not queued: pause->backKeys is still 0 here, and
  // after switching on it reaches exactly 1 from the new press.
  manager->SetBackListnerEnable(false);
  PressBack();
  EXPECT_EQ(pause->backKeys, 0);

  manager->SetBackListnerEnable(true);
  Input::KeyDown(KeyCode::Escape);
  Step(5);  // held: acts on the first frame only
  Input::KeyUp(KeyCode::Escape);
  Step();
  EXPECT_EQ(pause->backKeys, 1);

  // UITYPECount is one past the last valid type. The manager has to tolerate it without looking up
  // a screen, and the previous screen must not receive the key in its place.
  UIManager::curUIType = UITYPE(UITYPECount);
  PressBack();
  EXPECT_EQ(pause->backKeys, 1);
}

TEST_F(FrameworkTest, BlackTransitionCallsMidThenEndOnceEach) {
  UIBlack* black = Screen<UIBlack>(UITYPE::LOADING);
  std::vector<std::string> calls;
  // Starts true so that a false afterwards proves two things: the mid callback ran, and the back
  // key was switched off while the screen was covered.
  bool backDuring = true;
  black->PlayBlack([&] { calls.push_back("mid"), backDuring = manager->IsBackListnerEnable(); },
                   [&] { calls.push_back("end"); });
  // A call made while a transition is running is dropped together with both its callbacks. Were it
  // queued or allowed to replace the first, the list below would contain the second pair.
  black->PlayBlack([&] { calls.push_back("second mid"); }, [&] { calls.push_back("second end"); });
  EXPECT_TRUE(black->isShow);
  EXPECT_TRUE(black->IsShown());
  loop.RunSeconds(0.4f);
  EXPECT_TRUE(calls.empty()) << "covered only after AnimaTime - DeltaTime";
  loop.RunSeconds(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end"}));
  EXPECT_FALSE(backDuring);
  // The transition has to give the back key back when it ends, otherwise the player could not
  // leave the next screen with it.
  EXPECT_TRUE(manager->IsBackListnerEnable());
  EXPECT_FALSE(black->isShow);
  EXPECT_FALSE(black->IsShown());
}

TEST_F(FrameworkTest, BlackStripsCoverBeforeTheMidCallAndLeaveAfter) {
  UIBlack* black = Screen<UIBlack>(UITYPE::LOADING);
  // The strips are plain rectangles 100 high, added to ItemList before PlayBlack so that the
  // transition finds them and derives ItemHeight from them; here that comes to 130.
  for (int i = 0; i < 4; ++i) {
    GameObject* strip = GameObject::Create("Strip", &black->gameObject());
    auto& r = ui::RectTransform::Of(*strip);
    r.SetSizeDelta({720, 100});
    black->ItemList.push_back(&r);
  }
  std::vector<float> atMid, atEnd;
  // Positions are sampled inside the callbacks because the strips keep moving afterwards. At mid
  // they must sit at 0, covering the screen while the caller swaps what lies beneath; at the end
  // they are back at 130, one ItemHeight away.
  black->PlayBlack([&] { for (auto* s : black->ItemList) atMid.push_back(s->anchoredPosition().y); },
                   [&] { for (auto* s : black->ItemList) atEnd.push_back(s->anchoredPosition().y); });
  EXPECT_FLOAT_EQ(black->ItemHeight, 130);
  loop.RunSeconds(3);
  ASSERT_EQ(atMid.size(), 4u);
  // The first strip starts last and has just finished when the screen counts as covered.
  for (float y : atMid) EXPECT_NEAR(y, 0, 1.0f);
  for (float y : atEnd) EXPECT_NEAR(y, 130, 1.0f);
}

TEST_F(FrameworkTest, LoadingBarContinuesFromTheLoaderAndHandsOver) {
  // curprogress is static and is set before the screen exists, as if a loader had already reached
  // 40 percent. The bar uses a 0 to 1 scale, so 40 becomes a fill of 0.40.
  UILoading::curprogress = 40;
  UILoading* loading = Screen<UILoading>(UITYPE::LOADING);
  GameObject* bar = GameObject::Create("Bar", &loading->gameObject());
  loading->slider = bar->AddComponent<ui::Image>();
  // This has to be assigned before the first step, since the manager's Start runs in that step and
  // shows whatever uiloading points to.
  manager->uiloading = loading;
  Step();  // the manager's Start shows the loading screen
  EXPECT_EQ(UIManager::curUIType, UITYPE::LOADING);
  float afterFirst = loading->slider->fillAmount;
  EXPECT_GT(afterFirst, 0.40f) << "it carries on from where the loader got to";
  loop.RunSeconds(0.1f);
  // kFillSpeed is in percent per second: dividing by 100 converts it to fill units, and 0.1 is the
  // time that has passed since afterFirst was read.
  EXPECT_NEAR(loading->slider->fillAmount, afterFirst + UILoading::kFillSpeed / 100 * 0.1f, 0.01f)
      << "the scene is built: the bar fills as fast as it may";
  EXPECT_FALSE(manager->AfterShowInit);
  loop.RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(UILoading::curprogress, 100);
  EXPECT_FLOAT_EQ(loading->slider->fillAmount, 1);
  // Unlike a closed pop-up, which keeps its element active, the loading screen deactivates its
  // object once it has handed over.
  EXPECT_FALSE(loading->gameObject().activeSelf());
  EXPECT_TRUE(manager->AfterShowInit);
  // Puts the static back, so that a later loading screen does not start from a full bar.
  UILoading::curprogress = 0;
}

TEST_F(FrameworkTest, PopAnimationEndsShownOrHidden) {
  GameObject* pop = Sheet("PopGroup", false);
  auto* group = pop->GetComponent<ui::CanvasGroup>();
  int done = 0;
  UIBase::ShowAnima(group, true, [&] { ++done; });
  // Read before any frame has run: ShowAnima itself sets the enlarged start scale, and the
  // animation then brings it down to 1.
  EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1.1f);
  loop.RunSeconds(0.25f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable && group->blocksRaycasts);

  UIBase::ShowAnima(group, false, [&] { ++done; });
  loop.RunSeconds(0.1f);
  EXPECT_TRUE(group->blocksRaycasts) << "still takes clicks while it shrinks";
  loop.RunSeconds(0.15f);
  // The callback is counted across both directions, so 2 means exactly one call for the show and
  // one for the hide. Raycasts are switched off only at the end of the hide, which is why the
  // check at 0.1 s still finds them on.
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1.1f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable || group->blocksRaycasts);
}

TEST_F(FrameworkTest, ShowingDuringAHideEndsShown) {
  GameObject* pop = Sheet("PopGroup", true);
  auto* group = pop->GetComponent<ui::CanvasGroup>();
  UIBase::ShowAlphaAnima(group, false);
  // The hide is interrupted while it is still running. Unless the second call cancels it, two
  // fades would work on the same alpha, and the older one would switch off raycasts on a visible
  // group.
  loop.RunSeconds(0.1f);
  UIBase::ShowAlphaAnima(group, true);
  loop.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts) << "the replaced fade must not hide it at its end";
}

// The won-level choices read the progress store: stored level, win count ("WinTimes", read back
// one less than stored) and rating state.
void StoreProgress(int level, int winTimes, int rate) {
  PlayerPrefs::SetInt("Level", level);
  // The count is kept one higher than it reads, so a winTimes of -1 is stored as 0 and stands for
  // a player with no counted wins.
  PlayerPrefs::SetInt("WinTimes", winTimes + 1);
  PlayerPrefs::SetInt("Rate", rate);
  // PlayerPrefs is written directly, past PrefsManager. Without dropping the cache, its getters
  // could go on answering with the values of the previous case.
  PrefsManager::ResetCache();
}

TEST_F(FrameworkTest, WinSequencePrecedence) {
  TempDataDir dir;
  DataManager::InitData();
  ASSERT_NE(DataManager::GetThemeDataList(), nullptr);
  // The state of every theme is set up front, so the cases below vary only in level, wins, rating
  // and the normal flag.
  for (const ThemeData& theme : *DataManager::GetThemeDataList()) PrefsManager::SetThemeState(theme.ID);
  using W = UIManager::WinScreen;
  struct Case {
    int level, played, wins, rate;
    bool normal;
    W expected;
  };
  // Neighbouring rows differ in little, to show what decides. At level 6 an unrated player on a
  // normal win gets Rate; setting rate to 1 or normal to false turns the same win into ExtraBox,
  // so Rate ranks first. At level 5, 3 wins give ExtraBox and 4 give Result.
  const Case cases[] = {
      {2, 2, 0, 0, true, W::Rate},       {6, 6, 0, 0, true, W::Rate},
      {6, 5, 1, 0, true, W::Result},     {6, 6, 0, 1, true, W::ExtraBox},
      {6, 6, 0, 0, false, W::ExtraBox},  {5, 5, 3, 0, true, W::ExtraBox},
      {5, 5, 4, 0, true, W::Result},     {3, 3, 0, 0, true, W::Result},
  };
  for (const Case& c : cases) {
    StoreProgress(c.level, c.wins, c.rate);
    EXPECT_EQ(manager->NextWinScreen(c.played, c.normal), c.expected) << "level " << c.level << " wins " << c.wins;
  }
}

TEST_F(FrameworkTest, WinsCountFromStoredLevelFour) {
  TempDataDir dir;
  const std::pair<int, int> cases[] = {{1, -1}, {3, -1}, {4, 0}, {9, 0}};  // stored level, wins read after one win
  for (auto [level, wins] : cases) {
    // Each case starts from a stored 0, read as -1. At level 3 the win leaves it there; at level 4
    // it becomes a stored 1, which reads as 0.
    StoreProgress(level, -1, 0);
    manager->CountWin();
    EXPECT_EQ(PrefsManager::GetWinTimes(), wins) << "level " << level;
    // Dropping the cache forces the second read to come from the preferences, which proves that
    // CountWin wrote the value through and did not just change the cached copy.
    PrefsManager::ResetCache();
    EXPECT_EQ(PrefsManager::GetWinTimes(), wins) << "level " << level << ", as stored";
  }
}

TEST_F(FrameworkTest, RootSizeFallsBackWithoutARectangle) {
  GameObject* bare = GameObject::Create("Bare");
  // This manager sits on an object created without a rectangle, so it has no size to measure and
  // answers with the 720 by 1280 default.
  auto* other = bare->AddComponent<UIManager>();
  EXPECT_EQ(other->GetRootSize(), glm::vec2(720, 1280));
  EXPECT_EQ(other->GetSprite("no_such_sprite"), nullptr) << "a missing sprite is logged, not fatal";
}

}  // namespace
