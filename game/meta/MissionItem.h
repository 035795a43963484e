#pragma once
#include "engine/core/Component.h"

struct MissionData;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace ui

// One row of the missions screen: the current phase's title, description, progress bar and
// coin reward, the claim button when the phase is reached, or the finished mark.
class MissionItem : public Cloneable<MissionItem> {
 public:
  int ID = 0;
  MissionData* CurMissionData = nullptr;
  ui::Text *NameLabel = nullptr, *DecLabel = nullptr, *ProgressLabel = nullptr, *rewardLabel = nullptr,
           *ClaimrewardLabel = nullptr, *FinishTitle = nullptr;
  ui::Slider* SliderSp = nullptr;
  GameObject *CollectBtn = nullptr, *CollectSp = nullptr;
  Transform* rewardIcon = nullptr;
  ui::CanvasGroup *ClaimGroup = nullptr, *RewardGroup = nullptr, *NormalGroup = nullptr, *FinishGroup = nullptr;
  int CurMissionState = 0, CurMissionValue = 0;
  bool IsCompleteFlag = false;
  int rewardNum = 0;

  void Awake() override;
  void OnCloned(const CloneMap& map) override;

  void InitInfo(MissionData* mission);
  void UpdateInfo();
  void OnClickCollectBtn();

 private:
  void bind();
};
