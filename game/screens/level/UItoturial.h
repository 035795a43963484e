#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "game/core/TutorialType.h"
#include "game/screens/framework/UIBase.h"

class GameObject;
class ItemBase;
class Material;
class Rigidbody;
class TeleLabel;
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// The lesson overlay. Level 1: a hand leads the player object by object to the first triple,
// under a spotlight that follows the object, while only that object can be taken. Level 2:
// the hand points at the tips button, then at take back; each lesson gives one of its prop
// and holds every other input until the prop is used. The end of the take-back lesson gives
// a time freeze and a shake, unlocks their buttons and switches the countdown on.
class UItoturial : public UIBase {
 public:
  UItoturial() { CurUIType = UITYPE(-1); }  // an overlay: it never owns the back key
  static UItoturial* Get();
  static UItoturial* Create(GameObject* root);

  static inline TutorialType CurTutorialType = TutorialType::None;

  ui::RectTransform* FingerTra = nullptr;
  ui::Image *Finger1 = nullptr, *Finger2 = nullptr;
  ui::RectTransform* DirFlag = nullptr;
  Rigidbody* SelectRigi = nullptr;
  Transform* SelectTra = nullptr;
  glm::vec3 EndPos{0};
  bool isShowFinger = false, isShowDir = false, isMaskCircle = false;
  ui::CanvasGroup *FingerGroup = nullptr, *DirGroup = nullptr, *DoubleFingerGroup = nullptr;
  Transform* DoubleFinger = nullptr;
  ui::Image* MaskImage = nullptr;
  std::shared_ptr<Material> MaskMaterial;
  ui::RectTransform* TipsRectTra = nullptr;
  ui::CanvasGroup* TipsGroup = nullptr;
  TeleLabel* TipsLabel = nullptr;
  int curIndex = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;

  // Level 1.
  void ShowFinger();
  bool IsSelectTarget(const ItemBase* select) const;
  void StopShowFinger();
  void ShowDir(ItemBase* tra);
  void ContinueShowFinger();
  bool ShowNextItem();
  // Level 2.
  void ShowToolFinger(TutorialType type);
  void FinishToolToturial(TutorialType curtype);
  // Flag repair for players past the lessons.
  static void ClearAllTutorial();
  static void ForceClearAllTutorial();

  // The hand's point and the spotlight's centre, in the overlay's layout units from its centre.
  glm::vec2 HandPoint() const;
  glm::vec2 MaskCenter() const;
  float MaskSize() const;

 private:
  void bind(GameObject& root);
  void setTarget(ItemBase* item);
  void FinishToturial();
  void showMask();
  void UpdateDirFlag();
  void UpdateMaskCircle();
  void UpdateMaskCircleUI();
  void showBubble(float anchorY, const std::string& text);
  void showHandPose(bool first);
  void placeHand(glm::vec2 at);
  void startGesture(Routine routine);
  Routine tapGesture();
  Routine tapButtonGesture();
  Routine dragGesture();
  glm::vec2 uiPointOfWorld(glm::vec3 world) const;
  glm::vec2 uiPointOfScreen(glm::vec2 screen) const;
  glm::vec2 uiPointOfElement(const Transform& element) const;
  glm::vec2 targetPoint() const;

  ItemBase* target_ = nullptr;
  RoutineHandle gesture_;
};
