#pragma once
#include <glm/vec2.hpp>

#include "game/screens/framework/UIBase.h"

class GameObject;
class ShopItems;
namespace ui {
class RectTransform;
}

// What the two fill rooms share: a strip of order boxes that moves toward its edge while the
// room runs (checked against it every CheckTime seconds), the shelf of pictures, the pause
// button and the end of the game.
class RoomScreen : public UIBase {
 public:
  ShopItems* curShopItems = nullptr;
  ui::RectTransform* ContainerMoveTra = nullptr;
  bool IsMoving = false;
  int maxContainers = 5;
  int CurFirstContainerIndex = -1;
  float MinDistance;
  float Speed = 0.333f;
  float SpeedUnit = 60;  // UI units the strip moves per unit of Speed
  float CheckTime = 1;
  GameObject* PauseBtn = nullptr;

  void Update() override;
  virtual void CheckFinish() = 0;
  virtual void OnClickPause(GameObject* btn) = 0;
  void ContinueGame() { IsMoving = true; }
  // The game is decided (won or lost) and waits for the result screen.
  bool IsOver() const { return over_; }

 protected:
  // `heading`: the way the strip moves; `minDistance`: how near its edge the first unfilled
  // box may come.
  RoomScreen(glm::vec2 heading, float minDistance) : MinDistance(minDistance), heading_(heading) {}
  // The shelf's place and the pause button.
  void bindRoom(GameObject& root);
  // The strip at `start`, moving, the game undecided.
  void startStrip(glm::vec2 start);
  // The game decided: the strip stops.
  void endGame();
  // The pause pop-up over the room and the strip stopped; false once the game is decided or
  // while the room is not shown.
  bool openPause(GameObject* btn);

  GameObject* shelfRoot_ = nullptr;

 private:
  glm::vec2 heading_;
  bool over_ = false;
};
