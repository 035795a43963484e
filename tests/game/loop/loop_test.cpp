// The whole game loop headless: boot, loading bar, menu, a level played by the bot through
// the pointer, the result screen, and back to the menu, with the progress kept in the store.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/bot/LevelBot.h"
#include "game/bot/LevelSeries.h"
#include "engine/physics/BoxCollider.h"
#include "game/field/FieldLayers.h"
#include "game/scene/GameWiring.h"
#include "game/core/LevelState.h"
#include "game/flow/GameManager.h"
#include "game/data/LocalizationManager.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/scene/GameScene.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/meta/UINewTheme.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIResult.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/MissionItem.h"
#include "game/meta/UIMission.h"
#include "game/meta/UIStarReward.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/BootedGame.h"
#include "tests/support/MenuPlay.h"

namespace {

// Plays the real game from boot to result through pointer clicks and the bot. The fixture boots
// once in SetUp with nothing of its own stored, so tests put the level they need into the
// preferences afterwards and before pressing Play.
class LoopTest : public BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    Prepare();
    Boot();
  }
  // Starts the game as the app does and waits for the menu.
  void Boot() {
    // A second Boot within one test follows an engine reset, which leaves the old pointer without
    // its object; it is cleared until the scene callback creates a new bot.
    bot = nullptr;
    // Set before the load, since the scene calls it once it is built. Setting it later would leave
    // the tests without a bot.
    GameScene::OnBuilt = [this] { bot = GameObject::Create("LevelBot")->AddComponent<LevelBot>(); };
    LoadGame();
    WaitForMenu();
  }
  bool Until(const std::function<bool()>& condition, float seconds) { return fast.RunUntil(condition, seconds); }
  // Play on the menu and, from level 2 on, on the level start screen once it has popped in
  // (after tapping the magnet when its lesson asks for it).
  void ClickPlay() {
    Click(UIMenu::Get()->StartBtn);
    // Level 1 starts straight from the menu, so there is no start screen to click through. The
    // helper returns void because its assertion needs that, so a caller has to check for itself
    // that play began.
    if (PrefsManager::GetCurLevel() < 2) return;
    UILevelStart* start = UILevelStart::Get();
    ASSERT_TRUE(start->IsShown());
    fast.RunSeconds(0.5f);
    // While its lesson is open the screen waits for the magnet, and Play would not go through
    // before that tap.
    if (start->curTutorial != UILevelStart::Lesson::None) Click(&start->BuffItems[0]->gameObject());  // the lesson's magnet
    Click(start->PlayBtn);
    EXPECT_FALSE(start->IsShown());
  }
  // Play on the menu and the level start screen; the bot plays the level until the result
  // screen opens.
  UIResult* PlayToResult(LevelBot::Strategy strategy) {
    bot->strategy = strategy;
    ClickPlay();
    EXPECT_TRUE(UIGamePlay::Get()->IsShown());
    EXPECT_FALSE(UIMenu::Get()->IsShown());
    // Tolerates a missing gift box screen as well as a closed one, because the condition below is
    // asked on every frame, from the start of the level.
    auto giftBox = [] { return UIExtraBox::Get() && UIExtraBox::Get()->IsShown(); };
    // Stops at whichever screen comes first. The limit is in simulated seconds, so a long level
    // does not take that long to run.
    bool shown = Until([&] { return UIResult::Get()->IsShown() || giftBox(); }, 240);
    if (shown && giftBox()) {  // every third counted win offers the gift box first: not now
      fast.RunSeconds(0.5f);
      Click(UIExtraBox::Get()->NoThankBtn);
      // Declining the gift box is what lets the win sequence go on, so the result screen gets a
      // fresh wait of its own.
      shown = Until([] { return UIResult::Get()->IsShown(); }, 10);
    }
    EXPECT_TRUE(shown) << LevelBot::Describe(bot->result);
    // Null means that the level never reached its result within the limit. Callers assert on it
    // before touching the screen, and the failure text above already describes how far the bot
    // got.
    return shown ? UIResult::Get() : nullptr;
  }
  bool MenuBack() { return Until([] { return UIMenu::Get()->IsShown(); }, 20); }
  // After a won level's Collect: the star box screen banks the stars; its Home leads back.
  bool HomeThroughStarBox() {
    // The screen plays its star animation first; its buttons are clicked only once it waits for
    // the player.
    if (!Until([] { return UIStarReward::Get()->IsWaitingForNext(); }, 20)) return false;
    Click(UIStarReward::Get()->HomeBtn);
    return MenuBack();
  }

  LevelBot* bot = nullptr;
};

