/*
 * Runs the in-level HUD: clock, star counter, combo badge, prop buttons and the star challenge's
 * end. Awake binds the elements and subscribes to game and field events; a level or challenge
 * event then loads the counters and clock, and OnGameStart lifts IsPause so that Update advances
 * them. A match goes through OnMatched to the combo meter, then to AddStar, whose flying stars
 * come back through StarCollect. Stars are counted twice: RealStar when earned, CurStar when the
 * star lands, and the label shows CurStar.
 */
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UIGamePlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BasicRoutineHandler.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/data/DailyChallengeData.h"
#include "game/data/LevelData.h"
#include "game/data/StrDictionary.h"
#include "game/data/TextFormat.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/MoveTool.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlayLayout.h"
#include "game/screens/level/UItoturial.h"
#include "game/meta/UIPopStore.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/meta/MissionManager.h"

namespace {

using Mission = GameDefine::MissionType;

// target is the combo length, the prop index, or -1 for stars; value is the amount to add. Without
// a MissionManager the report is dropped.
void reportMission(Mission type, int target, int value) {
  if (MissionManager* missions = MissionManager::Instance()) missions->UpdateMission(type, target, value);
}

// Elements may be missing from the layout, so the setters accept null and do nothing.
void SetFill(ui::Image* image, float amount) {
  if (image) image->fillAmount = amount;
}

void SetText(ui::Text* label, const std::string& text) {
  if (label) label->text = text;
}

AudioManager* Audio() { return AudioManager::Instance(); }

bool GamePlaying() {
  GameController* input = GameController::Instance();
  return input && input->IsGamePlaying;
}

// Flies n stars to the counter, each landing calling landed; without the effects layer the
// stars land at once so the count stays right.
void FlyStars(int n, glm::vec3 from, glm::vec3 to, const std::function<void()>& landed) {
  UIFXManager* fx = UIFXManager::Instance();
  // An empty pool counts as no effects layer, because ShowMatchCollectStar would then return
  // without a single callback and the stars would be lost from the count.
  if (fx && !fx->StarArray.empty()) {
    fx->ShowMatchCollectStar(n, from, to, landed);
    return;
  }
  for (int i = 0; i < n; ++i) landed();
}

}  // namespace

// Null when no gameplay screen is registered or the registered one is of another type.
UIGamePlay* UIGamePlay::Get() { return dynamic_cast<UIGamePlay*>(UIBase::ScreenOf(UITYPE::GAMEPLAY)); }

UIGamePlay* UIGamePlay::Create(GameObject* root) {
  GameObject* o = UIGamePlayLayout().Build(root);
  return o->AddComponent<UIGamePlay>();
}

void UIGamePlay::Awake() {
  UIBase::Awake();
  // Binding comes before the subscriptions so that an event handler finds its elements in place.
  bind(gameObject());
  // Each subscription is keyed by this, and OnDestroy removes them by the same key. An event added
  // here needs its RemoveAll there, or it would call into a destroyed screen.
  GameEvents::GameStartEvent.Add([this] { OnGameStart(); }, this);
  GameEvents::GamePauseEvent.Add([this] { OnGamePause(); }, this);
  GameEvents::GameResumeEvent.Add([this] { OnGameResume(); }, this);
  GameEvents::GameFinishedEvent.Add([this](bool win, bool full) { OnGameFinished(win, full); }, this);
  FieldEvents::LevelTimeSet.Add([this](int seconds) { SetGameInfo(seconds, 0, 0, 0); }, this);
  FieldEvents::ChallengeSet.Add([this](const DailyChallengeData& challenge) { SetChallengeGameInfo(challenge); }, this);
  FieldEvents::Matched.Add([this](glm::vec3 at) { OnMatched(at); }, this);
  FieldEvents::BombExploded.Add([this](glm::vec3 at) { ShowBoomStar(at); }, this);
  FieldEvents::BoxNearlyFull.Add([this] { ShowTakeBackTips(); }, this);
  FieldEvents::StarChallengeCleared.Add([this] { AllItemClear(); }, this);
  CoinTimer.OnTimeChange = [this](float t) { TimerChange(t); };
  CoinTimer.OnTimeUp = [this] { TimerFinish(); };
}

