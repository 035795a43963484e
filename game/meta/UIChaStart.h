#pragma once
#include <functional>

#include "game/screens/framework/UIBase.h"

struct DailyChallengeData;
class Transform;
namespace ui {
class Text;
}

// Before a star-target challenge starts: the stars to collect, and Play, which starts the
// level's clock. The back key does nothing here.
class UIChaStart : public UIBase {
 public:
  UIChaStart() { CurUIType = UITYPE::ChaStart; }
  static UIChaStart* Get();
  static UIChaStart* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  ui::Text* StarLabel = nullptr;
  GameObject* PlayBtn = nullptr;
  std::function<void()> AnimaCallBack;
  bool isClicked = false;
  Transform* StarFlag = nullptr;

  void Awake() override;
  void ShowUI(DailyChallengeData& record);
  void CloseUI() override;
  void OnClickPlayBtn();

 private:
  void playIdle();
};
