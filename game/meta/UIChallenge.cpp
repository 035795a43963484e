/*
 * Runs the daily challenge calendar: one month of day cells, the selected day's panel and the
 * month's bar with three gift boxes. ShowDateMonth and CurSelectDay drive the display; each change
 * goes through UpdateInfo, UpdateSelect and UpdateDayInfo, which read the progress back from the
 * preferences. Playing closes this screen and starts the level; FinishChallenge and AddTarget
 * later store the result for the day and month still held here. AddTarget also starts a flight
 * that ends in CheckUnlockBox, and IsShowFly blocks input until then.
 */
#include "game/meta/UIChallenge.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Links.h"
#include "game/data/DataManager.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/DayItem.h"
#include "game/meta/UIChallengeLayout.h"
#include "game/meta/UIReward.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/CalendarTool.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/menu/UIMenu.h"

namespace {

// By box, then by state: the first sprite is the closed box, the second the opened one.
const char* const kBoxSprites[3][2] = {
    {"daily_gift_yellow1", "daily_gift_yellow0"}, {"daily_gift_green1", "daily_gift_green0"}, {"daily_gift_red1", "daily_gift_red0"}};

// The calendar's today and its earliest month, read afresh: the game may run past midnight.
CalendarTool* Calendar() {
  CalendarTool* calendar = CalendarTool::Instance();
  if (calendar) calendar->Start();
  return calendar;
}

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

void SetBar(ui::Slider* bar, float value) {
  // Set without notifying, so filling a bar from code does not run its change handlers.
  if (bar) bar->SetValueWithoutNotify(value);
}

}  // namespace

UIChallenge* UIChallenge::Get() { return dynamic_cast<UIChallenge*>(UIBase::ScreenOf(UITYPE::Challenge)); }

UIChallenge* UIChallenge::Create(GameObject* root) {
  GameObject* o = UIChallengeLayout().Build(root);
  // The template cell needs its DayItem before the screen binds, because bind takes the cell by
  // that component.
  if (GameObject* cell = ui::FindChildObject(*o, "PopGroup/Days/Day00")) cell->AddComponent<DayItem>();
  return o->AddComponent<UIChallenge>();
}

void UIChallenge::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

void UIChallenge::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  CoinTra = pop.At("Coins/CoinTra");
  CoinLabel = pop.Text("Coins/CoinLabel");
  CloseBtn = pop.Button("CloseBtn", [this] { OnClickCloseBtn(); });
  MonthLabel = pop.Text("Month/MonthLabel");
  LeftGroup = pop.Group("Month/LeftGroup");
  RightGroup = pop.Group("Month/RightGroup");
  LeftBtn = pop.Button("Month/LeftGroup/LeftBtn", [this] { OnClickLeftBtn(); });
  rightBtn = pop.Button("Month/RightGroup/rightBtn", [this] { OnClickRightBtn(); });
  targetFlag = pop.At("Target/targetFlag");
  TargetSliderSp = pop.Bar("Target/Bar/TargetSliderSp");
  TargetLabel = pop.Text("Target/Bar/TargetLabel");
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    Boxs[size_t(i)] = pop.Find<ui::Image>("Target/Box" + n);
    boxNumLabel[size_t(i)] = pop.Text("Target/Box" + n + "/BoxNum" + n);
  }
  // Just the template is listed here; ShowUI copies it to fill the grid.
  if (GameObject* cell = pop.Object("Days/Day00"))
    if (auto* item = cell->GetComponent<DayItem>()) allDayItems.push_back(item);
  DayInfoLabel = pop.Text("DayPanel/DayInfoLabel");
  NormalGroup = pop.Group("DayPanel/NormalGroup");
  FinishGroup = pop.Group("DayPanel/FinishGroup");
  CurSliderSp = pop.Bar("DayPanel/NormalGroup/CurBar/CurSliderSp");
  CurSliderLabel = pop.Text("DayPanel/NormalGroup/CurBar/CurSliderLabel");
  PlayGroup = pop.Group("DayPanel/NormalGroup/Buttons/PlayGroup");
  VideosGroup = pop.Group("DayPanel/NormalGroup/Buttons/VideosGroup");
  FreeVideoGroup = pop.Group("DayPanel/NormalGroup/Buttons/VideosGroup/FreeVideoGroup");
  FreeVideoNoGroup = pop.Group("DayPanel/NormalGroup/Buttons/VideosGroup/FreeVideoNoGroup");
  PlayBtn = pop.Button("DayPanel/NormalGroup/Buttons/PlayGroup/PlayBtn", [this] { OnClickPlayBtn(); });
  // A finished day is replayed through the same handler as a first play.
  RePlayBtn = pop.Button("DayPanel/FinishGroup/RePlayBtn", [this] { OnClickPlayBtn(); });
  FreeVideoBtn = pop.Button("DayPanel/NormalGroup/Buttons/VideosGroup/FreeVideoGroup/FreeVideoBtn",
                            [this] { OnClickVideoBtn(); });
  FreeVideoNoBtn = pop.GreyedVideoButton("DayPanel/NormalGroup/Buttons/VideosGroup/FreeVideoNoGroup/FreeVideoNoBtn");
  ChallengeFlyFlag = ui::FindChild<ui::CanvasGroup>(root, "ChallengeFlyFlag");
  if (GameObject* fx = ui::FindChildObject(root, "ChallengeFlyFlag/ChallengeFx")) {
    ChallengeFx = fx->AddComponent<UIParticleFx>();
    ChallengeFx->settings = {.sprites = {"fx_sparkle", "star_small"}, .burst = 0, .rate = 24, .duration = 1,
                             .loop = true, .lifetime = {0.4f, 0.8f}, .speed = {40, 140}, .size = {14, 30}, .twinkle = true};
    // Stays off until a flight turns it on.
    fx->SetActive(false);
  }
}

