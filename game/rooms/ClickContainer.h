#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ClickItem;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

// One order box of the tap room: it wants three pictures of one kind and is greyed until it
// has them. Its parts are found by name under it, so a copy of a box binds its own.
class ClickContainer : public Component {
 public:
  ui::Image* GrayEffect = nullptr;  // the box's frame, greyed while unfilled
  ui::Text* NumLabel = nullptr;
  int NeedNum = 3;
  int CurNum = 0;
  std::string needId;
  ui::Image* targetFlag = nullptr;
  ui::CanvasGroup *NumGroup = nullptr, *FinishGroup = nullptr;
  std::vector<ClickItem*> ConItems;
  bool IsShow = false;

  void Awake() override;
  void InitInfo(const std::string& targetId, int maxnum);
  void initNull();
  bool AddItem(ClickItem* newitem);
  bool IsFill() const { return CurNum >= NeedNum; }
  void ShowMatchEffect();
  void SetGray(bool on);

 private:
  void drawCount();
};
