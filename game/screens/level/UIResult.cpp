/*
 * Shows how a level, daily challenge or room ended and leads on from there. ShowUI copies the game
 * mode into CurGameMode, and the tests for normal, challenge and room use that copy. A win goes
 * through showWin to the plain or the doubled collect button and then ShowNext; a loss goes
 * through FailInfoUpdate to revive, restart or home. IsCollect keeps the reward from being paid
 * twice, and LoseFlag remembers the kind of loss for the revive. SliderTimer moves the theme bar
 * and is driven from Update.
 */
#include "game/screens/level/UIResult.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BasicRoutineHandler.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/data/DailyChallengeData.h"
#include "game/data/DataManager.h"
#include "game/data/LevelData.h"
#include "game/data/StrDictionary.h"
#include "game/data/ThemeData.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/AdvertBreak.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/ResultRules.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIResultLayout.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIDragGame.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIStarReward.h"

namespace {

using Mode = GameDefine::GameMode;
using Mission = GameDefine::MissionType;

void SetText(ui::Text* label, const std::string& text) {
  if (label) label->text = text;
}

std::string Percent(int v) { return std::to_string(v) + "%"; }

LevelState& Played() { return LevelState::Current(); }

void ReportSaved(Mission type) {
  if (MissionManager* missions = MissionManager::Instance()) missions->UpdateMissionAndSave(type, -1, 1, false);
}

// Gives 0 when there is no challenge, and also when the ID doesn't start with a number, since atoi
// reports no error.
int ChallengeId() {
  const DailyChallengeData* challenge = Played().CurChallengeData;
  return challenge ? std::atoi(challenge->ID.c_str()) : 0;
}

// Keeps y and z from the layout, so Home and Restart can be centred or set side by side without
// losing their height.
void PlaceX(ui::CanvasGroup* group, float x) {
  if (!group) return;
  glm::vec3 p = group->transform().localPosition();
  group->transform().SetLocalPosition({x, p.y, p.z});
}

}  // namespace

UIResult* UIResult::Get() { return dynamic_cast<UIResult*>(UIBase::ScreenOf(UITYPE::RESULT)); }

UIResult* UIResult::Create(GameObject* root) { return UIResultLayout().Build(root)->AddComponent<UIResult>(); }

void UIResult::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
  // Moves in a straight line with the elapsed time: from 20 to 60, half of SliderSlipMaxTime gives
  // 40.
  SliderTimer.OnTimeChange = [this](float t) { updateSlider(StartNum + (TargetNum - StartNum) * t / SliderSlipMaxTime); };
  // Sets the exact target, because the last tick need not fall on the end time.
  SliderTimer.OnTimeUp = [this] { updateSlider(TargetNum); };
}

