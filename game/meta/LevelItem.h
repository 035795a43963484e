#pragma once
#include <functional>

#include "engine/core/Component.h"

class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

// One cell of the level chooser: a reached level shows its number and can be replayed; a
// level not reached yet shows a lock.
class LevelItem : public Component {
 public:
  ui::CanvasGroup* curGroup = nullptr;
  GameObject* Btn = nullptr;
  ui::Text* Level = nullptr;
  ui::Image* LockFlag = nullptr;
  int CurLevel = 0;
  std::function<void(int level)> OnChoose;  // a reached level was tapped

  void Bind();
  void InitInfo(int level);
  void Hide();
  bool IsReached() const;
  void OnClickLevelItem();
};
