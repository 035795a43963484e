/*
 * Runs one mission row: it finds its elements on waking, takes a mission, and redraws itself from
 * stored progress. UpdateInfo leaves the phase, the completeness and the reward in the row's
 * fields, and a claim works from those fields, so the row must be refreshed when progress changes.
 * A claim stores the new phase, hands out the reward, then refreshes the row to the next phase or
 * the finished mark.
 */
#include "game/meta/MissionItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/MissionData.h"
#include "game/data/StrDictionary.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIMission.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIBase.h"

void MissionItem::Awake() { bind(); }

// With no mission set, the copy can neither redraw nor claim for the source's mission until
// InitInfo gives it its own.
void MissionItem::OnCloned(const CloneMap&) {
  // The copy finds its own elements when it wakes.
  CurMissionData = nullptr;
}

void MissionItem::bind() {
  ScreenBinder row(gameObject());
  NameLabel = row.Text("NormalGroup/NameLabel");
  DecLabel = row.Text("NormalGroup/DecLabel");
  ProgressLabel = row.Text("NormalGroup/Bar/ProgressLabel");
  rewardLabel = row.Text("NormalGroup/RewardGroup/rewardLabel");
  ClaimrewardLabel = row.Text("NormalGroup/ClaimGroup/CollectBtn/ClaimrewardLabel");
  FinishTitle = row.Text("FinishGroup/FinishTitle");
  SliderSp = row.Bar("NormalGroup/Bar/SliderSp");
  NormalGroup = row.Group("NormalGroup");
  FinishGroup = row.Group("FinishGroup");
  ClaimGroup = row.Group("NormalGroup/ClaimGroup");
  RewardGroup = row.Group("NormalGroup/RewardGroup");
  CollectSp = row.Object("NormalGroup/ClaimGroup/CollectBtn/CollectSp");
  rewardIcon = row.At("NormalGroup/RewardGroup/rewardIcon");
  CollectBtn = row.Button("NormalGroup/ClaimGroup/CollectBtn", [this] { OnClickCollectBtn(); });
}

// A null mission sets ID to 0 but leaves the labels as they were, because UpdateInfo returns
// early.
void MissionItem::InitInfo(MissionData* mission) {
  CurMissionData = mission;
  ID = mission ? mission->ID : 0;
  UpdateInfo();
}

void MissionItem::UpdateInfo() {
  if (!CurMissionData) return;
  MissionData& mission = *CurMissionData;
  // The state is the number of phases already claimed, and so also the index of the current one.
  CurMissionState = std::max(PrefsManager::GetMissionState(ID), 0);
  CurMissionValue = MissionManager::GetMissionValue(mission);
  // Cleared before the finished case returns, so that a row with no phase left refuses a claim.
  IsCompleteFlag = false;
  int phases = MissionManager::PhaseCount(mission);
  // This case must return before the target is indexed below, since no target is left. The title
  // is the last phase's: with 3 phases, index 2.
  if (CurMissionState >= phases) {
    ExpandMethod::SetLocalText(FinishTitle, mission.GetTitle(phases - 1));
    UIBase::SetGroupState(NormalGroup, false);
    UIBase::SetGroupState(FinishGroup, true);
    return;
  }
  int target = mission.GetTarget()[size_t(CurMissionState)];
  ExpandMethod::SetLocalText(NameLabel, mission.GetTitle(CurMissionState));
  ExpandMethod::SetLocalText(DecLabel, StrDictionary::GetDictionaryString(mission.Description, mission.Description, {target}));
  IsCompleteFlag = CurMissionValue >= target;
  // A target of 0 shows a full bar instead of dividing by zero. Progress 30 of 40 gives 0.75; 55
  // of 40 is held at 1, while the label still reads 55/40.
  if (SliderSp) SliderSp->SetValueWithoutNotify(target > 0 ? std::min(float(CurMissionValue) / float(target), 1.f) : 1.f);
  if (ProgressLabel) ProgressLabel->text = std::to_string(CurMissionValue) + "/" + std::to_string(target);
  rewardNum = mission.GetRewardValue(CurMissionState);
  if (rewardLabel) rewardLabel->text = std::to_string(rewardNum);
  if (ClaimrewardLabel) ClaimrewardLabel->text = std::to_string(rewardNum);
  UIBase::SetGroupState(NormalGroup, true);
  UIBase::SetGroupState(FinishGroup, false);
  UIBase::SetGroupState(ClaimGroup, IsCompleteFlag);
  UIBase::SetGroupState(RewardGroup, !IsCompleteFlag);
}

void MissionItem::OnClickCollectBtn() {
  UIMission* screen = UIMission::Get();
  if (!IsCompleteFlag || !CurMissionData || (screen && screen->isShowBox)) return;
  if (auto* audio = AudioManager::Instance()) audio->PlayButtonSound();
  // Kept in a local because UpdateInfo moves CurMissionState on before the last line reports the
  // claimed phase.
  int claimed = CurMissionState + 1;
  MissionManager::FinishMission(ID, claimed);
  // The reward goes out before UpdateInfo, which overwrites rewardNum with the next phase's
  // amount.
  if (screen) screen->FinishMission(rewardNum, rewardIcon ? rewardIcon : &transform());
  else PrefsManager::AddCoin(rewardNum);
  UpdateInfo();
  FlurryManager::MissionFinish(ID, std::to_string(claimed));
}