void UIChallenge::Update() { CoinTimer.TimerUpdate(Time::deltaTime); }

bool UIChallenge::isToday(const LocalDateTime& day) const { return ChallengeRules::SameDay(day, CurDateTime); }

// Showing.

void UIChallenge::ShowUI() {
  UIBase::ShowUI();
  // Starts each showing with input free, even if the last one ended during a flight.
  IsShowFly = false;
  ShowAnima(PopGroup, true);
  SetGroupState(ChallengeFlyFlag, false);
  SetFxState(ChallengeFx, false);
  showCoins(PrefsManager::GetCoin());
  if (allDayItems.empty()) {
    Log::Warning("UIChallenge: no day cell template");
  } else {
    Transform* parent = allDayItems.front()->transform().parent();
    // Copies are made on the first showing; later ones find the list full and skip the loop. A
    // failed copy must break out, since the list would stop growing and the loop would not end.
    while (int(allDayItems.size()) < ChallengeRules::MaxDayItems) {
      GameObject* copy = Instantiate(&allDayItems.front()->gameObject(), parent);
      DayItem* item = copy ? copy->GetComponent<DayItem>() : nullptr;
      if (!item) break;
      char name[16];
      // The list's size is the new cell's index: the template is Day00, so the first copy becomes
      // Day01.
      std::snprintf(name, sizeof name, "Day%02zu", allDayItems.size());
      copy->SetName(name);
      copy->transform().SetLocalPosition({0, 0, 0});
      copy->transform().SetLocalScale(1);
      allDayItems.push_back(item);
    }
  }
  CalendarTool* calendar = Calendar();
  CurDateTime = calendar ? calendar->CurDateTime : Clock::LocalNow();
  // Reopens at the day last played, so a player coming back from a level sees that day; a year of
  // 0 means none was played yet.
  LocalDateTime anchor = LastPlayDay.year > 0 ? LastPlayDay : CurDateTime;
  // Kept at the first of the month, because UpdateInfo counts the cells' dates from it.
  ShowDateMonth = {anchor.year, anchor.month, 1, 0, 0, 0};
  CurSelectDay = ChallengeRules::Midnight(anchor);
  // The cells get their dates first, and the selection mark and day panel follow from them and
  // CurSelectDay.
  UpdateInfo();
  UpdateSelect();
  UpdateDayInfo();
}

void UIChallenge::UpdateInfo() {
  CalendarTool* calendar = CalendarTool::Instance();
  if (MonthLabel) MonthLabel->text = CalendarTool::GetMonthName(ShowDateMonth) + " " + std::to_string(ShowDateMonth.year);
  // The arrows show under the same conditions that their click handlers test again.
  SetGroupState(RightGroup, calendar && calendar->ShowNextMonth(ShowDateMonth));
  SetGroupState(LeftGroup, calendar && calendar->ShowLastMonth(ShowDateMonth));
  DaysInMonth = CalendarTool::GetMonthDays(ShowDateMonth);
  FirstWeekDay = CalendarTool::GetMonthFirstWeekDay(ShowDateMonth);
  UpdateTargetBox();
  for (size_t i = 0; i < allDayItems.size(); ++i) {
    // Cells before the first day and after the last give no positive day and are emptied. Day 15
    // becomes the first of the month plus 14 days.
    int day = ChallengeRules::CellDay(int(i), FirstWeekDay, DaysInMonth);
    if (day > 0)
      allDayItems[i]->InitInfo(ChallengeRules::AddDays(ShowDateMonth, day - 1), CurDateTime, ChallengeRules::DayMaxTimes);
    else
      allDayItems[i]->InitEmpty();
  }
}

