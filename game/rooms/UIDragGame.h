#pragma once
#include <vector>

#include "game/rooms/RoomScreen.h"

class DragItem;
class DropContainer;
class GameObject;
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
class UIDragGame : public RoomScreen {
 public:
  UIDragGame() : RoomScreen({0, -1}, 125) { CurUIType = UITYPE::DragGame; }
  // The drag screen the room list opened last (the new variant before any).
  static UIDragGame* Current();
  static void SetCurrent(UIDragGame* screen) { current_ = screen; }
  static UIDragGame* Variant(bool isNew);
  static UIDragGame* Create(GameObject* root, bool isNew);

  DragItem* CurDragItem = nullptr;
  std::vector<DropContainer*> Containers;
  Transform* TopCanvas = nullptr;
  Transform* BottomTra = nullptr;
  ui::CanvasGroup *bg1group = nullptr, *bg2group = nullptr;
  bool IsNewVariant = true;

  static constexpr float StripX = -276;

  void Awake() override;
  void OnDestroy() override;
  void OnBackKey() override;

  void ShowUI() override { ShowUI(IsNewVariant); }
  void ShowUI(bool IsNew);
  void CloseUI() override;
  void InitContainer(bool isNew);
  // Takes a picture the player starts to drag (false while the strip is stopped).
  bool AddDragItem(DragItem* newitem);
  void SetDraggedPosition(ui::RectTransform* CurItemRect, const ui::PointerEventData& eventData);
  void EndDrag(DragItem* newitem);
  void CheckFinish() override;
  void ShowResult(bool IsSuccess);
  void Restart();
  float GetProgress() const;
  void OnClickPause(GameObject* btn) override;

 private:
  void bind(GameObject& root);
  void loadShelf(bool isNew);
  void dropDragged();
  Routine CheckContainer();
  static inline UIDragGame* current_ = nullptr;
  static inline UIDragGame* variants_[2] = {nullptr, nullptr};
};