void UIGamePlay::OnDestroy() {
  GameEvents::GameStartEvent.RemoveAll(this);
  GameEvents::GamePauseEvent.RemoveAll(this);
  GameEvents::GameResumeEvent.RemoveAll(this);
  GameEvents::GameFinishedEvent.RemoveAll(this);
  // These two events share one type, which lets a braced list of pointers drive the loop.
  for (auto* event : {&FieldEvents::BoxNearlyFull, &FieldEvents::StarChallengeCleared}) event->RemoveAll(this);
  FieldEvents::LevelTimeSet.RemoveAll(this);
  FieldEvents::ChallengeSet.RemoveAll(this);
  FieldEvents::Matched.RemoveAll(this);
  FieldEvents::BombExploded.RemoveAll(this);
  UIBase::OnDestroy();
}

void UIGamePlay::bind(GameObject& root) {
  ScreenBinder screen(root);
  StarFlag = screen.Find<ui::Image>("Top/Star/StarFlag");
  TimeFlag = screen.Find<ui::RectTransform>("Top/TimeGroup/TimeFlag");
  TimeFreezeGroup = screen.Group("Top/TimeGroup/TimeFreezeGroup");
  lightMoveTool = screen.Find<MoveTool>("Top/TimeGroup/TimeFreezeGroup/LightMask/Light");
  TimeFreeFx = screen.Find<UIParticleFx>("Top/TimeGroup/TimeFreeFx");
  BuffAddTimeFx2 = screen.Find<UIParticleFx>("Top/TimeGroup/BuffAddTimeFx2");
  BottomBg = screen.Find<ui::RectTransform>("BottomBg");
  ToolsGroup = screen.Group("ToolsGroup");
  PauseBtn = screen.Button("Top/PauseBtn", [this] { OnClickPauseBtn(); });
  levelLabel = screen.Text("Top/levelLabel");
  TimeText = screen.Text("Top/TimeGroup/TimeText");
  StarLabel = screen.Text("Top/Star/StarLabel");
  StarProgress = screen.Find<ui::Image>("Top/Star/StarProgress");
  StarBonusFlag = screen.Find<ui::Image>("Top/Star/StarFlag/StarBonusFlag");
  TimeGroup = screen.Group("Top/TimeGroup");
  xLabel = screen.Text("Top/Combo/xLabel");
  xImage = screen.Find<ui::Image>("Top/Combo/xImage");
  ComboGroup = screen.Group("ComboGroup");
  ComboSp = screen.Find<ui::Image>("ComboGroup/ComboSp");
  ComboFx = screen.Find<UIParticleFx>("ComboGroup/ComboSp/ComboFx");
  buffTimeGroup = screen.Group("buffTimeGroup");
  BuffAddTimeFx = screen.Find<UIParticleFx>("buffTimeGroup/BuffAddTimeFx");
  if (buffTimeGroup) buffTimeTra = &buffTimeGroup->transform();
  // PropBtns, PropTexts, NumGroup and LockGroup are parallel arrays indexed like HudProps, and
  // HudPropButtons must keep that same order. The click lambda copies i, so each button reports
  // its own prop.
  for (int i = 0; i < HudProps::Count; ++i) {
    GameObject* button = PropBtns[i] = screen.Button(HudPropButtons[i], [this, i] { OnClickProp(i); });
    if (!button) continue;
    ScreenBinder prop(*button);
    PropTexts[i] = prop.Text("NumGroup/Num");
    NumGroup[i] = prop.Group("NumGroup");
    LockGroup[i] = prop.Group("LockGroup");
  }
}

// Showing and set-up.

void UIGamePlay::ShowUI() {
  UIBase::ShowUI();
  combo.ResetDisplay();
  SetGroupState(buffTimeGroup, false);
  UpdateBottomHeight();
  UpdateTimeShow();
  UpdateToolState();
  UpdateTools();
  showFrozen(false);
  // Holds Update's clock and combo still while the screen is up but the level has not begun;
  // OnGameStart releases it.
  IsPause = true;
  HideCombe();
  for (UIParticleFx* fx : {TimeFreeFx, BuffAddTimeFx, BuffAddTimeFx2}) SetFxState(fx, false);
  if (UItoturial* tutorial = UItoturial::Get()) tutorial->CloseUI();
  drawCombo();
}

void UIGamePlay::CloseUI() {
  UIBase::CloseUI();
  combo.ResetChain();
  SetFxState(ComboFx, false);
  SetFxState(TimeFreeFx, false);
  // A zero step passes no time; it sits between the reset and the redraw so that drawCombo shows
  // the meter's state after the reset.
  combo.Update(0, Time::time);
  drawCombo();
  if (UItoturial* tutorial = UItoturial::Get()) tutorial->CloseUI();
}

