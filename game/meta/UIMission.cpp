/*
 * Fills the missions screen and carries a claim through to its reward box. Awake binds the built
 * nodes to fields; ShowUI then grows the row pool to fit the usable missions, fills it in sorted
 * order and calls UpdateTarget, which picks the progress record that later steps share as
 * CurProgressData. FinishMission redraws the bar and coins after a claim and may schedule
 * ShowOpenBox, with isShowBox holding the close button off until that has run.
 */
#include "game/meta/UIMission.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionItem.h"
#include "game/meta/MissionManager.h"
#include "game/meta/MissionRules.h"
#include "game/meta/UIMissionLayout.h"
#include "game/meta/UIReward.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/menu/UIMenu.h"

UIMission* UIMission::Get() { return dynamic_cast<UIMission*>(UIBase::ScreenOf(UITYPE::Mission)); }

UIMission* UIMission::Create(GameObject* root) {
  GameObject* o = UIMissionLayout().Build(root);
  // bind looks for a MissionItem on this row to start ItemList, so the component has to be in
  // place before UIMission is added.
  if (GameObject* row = ui::FindChildObject(*o, "PopGroup/View/Viewport/ViewContent/Mission00")) row->AddComponent<MissionItem>();
  return o->AddComponent<UIMission>();
}

void UIMission::Awake() {
  UIBase::Awake();
  bind(gameObject());
}

void UIMission::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  CoinFlag = pop.At("Coins/CoinFlag");
  CoinLabel = pop.Text("Coins/CoinLabel");
  TargetSlider = pop.Bar("Target/TargetSlider");
  TargetLabel = pop.Text("Target/TargetLabel");
  TargetFlagGroup = pop.Group("Target/TargetFlagGroup");
  if (GameObject* content = pop.Object("View/Viewport/ViewContent")) ViewContent = &ui::RectTransform::Of(*content);
  if (GameObject* row = pop.Object("View/Viewport/ViewContent/Mission00"))
    if (auto* item = row->GetComponent<MissionItem>()) ItemList.push_back(item);
  CloseBtn = pop.Button("CloseBtn", [this] { OnClickCloseBtn(); });
}

void UIMission::Update() { CoinTimer.TimerUpdate(Time::deltaTime); }

// Showing.

void UIMission::ShowUI() {
  UIBase::ShowUI();
  ShowAnima(PopGroup, true);
  isShowBox = false;
  missionDataList = MissionManager::UsableMissions();
  MissionTargetList = DataManager::GetMissionProgressDataList();
  showCoins(PrefsManager::GetCoin());
  if (ItemList.empty()) {
    Log::Warning("UIMission: no row template");
    return;
  }
  // The pool only grows. With one row and four missions, three copies are made, named Mission01 to
  // Mission03 from the pool size before each push; a later, shorter list reuses them.
  while (ItemList.size() < missionDataList.size()) {
    GameObject* copy = Instantiate(&ItemList.front()->gameObject(), &ViewContent->transform());
    if (!copy) break;
    char name[16];
    std::snprintf(name, sizeof name, "Mission%02zu", ItemList.size());
    copy->SetName(name);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale(1);
    ItemList.push_back(copy->GetComponent<MissionItem>());
  }
  std::vector<MissionData*> sorted = MissionRules::SortMission(missionDataList);
  for (size_t i = 0; i < ItemList.size(); ++i) {
    // Rows past the end of the sorted list are switched off rather than destroyed, ready for a
    // longer list.
    bool used = i < sorted.size();
    ItemList[i]->gameObject().SetActive(used);
    if (used) ItemList[i]->InitInfo(sorted[i]);
  }
  if (ViewContent) {
    ViewContent->transform().SetLocalPosition({0, 0, 0});
    // 184 is the layout's row height of 170 plus its column gap of 14, and 30 is the two paddings
    // of 15. Three missions give 3 * 184 + 30 = 582.
    ViewContent->SetSizeDelta({0, float(sorted.size()) * 184 + 30});
  }
  UpdateTarget();
}

void UIMission::showBar(int value, int target) {
  // A target of zero shows a full bar instead of dividing by zero.
  if (TargetSlider) TargetSlider->SetValueWithoutNotify(target > 0 ? float(value) / float(target) : 1.f);
  if (TargetLabel) TargetLabel->text = std::to_string(value) + "/" + std::to_string(target);
}

void UIMission::UpdateTarget() {
  int total = PrefsManager::GetTargetMissionValue();
  // Without progress records the total stands as its own target, so 7 reads "7/7" on a full bar.
  // The cleared record also keeps FinishMission from scheduling a box.
  if (!MissionTargetList || MissionTargetList->empty()) {
    CurProgressData = nullptr;
    SetGroupState(TargetFlagGroup, false);
    return showBar(total, total);
  }
  MissionRules::Bar bar = MissionRules::TargetBar(total, *MissionTargetList);
  CurProgressData = bar.record;
  CurTarget = bar.value;
  showBar(bar.value, bar.target);
  SetGroupState(TargetFlagGroup, bar.boxShown);
}

// Reads the saved total, so the claim must already be stored when this is called. The box is
// scheduled when the total equals the record's target, tested before the total is clamped for
// display: 6 against a target of 5 shows "5/5".
void UIMission::FinishMission(int rewardnum, Transform* starttra) {
  CurTarget = PrefsManager::GetTargetMissionValue();
  if (CurProgressData && CurTarget == CurProgressData->Target) {
    isShowBox = true;
    Tools::StartDelayShow(this, 1.f, [this] { ShowOpenBox(); });
  }
  if (UIFXManager* fx = UIFXManager::Instance(); fx && CoinFlag) fx->PlayCoinCollectNew(starttra, CoinFlag->position(), 5, 100);
  if (CurProgressData) {
    CurTarget = std::min(CurTarget, CurProgressData->Target);
    showBar(CurTarget, CurProgressData->Target);
  }
  UpdateCoinWithTime(rewardnum, 1);
}

void UIMission::ShowOpenBox() {
  SetGroupState(TargetFlagGroup, false);
  UIReward* reward = UIReward::Get();
  if (reward && CurProgressData) {
    glm::vec3 from = TargetFlagGroup ? TargetFlagGroup->transform().position() : glm::vec3(0);
    reward->ShowUI(*CurProgressData, from);
  } else {
    Log::Warning("UIMission: no reward screen for the mission box");
    UpdateTarget();
  }
  // Cleared on both paths, so the close button works again even when no reward screen could open.
  isShowBox = false;
}

// Closing.

void UIMission::OnClickCloseBtn() {
  // The back key comes through here too, so it is held off as well while a box is pending.
  if (isShowBox) return;
  ButtonSound();
  CloseUI();
}

void UIMission::CloseUI() {
  if (UIMenu* menu = UIMenu::Get()) {
    menu->UpdateCoin();
    menu->UpdateShopTips();
    menu->UpdateMissionTips();
  }
  UIBase::CloseUI();
  UIManager::curUIType = UITYPE::MENU;
}