void UIResult::bind(GameObject& root) {
  ScreenBinder screen(root);
  VectoryGroup = screen.Group("VectoryGroup");
  NormalTitle = screen.Group("VectoryGroup/NormalTitle");
  ChaTitle = screen.Group("VectoryGroup/ChaTitle");
  LevelLabel = screen.Text("VectoryGroup/NormalTitle/LevelLabel");
  PosTra = screen.At("VectoryGroup/PosTra");
  RewardLabel = screen.Text("VectoryGroup/PosTra/Reward/RewardLabel");
  RewardCoin = screen.At("VectoryGroup/PosTra/Reward/Coin");
  CoinFlag = screen.At("VectoryGroup/PosTra/CoinBar/CoinFlag");
  CoinLabel = screen.Text("VectoryGroup/PosTra/CoinBar/CoinLabel");
  CollectGroup = screen.Group("VectoryGroup/PosTra/CollectGroup");
  DoubleVideoGroup = screen.Group("VectoryGroup/PosTra/CollectGroup/Double/DoubleVideoGroup");
  DoubleVideoNoGroup = screen.Group("VectoryGroup/PosTra/CollectGroup/Double/DoubleVideoNoGroup");
  SliderGroup = screen.Group("VectoryGroup/SliderGroup");
  curSlider = screen.Find<ui::Slider>("VectoryGroup/SliderGroup/curSlider");
  SliderText = screen.Text("VectoryGroup/SliderGroup/SliderText");
  FailGroup = screen.Group("FailGroup");
  FailNameFlag = screen.Text("FailGroup/Title/FailNameFlag");
  NormalGroup = screen.Group("FailGroup/NormalGroup");
  ProgressLabel = screen.Text("FailGroup/NormalGroup/ProgressLabel");
  FailStarGroup = screen.Group("FailGroup/NormalGroup/FailStarGroup");
  StarLabel = screen.Text("FailGroup/NormalGroup/FailStarGroup/StarLabel");
  ChaGroup = screen.Group("FailGroup/ChaGroup");
  TargetStarLabel = screen.Text("FailGroup/ChaGroup/TargetStarLabel");
  VideosGroup = screen.Group("FailGroup/VideosGroup");
  ReviveVideoGroup = screen.Group("FailGroup/VideosGroup/ReviveVideoGroup");
  ReviveVideoNoGroup = screen.Group("FailGroup/VideosGroup/ReviveVideoNoGroup");
  // The caption exists on both the ready and the greyed revive button. setCaptions writes both, so
  // the text is right whichever one UpdateVideoBtn shows.
  reviveBtnLabels = {screen.Text("FailGroup/VideosGroup/ReviveVideoGroup/ReviveBtn/ReviveLabel"),
                     screen.Text("FailGroup/VideosGroup/ReviveVideoNoGroup/ReviveVideoNoBtn/ReviveLabel")};
  FailReStarGroup = screen.Group("FailGroup/FailReStarGroup");
  HomeGroup = screen.Group("FailGroup/HomeGroup");

  const std::string collect = "VectoryGroup/PosTra/CollectGroup/";
  CollectBtn = screen.Button((collect + "CollectBtn").c_str(), [this] { OnClickCollectBtn(); });
  DoubleCollectBtn = screen.Button((collect + "Double/DoubleVideoGroup/DoubleCollectBtn").c_str(),
                            [this] { OnClickDoubleCollect(); });
  DoubleVideoNoBtn = screen.GreyedVideoButton(collect + "Double/DoubleVideoNoGroup/DoubleVideoNoBtn");
  ReviveVideoNoBtn = screen.GreyedVideoButton("FailGroup/VideosGroup/ReviveVideoNoGroup/ReviveVideoNoBtn");
  ReviveBtn = screen.Button("FailGroup/VideosGroup/ReviveVideoGroup/ReviveBtn", [this] { OnClickReviveBtn(); });
  RestartBtn = screen.Button("FailGroup/FailReStarGroup/RestartBtn", [this] { OnClickRestartBtn(); });
  CloseBtn = screen.Button("FailGroup/CloseBtn", [this] { OnClickHomeBtn(); });
  HomeBtn = screen.Button("FailGroup/HomeGroup/HomeBtn", [this] { OnClickHomeBtn(); });
}

// The bar's timer moves on by these calls; without them it would stay at StartNum.
void UIResult::Update() { SliderTimer.TimerUpdate(Time::deltaTime); }

bool UIResult::isRoom() const { return CurGameMode == Mode::DragShop || CurGameMode == Mode::ClickShop; }

// Every mode other than ClickShop is taken for the drag room, so call it after isRoom has said
// yes. A room screen that isn't there counts as 0.
float UIResult::roomProgress() const {
  if (CurGameMode == Mode::ClickShop) {
    UIClickGame* room = UIClickGame::Get();
    return room ? room->GetProgress() : 0;
  }
  UIDragGame* room = UIDragGame::Current();
  return room ? room->GetProgress() : 0;
}

// Defined by exclusion: whatever is neither Normal nor a room counts as a challenge, including a
// mode added later.
bool UIResult::isChallenge() const { return CurGameMode != Mode::Normal && !isRoom(); }

// A normal level pays by the level that was played, so a replayed level 5 pays as level 5. The
// other modes pay by the player's own progress. With no theme list, the first entry of
// LevelRewardCoins is paid.
int UIResult::GetRewardCoin() const {
  int level = CurGameMode == Mode::Normal ? Played().CurLevel : PrefsManager::GetCurLevel();
  auto* themes = DataManager::GetThemeDataList();
  return themes && !themes->empty() ? ResultRules::RewardCoin(level, *themes) : GameDefine::LevelRewardCoins[0];
}

// Showing.

