#pragma once
#include "engine/core/Clock.h"
#include "engine/core/Component.h"

class Transform;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

// One cell of the calendar's month grid: the day number, the selection frame and the
// finished mark. A day after today is shown greyed and cannot be selected.
class DayItem : public Cloneable<DayItem> {
 public:
  ui::CanvasGroup* CurGroup = nullptr;
  ui::Text* infoLabel = nullptr;
  ui::CanvasGroup* SelectGroup = nullptr;
  ui::CanvasGroup* FinishGroup = nullptr;
  GameObject* ClickObj = nullptr;
  LocalDateTime CurDayTime, NowTime;
  bool IsNormalDay = false;
  int CurTimes = 0;
  Transform* FinishFlag = nullptr;

  void Awake() override;
  void InitInfo(const LocalDateTime& day, const LocalDateTime& now, int maxtimes);
  void InitEmpty();
  void UpdateSelect(const LocalDateTime& selected);

 private:
  void UpdateColor();
};
