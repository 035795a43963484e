/*
 * Draws one calendar cell from the day's stored play count and passes clicks on to UIChallenge.
 * Awake finds the child widgets, then InitInfo or InitEmpty fills the cell, and UpdateSelect moves
 * the selection frame. IsNormalDay ties these together: clicks and selection changes are ignored
 * while it is false.
 */
#include "game/meta/DayItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIChallenge.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/CalendarTool.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIBase.h"

namespace {

const glm::vec4 kDayColor{181 / 255.f, 80 / 255.f, 36 / 255.f, 1};

}  // namespace

void DayItem::Awake() {
  GameObject& root = gameObject();
  CurGroup = root.GetComponent<ui::CanvasGroup>();
  if (!CurGroup) CurGroup = root.AddComponent<ui::CanvasGroup>();
  infoLabel = ui::FindChild<ui::Text>(root, "infoLabel");
  SelectGroup = ui::FindChild<ui::CanvasGroup>(root, "SelectGroup");
  FinishGroup = ui::FindChild<ui::CanvasGroup>(root, "FinishGroup");
  if (GameObject* flag = ui::FindChildObject(root, "FinishFlag")) FinishFlag = &flag->transform();
  ClickObj = &root;
  EventTriggerListener::Get(ClickObj)->onClick = [this](GameObject*) {
    // Tested at click time, because a cell can be refilled with another day or emptied.
    if (!IsNormalDay) return;
    if (UIChallenge* calendar = UIChallenge::Get()) calendar->OnSelectDay(CurDayTime);
  };
}

void DayItem::InitInfo(const LocalDateTime& day, const LocalDateTime& now, int maxtimes) {
  CurDayTime = day;
  NowTime = now;
  IsNormalDay = true;
  UIBase::SetGroupState(CurGroup, true);
  UIBase::SetGroupState(SelectGroup, false);
  if (infoLabel) infoLabel->text = std::to_string(day.day);
  std::string key = CalendarTool::GetDayStr(day);
  CurTimes = PrefsManager::GetChaDayTimes(key);
  // A stored -1 means the wins were already counted for the month, so the mark shows at once; 0 to
  // maxtimes - 1 is a day still unfinished.
  if (CurTimes < maxtimes) {
    UIBase::SetGroupState(FinishGroup, CurTimes == -1);
  } else {
    // Won since the calendar last drew this day: it counts for the month once.
    CurTimes = -1;
    // Stored before the calendar is told, so drawing this day again finds -1 and does not add a
    // second point.
    PrefsManager::SetChaDayTimes(key, -1);
    if (UIChallenge* calendar = UIChallenge::Get()) calendar->AddTarget(FinishFlag, 1);
    if (MissionManager* missions = MissionManager::Instance())
      missions->UpdateMissionAndSave(GameDefine::MissionType::Challenge, -1, 1, true);
    UIBase::SetGroupState(FinishGroup, false);
    // The mark stays hidden for two seconds after the point is handed to the calendar.
    Tools::StartDelayShow(this, 2.f, [this] { UIBase::SetGroupState(FinishGroup, true); });
  }
  UpdateColor();
}

void DayItem::UpdateColor() {
  bool later = !ChallengeRules::Selectable(CurDayTime, NowTime);
  // Undoes the true set by InitInfo, so a later day takes no clicks and UpdateSelect leaves its
  // faded colour alone. Both dates must be set before this runs.
  if (later) IsNormalDay = false;
  if (infoLabel) infoLabel->color = later ? glm::vec4(glm::vec3(kDayColor), 100 / 255.f) : kDayColor;
}

void DayItem::InitEmpty() {
  UIBase::SetGroupState(CurGroup, false);
  IsNormalDay = false;
}

void DayItem::UpdateSelect(const LocalDateTime& selected) {
  if (!IsNormalDay) return;
  bool chosen = ChallengeRules::SameDay(CurDayTime, selected);
  UIBase::SetGroupState(SelectGroup, chosen);
  if (infoLabel) infoLabel->color = chosen ? glm::vec4(1) : kDayColor;
}
