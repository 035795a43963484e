#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/GameDefine.h"

class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

// One entry of the room list: it starts its room once a calendar day and, while locked,
// counts down to local midnight on its start button.
class GameItem : public Component {
 public:
  GameDefine::GameMode CurGameMode = GameDefine::GameMode::ClickShop;
  GameObject* StartBtn = nullptr;
  ui::Text* StartBtnLabel = nullptr;
  ui::CanvasGroup* DisableGroup = nullptr;
  bool IsCanPlay = false;
  int gameIndex = 0;
  int64_t FreeCoinRemainTime = -1;
  float temptime = 0;
  bool IsUpdateFlag = false;
  // Tells apart rooms of one mode; for the drag room 0 opens the new screen, others the old.
  int addIndex = 0;

  void Awake() override;
  void Update() override;
  void UpdateInfo();
  void UpdateTimeCountDown();
  void OnClickStartBtn();
};