void UIGamePlay::SetGameInfo(int time, int star, int matchnum, int curMaxTime) {
  IsChallengeStar = false;
  IsShowBonusTime = false;
  int level = LevelState::Current().CurLevel;
  ExpandMethod::SetLocalText(levelLabel, StrDictionary::GetDictionaryString("100040", "LEVEL {0}", {std::to_string(level)}));
  GameSettingManager* test = GameSettingManager::Instance();
  if (test && test->IsTestColorAndSize) time = test->TestGameTime;
  // An override, when set, decides alone; otherwise the countdown comes with the time-freeze
  // prop's unlock. A time of 0 or less gives a level without a countdown in either case.
  bool unlocked = GameSettingManager::CountdownOverride.value_or(HudProps::Unlocked(HudProps::TimeFreeze));
  bool running = time > 0 && unlocked;
  clock.Set(time, curMaxTime, running);
  SetGroupState(TimeGroup, running);
  MatchNum = matchnum;
  CurStar = star;
  // The two star counts start equal and drift apart while stars are in flight.
  RealStar = star;
  const LevelData* data = LevelState::Current().CurLevelData;
  // The number of types to clear, used as the divisor of the progress bar; 0 stands for no level
  // data and leaves the bar empty.
  AllType = data ? data->GetAllTypes() : 0;
  UpdateStarProgress();
  UpdateTimeShow();
  SetFill(StarBonusFlag, 0);
  SetGroupState(ToolsGroup, true);
}

// Unlike a normal level, a challenge runs its clock whatever the player has unlocked, and its full
// time is also passed as the maximum.
void UIGamePlay::SetChallengeGameInfo(const DailyChallengeData& chadata) {
  IsChallengeStar = chadata.GameType == int(GameDefine::GameMode::ChallengeStar);
  IsChallengeFinish = IsShowBonusTime = false;
  SetText(levelLabel, "DAILY CHALLENGE");
  GameSettingManager* test = GameSettingManager::Instance();
  bool testing = test && test->IsTestChallenge;
  int time = testing ? test->LevelTime : chadata.GetLevelTime();
  clock.Set(time, time, true);
  SetGroupState(TimeGroup, true);
  MatchNum = CurStar = RealStar = 0;
  AllType = testing ? test->AllTypes : chadata.GetAllTypes();
  // Must be set before UpdateStarProgress, which in star mode compares CurStar with it and can end
  // the challenge. A target of 0 would count as reached at once.
  TargetStarNum = testing ? test->StarTarget : chadata.GetStarTarget();
  UpdateStarProgress();
  UpdateTimeShow();
  SetFill(StarBonusFlag, 0);
  SetGroupState(ToolsGroup, true);
}

void UIGamePlay::SetShowTime(bool show) { clock.IsShowTime = show; }

void UIGamePlay::showClock(int seconds) {
  // 125 seconds shows as "02:05". Minutes are not folded into hours, so 3725 shows as "62:05"; a
  // failed format gives an empty text.
  SetText(TimeText, FormatComposite("{0:D2}:{1:D2}", {seconds / 60, seconds % 60}).value_or(""));
}

void UIGamePlay::UpdateTimeShow() { showClock(clock.GameTimeRemaining); }

void UIGamePlay::UpdateBottomHeight() {
  // A negative height counts as no banner. At 100 the background becomes 166 high and the props
  // stand at y = 100.
  float banner = std::max(0.0f, GameDefine::BannerHeight);
  if (BottomBg) BottomBg->SetSizeDelta({442, banner + 66});
  // The prop buttons stand on the banner strip.
  if (ToolsGroup) {
    auto& tools = ui::RectTransform::Of(ToolsGroup->gameObject());
    tools.SetAnchoredPosition({tools.anchoredPosition().x, banner});
  }
}

// Every frame.

void UIGamePlay::Update() {
  float dt = Time::deltaTime;
  // Badge expiry and the added-time roll come before the pause test, so both finish even while the
  // level is paused.
  if (combo.BadgeExpired(Time::time)) HideCombe();
  CoinTimer.TimerUpdate(dt);
  if (IsPause) return;
  BonusTime += dt;
  combo.Update(dt, Time::time);
  drawCombo();
  // With the clock stopped, as during the added-time roll, neither the countdown nor the idle
  // hints advance.
  if (!clock.IsShowTime) return;
  // Read before Advance, which may change the clock's state within this frame.
  bool hints = clock.CountsHints();
  switch (clock.Advance(dt)) {
    case HudClock::Tick::Second:
      UpdateTimeShow();
      break;
    case HudClock::Tick::TimeOut:
      UpdateTimeShow();
      // OnGameFinished, called through this event, clears isShowToolTip, so the hint step at the
      // end of this frame does nothing.
      GameEvents::GameFinishedEvent.Invoke(false, false);
      break;
    case HudClock::Tick::FreezeOver:
      showFrozen(false);
      break;
    case HudClock::Tick::Nothing:
      break;
  }
  if (hints) UpdateToolTips(dt);
}

