// The lessons of levels 1 and 2 in both play styles, played through the whole game headless
// with the pointer a player would use.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/TutorialRules.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UItoturial.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/MenuPlay.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs each lesson test twice, with the parameter true for the tap style and false for the drag
// style. Only Send and a few branches differ; the lessons are expected to behave alike in both.
class LessonTest : public WorldTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Static, so it is set before anything of the game is created and reset in TearDown; otherwise
    // the chosen style would leak into later tests.
    GameSettingManager::StyleOverride = tapStyle();
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    GameWiring::Wire();
    Platform::Instance();
  }
  void TearDown() override {
    // The engine goes down while the activity is still in place, and the activity is dropped only
    // afterwards.
    Engine::Reset();
    Platform::SetActivity(nullptr);
    GameSettingManager::StyleOverride.reset();
    WorldTest::TearDown();
  }
  bool tapStyle() const { return GetParam(); }

  void Boot() {
    GameScene::Register();
    Scene::Current().LoadScene(GameScene::kBoot);
    ASSERT_TRUE(fast.RunUntil([] { return UIMenu::Get() && UIMenu::Get()->IsShown(); }, 15)) << "no menu";
  }
  // Play on the menu, until the level takes input.
  void StartLevel(int level) {
    // The level is stored before Play is pressed, because the menu starts the level found in the
    // preferences.
    PrefsManager::SetCurLevel(level);
    PlayFromMenu(fast);
    ASSERT_TRUE(fast.RunUntil([] { return GameController::Instance()->IsGamePlaying; }, 20)) << "the level never started";
    fast.Step(2);
  }
  // World to screen through the main camera, with the depth dropped, since the pointer works on
  // the plain screen position.
  static glm::vec2 ScreenOf(glm::vec3 world) {
    glm::vec3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Takes the object as a player would and lets go over the box (or, with `toBox` false in
  // the drag style, high over the field).
  void Send(ItemBase* item, bool toBox = true) {
    glm::vec2 from = ScreenOf(item->transform().position());
    glm::vec2 to = from;
    // In the tap style the target stays equal to the start, so the press and release fall on the
    // same point and the move loop below is skipped.
    if (!tapStyle()) to = toBox ? ScreenOf(ItemContainer::Instance()->transform().position()) : glm::vec2(from.x, 1000);
    Input::PointerDown(from);
    fast.Step(1);
    // The drag is cut into six equal moves with a frame after each, so the game sees the object
    // travel instead of jump. From x = 100 to x = 400 the pointer passes 150, 200, 250, 300, 350
    // and 400.
    for (int i = 1; i <= 6 && !tapStyle(); ++i) {
      Input::PointerMove(from + (to - from) * (float(i) / 6));
      fast.Step(1);
    }
    Input::PointerUp(to);
    fast.Step(2);
  }
  void Press(GameObject* button) {
    // A button's transform position is used as a screen position as it stands, unlike the field
    // objects, which need the camera's conversion in ScreenOf.
    glm::vec3 p = button->transform().position();
    Input::PointerDown({p.x, p.y});
    fast.Step(1);
    Input::PointerUp({p.x, p.y});
    fast.Step(1);
  }
  size_t InBox() const { return ItemContainer::Instance()->CurItemList.size(); }
  // Indexes the loose objects as they are now. The same index can name another object after one
  // has been taken, so tests keep the pointer when they need the same object later.
  ItemBase* At(size_t i) const { return ItemManager::Instance()->EnableList[i]; }

  HeadlessLoop fast{1.0f / 30};
};

// The name generator makes a failure read as ".../Tap" or ".../Drag" rather than by parameter
// index.
INSTANTIATE_TEST_SUITE_P(Styles, LessonTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Tap" : "Drag"; });

TEST_P(LessonTest, LevelOneLeadsToTheFirstTripleAndTakesOnlyTheObjectShown) {
  Boot();
  StartLevel(1);
  UItoturial* lesson = UItoturial::Get();
  GameController* input = GameController::Instance();
  ASSERT_TRUE(lesson->IsShown());
  EXPECT_EQ(PrefsManager::GetTutorial(), 0);
  EXPECT_EQ(input->LessonTarget, At(2));
  EXPECT_TRUE(lesson->isMaskCircle);
  EXPECT_FLOAT_EQ(lesson->MaskSize(), 89);

  // The hand points at index 2, so index 5 is a wrong choice and must leave the box empty.
  Send(At(5));
  EXPECT_EQ(InBox(), 0u) << "an object the hand does not point at is refused";
  UIGamePlay::Get()->OnClickPauseBtn();
  EXPECT_EQ(UIManager::curUIType, UITYPE::GAMEPLAY) << "no pause during the lesson";

  // Only a drag can end outside the box, so this part has no counterpart in the tap style. The
  // object is released at y = 1000, straight above where it was taken.
  if (!tapStyle()) {
    ItemBase* target = At(2);
    Send(target, false);
    EXPECT_EQ(InBox(), 0u);
    EXPECT_FALSE(lesson->isShowFinger) << "the hand hides while the object is in the air";
    ASSERT_TRUE(fast.RunUntil([&] { return lesson->isShowFinger; }, 8)) << "the hand comes back once it lies still";
    EXPECT_EQ(input->LessonTarget, target) << "a drop outside the box keeps the step";
  }

  for (int step = 0; step < 3; ++step) {
    // The lesson goes through indexes 2, 1 and 0. Going downward, taking an entry out of the list
    // does not shift those still to come.
    ItemBase* target = At(size_t(2 - step));
    EXPECT_EQ(input->LessonTarget, target) << "step " << step;
    // Read before the object is sent, since sending it moves the spotlight on to the next step.
    glm::vec2 hole = lesson->MaskCenter();
    Send(target);
    if (step < 2) {
      EXPECT_EQ(PrefsManager::GetTutorial(), 0);
      EXPECT_NE(lesson->MaskCenter(), hole) << "the spotlight moves to the next object";
    }
    // Twenty frames of 1/30 s, about 0.67 s, let the object finish its way before the next one is
    // taken.
    fast.Step(20);
  }
  // The stored progress goes from 0 straight to 3. It is still 0 after the first and second
  // object, so a lesson left halfway is not recorded as partly done.
  EXPECT_EQ(PrefsManager::GetTutorial(), 3);
  EXPECT_FALSE(input->ToturialFlag);
  EXPECT_EQ(input->LessonTarget, nullptr);
  EXPECT_FALSE(lesson->IsShown());

  size_t loose = ItemManager::Instance()->EnableList.size();
  ItemBase* any = At(loose - 1);
  Send(any);
  EXPECT_GE(ItemContainer::Instance()->IsContainItem(any), 0) << "free play after the lesson";
}

TEST_P(LessonTest, LevelTwoTeachesTipsThenTakeBackAndSwitchesTheCountdownOn) {
  Boot();
  StartLevel(2);
  UIGamePlay* hud = UIGamePlay::Get();
  GameController* input = GameController::Instance();
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::toolTips);
  EXPECT_TRUE(PrefsManager::GetToolTutorial("Tips")) << "the flag is written when the lesson starts";
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), 1);
  EXPECT_TRUE(input->IsPause) << "the field holds still during a prop lesson";
  EXPECT_FALSE(hud->clock.IsShowTime);
  EXPECT_FLOAT_EQ(UItoturial::Get()->MaskSize(), 65);

  // Resuming would normally release the pause, so the event is raised by hand to prove that an
  // open prop lesson keeps hold of it.
  GameEvents::GameResumeEvent.Invoke();  // an advert closing, the app coming back
  fast.Step(1);
  EXPECT_TRUE(input->IsPause) << "the lesson keeps holding the field";
  Press(hud->PauseBtn);
  EXPECT_EQ(UIManager::curUIType, UITYPE::GAMEPLAY);
  // Another prop's button must neither end the lesson nor switch it; only the button being taught
  // does, as the next press shows.
  Press(hud->PropBtns[HudProps::TakeBack]);
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::toolTips);

  Press(hud->PropBtns[HudProps::Tips]);
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::None);
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), 0);
  EXPECT_FALSE(input->IsPause);
  // The take-back lesson does not follow at once: its flag stays unwritten until an object has
  // gone to the box, since before that there is nothing to take back.
  EXPECT_FALSE(PrefsManager::GetToolTutorial("TakeBack"));
  // Tips sends objects on a flight of its own. Touching the field before that ends and the box is
  // empty again would mix the test's object with the prop's.
  ASSERT_TRUE(fast.RunUntil([&] { return input->CanDragFlag() && InBox() == 0; }, 5)) << "the tips flight ends";

  ItemBase* next = nullptr;
  // Finds the highest object above y = 0, the one least likely to be covered by others when the
  // pointer comes down on it. With heights -1, 2 and 3.5 it settles on 3.5; when none lies above
  // 0, the result stays null and the assertion stops the test.
  for (ItemBase* item : ItemManager::Instance()->EnableList)
    if (item->transform().position().y > 0 && (!next || item->transform().position().y > next->transform().position().y))
      next = item;
  ASSERT_NE(next, nullptr);
  Send(next);
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::toolTakeBack);
  EXPECT_EQ(HudProps::Stock(HudProps::TakeBack), 1);
  EXPECT_FALSE(hud->clock.IsShowTime) << "the countdown is still off";
  EXPECT_FALSE(HudProps::Unlocked(HudProps::Shake));

  Press(hud->PropBtns[HudProps::TakeBack]);
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::None);
  EXPECT_EQ(HudProps::Stock(HudProps::TakeBack), 0);
  // Finishing take-back also hands out time freeze and shake, one of each, without a lesson of
  // their own in this level, and unlocks every prop.
  EXPECT_EQ(HudProps::Stock(HudProps::TimeFreeze), 1);
  EXPECT_EQ(HudProps::Stock(HudProps::Shake), 1);
  for (int i = 0; i < HudProps::Count; ++i) EXPECT_TRUE(HudProps::Unlocked(i)) << i;
  EXPECT_TRUE(hud->clock.IsShowTime);
  int left = hud->clock.GameTimeRemaining;
  // The clock counts in whole seconds, so 2.5 s is long enough for the number to drop at least
  // once.
  fast.RunSeconds(2.5f);
  EXPECT_LT(hud->clock.GameTimeRemaining, left) << "the countdown runs";

  // Every later level counts down.
  hud->CloseUI();
  StartLevel(3);
  EXPECT_TRUE(UIGamePlay::Get()->clock.IsShowTime);
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::None);
}