void UIChallenge::UpdateSelect() {
  for (DayItem* item : allDayItems) item->UpdateSelect(CurSelectDay);
}

void UIChallenge::OnSelectDay(const LocalDateTime& day) {
  // Ignores taps during a flight, on the day already selected and on days that cannot be chosen,
  // so none of them makes a sound.
  if (IsShowFly || ChallengeRules::SameDay(day, CurSelectDay) || !ChallengeRules::Selectable(day, CurDateTime)) return;
  ButtonSound();
  CurSelectDay = ChallengeRules::Midnight(day);
  UpdateSelect();
  UpdateDayInfo();
}

void UIChallenge::UpdateDayInfo() {
  if (DayInfoLabel)
    DayInfoLabel->text = CalendarTool::GetMonthName(CurSelectDay) + "," + std::to_string(CurSelectDay.day) + " " +
                         std::to_string(CurSelectDay.year);
  std::string key = CalendarTool::GetDayStr(CurSelectDay);
  curSelectDayTimes = PrefsManager::GetChaDayTimes(key);
  // The play count, whether the day is today and whether its video was watched decide between the
  // finished, play and video panels.
  auto panel = ChallengeRules::Panel(curSelectDayTimes, isToday(CurSelectDay), PrefsManager::GetChaDayVideoFlag(key) == 1);
  SetGroupState(NormalGroup, panel != ChallengeRules::DayPanel::Finished);
  SetGroupState(FinishGroup, panel == ChallengeRules::DayPanel::Finished);
  // Leaves curSelectDayTimes as stored, so CurDayChallengeIsFinsh and a replay see the real count.
  if (panel == ChallengeRules::DayPanel::Finished) {
    SetGroupState(PlayGroup, false);
    SetGroupState(VideosGroup, false);
    return;
  }
  // From here the field holds the count as displayed, which is also what startLevel passes on for
  // the level.
  curSelectDayTimes = ChallengeRules::ShownTimes(curSelectDayTimes);
  SetBar(CurSliderSp, float(curSelectDayTimes) / float(ChallengeRules::DayMaxTimes));
  if (CurSliderLabel) CurSliderLabel->text = Fraction(curSelectDayTimes, ChallengeRules::DayMaxTimes);
  bool play = panel == ChallengeRules::DayPanel::Play;
  SetGroupState(PlayGroup, play);
  SetGroupState(VideosGroup, !play);
  if (!play) UpdateVideoBtn(Platform::IsVideoAdsReady());
}

void UIChallenge::UpdateVideoBtn(bool ready) {
  // Does nothing while the screen or the video panel is not in use, so a change in ad readiness
  // cannot bring the buttons up elsewhere.
  if (!Interactive(CurGroup) || !Interactive(VideosGroup)) return;
  RewardVideo::ShowButtons(FreeVideoGroup, FreeVideoNoGroup, ready);
}

// The month bar and its boxes.

void UIChallenge::UpdateTargetBox() {
  MonthStr = CalendarTool::GetMonthStr(ShowDateMonth);
  // Capped at the month's length, so the label cannot read more than, say, 30/30.
  CurBoxRewardNum = std::min(PrefsManager::GetMonthCurRewardNum(MonthStr), DaysInMonth);
  // Each box is stored under the month's key and its index, so every month has its own three.
  for (int i = 0; i < 3; ++i) BoxState[size_t(i)] = PrefsManager::GetMonthBoxState(MonthStr + "_" + std::to_string(i));
  BoxTarget = ChallengeRules::BoxTargets(DaysInMonth);
  SetBar(TargetSliderSp, ChallengeRules::MonthFill(CurBoxRewardNum, DaysInMonth));
  if (TargetLabel) TargetLabel->text = Fraction(CurBoxRewardNum, DaysInMonth);
  UIManager* manager = UIManager::Instance();
  for (size_t i = 0; i < 3; ++i) {
    bool opened = BoxState[i] == 1;
    if (Boxs[i] && manager) Boxs[i]->sprite = manager->GetSprite(kBoxSprites[i][opened ? 1 : 0]);
    // An opened box drops its number, as its target has been met.
    if (boxNumLabel[i]) boxNumLabel[i]->text = opened ? "" : std::to_string(BoxTarget[i]);
  }
}