TEST_F(LoopTest, AWonLevelPaysItsCoinsAndTheMenuOffersTheNextLevel) {
  ASSERT_EQ(PrefsManager::GetCurLevel(), 1);
  UIResult* result = PlayToResult(LevelBot::Strategy::Good);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(bot->result.won);
  EXPECT_TRUE(Shown(result->VectoryGroup));
  EXPECT_FALSE(Shown(result->FailGroup));
  EXPECT_EQ(PrefsManager::GetCurLevel(), 2) << "the win stores the next level";
  // Read from the result screen before Collect, as the yardstick for the coin balance and the
  // menu's label later on.
  int reward = result->RewardCoinNum;
  EXPECT_GT(reward, 0);
  EXPECT_EQ(PrefsManager::GetCoin(), 0) << "coins are paid on Collect";

  // The star count belongs to the level on the play screen, so it is read while that level is
  // still there.
  int stars = UIGamePlay::Get()->GetCurStar();
  EXPECT_GT(stars, 0);
  Click(result->CollectBtn);
  ASSERT_TRUE(HomeThroughStarBox());
  EXPECT_EQ(PrefsManager::GetStar(), stars) << "the level's stars are banked in the star bar";
  EXPECT_EQ(PrefsManager::GetCoin(), reward);
  EXPECT_EQ(UIMenu::Get()->CoinLabel->text, std::to_string(reward));
  EXPECT_FALSE(UIGamePlay::Get()->IsShown());
  EXPECT_TRUE(ItemManager::Instance()->EnableList.empty());

  // Play again: the stored level comes next.
  Click(UIMenu::Get()->StartBtn);
  EXPECT_EQ(LevelState::Current().CurLevel, 2);
  EXPECT_TRUE(UILevelStart::Get()->IsShown()) << "from level 2 on, the level start screen comes first";
}

TEST_F(LoopTest, ALostLevelOffersTheReviveAndHomeReturnsToTheMenu) {
  // The stored level is read when Play is pressed, so changing it after the boot is enough here.
  PrefsManager::SetCurLevel(3);
  UIResult* result = PlayToResult(LevelBot::Strategy::Careless);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(bot->result.won);
  EXPECT_TRUE(Shown(result->FailGroup));
  EXPECT_TRUE(Shown(result->ReviveVideoGroup)) << "the stand-in advert is ready, so the revive is offered";
  EXPECT_EQ(PrefsManager::GetCurLevel(), 3);

  Click(result->CloseBtn);
  ASSERT_TRUE(MenuBack());
  EXPECT_FALSE(result->IsShown());
  EXPECT_FALSE(UIGamePlay::Get()->IsShown());
  EXPECT_TRUE(ItemManager::Instance()->EnableList.empty());
  EXPECT_EQ(PrefsManager::GetCurLevel(), 3) << "a loss keeps the level";
  // The balance began at 0, so this shows that a loss pays nothing, not even on the way home.
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
}