TEST_P(LessonTest, ALessonLeftMidwayFreesPlayAndIsNotShownAgain) {
  Boot();
  StartLevel(2);
  ASSERT_EQ(UItoturial::CurTutorialType, TutorialType::toolTips);
  UIGamePlay::Get()->CloseUI();  // the level is left (home, restart) with the lesson open
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::None);
  EXPECT_FALSE(GameController::Instance()->IsPause);

  // Level 2 is entered a second time. The tips flag was written when the lesson opened, not when
  // it was completed, so the lesson stays away, and the prop given with it was not spent and is
  // still in stock.
  StartLevel(2);
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::None) << "the tips lesson was shown once";
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), 1) << "its free prop stays";
  Send(At(0));
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::toolTakeBack) << "the next lesson follows the next object";
}

TEST_P(LessonTest, APlayerPastTheLessonsGetsEveryPropOnceAtStartUp) {
  // The level is stored before the boot because the props are given at start-up; stored
  // afterwards, it would come too late for this test.
  PrefsManager::SetCurLevel(5);
  Boot();
  for (int i = 0; i < HudProps::Count; ++i) {
    EXPECT_TRUE(HudProps::Unlocked(i)) << i;
    EXPECT_EQ(HudProps::Stock(i), 1) << i;
  }
}

}  // namespace