void UIResult::ShowUI(bool IsWin, bool IsFull) {
  UIBase::ShowUI();
  // Has to be set before showWin and FailInfoUpdate, which branch on it.
  CurGameMode = Played().CurGameMode;
  if (IsWin) {
    showWin();
  } else {
    SetGroupState(VectoryGroup, false);
    SetFxState(CoinFx, false);
    SetGroupState(FailGroup, true);
    FailInfoUpdate(IsFull);
    PrefsManager::AddSegmentFailNum();
  }
  // Reset at each opening, so the doubling button is reported as shown at most once per opening.
  isVideoShow = false;
  // Comes after the win or fail group is switched on, because it looks at their alpha to decide
  // which buttons to set.
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

void UIResult::CloseUI() {
  UIBase::CloseUI();
  SetFxState(CoinFx, false);
}

void UIResult::showWin() {
  IsCollect = false;
  bool normal = CurGameMode == Mode::Normal;
  // A room isn't a challenge, so it gets the normal title too, with the level text emptied below.
  SetGroupState(NormalTitle, !isChallenge());
  SetGroupState(ChaTitle, isChallenge());
  SetGroupState(SliderGroup, false);
  if (isRoom()) SetText(LevelLabel, "");
  if (normal) {
    int level = Played().CurLevel;
    ExpandMethod::SetLocalText(LevelLabel, StrDictionary::GetDictionaryString("100260", "LEVEL {0}", {level}));
    // Has to come before SetCurLevel: the bar is worked out from GetCurLevel, which at this point
    // is still the level before the step forward.
    showThemeBar();
    // Progress moves on when the player's newest level is won. With progress at 12, winning 12
    // advances it, while replaying 5 changes nothing and can't unlock the missions either.
    if (level == PrefsManager::GetCurLevel()) {
      PrefsManager::SetCurLevel(GameDefine::NextLevel(level));
      if (GameDefine::NextLevel(level) == GameDefine::MissionUnlockLevel && GameSettingManager::IsShowMissionFlag())
        if (MissionManager* missions = MissionManager::Instance()) missions->UnlockMission();
    }
  }
  SetGroupState(FailGroup, false);
  SetGroupState(VectoryGroup, true);
  SetFxState(CoinFx, true);
  // Kept in a field because both collect handlers pay from it, so the sum paid follows from the
  // one on the label.
  RewardCoinNum = GetRewardCoin();
  SetText(RewardLabel, "+" + std::to_string(RewardCoinNum));
  SetText(CoinLabel, std::to_string(PrefsManager::GetCoin()));
  SetGroupState(CollectGroup, true);
}

// Call it after the coins have been added: the old total is found by subtracting paid from the
// current one. With 150 coins and 50 just paid, the label counts from 100 to 150. coins goes to
// the flying effect alone and doesn't touch the total.
void UIResult::FlyPaidCoins(int coins, int paid) {
  UIFXManager* fx = UIFXManager::Instance();
  if (fx && RewardCoin && CoinFlag) fx->PlayCoinCollectNew(RewardCoin, CoinFlag->position(), coins, 110);
  // The total counts up as the first coins reach it.
  int from = PrefsManager::GetCoin() - paid, to = PrefsManager::GetCoin();
  auto draw = [this](int shown) { SetText(CoinLabel, std::to_string(shown)); };
  auto* routines = BasicRoutineHandler::Instance();
  // Without the routine handler nothing can count, so the label jumps to the final total.
  if (!routines) return draw(to);
  Tools::StartDelayShow(this, CoinArrival, [routines, draw, from, to] {
    // The step is cut to a whole number, so halfway from 100 to 150 shows 125 and the last tick
    // may stop short; the closing call draws the exact total.
    routines->UpdateForSeconds(CoinCountTime, [draw, from, to](float t) { draw(from + int((to - from) * t / CoinCountTime)); },
                               [draw, to] { draw(to); });
  });
}

// Prepares the bar that leads to the next theme. When no theme is left, the bar is hidden and the
// reward block goes back to the middle; otherwise the block moves down by 50. Both cases set both
// things, since the screen is used again for later wins.
void UIResult::showThemeBar() {
  UIManager* manager = UIManager::Instance();
  int level = Played().CurLevel;
  ThemeData* next = manager ? manager->CheckNextTheme(level) : nullptr;
  if (!next) {
    if (PosTra) PosTra->SetLocalPosition({0, 0, 0});
    SetGroupState(SliderGroup, false);
    return;
  }
  if (PosTra) PosTra->SetLocalPosition({0, -50, 0});
  SetGroupState(SliderGroup, true);
  MaxLevel = next->UnlockLevel;
  int player = PrefsManager::GetCurLevel();
  auto* themes = DataManager::GetThemeDataList();
  // A stored 0 means that the lower end of the bar hasn't been chosen yet. It is worked out once
  // and saved, so later wins measure from the same level.
  if (PrefsManager::GetSliderMinLevel() == 0 && themes)
    PrefsManager::SetSliderMinLevel(ResultRules::SliderMinLevel(player, *themes));
  MinLevel = PrefsManager::GetSliderMinLevel();
  ResultRules::ThemeBar bar = ResultRules::Bar(player, MinLevel, MaxLevel);
  StartNum = bar.start;
  TargetNum = bar.target;
  // Draws the start value at once, so the bar doesn't show the last win's value during the 0.8 s
  // before it moves.
  updateSlider(StartNum);
  Tools::StartDelayShow(this, 0.8f, [this] { SliderTimer.SetTimerStart(SliderSlipMaxTime, true); });
}

// Label and bar each have their own conversion in ResultRules. The slider is set without
// notifying, so this doesn't count as a change made by the player.
void UIResult::updateSlider(float v) {
  SetText(SliderText, Percent(ResultRules::BarLabel(v)));
  if (curSlider) curSlider->SetValueWithoutNotify(ResultRules::BarValue(v));
}

// Besides the texts this sets LoseFlag, which revive and reviveName read later. The +60S is
// written out here, while the time granted comes from GameDefine::TimeAdd, so the two have to be
// changed together.
void UIResult::setCaptions(bool full) {
  LoseFlag = full ? BoxFull : TimeOut;
  ExpandMethod::SetLocalText(FailNameFlag, full ? StrDictionary::GetDictionaryString("100270", "FAILED")
                                                : StrDictionary::GetDictionaryString("100273", "TIME OUT"));
  std::string caption = full ? StrDictionary::GetDictionaryString("100271", "REVIVE") : "+60S";
  for (ui::Text* label : reviveBtnLabels) ExpandMethod::SetLocalText(label, caption);
}

// The mission count goes up for normal levels and challenges alike; the daily events are sent for
// challenges alone. Rooms don't get here, as FailInfoUpdate returns before the call.
void UIResult::reportFail(bool full) {
  ReportSaved(full ? Mission::FillFail : Mission::TimeOutFail);
  if (!isChallenge()) return;
  if (full) FlurryManager::DailyLevelFailed(ChallengeId());
  else FlurryManager::DailyLevelTimeOut(ChallengeId());
}

// Lays out the fail side in one of three ways: star challenge, room, or any other level. The first
// two return early. Groups are set both on and off, because an earlier loss may have left them in
// another state.
void UIResult::FailInfoUpdate(bool IsFull) {
  UIGamePlay* hud = UIGamePlay::Get();
  int stars = hud ? hud->GetCurStar() : 0;
  if (CurGameMode == Mode::ChallengeStar) {
    for (auto* g : {FailReStarGroup, FailStarGroup, ChaGroup}) SetGroupState(g, true);
    SetGroupState(NormalGroup, false);
    PlaceX(HomeGroup, -162.5f);
    PlaceX(FailReStarGroup, 162.5f);
    ItemContainer* box = ItemContainer::Instance();
    ItemManager* field = ItemManager::Instance();
    // A revive makes sense while there are items in the box or on the field. If so, the video
    // buttons are shown and Home is hidden; if nothing is left, it is the other way round.
    bool left = (box && !box->CurItemList.empty()) || (field && !field->EnableList.empty());
    SetGroupState(VideosGroup, left);
    SetGroupState(HomeGroup, !left);
    if (left) {
      setCaptions(IsFull);
      reportFail(IsFull);
    } else {
      // All items are gone, so the loss is about the stars and neither a full box nor the clock.
      // FAILED is shown whatever IsFull says, and no fail mission is counted.
      LoseFlag = BoxFull;
      ExpandMethod::SetLocalText(FailNameFlag, StrDictionary::GetDictionaryString("100270", "FAILED"));
      FlurryManager::DailyStar(ChallengeId());
    }
    int target = Played().CurChallengeData ? Played().CurChallengeData->GetStarTarget() : 0;
    // Reads as stars won against stars needed, such as 7/12; without challenge data the target is
    // 0.
    SetText(TargetStarLabel, std::to_string(stars) + "/" + std::to_string(target));
    return;
  }
  SetGroupState(NormalGroup, true);
  SetGroupState(ChaGroup, false);
  SetGroupState(VideosGroup, true);
  SetGroupState(HomeGroup, false);
  SetGroupState(FailReStarGroup, true);
  PlaceX(FailReStarGroup, 0);
  if (isRoom()) {
    SetGroupState(FailStarGroup, false);
    // Rooms pass true whatever IsFull says, so LoseFlag becomes BoxFull and the button reads
    // REVIVE. Home then takes the place on the right, and the restart button is hidden.
    setCaptions(true);
    PlaceX(HomeGroup, 162.5f);
    SetGroupState(HomeGroup, true);
    SetGroupState(FailReStarGroup, false);
    SetText(ProgressLabel, Percent(int(roomProgress())));
    return;
  }
  SetGroupState(FailStarGroup, true);
  setCaptions(IsFull);
  reportFail(IsFull);
  const LevelState& played = Played();
  int all = isChallenge() ? (played.CurChallengeData ? played.CurChallengeData->GetAllTypes() : 0)
                          : (played.CurLevelData ? played.CurLevelData->GetAllTypes() : 0);
  int matched = hud ? hud->MatchNum : 0;
  // Whole-number division rounds down: 7 of 30 gives 700 / 30 = 23%. The test keeps a level
  // without data, where all is 0, from dividing by zero.
  SetText(ProgressLabel, Percent(all > 0 ? matched * 100 / all : 0));
  SetText(StarLabel, std::to_string(stars));
}

// Touches the side whose group has an alpha above 0, so a change in readiness leaves the hidden
// side alone.
void UIResult::UpdateVideoBtn(bool isready) {
  if (FailGroup && FailGroup->alpha > 0) {
    RewardVideo::ShowButtons(ReviveVideoGroup, ReviveVideoNoGroup, isready);
  }
  if (VectoryGroup && VectoryGroup->alpha > 0) {
    RewardVideo::ShowButtons(DoubleVideoGroup, DoubleVideoNoGroup, isready);
    if (isready && !isVideoShow) {
      isVideoShow = true;
      FlurryManager::VideoBtnShow("AddCoin");
    }
  }
}

// Win buttons.

void UIResult::OnClickCollectBtn() {
  if (IsCollect) return;
  // Set before paying, so a second tap, or a tap on the doubling button, does nothing while the
  // coins fly.
  IsCollect = true;
  ButtonSound();
  PrefsManager::AddCoin(RewardCoinNum);
  if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowCoinFx();
  FlyPaidCoins(10, RewardCoinNum);
  Tools::StartDelayShow(this, 1.0f, [this] { ShowNext(); });
}

void UIResult::OnClickDoubleCollect() {
  // IsCollect is tested here but not set, so a video that isn't watched to the end leaves both
  // ways of collecting open.
  if (IsCollect || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("AddCoin", [this](bool finished) { DoubleVideoFinish(finished); });
}

void UIResult::DoubleVideoFinish(bool finished) {
  // Tested again because the answer comes later than the tap, and the reward may have been
  // collected in between.
  if (finished && !IsCollect) {
    IsCollect = true;
    // This is the whole payment and not an extra on top: at a rate of 3, a reward of 20 would pay
    // 60. The label is changed to match.
    int paid = RewardCoinNum * GameDefine::LevelRewardRate;
    PrefsManager::AddCoin(paid);
    SetText(RewardLabel, "+" + std::to_string(paid));
    if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowCoinRainFx();
    FlyPaidCoins(20, paid);
    Tools::StartDelayShow(this, 1.5f, [this] { ShowNext(); });
    FlurryManager::VideoBtnFinish("AddCoin");
  }
  RewardVideo::Answered(finished);
}

// Runs after the coin effect has had its time. Rooms go straight home, other modes to the star
// reward screen. When ShowHome follows, it calls CloseUI a second time.
void UIResult::ShowNext() {
  CloseUI();
  if (isRoom()) return ShowHome();
  if (UIStarReward* stars = UIStarReward::Get()) return stars->ShowUI();
  Log::Warning("UIResult: no star box screen; the level's stars are not banked");
  ShowHome();
}

// Fail buttons.

std::string UIResult::reviveName() const {
  // Names the video by mode and kind of loss: a challenge lost on time gives Revive_Daily_Time.
  // The same name is used for starting and for finishing the video, so LoseFlag has to stay as it
  // is in between.
  bool time = LoseFlag == TimeOut;
  if (CurGameMode == Mode::Normal) return time ? "Revive_Time" : "Revive_Fill";
  return time ? "Revive_Daily_Time" : "Revive_Daily_Fill";
}

void UIResult::OnClickReviveBtn() {
  if (!Platform::IsVideoAdsReady()) return;
  RewardVideo::Play(reviveName(), [this](bool finished) { VideoFinish(finished); });
}

// The revive comes before Answered, which is told the outcome whether or not the video was
// finished.
void UIResult::VideoFinish(bool finished) {
  if (finished) revive();
  RewardVideo::Answered(finished);
}

// Takes the player back into play. A room is started over, while a level goes on from where it was
// lost, with time added and, after a full box, items taken back.
void UIResult::revive() {
  if (isRoom()) {
    // The same name that reviveName gives for a room, as FailInfoUpdate has set LoseFlag to
    // BoxFull.
    FlurryManager::VideoBtnFinish("Revive_Daily_Fill");
    CloseUI();
    if (CurGameMode == Mode::ClickShop) {
      if (UIClickGame* room = UIClickGame::Get()) room->Restart();
    } else if (UIDragGame* room = UIDragGame::Current()) {
      room->Restart();
    }
    return;
  }
  UIGamePlay* hud = UIGamePlay::Get();
  // TakeBack runs three times after a full box. The extra time below is given for both kinds of
  // loss.
  if (LoseFlag == BoxFull)
    if (ItemContainer* box = ItemContainer::Instance())
      for (int i = 0; i < 3; ++i) box->TakeBack();
  if (hud) hud->RemainTimeAdd(GameDefine::TimeAdd);
  FlurryManager::VideoBtnFinish(reviveName());
  if (hud) hud->ResetBonusTime();
  PrefsManager::SetReviveDay(GameDefine::GetSystemDay());
  if (CurGameMode == Mode::Normal) {
    LevelState& played = Played();
    // Counted on the level state and sent with the level number; challenges keep no such count
    // here.
    ++played.CurLevelReviveTimes;
    FlurryManager::LevelReviveTimes(played.CurLevel, played.CurLevelReviveTimes);
  }
  CloseUI();
  if (hud) hud->ShowUI();
  // Sent after the HUD is shown again, so listeners don't find the result screen still open.
  GameEvents::GameResumeEvent.Invoke();
  ReportSaved(Mission::ReviveTimes);
}

void UIResult::OnClickRestartBtn() {
  ButtonSound();
  // The work is split in two: MidShow clears the old level away, and RestartLevel builds the new
  // one on the empty field.
  AdvertBreak::Leave(this, [this] { MidShow(); }, [this] { RestartLevel(); });
}

void UIResult::MidShow() {
  PrefsManager::SetCheckSaveFlag(0);
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
}

// Takes the same route as UIPause::CreateLevel: challenges and level 1 start directly, other
// levels go through the start screen. The last argument to ShowUI is true here and false there.
void UIResult::RestartLevel() {
  if (isChallenge()) return Links::CreateChallengeLevel(0, 0, true);
  auto restart = [] { Links::CreateLevel(LevelState::Current().CurLevel, true); };
  UILevelStart* start = UILevelStart::Get();
  if (Played().CurLevel == 1 || !start) return restart();
  start->SetForceShowVideo();
  start->ShowUI(false, restart, true);
}

void UIResult::OnClickHomeBtn() {
  ButtonSound();
  AdvertBreak::Leave(this, [this] { ShowHome(); }, nullptr);
}

// Serves the home buttons and the end of ShowNext. A room closes its own screen and leaves the
// item field and the save flag alone; the other modes reset the flag, clear the items and close
// the HUD.
void UIResult::ShowHome() {
  CloseUI();
  if (isRoom()) {
    if (CurGameMode == Mode::ClickShop) {
      if (UIClickGame* room = UIClickGame::Get()) room->CloseUI();
    } else if (UIDragGame* room = UIDragGame::Current()) {
      room->CloseUI();
    }
  } else {
    PrefsManager::SetCheckSaveFlag(0);
    if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
    if (UIGamePlay* hud = UIGamePlay::Get()) hud->CloseUI();
  }
  if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
  else Log::Warning("UIResult: no menu to go home to");
  // Uses the mode copied in ShowUI, so clearing the level above can't change the answer. The
  // calendar opens after the menu, so a challenge player ends up back at it.
  if (isChallenge())
    if (UIChallenge* calendar = UIChallenge::Get()) calendar->ShowUI();
}

