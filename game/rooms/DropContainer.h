#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

class AnimationTool;
class DragItem;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
struct PointerEventData;
}  // namespace ui

// One order box of the drag room: it wants three pictures of one kind and shows three slots
// they fly into. Its parts are found by name under it, so a copy of a box binds its own.
class DropContainer : public Component {
 public:
  AnimationTool* curAnimator = nullptr;
  GameObject* ContainerObj = nullptr;  // takes the drops
  ui::Text* NumLabel = nullptr;
  int NeedNum = 3;
  int CurNum = 0;
  std::string needId;
  std::vector<DragItem*> ConItems;
  ui::Image* targetFlag = nullptr;
  ui::CanvasGroup *NumGroup = nullptr, *FinishGroup = nullptr;
  std::vector<Transform*> Points;  // the three slots
  bool IsShow = false;

  void Awake() override;
  void InitInfo(const std::string& targetId, int maxnum);
  void initNull();
  // Destroys the pictures that flew into the box.
  void Clear();
  void OnDrop(GameObject* go, ui::PointerEventData& data);
  void PlayAnimaCollect();
  DragItem* GetDropItem(const ui::PointerEventData& data) const;
  bool ContainItem(const DragItem* item) const;
  bool IsFill() const { return CurNum >= NeedNum; }

 private:
  void drawCount();
};
