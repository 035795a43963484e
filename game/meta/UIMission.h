#pragma once
#include <vector>

#include "game/screens/framework/UIBase.h"
#include "game/screens/menu/MenuCoinLabel.h"

class MissionItem;
class Transform;
struct MissionData;
struct MissionProgressData;
namespace ui {
class RectTransform;
class Slider;
class Text;
}  // namespace ui

// The missions screen: one row per mission (claimable first), the coins, and the
// mission-progress bar whose box opens on the shared reward screen when enough phases have
// been claimed. Opened from the menu from level 5.
class UIMission : public UIBase, public MenuCoinLabel {
 public:
  UIMission() { CurUIType = UITYPE::Mission; }
  static UIMission* Get();
  static UIMission* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  Transform* CoinFlag = nullptr;
  std::vector<MissionItem*> ItemList;
  GameObject* CloseBtn = nullptr;
  std::vector<MissionData*> missionDataList;
  ui::RectTransform* ViewContent = nullptr;
  std::vector<MissionProgressData>* MissionTargetList = nullptr;
  ui::Slider* TargetSlider = nullptr;
  ui::Text* TargetLabel = nullptr;
  int CurTarget = 0;
  MissionProgressData* CurProgressData = nullptr;
  ui::CanvasGroup* TargetFlagGroup = nullptr;
  bool isShowBox = false;

  void Awake() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }

  void OnClickCloseBtn();
  void UpdateTarget();
  void FinishMission(int rewardnum, Transform* starttra);

 private:
  void bind(GameObject& root);
  void ShowOpenBox();
  void showBar(int value, int target);
};
