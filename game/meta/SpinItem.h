#pragma once
#include "engine/core/Component.h"

struct SpinRewardData;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One sector of the spin wheel: its prize's icon and amount, turned to its place.
class SpinItem : public Component {
 public:
  ui::Image* FlagSp = nullptr;
  ui::Text* NumLabel = nullptr;

  void Awake() override;
  void initInfo(const SpinRewardData& record, int index);
};