// Counts the time since the last match or prop use, as both reset ToolTipsTime, and shakes a
// button once the limit is reached. That is the hint button if the box can give a hint, otherwise
// take back.
void UIGamePlay::UpdateToolTips(float dt) {
  if (!isShowToolTip) return;
  ToolTipsTime += dt;
  if (ToolTipsTime < GameDefine::ToolTipsDeltaTime) return;
  ToolTipsTime = 0;
  ItemContainer* box = ItemContainer::Instance();
  GameObject* button = PropBtns[box && box->CanTips() ? HudProps::Tips : HudProps::TakeBack];
  if (button) Tools::ShowShakeTipsAnima(&button->transform());
}

// Combo and stars.

void UIGamePlay::drawCombo() {
  SetText(xLabel, combo.Label);
  SetFill(xImage, combo.Fill);
}

void UIGamePlay::HideCombe() {
  SetGroupState(ComboGroup, false);
  SetFxState(ComboFx, false);
  combo.HideBadge();
}

void UIGamePlay::ShowComboFx(glm::vec3 TarPos) {
  // The label and fill are redrawn after each match, but the badge, sound and mission report below
  // need Match to return true for a chain.
  bool chain = combo.Match(Time::time);
  drawCombo();
  if (!chain) return;
  int n = combo.ComboCounter;
  if (ComboSp) {
    if (auto* manager = UIManager::Instance()) ComboSp->sprite = manager->GetSprite(ComboMeter::BadgeName(n));
    // Has to come before the placing below, which passes the badge's size to BadgePlace.
    ComboSp->SetNativeSize();
    // The field-to-UI conversion belongs to the effects layer; without it the badge stays where it
    // was.
    if (UIFXManager* fx = UIFXManager::Instance()) {
      glm::vec2 area = ComboGroup ? ui::RectTransform::Of(ComboGroup->gameObject()).size() : glm::vec2(0);
      ComboSp->rectTransform().SetAnchoredPosition(
          ComboMeter::BadgePlace(fx->GetUIPosByWorldCamera(TarPos), ComboSp->rectTransform().size(), area));
    }
    Transform& t = ComboSp->transform();
    // A quick second combo would otherwise leave two scale tweens pulling at the same badge.
    Tweens::Kill(&t);
    t.SetLocalScale(0.01f);
    Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::OutBack);
  }
  if (AudioManager* audio = Audio()) audio->PlayComboSound(n - 1);
  SetGroupState(ComboGroup, true);
  SetFxState(ComboFx, true);
  reportMission(Mission::Combo, n, 1);
}

// Relies on ShowComboFx having counted this match already: a match that brings the combo to 3 is
// worth 3 stars. RealStar rises by 3 now, CurStar by 1 at each landing. Outside play nothing is
// credited.
void UIGamePlay::AddStar(glm::vec3 StartPos) {
  if (!GamePlaying()) return;
  int stars = combo.ComboCounter;
  ++MatchNum;
  RealStar += stars;
  FlyStars(stars, StartPos, flagPos(StarFlag ? &StarFlag->transform() : nullptr), [this] { StarCollect(); });
  CheckBonusTimeShow();
  ToolTipsTime = 0;
  reportMission(Mission::GetStar, -1, stars);
}

// A bomb gives one star whatever the combo and leaves MatchNum alone, so it moves the star count
// but not a normal level's progress bar.
void UIGamePlay::ShowBoomStar(glm::vec3 pos) {
  ++RealStar;
  FlyStars(1, pos, flagPos(StarFlag ? &StarFlag->transform() : nullptr), [this] { StarCollect(); });
  reportMission(Mission::GetStar, -1, 1);
}

// Runs once per landed star. In a star challenge the redraw also tests the target, so the landing
// that reaches it ends the challenge.
void UIGamePlay::StarCollect() {
  ++CurStar;
  UpdateStarProgress();
}

void UIGamePlay::AddMatchNum(int num) {
  MatchNum += num;
  UpdateStarProgress();
}

