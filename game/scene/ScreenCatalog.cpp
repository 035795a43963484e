#include "game/scene/ScreenCatalog.h"

#include <algorithm>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/Links.h"
#include "game/data/ItemData.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/flow/GameManager.h"
#include "game/meta/MissionItem.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIMission.h"
#include "game/meta/UIPopStore.h"
#include "game/meta/UIReward.h"
#include "game/meta/UIStarReward.h"
#include "game/meta/UIStore.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/AudioManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/UIChaStart.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIFreeCoin.h"
#include "game/meta/UISpin.h"
#include "game/platform/CalendarTool.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/TeleLabel.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/level/UItoturial.h"
#include "game/screens/menu/UIMenu.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/meta/ThemeRules.h"
#include "game/meta/UINewTheme.h"
#include "game/meta/UIPopTheme.h"
#include "game/meta/UITheme.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/ClickContainer.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/GameItem.h"
#include "game/rooms/ShopItems.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIGameRoom.h"

namespace {

using ScreenCatalog::Entry;
using ScreenCatalog::Request;

// Long enough for the show pops and the result's next-theme bar to have run.
constexpr float kSettleSeconds = 2;

// When the screen opened last was done opening (negative: not yet).
float g_doneAt = -1;
const bool resetHooked = [] {
  Engine::hooks().reset += [] { g_doneAt = -1; };
  return true;
}();

auto MenuUp() {
  return WaitUntil([] {
    UIManager* screens = UIManager::Instance();
    return screens && screens->AfterShowInit;
  });
}

auto Playing() {
  return WaitUntil([] {
    ItemManager* field = ItemManager::Instance();
    return field && field->IsPlaying && !field->EnableList.empty();
  });
}

int LevelOf(Request request) { return request.level > 0 ? request.level : PrefsManager::GetCurLevel(); }

auto ResultShown() {
  return WaitUntil([] { return UIResult::Get() && UIResult::Get()->IsShown(); });
}

// The loading bar, held part-way instead of handing over to the menu.
Routine OpenLoading(Request) {
  UIManager* screens = UIManager::Instance();
  UILoading* loading = screens ? screens->uiloading : nullptr;
  if (!loading) co_return;
  loading->SetEnabled(false);
  UILoading::curprogress = 60;
  if (loading->slider) loading->slider->fillAmount = UILoading::curprogress / 100;
  co_await WaitUntil([loading] { return loading->IsShown(); });
}

Routine OpenMenu(Request) { co_await MenuUp(); }

// Play from the menu, as its Play button starts a level, until the heap is on the field.
Routine OpenHud(Request request) {
  co_await MenuUp();
  int level = LevelOf(request);
  GameManager* flow = GameManager::Instance();
  if (!flow) co_return;
  flow->initLevel(level);
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  flow->CreateLevel(level, false);
  co_await Playing();
}

// The field cleared: the level ends as a won one does.
Routine OpenWin(Request request) {
  co_await OpenHud(request);
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClearSound();
  FieldEvents::FieldCleared.Invoke();
  GameEvents::GamePauseEvent.Invoke();
  GameEvents::GameFinishedEvent.Invoke(true, false);
  co_await ResultShown();
}

// The win's x5 video left early: nothing paid, the x5 greyed until the next video has loaded
// (the desktop's stand-in takes a few seconds; a video never comes without a native side).
Routine OpenWinSkipped(Request request) {
  co_await OpenWin(request);
  for (float waited = 0; waited < 6 && !Platform::IsVideoAdsReady(); waited += Time::unscaledDeltaTime)
    co_await NextFrame();
  UIResult* result = UIResult::Get();
  if (!result || !Platform::IsVideoAdsReady()) co_return;
  result->OnClickDoubleCollect();
  if (auto* desktop = dynamic_cast<DesktopActivity*>(Platform::currentActivity())) desktop->Skip();
  co_await WaitUntil([] {
    AdPacing* ads = AdPacing::Instance();
    return !ads || !ads->IsShowVideo;
  });
}

// Objects tapped into the box, never three of a kind: it fills and the level is lost.
Routine OpenBoxFull(Request request) {
  co_await OpenHud(request);
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  if (!field || !box) co_return;
  std::map<std::string, int> taken;
  int sent = 0;
  for (ItemBase* item : std::vector<ItemBase*>(field->EnableList)) {
    if (sent == box->MaxCount) break;
    if (!item->CurData || taken[item->CurData->ID] == 2) continue;
    ++taken[item->CurData->ID];
    ++sent;
    item->ClickSelect();
    box->CheckClickItem(item);
  }
  if (sent < box->MaxCount) Log::Warning("ScreenCatalog: too few kinds on the field to fill the box");
  co_await ResultShown();
}

// The clock a second from the end: the HUD runs it out itself. The clock runs from level 2
// on, once the prop lessons are over (they hold it), so their flags are stored first.
Routine OpenTimeOut(Request request) {
  co_await MenuUp();
  for (const HudProps::Prop& prop : HudProps::Props) PrefsManager::SetToolTutorial(prop.unlockFlag);
  request.level = std::max(LevelOf(request), 2);
  co_await OpenHud(request);
  UIGamePlay* hud = UIGamePlay::Get();
  if (!hud) co_return;
  hud->clock.GameTimeRemaining = 1;
  hud->clock.tempTime = 0;
  co_await ResultShown();
}

// The lesson's overlay is up and its bubble has typed its text out.
auto LessonShown() {
  return WaitUntil([] {
    UItoturial* lesson = UItoturial::Get();
    return lesson && lesson->IsShown() && !(lesson->TipsLabel && lesson->TipsLabel->IsRevealing());
  });
}

// Level 1 for a player who has not had its lesson: the hand on the first object.
Routine OpenLessonFirst(Request request) {
  co_await MenuUp();
  PrefsManager::SetTutorial(0);
  request.level = 1;
  co_await OpenHud(request);
  co_await LessonShown();
}

// The first object of level 1's lesson taken into the box by the pointer, as a finger would:
// the spotlight and the hand move on to the second.
Routine OpenLessonFirstNext(Request request) {
  co_await OpenLessonFirst(request);
  GameController* input = GameController::Instance();
  ItemContainer* box = ItemContainer::Instance();
  Camera* camera = Camera::main();
  if (!input || !input->LessonTarget || !box || !camera) co_return;
  auto screenOf = [camera](glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
  glm::vec2 from = screenOf(input->LessonTarget->transform().position());
  glm::vec2 to = GameSettingManager::IsClickEnterFlag() ? from : screenOf(box->transform().position());
  Input::PointerDown(from);
  co_await NextFrame();
  for (int i = 1; i <= 8; ++i) {
    Input::PointerMove(from + (to - from) * (float(i) / 8));
    co_await NextFrame();
  }
  Input::PointerUp(to);
  co_await WaitUntil([] { return UItoturial::Get() && UItoturial::Get()->curIndex == 1; });
}

// Level 2 for a new player: the tips lesson opens with the level.
Routine OpenLessonTips(Request request) {
  co_await MenuUp();
  for (const char* flag : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PlayerPrefs::DeleteKey(std::string("TutorialTool") + flag);
  request.level = 2;
  co_await OpenHud(request);
  co_await LessonShown();
}

// Level 2 after the tips lesson: one object goes into the box and the take-back lesson follows.
Routine OpenLessonTakeBack(Request request) {
  co_await MenuUp();
  PrefsManager::SetToolTutorial("Tips");
  for (const char* flag : {"TakeBack", "Timefreeze", "Shake"}) PlayerPrefs::DeleteKey(std::string("TutorialTool") + flag);
  request.level = 2;
  co_await OpenHud(request);
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  if (!field || !box) co_return;
  if (ItemBase* top = field->GetRandomItem()) {
    top->ClickSelect();
    box->CheckClickItem(top);
  }
  FieldEvents::PropLessonDue.Invoke(TutorialType::toolTakeBack);
  co_await LessonShown();
}

// The store from the menu's store button, with coins for a few unlocks.
Routine OpenStore(Request) {
  co_await MenuUp();
  PrefsManager::AddCoin(650 - PrefsManager::GetCoin());
  if (UIMenu* menu = UIMenu::Get()) menu->OnClickShop();
  co_await WaitUntil([] { return UIStore::Get() && UIStore::Get()->IsShown(); });
}

Routine OpenStoreProps(Request request) {
  co_await OpenStore(request);
  if (UIStore* store = UIStore::Get()) store->OnClickPropsPageBtn();
}

// A level with the props unlocked and no shakes left: the shake button opens the pop-up.
Routine OpenPopStore(Request request) {
  co_await MenuUp();
  for (const char* flag : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PrefsManager::SetToolTutorial(flag);
  PrefsManager::AddShakeNum(-PrefsManager::GetShakeNum());
  PrefsManager::AddCoin(120 - PrefsManager::GetCoin());
  request.level = std::max(LevelOf(request), 3);
  co_await OpenHud(request);
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->OnClickProp(HudProps::Shake);
  co_await WaitUntil([] { return UIPopStore::Get() && UIPopStore::Get()->IsShown(); });
}

// The HUD of level 3 or later with every prop learnt, so a prop can be used at once.
Routine OpenHudPropsLearnt(Request request) {
  co_await MenuUp();
  for (const char* flag : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PrefsManager::SetToolTutorial(flag);
  request.level = std::max(LevelOf(request), 3);
  co_await OpenHud(request);
}

// The props learnt and a time freeze used: the frozen-clock icon flies to the clock, which
// frosts over while the countdown stands.
Routine OpenHudFrozen(Request request) {
  co_await MenuUp();
  PrefsManager::AddTimeFreezeNum(1 - PrefsManager::GetTimeFreezeNum());
  co_await OpenHudPropsLearnt(request);
  UIGamePlay* hud = UIGamePlay::Get();
  if (!hud) co_return;
  hud->OnClickProp(HudProps::TimeFreeze);
  co_await WaitUntil([hud] { return hud->TimeFreezeGroup && hud->TimeFreezeGroup->alpha >= 1; });
}

// The props learnt and a shake used: the heap thrown up and come down again.
Routine OpenHudShaken(Request request) {
  co_await MenuUp();
  PrefsManager::AddShakeNum(1 - PrefsManager::GetShakeNum());
  co_await OpenHudPropsLearnt(request);
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->OnClickProp(HudProps::Shake);
  co_await WaitForSeconds(3);
}

// A pop-up of the menu, opened by its button.
Routine OpenFromMenu(UITYPE type) {
  co_await MenuUp();
  if (UIBase* screen = UIBase::ScreenOf(type)) screen->ShowUI();
}

Routine OpenSettings(Request) { co_await OpenFromMenu(UITYPE::SETTING); }
Routine OpenExit(Request) { co_await OpenFromMenu(UITYPE::Exit); }

// Level 6 won at the first try, with the rating prompt not yet answered: its win sequence
// asks for a rating.
Routine OpenRate(Request) {
  co_await MenuUp();
  PrefsManager::SetCurLevel(6);
  Links::InitLevel(6);
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  GameEvents::GamePauseEvent.Invoke();
  GameEvents::GameFinishedEvent.Invoke(true, false);
  co_await WaitUntil([] { return UIBase::ScreenOf(UITYPE::RATE) && UIBase::ScreenOf(UITYPE::RATE)->IsShown(); });
}

// The daily challenge calendar opened from the menu at level 12: three days of this month
// finished, today one challenge in.
Routine OpenChallenge(Request) {
  PrefsManager::SetCurLevel(std::max(PrefsManager::GetCurLevel(), 12));
  co_await MenuUp();
  LocalDateTime today = Clock::LocalNow();
  for (int day = 1; day < today.day && day <= 3; ++day)
    PrefsManager::SetChaDayTimes(CalendarTool::GetDayStr({today.year, today.month, day}), -1);
  PrefsManager::SetMonthCurRewardNum(CalendarTool::GetMonthStr(today), std::min(today.day - 1, 3));
  PrefsManager::SetChaDayTimes(CalendarTool::GetDayStr(today), 1);
  if (UIChallenge* calendar = UIChallenge::Get()) calendar->ShowUI();
}

// Yesterday chosen on the calendar: its challenges wait for a video.
Routine OpenChallengePast(Request request) {
  co_await OpenChallenge(request);
  UIChallenge* calendar = UIChallenge::Get();
  if (!calendar) co_return;
  LocalDateTime today = Clock::LocalNow();
  calendar->OnSelectDay(ChallengeRules::AddDays({today.year, today.month, today.day}, -1));
}

// Today's third challenge just won with six days already in the month: the finish flag flies
// to the month bar and the 7-point box opens on the reward screen.
Routine OpenChallengeBox(Request) {
  PrefsManager::SetCurLevel(std::max(PrefsManager::GetCurLevel(), 12));
  co_await MenuUp();
  LocalDateTime today = Clock::LocalNow();
  PrefsManager::SetMonthCurRewardNum(CalendarTool::GetMonthStr(today), 6);
  PrefsManager::SetChaDayTimes(CalendarTool::GetDayStr(today), 3);
  if (UIChallenge* calendar = UIChallenge::Get()) calendar->ShowUI();
  co_await WaitUntil([] { return UIReward::Get() && UIReward::Get()->IsShown(); });
}

// Today's third challenge, the star target, started from the calendar: its start pop-up.
Routine OpenChallengeStart(Request) {
  PrefsManager::SetCurLevel(std::max(PrefsManager::GetCurLevel(), 12));
  co_await MenuUp();
  PrefsManager::SetChaDayTimes(CalendarTool::GetDayStr(Clock::LocalNow()), 2);
  UIChallenge* calendar = UIChallenge::Get();
  if (!calendar) co_return;
  calendar->ShowUI();
  calendar->OnClickPlayBtn();
  co_await WaitUntil([] { return UIChaStart::Get() && UIChaStart::Get()->IsShown(); });
}

// The free spin pressed: the picture is taken with the wheel still turning.
Routine OpenSpin(Request) {
  PrefsManager::SetCurLevel(std::max(PrefsManager::GetCurLevel(), 7));
  co_await MenuUp();
  UISpin* wheel = UISpin::Get();
  if (!wheel) co_return;
  wheel->ShowUI();
  co_await WaitForSeconds(0.5f);
  wheel->OnClickSpinBtn();
}

// Both spins used an hour ago: the wheel rests, counting down the eleven hours left.
Routine OpenSpinRest(Request) {
  PrefsManager::SetCurLevel(std::max(PrefsManager::GetCurLevel(), 7));
  PrefsManager::SetSpinCountTime(GameDefine::GetSystemTime() - 3600);
  co_await MenuUp();
  if (UISpin* wheel = UISpin::Get()) wheel->ShowUI();
}

// Three of the day's five coin videos watched.
Routine OpenFreeCoins(Request) {
  PrefsManager::SetCurLevel(std::max(PrefsManager::GetCurLevel(), 9));
  co_await MenuUp();
  PrefsManager::SetCurFreeCoinTimes(3);  // after the menu's new-day step, which resets it
  if (UIFreeCoin* coins = UIFreeCoin::Get()) coins->ShowUI();
}

Routine OpenThemes(Request) { co_await OpenFromMenu(UITYPE::THEME); }

// The chapter list with the level chooser of the chapter in play.
Routine OpenThemeLevels(Request) {
  co_await OpenFromMenu(UITYPE::THEME);
  UITheme* chapters = UITheme::Get();
  auto* themes = DataManager::GetThemeDataList();
  if (!chapters || !themes || themes->empty()) co_return;
  chapters->ShowLevel((*themes)[size_t(ThemeRules::ChapterIndex(PrefsManager::GetCurLevel(), *themes))].ID);
}

Routine OpenPopTheme(Request) { co_await OpenFromMenu(UITYPE::PopTheme); }

// The pop-up's video page for the first locked theme.
Routine OpenPopThemeUnlock(Request) {
  co_await OpenFromMenu(UITYPE::PopTheme);
  UIPopTheme* popup = UIPopTheme::Get();
  auto* themes = DataManager::GetThemeDataList();
  if (!popup || !themes) co_return;
  for (const ThemeData& theme : *themes)
    if (PrefsManager::GetThemeState(theme.ID) != 1) co_return popup->ShowVideoUnlock(theme.ID);
}

// A level won at the end of a chapter: the next theme unlocks.
Routine OpenNewTheme(Request) {
  co_await MenuUp();
  auto* themes = DataManager::GetThemeDataList();
  UINewTheme* screen = UINewTheme::Get();
  if (!themes || !screen) co_return;
  for (ThemeData& theme : *themes)
    if (PrefsManager::GetThemeState(theme.ID) != 1) {
      PrefsManager::SetCurLevel(theme.UnlockLevel - 1);
      if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
      screen->ShowUI(theme);
      break;
    }
  co_await WaitUntil([screen] { return screen->IsRevealed(); });
}

// The gift box after a win, shut; with `open`, opened by a watched video.
Routine OpenGiftBox(bool open) {
  co_await MenuUp();
  UIExtraBox* box = UIExtraBox::Get();
  if (!box) co_return;
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  box->ShowUI(false);
  if (!open) co_return;
  co_await WaitForSeconds(0.5f);
  box->OpenBoxFinish(true);
  co_await WaitUntil([box] { return box->IsRewardShown(); });
}

Routine OpenExtraBox(Request) { co_await OpenGiftBox(false); }
Routine OpenExtraBoxOpened(Request) { co_await OpenGiftBox(true); }
// Missions open from level 5; a few levels' worth of progress, two phases to claim.
void PlayedIntoMissions() {
  using Mission = GameDefine::MissionType;
  PrefsManager::SetCurLevel(9);
  MissionManager* missions = MissionManager::Instance();
  if (!missions) return;
  missions->UnlockMission();
  missions->UpdateMission(Mission::GetStar, -1, 420);
  missions->UpdateMission(Mission::MatchItem, -1, 36);
  missions->UpdateMission(Mission::Combo, 4, 12);
  missions->SaveMission();
  missions->UpdateMissionAndSave(Mission::LogOn, -1, 3, false);
}

Routine OpenMissions(Request) {
  co_await MenuUp();
  PlayedIntoMissions();
  if (UIMenu* menu = UIMenu::Get()) menu->ShowUI();
  if (UIMission* screen = UIMission::Get()) screen->ShowUI();
}

// The fifth phase claimed on the missions screen fills the mission bar: its box opens on the
// shared reward screen.
Routine OpenMissionBox(Request request) {
  co_await OpenMissions(request);
  UIMission* screen = UIMission::Get();
  if (!screen) co_return;
  while (PrefsManager::GetTargetMissionValue() < 4) PrefsManager::SetTargetMissionValue(1);
  screen->UpdateTarget();
  MissionItem* claimable = nullptr;
  for (MissionItem* row : screen->ItemList)
    if (row->IsCompleteFlag && row->gameObject().activeSelf()) claimable = row;
  if (!claimable) {
    Log::Warning("ScreenCatalog: no mission to claim");
    co_return;
  }
  claimable->OnClickCollectBtn();
  co_await WaitUntil([] {
    UIReward* reward = UIReward::Get();
    return reward && reward->IsShown() && reward->RewardGroup && reward->RewardGroup->alpha == 1;
  });
}

// A won level's Collect leads to the star box screen; the level's stars go into the bar.
// Played at level 3 or later, past the first lessons.
Routine OpenStarBox(Request request, int storedStars, int wonStars) {
  request.level = std::max(LevelOf(request), 3);  // past the first lessons
  co_await OpenWin(request);
  PrefsManager::SetStar(storedStars);
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->CurStar = wonStars;
  if (UIResult* result = UIResult::Get()) result->OnClickCollectBtn();
  co_await WaitUntil([] {
    UIStarReward* stars = UIStarReward::Get();
    return stars && (stars->IsWaitingForNext() || stars->IsWaitingForCollect());
  });
}

Routine OpenStarBar(Request request) { co_await OpenStarBox(request, 45, 30); }
Routine OpenStarBoxOpened(Request request) { co_await OpenStarBox(request, 90, 25); }
// The room list, opened from the menu's rooms entry.
Routine OpenRooms(Request) { co_await OpenFromMenu(UITYPE::GameRoom); }

// A room started from the list as its start button does (its daily lock cleared first).
Routine OpenRoom(GameDefine::GameMode mode) {
  co_await OpenFromMenu(UITYPE::GameRoom);
  UIGameRoom* list = UIGameRoom::Get();
  if (!list) co_return;
  for (GameItem* item : list->ItemList)
    if (item->CurGameMode == mode && item->addIndex == 0) {
      PrefsManager::SetGameRoomRefreshDay(item->gameIndex, 0);
      item->UpdateInfo();
      item->OnClickStartBtn();
    }
  co_await WaitForSeconds(1.5f);  // the strip on its way
}

Routine OpenTapRoom(Request) { co_await OpenRoom(GameDefine::GameMode::ClickShop); }
Routine OpenDragRoom(Request) { co_await OpenRoom(GameDefine::GameMode::DragShop); }

Routine OpenRoomPause(Request request) {
  co_await OpenTapRoom(request);
  if (UIClickGame* room = UIClickGame::Get()) room->OnClickPause(nullptr);
}

// The tap room played out: each box filled in turn, the strip run on until the next is in view.
Routine OpenRoomWin(Request request) {
  co_await OpenTapRoom(request);
  UIClickGame* room = UIClickGame::Get();
  if (!room || !room->curShopItems || !room->ContainerMoveTra) co_return;
  while (room->CurFirstContainerIndex >= 0) {
    ClickContainer* box = room->Containers[size_t(room->CurFirstContainerIndex)];
    if (!room->IsInView(box)) {
      room->ContainerMoveTra->SetAnchoredPosition(room->ContainerMoveTra->anchoredPosition() - glm::vec2(190, 0));
      co_await NextFrame();
      continue;
    }
    for (ClickItem* item : std::vector<ClickItem*>(room->curShopItems->clickItems))
      if (item->ID == box->needId) item->OnClickItem();
    co_await NextFrame();
  }
  co_await ResultShown();
}

// The tap room with its nearest box run into the loss line.
Routine OpenRoomLose(Request request) {
  co_await OpenTapRoom(request);
  UIClickGame* room = UIClickGame::Get();
  if (!room || !room->ContainerMoveTra) co_return;
  room->ContainerMoveTra->SetAnchoredPosition(room->ContainerMoveTra->anchoredPosition() - glm::vec2(500, 0));
  room->CheckFinish();
  co_await ResultShown();
}

// The menu's Play before level `level` (26 unless asked: every booster unlocked), the
// magnet lesson seen unless `lesson`; the level start screen pops in.
Routine StartScreen(Request request, bool lesson) {
  co_await MenuUp();
  PrefsManager::SetCurLevel(request.level > 1 ? request.level : lesson ? 15 : 26);
  if (!lesson) PrefsManager::SetBuffTutorial(0);
  UIMenu* menu = UIMenu::Get();
  UILevelStart* start = UILevelStart::Get();
  if (!menu || !start) co_return;
  menu->OnClickStart();
  co_await WaitForSeconds(0.5f);
}

Routine OpenLevelStart(Request request) { co_await StartScreen(request, false); }

Routine OpenLevelStartLesson(Request request) {
  co_await StartScreen(request, true);
  co_await WaitUntil([] { return UILevelStart::Get()->curTutorial != UILevelStart::Lesson::None; });
}

// The clock's slot tapped with none in stock and too few coins: the purchase pop-up.
Routine OpenBuyBuff(Request request) {
  co_await StartScreen(request, false);
  UILevelStart* start = UILevelStart::Get();
  if (!start || start->BuffItems.size() < 2) co_return;
  start->BuffItems[1]->OnClickBuffBtn();
  co_await WaitForSeconds(0.3f);
}

// Buying short of coins: the coin top-up over the purchase pop-up.
Routine OpenTopUp(Request request) {
  co_await OpenBuyBuff(request);
  if (BuyBuff* buy = BuyBuff::Get()) buy->OnClickCoinBuyBtn();
  co_await WaitForSeconds(0.3f);
}

// A level in play, its pause button pressed (level 3 at least: the first lessons refuse it).
Routine OpenPause(Request request) {
  request.level = std::max(LevelOf(request), 3);
  co_await OpenHud(request);
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->OnClickPauseBtn();
  co_await WaitForSeconds(0.3f);
}

// Level 26 started with the magic wand: the wand flies to the stars and triples blow up.
Routine OpenBonusWand(Request request) {
  co_await StartScreen(request, false);
  UILevelStart* start = UILevelStart::Get();
  if (!start || start->BuffItems.size() < 3) co_return;
  PrefsManager::SetBuffNum(2, 1);
  start->BuffItems[2]->InitInfo(2);
  start->BuffItems[2]->OnClickBuffBtn();
  start->OnClickPlayBtn();
  co_await WaitUntil([] {
    UIBonusTime* bonus = UIBonusTime::Get();
    return bonus && bonus->BonusGroup && bonus->BonusGroup->alpha >= 1;
  });
}

const std::vector<Entry> kEntries{
    {"loading", "the loading bar over the theme background, held part-way", UITYPE::LOADING, "", OpenLoading},
    {"menu", "the main menu with the stored progress", UITYPE::MENU, "", OpenMenu},
    {"hud", "a level in play (--level N, else the stored level)", UITYPE::GAMEPLAY, "", OpenHud},
    {"hud-frozen", "a level in play with the clock frozen by the time-freeze prop", UITYPE::GAMEPLAY, "",
     OpenHudFrozen},
    {"hud-shaken", "a level in play a few seconds after the shake prop (--level N, else 3)", UITYPE::GAMEPLAY, "",
     OpenHudShaken},
    {"result-win", "the result of a won level: coins, next-theme bar", UITYPE::RESULT, "VectoryGroup", OpenWin},
    {"result-skipped", "the won level's x5 video left early: nothing paid, x5 greyed", UITYPE::RESULT, "VectoryGroup",
     OpenWinSkipped},
    {"result-lose", "the result of a full box: revive by video, restart", UITYPE::RESULT, "FailGroup", OpenBoxFull},
    {"result-timeout", "the result when time runs out: +60 s by video", UITYPE::RESULT, "FailGroup", OpenTimeOut},
    {"settings", "the settings pop-up of the menu: vibration, sound, music", UITYPE::SETTING, "PopGroup", OpenSettings, true},
    {"rate", "the rating prompt after a won level 6", UITYPE::RATE, "Group1", OpenRate},
    {"exit", "the quit dialog the back key opens on the menu", UITYPE::Exit, "PopGroup", OpenExit, true},
    {"challenge", "the daily challenge calendar: days finished, today 1/3", UITYPE::Challenge,
     "PopGroup/DayPanel/NormalGroup/Buttons/PlayGroup", OpenChallenge, true},
    {"challenge-past", "the calendar with yesterday chosen: unlocked by a video", UITYPE::Challenge,
     "PopGroup/DayPanel/NormalGroup/Buttons/VideosGroup", OpenChallengePast, true},
    {"challenge-box", "the calendar after today's third win: the 7-point month box opens", UITYPE::Challenge,
     "PopGroup/DayPanel/FinishGroup", OpenChallengeBox, true},
    {"challenge-start", "the star target before today's third challenge", UITYPE::ChaStart, "PopGroup", OpenChallengeStart},
    {"spin", "the spin wheel turning after the free spin", UITYPE::Spin, "PopGroup/Buttons/SpinGroup", OpenSpin, true},
    {"spin-rest", "the spin wheel resting, with its countdown", UITYPE::Spin, "PopGroup/Buttons/FinishGroup", OpenSpinRest, true},
    {"free-coins", "the free-coin ladder with three of five videos watched", UITYPE::FreeCoin,
     "PopGroup/Buttons/VideosGroup", OpenFreeCoins, true},
    {"lesson-first", "level 1's lesson: the hand on the first object, under the spotlight", UITYPE::GAMEPLAY, "",
     OpenLessonFirst},
    {"lesson-first-next", "level 1's lesson one object on: the spotlight on the second", UITYPE::GAMEPLAY, "",
     OpenLessonFirstNext},
    {"lesson-tips", "level 2's first lesson: the hand on the tips button", UITYPE::GAMEPLAY, "", OpenLessonTips},
    {"lesson-takeback", "level 2's second lesson: the hand on the take-back button", UITYPE::GAMEPLAY, "",
     OpenLessonTakeBack},
    {"store", "the store's items page from the menu", UITYPE::STORE, "PopGroup/ItemPage", OpenStore, true},
    {"store-props", "the store's props page", UITYPE::STORE, "PopGroup/PropsPage", OpenStoreProps, true},
    {"pop-store", "a level's prop pop-up, opened by a prop with none left", UITYPE::PopStore, "", OpenPopStore},
    {"themes", "the chapter list: one row per theme", UITYPE::THEME, "", OpenThemes, true},
    {"theme-levels", "the level chooser of the chapter in play", UITYPE::THEME, "LevelPageGroup", OpenThemeLevels, true},
    {"poptheme", "the theme pop-up: pick a theme", UITYPE::PopTheme, "", OpenPopTheme, true},
    {"poptheme-unlock", "the theme pop-up's unlock-by-video page", UITYPE::PopTheme, "VideoPageGroup",
     OpenPopThemeUnlock, true},
    {"newtheme", "the next theme unlocked by a win, its kinds shown", UITYPE::NEWTHEME, "poppanel", OpenNewTheme},
    {"extrabox", "the gift box after a win, shut", UITYPE::EXTRABOX, "", OpenExtraBox},
    {"extrabox-open", "the gift box opened by a video, its reward shown", UITYPE::EXTRABOX, "PopGroup/RewardGroup",
     OpenExtraBoxOpened},
    {"levelstart", "the level start screen with the three boosters (--level N, else 26)", UITYPE::LevelStart, "",
     OpenLevelStart, true},
    {"levelstart-lesson", "the level start screen's magnet lesson at level 15", UITYPE::LevelStart, "TutorialGroup",
     OpenLevelStartLesson, true},
    {"buybuff", "the booster purchase pop-up, too few coins: the video for coins", UITYPE::buffBuy, "PopGroup",
     OpenBuyBuff, true},
    {"topup", "the coin top-up over the booster purchase", UITYPE::TOOL, "PopGroup", OpenTopUp, true},
    {"pause", "a level in play, paused: continue, restart, home, themes", UITYPE::PAUSE, "PopGroup", OpenPause},
    {"bonus-wand", "the magic wand booster blowing up triples before play", UITYPE::BonusTime, "BonusGroup",
     OpenBonusWand},
    {"missions", "the missions screen at level 9 with progress to claim", UITYPE::Mission, "PopGroup", OpenMissions, true},
    {"mission-box", "the mission bar's box opened on the shared reward screen", UITYPE::Mission, "PopGroup",
     OpenMissionBox, true},
    {"star-bar", "a won level's stars filling the star bar: home or next", UITYPE::STAR, "PopGroup/BtnGroup", OpenStarBar},
    {"star-box", "a full star bar: the star box open, its reward to collect", UITYPE::STAR,
     "PopGroup/OpenBoxBtnGroup", OpenStarBoxOpened},
    {"rooms", "the game-room list over the menu, each room open once a day", UITYPE::GameRoom, "", OpenRooms, true},
    {"room-tap", "the tap-to-fill room in play", UITYPE::ClickGame, "", OpenTapRoom},
    {"room-drag", "the drag-to-fill room in play", UITYPE::DragGame, "", OpenDragRoom},
    {"room-pause", "the rooms' pause pop-up over the tap room", UITYPE::GameRoomPause, "PopGroup", OpenRoomPause},
    {"room-win", "the tap room won: the result's win panel", UITYPE::RESULT, "VectoryGroup", OpenRoomWin},
    {"room-lose", "the tap room lost at the left edge: progress and revive", UITYPE::RESULT, "FailGroup", OpenRoomLose},
};

// Runs an entry's opening and marks when it is done.
class ScreenOpener : public Component {
 public:
  Routine Run(const Entry& entry, Request request) {
    co_await entry.open(request);
    g_doneAt = Time::unscaledTime;
    Log::Info("ScreenCatalog: " + std::string(entry.name) + " is open");
  }
};

}  // namespace

const std::vector<Entry>& ScreenCatalog::Entries() { return kEntries; }

const Entry* ScreenCatalog::Find(std::string_view name) {
  auto it = std::find_if(kEntries.begin(), kEntries.end(), [name](const Entry& e) { return e.name == name; });
  return it == kEntries.end() ? nullptr : &*it;
}

std::string ScreenCatalog::Usage() {
  std::string lines;
  for (const Entry& e : kEntries) {
    std::string name(e.name);
    name.resize(std::max<size_t>(name.size() + 1, 20), ' ');
    lines += "      " + name + std::string(e.description) + "\n";
  }
  return lines;
}

void ScreenCatalog::Open(const Entry& entry, Request request) {
  g_doneAt = -1;
  auto* opener = GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>();
  opener->StartCoroutine(opener->Run(entry, request));
}

bool ScreenCatalog::Settled() { return g_doneAt >= 0 && Time::unscaledTime - g_doneAt >= kSettleSeconds; }