void UIChallenge::AddTarget(Transform* startTra, int value) {
  MonthStr = CalendarTool::GetMonthStr(ShowDateMonth);
  // Adds to the count that UpdateTargetBox last read, so that must have run for the shown month
  // before.
  CurBoxRewardNum += value;
  // Stored before any animation, so the progress is kept even if the flight does not finish.
  PrefsManager::SetMonthCurRewardNum(MonthStr, CurBoxRewardNum);
  // A call during a flight just raises the count; the running flight picks it up when it lands.
  if (IsShowFly) return;
  IsShowFly = true;
  StartCoroutine(flight(startTra));
}

// Carries the flag from startTra to the month bar in about 2.9 s: waits of 0.5, 1 and 1 s, then a
// last move of 0.4 s. startTra is read after the first wait, so it must still exist then.
Routine UIChallenge::flight(Transform* startTra) {
  co_await WaitForSeconds(0.5f);
  UIFXManager* fx = UIFXManager::Instance();
  // Without the parts for a flight the box check still runs, since it also clears IsShowFly and so
  // gives input back.
  if (!ChallengeFlyFlag || !fx || !startTra || !targetFlag) {
    CheckUnlockBox();
    co_return;
  }
  SetGroupState(ChallengeFlyFlag, true);
  SetFxState(ChallengeFx, true);
  // Both ends are turned into the effect layer's coordinates, because the flag moves by local
  // position.
  glm::vec2 start = fx->GetUIPosByUICamera(startTra->position());
  glm::vec2 end = fx->GetUIPosByUICamera(targetFlag->position());
  Transform& flag = ChallengeFlyFlag->transform();
  // Last among its siblings, so the flag is drawn over the rest of the screen.
  ChallengeFlyFlag->transform().SetAsLastSibling();
  // Tweens left from an earlier flight would fight over the scale and position set next.
  Tweens::Kill(&flag);
  flag.SetLocalScale(0.01f);
  flag.SetLocalPosition({0, 40, 0});
  Tweens::Scale(flag, 2.5f, 0.5f).SetEase(Ease::OutBack);
  co_await WaitForSeconds(1.f);
  Tweens::LocalMove(flag, {start, 0}, 0.4f);
  Tweens::Scale(flag, 0.63f, 0.5f);
  co_await WaitForSeconds(1.f);
  // The box check waits for the landing, so the bar and its boxes change when the flag reaches
  // them.
  Tweens::LocalMove(flag, {end, 0}, 0.4f).OnComplete([this] { CheckUnlockBox(); });
}

void UIChallenge::CheckUnlockBox() {
  SetGroupState(ChallengeFlyFlag, false);
  SetFxState(ChallengeFx, false);
  // Opens at most one box per landing; a negative index means that none is due.
  int i = ChallengeRules::BoxToOpen(CurBoxRewardNum, BoxState, DaysInMonth);
  if (i >= 0) {
    // Marked open in memory and in the preferences before the reward shows, so the same box is not
    // given twice.
    BoxState[size_t(i)] = 1;
    PrefsManager::SetMonthBoxState(MonthStr + "_" + std::to_string(i));
    // The boxes are counted from 1 in the analytics and from 0 here.
    FlurryManager::OpenMonthBox(i + 1);
    std::vector<MonthRewardData>* candidates = DataManager::GetMonthRewardDataList();
    std::vector<MonthRewardData*> forBox;
    if (candidates)
      for (MonthRewardData& r : *candidates)
        if (r.BoxIndex == i) forBox.push_back(&r);
    // When no record names this box, any month reward may be drawn, so the player still gets
    // something.
    if (forBox.empty() && candidates)
      for (MonthRewardData& r : *candidates) forBox.push_back(&r);
    UIReward* reward = UIReward::Get();
    if (forBox.empty() || !reward) {
      Log::Warning("UIChallenge: no month box reward to show for box " + std::to_string(i));
    } else {
      MonthRewardData* pick = forBox[size_t(Random::Range(0, int(forBox.size())))];
      // The reward screen gets the box's position to start from, or the origin when the box
      // picture is missing.
      glm::vec3 from = Boxs[size_t(i)] ? Boxs[size_t(i)]->transform().position() : glm::vec3(0);
      reward->ShowUI(*pick, from);
      reward->CoinCallBack = [this] { CointTimerFinish(); };
    }
  }
  UpdateTargetBox();
  // Input comes back last, once the box states and the bar are up to date.
  IsShowFly = false;
}