// A normal level fills the bar by matches and labels it with stars: 5 of 20 types gives 0.25. A
// star challenge uses stars for both: 12 of a target of 30 gives 0.4 and "12/30".
void UIGamePlay::UpdateStarProgress() {
  if (!IsChallengeStar) {
    SetFill(StarProgress, AllType > 0 ? float(MatchNum) / AllType : 0);
    SetText(StarLabel, std::to_string(CurStar));
    return;
  }
  SetFill(StarProgress, TargetStarNum > 0 ? float(CurStar) / TargetStarNum : 0);
  SetText(StarLabel, std::to_string(CurStar) + "/" + std::to_string(TargetStarNum));
  CheckChallengeFinish();
}

void UIGamePlay::CheckChallengeFinish() {
  // Stars go on landing after the target is met, so IsChallengeFinish lets the ending through
  // once. During bonus time the test is put off, and BonusTimeFinish repeats it.
  if (IsChallengeFinish || IsShowBonusTime || CurStar < TargetStarNum) return;
  IsChallengeFinish = true;
  GameEvents::GamePauseEvent.Invoke();
  if (MatchNum < AllType && UIBonusTime::Get()) {
    Tools::StartDelayShow(this, 0.5f, [this] {
      // Looked up again because the screen may have gone during the half second.
      if (UIBonusTime* bonus = UIBonusTime::Get()) bonus->ShowUI(true);
      ShowStarEffect();
    });
  } else {  // nothing left to clear, or no bonus screen to clear it with: the target is the win
    Tools::StartDelayShow(this, 1.0f, [] { GameEvents::GameFinishedEvent.Invoke(true, false); });
  }
}

void UIGamePlay::OnMatched(glm::vec3 at) {
  ItemContainer* box = ItemContainer::Instance();
  // The badge is placed one unit along the box's forward axis from the match. This call must
  // precede AddStar, which reads the combo it updates.
  ShowComboFx(box ? at + box->transform().forward() : at);
  AddStar(at);
}

void UIGamePlay::AllItemClear() {
  if (IsChallengeFinish || IsShowBonusTime) return;
  IsChallengeFinish = true;
  // Judged by RealStar because stars may still be in flight: with a target of 30, 31 earned and 28
  // landed is a win.
  GameEvents::GameFinishedEvent.Invoke(RealStar >= TargetStarNum, false);
}

void UIGamePlay::CheckBonusTimeShow() {
  ItemManager* field = ItemManager::Instance();
  // The manager tests stand before the calls that use them, and the platform is asked about an ad
  // only when all else holds. BonusTime grows only in unpaused frames.
  bool due = PrefsManager::GetCurLevel() >= 3 && !IsPause && BonusTime >= GameDefine::BonusDeltaTime &&
             AdPacing::Instance() && AdPacing::Instance()->CanShowInterstitialAds() &&
             clock.GameTimeRemaining >= GameDefine::BonusMinTime && field && field->EnableList.size() >= 15 &&
             Platform::IsShowInterstitialAdsReady();
  if (!due) return;
  UIBonusTime* bonus = UIBonusTime::Get();
  if (!bonus) return;
  IsShowBonusTime = true;
  bonus->ShowLoad();
  // Reset only once the bonus screen is really opened, so a failed check is simply tried again at
  // the next match.
  BonusTime = 0;
  FillComboX();
  SetFill(StarBonusFlag, 0);
}

void UIGamePlay::FillComboX() {
  combo.FillComboX();
  drawCombo();
}

// A target reached during bonus time was held back by CheckChallengeFinish, so it is tested again
// here.
void UIGamePlay::BonusTimeFinish() {
  IsShowBonusTime = false;
  if (IsChallengeStar) CheckChallengeFinish();
}

// Turns the remaining time into stars and returns how long the clock takes to roll down, so a
// caller can wait for it. The return is 0 when the clock is not running.
float UIGamePlay::TimeToStar() {
  if (!clock.IsShowTime) return 0;
  int stars = HudClock::StarsForTime(clock.GameTimeRemaining);
  float timefill = HudClock::StarRollTime(stars);
  // The roll works from this copy and changes only the text, not the clock: from 60 seconds it
  // shows 30 halfway through.
  int from = clock.GameTimeRemaining;
  if (auto* routines = BasicRoutineHandler::Instance())
    routines->UpdateForSeconds(timefill, [this, from, timefill](float t) { showClock(int(from * (1 - t / timefill))); });
  else
    showClock(0);
  // All stars are credited at once, while CurStar follows as each lands, or directly in the loop
  // below when no effects layer can fly them.
  RealStar += stars;
  UIFXManager* fx = UIFXManager::Instance();
  if (fx && !fx->StarArray.empty())
    fx->ShowTimeToStarFx(flagPos(TimeFlag ? &TimeFlag->transform() : nullptr),
                         flagPos(StarFlag ? &StarFlag->transform() : nullptr), stars, 0.15f, [this] { StarCollect(); });
  else
    for (int i = 0; i < stars; ++i) StarCollect();
  reportMission(Mission::GetStar, -1, stars);
  return timefill;
}