TEST_F(LoopTest, AVideoReviveAfterAFullBoxTakesThreeBackAndPlayGoesOn) {
  PrefsManager::SetCurLevel(3);
  // Marks the four prop lessons as taught, so none of them is due to open during the level and
  // hold the field or the clock that the test measures.
  for (const char* lesson : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PrefsManager::SetToolTutorial(lesson);
  UIResult* result = PlayToResult(LevelBot::Strategy::Careless);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(Shown(result->ReviveVideoGroup));
  int finishes = 0;
  // Added after the loss, so the finish that led to this result screen is not counted. A count of
  // 0 later means that the revived level did not end a second time.
  GameEvents::GameFinishedEvent.Add([&](bool, bool) { ++finishes; }, this);
  Click(result->ReviveBtn);
  ASSERT_TRUE(Until([&] { return !result->IsShown(); }, 5)) << "the stand-in video closes and the revive is granted";
  EXPECT_TRUE(UIGamePlay::Get()->IsShown());
  EXPECT_EQ(LevelState::Current().CurLevelReviveTimes, 1);
  // The level was lost on a full box of seven, and taking three back leaves 7 - 3 = 4.
  EXPECT_EQ(ItemContainer::Instance()->CurItemList.size(), 4u) << "three objects go back to the field";
  // Otherwise the careless bot would play on and could fill the box again while the clock is
  // watched.
  bot->SetEnabled(false);  // the player looks at the clock now
  int remaining = UIGamePlay::Get()->GetRemainTime();
  fast.RunSeconds(3);
  EXPECT_EQ(finishes, 0);
  // Three seconds pass but only two are demanded, which leaves room for where within a second the
  // reading falls: from 100 the clock must show 98 or less.
  EXPECT_LE(UIGamePlay::Get()->GetRemainTime(), remaining - 2) << "the clock runs on after the revive";
  GameEvents::GameFinishedEvent.RemoveAll(this);
}

TEST_F(LoopTest, TheStarBoxScreensNextPlaysTheFollowingLevel) {
  // Level 1 is played here, the level a fresh store starts with, so Next must lead to level 2 and
  // therefore to the level start screen.
  UIResult* result = PlayToResult(LevelBot::Strategy::Good);
  ASSERT_NE(result, nullptr);
  Click(result->CollectBtn);
  ASSERT_TRUE(Until([] { return UIStarReward::Get()->IsWaitingForNext(); }, 20));
  Click(UIStarReward::Get()->NextBtn);
  ASSERT_TRUE(Until([] { return UILevelStart::Get() && UILevelStart::Get()->IsShown(); }, 5))
      << "level 2 opens with its level start screen";
  ASSERT_TRUE(PlayOnLevelStart(fast));
  // The field fills some time after Play, so the checks on the screens wait until its objects
  // exist.
  ASSERT_TRUE(Until([] { return !ItemManager::Instance()->EnableList.empty(); }, 20));
  EXPECT_EQ(LevelState::Current().CurLevel, 2);
  EXPECT_FALSE(UIStarReward::Get()->IsShown());
  EXPECT_TRUE(UIGamePlay::Get()->IsShown());
  EXPECT_FALSE(UIMenu::Get()->IsShown());
}

TEST_F(LoopTest, AWonLevelCountsForTheMissionsOnce) {
  PrefsManager::SetCurLevel(5);
  // The missions are opened before the level is played, so that its stars and matches are counted
  // towards them.
  MissionManager::Instance()->UnlockMission();
  // Reads a mission's stored progress by its type and target. It returns -1 when no mission
  // matches, which cannot equal a real count, so a missing mission fails the comparison instead of
  // passing as 0.
  auto stored = [](GameDefine::MissionType type, int targetType) {
    for (MissionData& m : *DataManager::GetMissionDataList())
      if (m.TypeNum == int(type) && m.TargetType == targetType) return MissionManager::GetMissionValue(m);
    return -1;
  };
  UIResult* result = PlayToResult(LevelBot::Strategy::Good);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(bot->result.won);
  // Taken from the play screen before it closes; the same two numbers are compared right after the
  // win and again back on the menu, where a second booking would show as a higher value.
  int stars = UIGamePlay::Get()->GetCurStar(), matches = UIGamePlay::Get()->MatchNum;
  EXPECT_EQ(stored(GameDefine::MissionType::GetStar, -1), stars) << "saved when the level ended";
  EXPECT_EQ(stored(GameDefine::MissionType::MatchItem, -1), matches);
  Click(result->CollectBtn);
  ASSERT_TRUE(HomeThroughStarBox());
  EXPECT_EQ(stored(GameDefine::MissionType::GetStar, -1), stars) << "leaving the level stores nothing twice";
  EXPECT_EQ(stored(GameDefine::MissionType::MatchItem, -1), matches);
  EXPECT_EQ(stored(GameDefine::MissionType::Level, -1), 5);

  // The menu's missions entry opens the missions screen on the progress just made; the back
  // key closes it.
  Click(UIMenu::Get()->MissionBtn);
  UIMission* missions = UIMission::Get();
  ASSERT_TRUE(missions->IsShown());
  bool starRowShown = false;
  // Rows without mission data are skipped. The text must begin with the count and the slash, so
  // with 12 stars "12/30" fits and "120/300" does not.
  for (MissionItem* row : missions->ItemList)
    if (row->CurMissionData && row->CurMissionData->TypeNum == int(GameDefine::MissionType::GetStar))
      starRowShown = row->ProgressLabel->text.rfind(std::to_string(stars) + "/", 0) == 0;
  EXPECT_TRUE(starRowShown) << "the star mission's row shows the stars won";
  Input::KeyDown(KeyCode::Escape);
  // The key stays down for two frames so that a frame begins with it pressed, and it is released
  // afterwards so that it does not reach the menu as a new press.
  fast.Step(2);
  Input::KeyUp(KeyCode::Escape);
  fast.Step(1);
  EXPECT_FALSE(missions->IsShown());
  EXPECT_TRUE(UIMenu::Get()->IsShown());
}

TEST_F(LoopTest, ProgressSurvivesARestart) {
  UIResult* result = PlayToResult(LevelBot::Strategy::Good);
  ASSERT_NE(result, nullptr);
  Click(result->CollectBtn);
  ASSERT_TRUE(HomeThroughStarBox());
  // The balance is read after the way through the star box, when coins and stars have both been
  // booked. The checks for more than 0 matter because a lost store would also read as 0.
  int coins = PrefsManager::GetCoin();
  ASSERT_GT(coins, 0);
  int stars = PrefsManager::GetStar();
  ASSERT_GT(stars, 0);

  // Quits as the app would, so whatever is saved on quitting gets written before the engine is
  // torn down and the store is closed.
  Engine::NotifyQuit();
  Engine::Reset();
  PlayerPrefs::Close();  // the next read comes from the disk
  LocalizationManager::ResetQuitting();  // a new process starts with it unset
  // Wired again before Boot, as in a new process, since the reset took the running game with it.
  GameWiring::Wire();
  Boot();
  EXPECT_EQ(PrefsManager::GetCurLevel(), 2);
  EXPECT_EQ(PrefsManager::GetCoin(), coins);
  EXPECT_EQ(PrefsManager::GetStar(), stars);
  EXPECT_EQ(UIMenu::Get()->CoinLabel->text, std::to_string(coins));
}

// A series on a field that no touch can reach, even after the field drops its objects again
// (the drop point lies under a slab over the heap): the series ends with a report of the
// level, the step and what the field holds instead of waiting until its time limit.
TEST_F(LoopTest, ASeriesOnAFieldOutOfReachReportsAStall) {
  // The fixture's own bot is switched off so that it makes no moves beside the series.
  bot->SetEnabled(false);
  PrefsManager::SetCurLevel(6);
  auto* series = GameObject::Create("LevelSeries")->AddComponent<LevelSeries>();
  series->firstLevel = 6;
  series->lastLevel = 8;
  // Shorter than the 60 s waited below, so the series has to give up by its own rule for the test
  // to go on.
  series->stallSeconds = 20;
  ASSERT_TRUE(Until([&] { return ItemManager::Instance()->IsPlaying; }, 60));
  // Gives the heap two seconds to come to rest before the slab is laid over it.
  fast.RunSeconds(2);

  ItemManager* field = ItemManager::Instance();
  // The original drop point is kept by value: its x and z place both the slab and the lowered drop
  // point, so the two stay lined up.
  glm::vec3 drop = field->GeneratePoint->position();
  GameObject* lid = GameObject::Create("Lid");
  lid->SetLayer(FieldLayers::Item);
  // The slab sits at height 2.6 and the drop point moves down to 1.2, so objects that the field
  // drops again also end up beneath it and stay covered.
  lid->transform().SetPosition({drop.x, 2.6f, drop.z});
  lid->AddComponent<BoxCollider>()->SetSize({40, 0.2f, 40});
  field->GeneratePoint->SetPosition({drop.x, 1.2f, drop.z});

  ASSERT_TRUE(Until([&] { return series->done; }, 60));
  EXPECT_TRUE(series->stalled);
  // The first level of the series never ended, so no outcome may be recorded for it or for those
  // after it.
  EXPECT_TRUE(series->outcomes.empty());
  // The report must begin with the level and its state; the checks that follow look for fragments,
  // since the seconds and the object counts in between vary.
  EXPECT_EQ(series->stallReport.rfind("level 6, playing, ", 0), 0u) << series->stallReport;
  EXPECT_NE(series->stallReport.find("s without a move: no move: field "), std::string::npos) << series->stallReport;
  EXPECT_NE(series->stallReport.find("covered"), std::string::npos) << series->stallReport;
  EXPECT_NE(series->stallReport.find("), box "), std::string::npos) << series->stallReport;
}

// Plays the stored level to its win and waits for the win sequence's first screen.
bool WinStep(UIBase* screen) { return screen && screen->IsShown(); }

TEST_F(LoopTest, WinningLevelTwentyUnlocksTheSecondThemeAndTheNextLevelPlaysInIt) {
  PrefsManager::SetCurLevel(20);
  bot->strategy = LevelBot::Strategy::Good;
  ClickPlay();
  // Looked up once and kept, as the screen object stays the same while it opens and closes.
  UINewTheme* screen = UINewTheme::Get();
  // The new theme screen comes before the gift box and the result in the win sequence, so
  // PlayToResult, which does not know it, cannot be used here.
  ASSERT_TRUE(Until([&] { return WinStep(screen); }, 240)) << LevelBot::Describe(bot->result);
  // The unlock and the choice of theme are already stored when the screen opens; the player's
  // Collect only moves the sequence on.
  EXPECT_EQ(PrefsManager::GetThemeState("2"), 1);
  EXPECT_EQ(PrefsManager::GetCurTheme(), "2");
  // The screen is shown before its preview is complete, so the kinds are counted and Collect is
  // clicked only after the reveal.
  ASSERT_TRUE(Until([&] { return screen->IsRevealed(); }, 10));
  EXPECT_EQ(screen->BaseList.size(), 6u) << "the theme's six kinds in the preview";
  Click(screen->CollectBtn);
  ASSERT_TRUE(Until([] { return UIExtraBox::Get()->IsShown(); }, 5)) << "the first counted win: the gift box next";
  Click(UIExtraBox::Get()->NoThankBtn);
  ASSERT_TRUE(Until([] { return UIResult::Get()->IsShown(); }, 5)) << "then the result screen";
  EXPECT_EQ(ItemContainer::Instance()->CurBgID, "2");
  ASSERT_NE(ItemContainer::Instance()->ConTainerObj, nullptr);
  // The container's name is compared with the theme's own data, so the test follows if that entry
  // is changed.
  EXPECT_EQ(ItemContainer::Instance()->ConTainerObj->name(), DataManager::GetThemeDataById("2")->mContainer);
  EXPECT_EQ(UIBG::Instance()->CurBgID, "2");
  ItemManager* field = ItemManager::Instance();
  ASSERT_GE(field->BallMats.size(), 2u);
  ASSERT_FALSE(field->BallRender->sharedMaterials().empty());
  // Ball materials are counted from 0, so theme "2" uses index 1; the size check above keeps that
  // index in range.
  EXPECT_EQ(field->BallRender->sharedMaterials().front(), field->BallMats[1]) << "the theme ball takes the new look";

  EXPECT_EQ(PrefsManager::GetCurLevel(), 21);
  UIResult::Get()->CloseUI();
  // Emptied by hand so that the wait below sees the new level's draw and not the kinds left over
  // from level 20.
  ItemManager::Instance()->SelectItems.clear();
  // Level 21 is set up through the manager directly, without the menu or the start screen, because
  // only the kinds it draws are of interest.
  GameManager::Instance()->initLevel(21);
  GameManager::Instance()->CreateLevel(21, false);
  ASSERT_TRUE(Until([] { return !ItemManager::Instance()->SelectItems.empty(); }, 10));
  const std::vector<std::string>& kinds = DataManager::GetThemeDataById("2")->GetResList();
  int fromTheme = 0;
  for (ItemData* kind : ItemManager::Instance()->SelectItems)
    fromTheme += std::find(kinds.begin(), kinds.end(), kind->ID) != kinds.end();
  EXPECT_EQ(fromTheme, GameDefine::ThemeSelectNum) << "the level draws the new theme's kinds";
}

TEST_F(LoopTest, TheFirstCountedWinFromLevelFourOpensTheGiftBoxAndItPays) {
  PrefsManager::SetCurLevel(4);
  bot->strategy = LevelBot::Strategy::Good;
  ClickPlay();
  UIExtraBox* box = UIExtraBox::Get();
  ASSERT_TRUE(Until([&] { return WinStep(box); }, 240)) << LevelBot::Describe(bot->result);
  ASSERT_TRUE(Shown(box->OpenBoxVideoGroup)) << "the stand-in video is ready";
  // Read before the video, so that anything paid ahead of the claim would show up in the final
  // balance.
  int coins = PrefsManager::GetCoin();
  Click(box->OpenCollectBtn);
  ASSERT_TRUE(Until([&] { return box->IsRewardShown(); }, 10)) << "the video ends and the box opens";
  // The coin amount is entry 4 of the rolled rewards. It is read once the reward is shown and
  // before the claim, and the balance must then grow by exactly that much.
  int reward = box->CurRewardList[4];
  Click(box->ClaimBtn);
  EXPECT_EQ(PrefsManager::GetCoin(), coins + reward);
  ASSERT_TRUE(Until([] { return UIResult::Get()->IsShown(); }, 5)) << "then the result screen";
  EXPECT_FALSE(box->IsShown());
}

}  // namespace