// Playing.

void UIChallenge::FinishChallenge() {
  std::string key = CalendarTool::GetDayStr(CurSelectDay);
  int times = PrefsManager::GetChaDayTimes(key);
  // A stored count of -1 is left as it is: no play is added and nothing is reported.
  if (times == -1) return;
  // Counted from the stored value and not from the field, which may hold the displayed count.
  curSelectDayTimes = times + 1;
  PrefsManager::SetChaDayTimes(key, curSelectDayTimes);
  FlurryManager::DailyFinish(CurSelectDay.day, curSelectDayTimes);
}

bool UIChallenge::CurDayChallengeIsFinsh() const { return ChallengeRules::DayFinished(curSelectDayTimes); }

void UIChallenge::OnClickPlayBtn() {
  if (IsShowFly) return;
  ButtonSound();
  startLevel();
}

void UIChallenge::startLevel() {
  std::vector<DailyChallengeData>* challenges = DataManager::GetDailyChallengeDataList();
  // Checked before anything closes, so without challenges the player stays on this screen and the
  // button shows that it is disabled.
  if (!challenges || challenges->empty()) {
    Log::Error("UIChallenge: no daily challenges to play");
    if (PlayBtn) Tools::ShowDisableAnima(&PlayBtn->transform());
    return;
  }
  // Remembered for the next ShowUI, which opens the calendar at this day again.
  LastPlayDay = CurSelectDay;
  // Closing leaves CurSelectDay and curSelectDayTimes alone; the level below needs both, and
  // FinishChallenge later uses the day to store the result.
  CloseUI();
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  Links::CreateChallengeLevel(curSelectDayTimes, CurSelectDay.DayOfYear(), false);
}

void UIChallenge::OnClickVideoBtn() {
  if (IsShowFly || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("ChallengePlay", [this](bool completed) { VideoFinish(completed); });
}

void UIChallenge::VideoFinish(bool completed) {
  if (completed && IsShown()) {  // a second callback finds the level already started
    // The flag is stored first, because UpdateDayInfo reads it back to leave the video panel, and
    // also refreshes the count that startLevel passes on.
    PrefsManager::SetChaDayVideoFlag(CalendarTool::GetDayStr(CurSelectDay));
    UpdateDayInfo();
    startLevel();
    FlurryManager::VideoBtnFinish("ChallengePlay");
  }
  // Reported for each answer, including a video that was not completed.
  RewardVideo::Answered(completed);
}

// Months.

void UIChallenge::OnClickLeftBtn() {
  CalendarTool* calendar = CalendarTool::Instance();
  // Tested again here because the tap may come while the arrow is on its way out.
  if (IsShowFly || !calendar || !calendar->ShowLastMonth(ShowDateMonth)) return;
  moveMonth(-1);
}

void UIChallenge::OnClickRightBtn() {
  CalendarTool* calendar = CalendarTool::Instance();
  if (IsShowFly || !calendar || !calendar->ShowNextMonth(ShowDateMonth)) return;
  moveMonth(1);
}

void UIChallenge::moveMonth(int months) {
  ButtonSound();
  ShowDateMonth = CalendarTool::AddMonths(ShowDateMonth, months);
  bool current = ShowDateMonth.year == CurDateTime.year && ShowDateMonth.month == CurDateTime.month;
  // The current month selects today; another month selects its first day, which ShowDateMonth
  // already is.
  CurSelectDay = current ? ChallengeRules::Midnight(CurDateTime) : ShowDateMonth;
  UpdateInfo();
  UpdateSelect();
  UpdateDayInfo();
}

// Coins.

void UIChallenge::UpdateCoin(int add) {
  MenuCoinLabel::UpdateCoin(add);
  // Both ends of the coin count are set to the stored amount, so a later count does not start from
  // an outdated number.
  StartCoinNum = TargetCoinNum = PrefsManager::GetCoin();
}

// Closing.

void UIChallenge::OnClickCloseBtn() {
  // The screen stays open during a flight, which still has a box to check and perhaps a reward to
  // show.
  if (IsShowFly) return;
  ButtonSound();
  CloseUI();
}

void UIChallenge::CloseUI() {
  UIBase::CloseUI();
  // Hides the flag and its sparkle here as well, since startLevel also closes through this method.
  SetGroupState(ChallengeFlyFlag, false);
  SetFxState(ChallengeFx, false);
  UIManager::curUIType = UITYPE::MENU;
}
