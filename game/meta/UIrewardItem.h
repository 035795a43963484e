#pragma once
#include "engine/core/Component.h"

class UIParticleFx;
namespace ui {
class CanvasGroup;
class LayoutElement;
class Text;
}  // namespace ui

// One cell of a reward row: an icon and "+ N". A cell with nothing to give is hidden and
// takes no room in the row. A cell may carry a sparkle taken from the effects layer.
class UIrewardItem : public Cloneable<UIrewardItem> {
 public:
  ui::Text* NumLabel = nullptr;  // the child "Num" when not set
  ui::CanvasGroup* curGroup = nullptr;
  ui::LayoutElement* curlayoutE = nullptr;
  UIParticleFx* ItemFx = nullptr;
  int CurNum = 0;

  void Awake() override;
  void OnCloned(const CloneMap& map) override;

  void InitInfo(int num, bool ShowFx);
  void UpdateDoubleInfo(int ratio);
  // Plays the cell's sparkle; false when it has none.
  bool ShowItemFx();
  // Switches the sparkle off and lets it go back to the effects layer.
  void DisableItem();
  void SetGroupState(bool show);
};