TEST(Lessons, TheNextPropLessonFollowsTheFlagsWritten) {
  // The first three fields are the flags already written. The expected order is take-back, shake,
  // time freeze, and a later flag does not let an earlier lesson be skipped: with take-back and
  // freeze written, shake still comes next.
  struct Case { bool takeBack, shake, freeze; TutorialType next; bool goesOn; };
  const Case cases[] = {
      {false, false, false, TutorialType::toolTakeBack, true},
      {true, false, false, TutorialType::toolShake, false},
      {true, true, false, TutorialType::toolTimeFreeze, false},
      {true, false, true, TutorialType::toolShake, false},
      {true, true, true, TutorialType::None, false},
  };
  for (const Case& c : cases) {
    // Starts as true, so the rows expecting false show that the function writes its output
    // argument.
    bool goesOn = true;
    EXPECT_EQ(GameController::NextPropLesson(c.takeBack, c.shake, c.freeze, goesOn), c.next);
    EXPECT_EQ(goesOn, c.goesOn);
  }
}

TEST(Lessons, FlagsAreRepairedOnlyForPlayersStuckBetweenLessons) {
  // With force set, the row goes to ForceClearAll, which looks at the take-back flag alone. The
  // same gift count is expected for shake and time freeze, so freezeGift stands for both.
  struct Case { bool takeBack, freeze; bool force; bool setAll; int takeBackGift, freezeGift; };
  const Case cases[] = {
      {true, false, false, true, 0, 1},   // left during the take-back lesson: its end is given
      {true, true, false, false, 0, 0},   // taught in full
      {false, false, false, false, 0, 0}, // not yet at the take-back lesson
      {false, false, true, true, 1, 1},   // past level 2 without it: everything, once
      {true, false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    // In the first row take-back is written and freeze is not: all flags are set, take-back gives
    // 0, and shake and freeze give 1 each. In the fourth row, forced and with nothing written,
    // each of the three gives 1.
    TutorialRules::Repair r = c.force ? TutorialRules::ForceClearAll(c.takeBack) : TutorialRules::ClearAll(c.takeBack, c.freeze);
    EXPECT_EQ(r.setAll, c.setAll);
    EXPECT_EQ(r.takeBack, c.takeBackGift);
    EXPECT_EQ(r.timeFreeze, c.freezeGift);
    EXPECT_EQ(r.shake, c.freezeGift);
  }
}