// Time.

void UIGamePlay::RemainTimeAdd(int value) {
  clock.RemainTimeAdd(value);
  UpdateTimeShow();
}

void UIGamePlay::AddAdTime() {
  clock.AddAdTime();
  UpdateTimeShow();
}

void UIGamePlay::ShowBuffTimeadd() {
  // Without the badge to animate, the time is still added, just at once.
  if (!buffTimeTra) {
    const LevelData* data = LevelState::Current().CurLevelData;
    ShowAddTime(data ? data->AddTime : 0);
    return;
  }
  Transform& t = *buffTimeTra;
  Tweens::Kill(&t);
  t.SetLocalPosition({0, 117, 0});
  t.SetLocalScale(0.01f);
  SetGroupState(buffTimeGroup, true);
  SetFxState(BuffAddTimeFx, true);
  // t refers to the Transform itself, not to a local copy, so the lambda can use it after this
  // method has returned.
  Tweens::Scale(t, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([this, &t] {
    // Taken when the pop-in ends, so the badge flies to where the clock is then. The time is
    // credited on arrival, 0.5 + 0.3 + 0.5 = 1.3 s after the start.
    glm::vec3 target = flagPos(TimeFlag ? &TimeFlag->transform() : nullptr);
    Tweens::Move(t, target, 0.5f).SetDelay(0.3f).OnComplete([this] {
      const LevelData* data = LevelState::Current().CurLevelData;
      ShowAddTime(data ? data->AddTime : 0);
      Tools::StartDelayShow(this, 0.3f, [] {
        if (AudioManager* audio = Audio()) audio->PlayClockSound();
      });
    });
    Tweens::Scale(t, 0.1f, 0.5f).SetDelay(0.3f);
  });
}

void UIGamePlay::ShowAddTime(int seconds) {
  SetFxState(BuffAddTimeFx2, true);
  SetGroupState(buffTimeGroup, false);
  // Read before and after the clock takes the bonus, so the roll ends on what the clock really
  // holds. The time counts at once; only the display catches up, over one second.
  StartTimeNum = clock.GameTimeRemaining;
  clock.AddBuffTime(seconds);
  TargetTimeNum = clock.GameTimeRemaining;
  CoinSlipMaxTime = 1;
  // Keeps the countdown from running and drawing over the roll; TimerFinish turns it on again.
  clock.IsShowTime = false;
  CoinTimer.SetTimerStart(CoinSlipMaxTime, true);
}

void UIGamePlay::TimerChange(float t) {
  // Going from 40 to 70 seconds shows 55 at half time. The min keeps a late last frame from
  // rolling past the target.
  showClock(StartTimeNum + int((TargetTimeNum - StartTimeNum) * std::min(1.0f, t / CoinSlipMaxTime)));
}

void UIGamePlay::TimerFinish() {
  UpdateTimeShow();
  clock.IsShowTime = true;
  clock.tempTime = 0;
  SetFxState(BuffAddTimeFx, false);
}

// Star gauge.

glm::vec3 UIGamePlay::GetBonusPos() const {
  return StarBonusFlag ? StarBonusFlag->transform().position() : glm::vec3(0);
}

void UIGamePlay::ShowStarEffect() {
  SetFill(StarBonusFlag, 1);
  if (!StarFlag) return;
  Transform& t = StarFlag->transform();
  // Ends an earlier pulse, and the fixed starting scale keeps repeated calls from drifting. The
  // new pulse swings between 0.8 and 0.88 without end, until ShowStarFire kills it.
  Tweens::Kill(&t);
  t.SetLocalScale(0.8f);
  Tweens::Scale(t, 0.88f, 0.2f).SetLoops(-1, LoopType::Yoyo);
}

void UIGamePlay::ShowStarFire(float filltime) {
  auto* routines = BasicRoutineHandler::Instance();
  auto done = [this] {
    SetFill(StarBonusFlag, 0);
    if (!StarFlag) return;
    Tweens::Kill(&StarFlag->transform());
    Tweens::Scale(StarFlag->transform(), 0.8f, 0.02f);
  };
  // With no routine runner or no duration the end state is set at once, which also avoids dividing
  // by zero below.
  if (!routines || filltime <= 0) return done();
  // The flame drains evenly: 4 s into a filltime of 10 leaves 0.6. done then stops the endless
  // pulse and brings the star back to 0.8.
  routines->UpdateForSeconds(filltime, [this, filltime](float t) { SetFill(StarBonusFlag, 1 - t / filltime); }, done);
}

void UIGamePlay::StarClear(float timefill) {
  // Only the display rolls to zero; CurStar keeps its value. From 20 stars, half the time shows 10
  // and a half-full bar.
  int from = CurStar;
  auto draw = [this, from](int shown) {
    SetFill(StarProgress, from > 0 ? float(shown) / from : 0);
    SetText(StarLabel, std::to_string(shown));
  };
  auto* routines = BasicRoutineHandler::Instance();
  if (!routines || timefill <= 0) return draw(0);
  // draw is copied into both lambdas because they outlive this call. The closing draw(0) makes the
  // roll end at zero even if the last step fell short.
  routines->UpdateForSeconds(timefill, [draw, from, timefill](float t) { draw(int(from * (1 - t / timefill))); },
                             [draw] { draw(0); });
}

// Holds ads back for the first 30 seconds of Time::time after OnGameStart.
bool UIGamePlay::GetCanShowInterAds() const { return Time::time - GameStartTime >= 30; }

// Props and pause.

void UIGamePlay::UpdateTools() {
  for (int i = 0; i < HudProps::Count; ++i) {
    ui::Text* label = PropTexts[i];
    if (!label) continue;
    int stock = HudProps::Stock(i);
    label->text = HudProps::BadgeText(stock);
    label->fontSize = HudProps::BadgeFontSize(stock);
  }
}

void UIGamePlay::UpdateToolState() {
  for (int i = 0; i < HudProps::Count; ++i) SetToolState(i, HudProps::Unlocked(i));
}

void UIGamePlay::SetToolState(int index, bool isshow) {
  // A prop shows either its stock badge or its lock, one being the opposite of the other.
  SetGroupState(NumGroup[index], isshow);
  SetGroupState(LockGroup[index], !isshow);
  if (index == HudProps::TimeFreeze) SetGroupState(TimeGroup, true);
}

void UIGamePlay::OnClickProp(int index) {
  GameController* input = GameController::Instance();
  // Decide gets everything it weighs in this one struct, so the rules for a click stay in
  // HudProps. A missing controller counts as dragging allowed.
  HudProps::ClickState state{IsPause, HudProps::Unlocked(index), !input || input->CanDragFlag(),
                             UItoturial::CurTutorialType, HudProps::Stock(index)};
  switch (HudProps::Decide(index, state)) {
    case HudProps::Click::Refused:
      return;
    case HudProps::Click::OpenStore:
      if (UIPopStore* store = UIPopStore::Get()) {
        store->ShowUI(HudProps::Props[index].storeType);
      } else {  // nothing to buy from: the level goes on
        Log::Warning("UIGamePlay: no prop store");
        if (GameObject* button = PropBtns[index]) Tools::ShowDisableAnima(&button->transform());
        if (AudioManager* audio = Audio()) audio->PlayButtonSound();
        return;
      }
      // Sent only after a store has opened; pausing without one would leave the level stopped with
      // nothing on screen to resume it.
      GameEvents::GamePauseEvent.Invoke();
      if (AudioManager* audio = Audio()) audio->PlayButtonSound();
      return;
    case HudProps::Click::Perform:
      performProp(index);
      return;
  }
}

// Each case either returns early, which costs the player nothing, or breaks to the shared tail
// that takes one from stock, redraws the badges, reports the use and ends a matching lesson.
void UIGamePlay::performProp(int index) {
  ItemContainer* box = ItemContainer::Instance();
  const HudProps::Prop& prop = HudProps::Props[index];
  // A lesson whose prop the box refuses (nothing to take back) would hold the level for good:
  // it ends, and the prop it gave stays with the player.
  auto refused = [&] {
    if (UItoturial::CurTutorialType == prop.tutorialType)
      if (UItoturial* tutorial = UItoturial::Get()) tutorial->FinishToolToturial(prop.tutorialType);
  };
  switch (index) {
    case HudProps::TakeBack:
      if (!box || !box->TakeBack()) return refused();
      break;
    case HudProps::Tips:
      // The box reports through TipsFinishBack, which gives dragging back once the expected number
      // of reports has come in.
      if (!box || !box->Tips([this](int maxBack) { TipsFinishBack(maxBack); })) return refused();
      TipsBackCount = 0;
      if (GameController* input = GameController::Instance()) input->SetStopDragTime();
      break;
    case HudProps::TimeFreeze: {
      // A refused freeze returns before the stock is touched.
      if (!clock.StartFreeze(GameDefine::TimeFreeze)) return;
      UIFXManager* fx = UIFXManager::Instance();
      GameObject* button = PropBtns[index];
      if (fx && button && TimeFlag)
        fx->ShowToolFlag(GameDefine::ToolType::TimeFreeze, button->transform().position(), TimeFlag->transform().position(),
                         [this] {
                           // The icon lands some time after the click, and the freeze may be over
                           // by then; without this test the HUD would turn frozen with nothing
                           // left to switch it back.
                           if (clock.TimeFreeze) ShowTimeFreeze();
                         });
      else
        ShowTimeFreeze();
      break;
    }
    default:
      if (ItemManager* field = ItemManager::Instance()) field->UseShakeTool();
      break;
  }
  HudProps::AddStock(index, -1);
  UpdateTools();
  reportMission(Mission::UseProps, index, 1);
  if (AudioManager* audio = Audio()) audio->PlayToolSound();
  FlurryManager::UseProps(prop.analyticsName);
  // The time freeze leaves the idle-hint timer running, while the other props restart it.
  if (index != HudProps::TimeFreeze) ToolTipsTime = 0;
  if (UItoturial::CurTutorialType == prop.tutorialType)
    if (UItoturial* tutorial = UItoturial::Get()) tutorial->FinishToolToturial(prop.tutorialType);
}

void UIGamePlay::TipsFinishBack(int maxBack) {
  // With maxBack at 3, the first two calls only count and the third lets the player drag again.
  if (++TipsBackCount < maxBack) return;
  if (GameController* input = GameController::Instance()) input->mCanDragFlag = true;
}

void UIGamePlay::ShowTimeFreeze() {
  SetFxState(TimeFreeFx, true);
  showFrozen(true);
  Tools::StartDelayShow(this, 1.5f, [this] { SetFxState(TimeFreeFx, false); });
}

// Switches the frozen look as a whole: overlay, text colour and moving light. ShowUI and the end
// of a freeze pass false.
void UIGamePlay::showFrozen(bool frozen) {
  SetGroupState(TimeFreezeGroup, frozen);
  if (TimeText) TimeText->color = frozen ? FrozenTextColor : glm::vec4(1);
  if (!lightMoveTool) return;
  if (frozen) lightMoveTool->StartMove();
  else lightMoveTool->SetEnabled(false);
}

void UIGamePlay::OnClickPauseBtn() {
  bool tutorialLevel = LevelState::Current().CurLevel == 1 && PrefsManager::GetTutorial() <= 2;
  // Refused while already paused, during bonus time, early in the first level's tutorial and
  // during a prop lesson.
  if (IsPause || IsShowBonusTime || tutorialLevel || UItoturial::CurTutorialType != TutorialType::None) return;
  if (UIBase* pause = UIBase::ScreenOf(UITYPE::PAUSE)) pause->ShowUI();
  else Log::Warning("UIGamePlay: no pause screen");
  GameEvents::GamePauseEvent.Invoke();
  if (AudioManager* audio = Audio()) audio->PlayButtonSound();
}

// Game flow.

void UIGamePlay::OnGameStart() {
  IsPause = false;
  BonusTime = 0;
  // The starting point for GetCanShowInterAds.
  GameStartTime = Time::time;
  ToolTipsTime = 0;
  combo.ResetChain();
  isShowToolTip = true;
}

void UIGamePlay::OnGameResume() {
  IsPause = false;
  // Lets the star target be tested again once play goes on.
  if (IsChallengeStar) IsChallengeFinish = false;
}

void UIGamePlay::OnGameFinished(bool, bool) {
  IsPause = true;
  ToolTipsTime = 0;
  isShowToolTip = false;
  combo.ResetChain();
  // Stars still in flight will land after the end; with this set, CheckChallengeFinish ignores
  // them and the result is not sent twice.
  if (IsChallengeStar) IsChallengeFinish = true;
}

// A missing flag gives the origin, so stars still have somewhere to fly and their landings are
// still counted.
glm::vec3 UIGamePlay::flagPos(Transform* t) const { return t ? t->position() : glm::vec3(0); }
