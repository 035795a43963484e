#pragma once
#include <vector>

#include "game/screens/framework/UIBase.h"

class DragItem;
class DropContainer;
class GameObject;
class ShopItems;
class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
struct PointerEventData;
}  // namespace ui

// The drag-to-fill room: a shelf of pictures beside a column of up to five order boxes that
// sinks toward the bottom line. A picture dragged onto the box that wants it flies into the
// box's next slot; every box filled wins, the lowest unfilled box reaching the line loses.
// The scene has two of them, the new and the old variant; the room entry picks one.
class UIDragGame : public UIBase {
 public:
  UIDragGame() { CurUIType = UITYPE::DragGame; }
  // The drag screen the room list opened last (the new variant before any).
  static UIDragGame* Current();
  static void SetCurrent(UIDragGame* screen) { current_ = screen; }
  static UIDragGame* Variant(bool isNew);
  static UIDragGame* Create(GameObject* root, bool isNew);

  DragItem* CurDragItem = nullptr;
  std::vector<DropContainer*> Containers;
  ShopItems* curShopItems = nullptr;
  ui::RectTransform* ContainerMoveTra = nullptr;
  bool IsMoving = false;
  int maxContainers = 5;
  Transform* TopCanvas = nullptr;
  int CurFirstContainerIndex = -1;
  float MinDistance = 125;
  Transform* BottomTra = nullptr;
  float Speed = 0.333f;
  float SpeedUnit = 60;  // UI units the strip moves per unit of Speed
  float CheckTime = 1;
  GameObject* PauseBtn = nullptr;
  ui::CanvasGroup *bg1group = nullptr, *bg2group = nullptr;
  bool IsNewVariant = true;

  static constexpr float StripX = -276;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnBackKey() override;

  void ShowUI() override { ShowUI(IsNewVariant); }
  void ShowUI(bool IsNew);
  void CloseUI() override;
  void InitContainer(bool isNew);
  // Takes a picture the player starts to drag (false while the strip is stopped).
  bool AddDragItem(DragItem* newitem);
  void SetDraggedPosition(ui::RectTransform* CurItemRect, const ui::PointerEventData& eventData);
  void EndDrag(DragItem* newitem);
  void CheckFinish();
  void ShowResult(bool IsSuccess);
  void Restart();
  float GetProgress() const;
  void OnClickPause(GameObject* btn);
  void ContinueGame() { IsMoving = true; }
  bool IsOver() const { return over_; }

 private:
  void bind(GameObject& root);
  void loadShelf(bool isNew);
  void dropDragged();
  Routine CheckContainer();
  bool over_ = false;
  GameObject* shelfRoot_ = nullptr;
  static inline UIDragGame* current_ = nullptr;
  static inline UIDragGame* variants_[2] = {nullptr, nullptr};
};
