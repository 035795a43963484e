#pragma once
#include "engine/core/Component.h"
#include "game/core/GameDefine.h"

class GameObject;
class UILevelStart;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

// One booster slot of the level start screen: its icon, stock badge, lock, selection marks
// and the free-video badge when this slot carries the offer.
class BuffItem : public Component {
 public:
  int BuffIndex = 0;
  GameDefine::BuffType curBuffType = GameDefine::BuffType::Magnet;
  GameObject* ClickObj = nullptr;
  ui::Image* Icon = nullptr;
  ui::CanvasGroup* NumGroup = nullptr;
  ui::Text* NumLabel = nullptr;
  ui::CanvasGroup *SelectBGGroup = nullptr, *SelectGroup = nullptr;
  ui::CanvasGroup* VideoGroup = nullptr;
  GameObject* VideoObj = nullptr;
  ui::CanvasGroup* LockGroup = nullptr;
  ui::Text* locklabel = nullptr;
  int BuffNum = -1;
  bool IsSelectFlag = false;
  bool IsShowVideo = false;
  UILevelStart* owner = nullptr;

  // Finds its elements under the slot's object and binds its buttons.
  void Bind(UILevelStart* screen);
  void OnDestroy() override;

  void InitInfo(int index);
  int GetNum0() const { return BuffNum == 0 ? BuffIndex : -1; }
  int GetNumMore() const { return BuffNum > 0 ? BuffIndex : -1; }
  int GetBuffState() const { return IsSelectFlag ? 1 << BuffIndex : 0; }
  void ForceSelect(int index);
  void UpdateShowVideo(int videoIndex);
  void UpdateVideoBtn(bool isready);

  void OnClickBuffBtn();
  void OnClickVideo();
  void VideoFinish(bool finished);

 private:
  void drawBadge();
  void drawSelection(bool animate);
  bool waitingVideo_ = false;
};
