/*
 * Teaches play with an overlay of a hand, an arrow, a spotlight and a text bubble. The first
 * lesson is driven by field events: its start points at an object, taking that object hides the
 * hand, and a release into the box moves on to the next target until three are done. A prop lesson
 * pauses the field instead and points at a HUD button until FinishToolToturial is called. Both
 * share the target pointers, the isShow flags that the gesture coroutines and Update read, and a
 * single running gesture, so a change of step has to keep these in agreement.
 */
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UItoturial.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameDefine.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/TeleLabel.h"
#include "game/screens/level/TutorialRules.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UItoturialLayout.h"

namespace {

constexpr float kObjectHole = 89;  // spotlight radius around a play object
constexpr float kButtonHole = 65;  // around a prop button
constexpr float kLifted = 0.6f;    // a target this high (or moving) is in the player's hand

UItoturial* g_instance = nullptr;

bool TapStyle() { return GameSettingManager::IsClickEnterFlag(); }
GameController* Input() { return GameController::Instance(); }

void SetAlpha(ui::Image* image, bool shown) {
  if (image) image->color = shown ? GameDefine::UIShowColor : GameDefine::UIHideColor;
}

void GiveAndFlag(const TutorialRules::Repair& repair) {
  // Without setAll nothing is written. With it the four props are marked as taught together, and
  // the stock is added on top.
  if (!repair.setAll) return;
  for (const char* flag : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PrefsManager::SetToolTutorial(flag);
  HudProps::AddStock(HudProps::TakeBack, repair.takeBack);
  HudProps::AddStock(HudProps::Tips, repair.tips);
  HudProps::AddStock(HudProps::TimeFreeze, repair.timeFreeze);
  HudProps::AddStock(HudProps::Shake, repair.shake);
}

}  // namespace

UItoturial* UItoturial::Get() { return g_instance; }

UItoturial* UItoturial::Create(GameObject* root) { return UItoturialLayout().Build(root)->AddComponent<UItoturial>(); }

void UItoturial::Awake() {
  UIBase::Awake();
  g_instance = this;
  bind(gameObject());
  CurTutorialType = TutorialType::None;
  // The handlers capture this, so they are registered under it as owner and OnDestroy can remove
  // them by the same key.
  FieldEvents::FirstLessonDue.Add([this] { ShowFinger(); }, this);
  FieldEvents::LessonTargetTaken.Add([this](ItemBase* item) {
    StopShowFinger();
    if (!TapStyle()) ShowDir(item);
  }, this);
  // A release outside the box brings the hand back here in tap style. In drag style UpdateDirFlag
  // does it, once the object has come to rest.
  FieldEvents::LessonTargetReleased.Add([this](bool entered) {
    if (entered) {
      bool goesOn = ShowNextItem();
      if (GameController* input = Input()) input->ToturialFlag = goesOn;
    } else if (TapStyle()) {
      ContinueShowFinger();
    }
  }, this);
  FieldEvents::PropLessonDue.Add([this](TutorialType type) { ShowToolFinger(type); }, this);
  int level = PrefsManager::GetCurLevel();
  // From level 3 on both calls run, in this order: the second reads the TakeBack flag again, after
  // the first may have set it.
  if (level > 1) ClearAllTutorial();
  if (level > 2) ForceClearAllTutorial();
}

void UItoturial::OnDestroy() {
  FieldEvents::FirstLessonDue.RemoveAll(this);
  FieldEvents::LessonTargetTaken.RemoveAll(this);
  FieldEvents::LessonTargetReleased.RemoveAll(this);
  FieldEvents::PropLessonDue.RemoveAll(this);
  // Cleared just when it still points here, so destroying an old overlay doesn't unregister a
  // newer one.
  if (g_instance == this) g_instance = nullptr;
  UIBase::OnDestroy();
}

void UItoturial::bind(GameObject& root) {
  ScreenBinder screen(root);
  FingerGroup = screen.Group("FingerGroup");
  DirGroup = screen.Group("DirGroup");
  DoubleFingerGroup = screen.Group("DoubleFingerGroup");
  TipsGroup = screen.Group("TipsGroup");
  FingerTra = screen.Find<ui::RectTransform>("FingerGroup/FingerTra");
  Finger1 = screen.Find<ui::Image>("FingerGroup/FingerTra/Finger1");
  Finger2 = screen.Find<ui::Image>("FingerGroup/FingerTra/Finger2");
  DirFlag = screen.Find<ui::RectTransform>("DirGroup/DirFlag");
  DoubleFinger = screen.At("DoubleFingerGroup/DoubleFinger");
  MaskImage = screen.Find<ui::Image>("MaskImage");
  TipsRectTra = screen.Find<ui::RectTransform>("TipsGroup");
  if (ui::Text* label = screen.Text("TipsGroup/TipsLabel")) {
    TipsLabel = label->gameObject().AddComponent<TeleLabel>();
    TipsLabel->curText = label;
  }
}

// The overlay lies over the HUD but leaves the back key with the screen under it.
void UItoturial::ShowUI() {
  UITYPE owner = UIManager::curUIType;
  UIBase::ShowUI();
  UIManager::curUIType = owner;
}

void UItoturial::CloseUI() {
  // The tween on this transform is separate from the coroutines, so StopAllCoroutines would not
  // end it.
  if (DoubleFinger) Tweens::Kill(DoubleFinger);
  StopAllCoroutines();
  gesture_ = {};
  // Leaving a level in the middle of a lesson must not leave its holds behind: the lesson's
  // flag is already written, so it is not shown again, and play is free in the next level.
  if (CurTutorialType != TutorialType::None) {
    // Cleared before the pause is lifted, because Update pauses the field again while a lesson
    // type is set.
    CurTutorialType = TutorialType::None;
    if (GameController* input = Input()) input->SetPauseState(false);
  }
  // The input's target is dropped together with the local pointers, so neither side keeps an
  // object from the level being left.
  if (GameController* input = Input()) input->LessonTarget = nullptr;
  target_ = nullptr;
  SelectTra = nullptr;
  SelectRigi = nullptr;
  isShowFinger = isShowDir = isMaskCircle = false;
  SetGroupState(FingerGroup, false);
  SetGroupState(DirGroup, false);
  SetGroupState(TipsGroup, false);
  if (MaskImage) MaskImage->gameObject().SetActive(false);
  UIBase::CloseUI();
}

// Level 1.

void UItoturial::ShowFinger() {
  ItemManager* field = ItemManager::Instance();
  // The lesson visits three targets, so a smaller field is refused before anything is saved or
  // shown.
  if (!field || field->EnableList.size() < 3) {
    Log::Warning("UItoturial: the level-1 layout has fewer than three objects; no lesson");
    return;
  }
  PrefsManager::SetTutorial(0);
  ShowUI();
  curIndex = 0;
  setTarget(field->EnableList[size_t(TutorialRules::TargetIndex(0))]);
  isMaskCircle = true;
  SetGroupState(DirGroup, false);
  SetGroupState(FingerGroup, true);
  SetGroupState(DoubleFingerGroup, false);
  // Set before the gesture starts, since the gesture loops run while this flag holds.
  isShowFinger = true;
  if (TapStyle()) {
    isShowDir = false;
    startGesture(tapGesture());
  } else {
    ItemContainer* box = ItemContainer::Instance();
    // The end point is worked out once, so the arrow and the dragging hand expect the box and
    // camera to stay still during the lesson. Without a box they aim 400 units below the overlay's
    // centre.
    EndPos = glm::vec3(box ? uiPointOfWorld(box->transform().position()) : glm::vec2(0, -400), 0);
    isShowDir = true;
    startGesture(dragGesture());
  }
  // showMask creates the material that UpdateMaskCircle writes to; in the other order the first
  // update would return without effect.
  showMask();
  UpdateMaskCircle();
  showBubble(0.755f, TutorialRules::LessonText(0, TapStyle()));
}

bool UItoturial::IsSelectTarget(const ItemBase* select) const { return target_ && select == target_; }

void UItoturial::StopShowFinger() {
  if (!isShowFinger) return;
  SetGroupState(FingerGroup, false);
  isShowFinger = false;
  StopAllCoroutines();
  gesture_ = {};
  // A drag tween outlives its coroutine and would go on sliding the hand towards the box.
  if (FingerTra) Tweens::Kill(FingerTra);
  SetAlpha(Finger1, false);
  SetAlpha(Finger2, false);
}

void UItoturial::ShowDir(ItemBase* tra) {
  if (tra) setTarget(tra);
  // In drag style ShowFinger has already turned the arrow on, so a call then just refreshes the
  // target.
  if (isShowDir) return;
  isShowDir = true;
  UpdateDirFlag();
}

void UItoturial::ContinueShowFinger() {
  isShowFinger = true;
  SetGroupState(FingerGroup, true);
  startGesture(tapGesture());
}

bool UItoturial::ShowNextItem() {
  // curIndex counts finished targets. Ending target 0 or 1 leads to the next one; ending target 2
  // leaves ended at 2, skips the branch and finishes the lesson. A missing field or an index past
  // its list finishes it early in the same way.
  int ended = curIndex++;
  ItemManager* field = ItemManager::Instance();
  if (ended < 2 && field) {
    size_t next = size_t(TutorialRules::TargetIndex(curIndex));
    if (next < field->EnableList.size()) {
      setTarget(field->EnableList[next]);
      UpdateMaskCircle();
      ContinueShowFinger();
      return true;
    }
  }
  PrefsManager::SetTutorial(TutorialRules::FirstLessonDone);
  isShowDir = false;
  SetGroupState(DirGroup, false);
  FinishToturial();
  return false;
}

// Ends the lesson on the field. There is no pause to lift, as ShowFinger leaves play running.
void UItoturial::FinishToturial() {
  if (MaskImage) MaskImage->gameObject().SetActive(false);
  isMaskCircle = false;
  SetGroupState(TipsGroup, false);
  StopShowFinger();
  if (GameController* input = Input()) input->LessonTarget = nullptr;
  target_ = nullptr;
  CloseUI();
}

// Keeps the item, its transform, its body and the input's target in step; null clears the four
// together. Setting one alone would let the hand point at one object while the input expects
// another.
void UItoturial::setTarget(ItemBase* item) {
  target_ = item;
  SelectTra = item ? &item->transform() : nullptr;
  SelectRigi = item ? item->curRigi : nullptr;
  if (GameController* input = Input()) input->LessonTarget = item;
}

// Level 2.

void UItoturial::ShowToolFinger(TutorialType type) {
  const TutorialRules::PropLesson* lesson = TutorialRules::LessonOf(type);
  UIGamePlay* hud = UIGamePlay::Get();
  if (!lesson || !hud) {
    Log::Warning("UItoturial: no prop lesson " + std::to_string(int(type)));
    return;
  }
  ShowUI();
  if (GameController* input = Input()) input->SetPauseState(true);
  hud->SetShowTime(false);
  CurTutorialType = type;
  isShowFinger = true;
  isShowDir = isMaskCircle = false;
  // With no item set, targetPoint treats SelectTra as an element of the interface and not as an
  // object in the world.
  target_ = nullptr;
  SetGroupState(DirGroup, false);
  SetGroupState(FingerGroup, true);
  SetGroupState(DoubleFingerGroup, false);

  float bubbleY = 0.3f;
  Camera* camera = Camera::main();
  if (ItemContainer* box = ItemContainer::Instance(); box && camera)
    bubbleY = camera->WorldToViewportPoint(box->transform().position() + glm::vec3(0, 0, 1.7f)).y;
  GameObject* button = hud->PropBtns[size_t(lesson->button)];
  SelectTra = button ? &button->transform() : nullptr;
  SelectRigi = nullptr;
  showBubble(bubbleY, TutorialRules::LessonText(lesson->textIndex, TapStyle()));
  hud->SetToolState(lesson->button, true);
  // Saved at the start, so leaving halfway doesn't repeat the lesson. The one prop added next lets
  // the player finish it with an empty stock, and UpdateTools follows so that the HUD shows the
  // new count.
  PrefsManager::SetToolTutorial(lesson->flag);
  HudProps::AddStock(lesson->button, 1);
  hud->UpdateTools();

  showMask();
  UpdateMaskCircleUI();
  StopAllCoroutines();
  startGesture(tapButtonGesture());
}

void UItoturial::FinishToolToturial(TutorialType curtype) {
  if (MaskImage) MaskImage->gameObject().SetActive(false);
  SetGroupState(TipsGroup, false);
  SetGroupState(FingerGroup, false);
  isShowFinger = false;
  // Cleared before the pause is lifted, or Update would set it again. CloseUI below then finds no
  // lesson and leaves the pause state alone.
  CurTutorialType = TutorialType::None;
  if (GameController* input = Input()) input->SetPauseState(false);
  // Finishing this lesson also grants one TimeFreeze and one Shake, marks both as taught and shows
  // the clock that ShowToolFinger hid.
  if (curtype == TutorialType::toolTakeBack) {
    HudProps::AddStock(HudProps::TimeFreeze, 1);
    HudProps::AddStock(HudProps::Shake, 1);
    PrefsManager::SetToolTutorial("Timefreeze");
    PrefsManager::SetToolTutorial("Shake");
    if (UIGamePlay* hud = UIGamePlay::Get()) {
      hud->UpdateTools();
      hud->SetToolState(HudProps::TimeFreeze, true);
      hud->SetToolState(HudProps::Shake, true);
      hud->SetShowTime(true);
    }
  }
  CloseUI();
}

void UItoturial::ClearAllTutorial() {
  GiveAndFlag(TutorialRules::ClearAll(PrefsManager::GetToolTutorial("TakeBack"), PrefsManager::GetToolTutorial("Timefreeze")));
}

void UItoturial::ForceClearAllTutorial() {
  GiveAndFlag(TutorialRules::ForceClearAll(PrefsManager::GetToolTutorial("TakeBack")));
}

// Every frame while the overlay is fully shown: the arrow, the hand's return, the spotlight.

void UItoturial::Update() {
  // A resume while a prop lesson runs (a closed advert, the app back in front) must not free
  // the field before the prop is used.
  if (CurTutorialType != TutorialType::None)
    if (GameController* input = Input(); input && !input->IsPause) input->SetPauseState(true);
  // The pause check above runs during a fade too; the arrow and spotlight wait until the overlay
  // is fully opaque.
  if (!CurGroup || CurGroup->alpha < 1) return;
  if (isShowDir) UpdateDirFlag();
  if (isMaskCircle) UpdateMaskCircle();
}

void UItoturial::UpdateDirFlag() {
  if (!SelectTra || !DirFlag) return;
  glm::vec2 p = uiPointOfWorld(SelectTra->position() + glm::vec3(0.1f, 0, 0));
  glm::vec2 end(EndPos);
  // From the box to the object. The arrow is centred halfway and turned so that its own up
  // direction follows this vector: an object straight above gives 0 degrees, one straight to the
  // right gives -90. At zero length there is no direction, and the old angle stays.
  glm::vec2 along = p - end;
  float d = glm::length(along);
  DirFlag->SetAnchoredPosition((p + end) * 0.5f);
  if (d > 0) DirFlag->transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-along.x, along.y))});
  // The arrow is 125 shorter than the distance, which leaves room at its ends: 300 apart gives a
  // length of 175, and 150 gives 25. Closer than that it is hidden, well before the length could
  // turn negative.
  if (d >= 150) {
    DirFlag->SetSizeDelta({63, d - 125});
    SetGroupState(DirGroup, true);
  } else {
    SetGroupState(DirGroup, false);
  }
  float height = SelectTra->position().y;
  float speed = SelectRigi ? glm::length(SelectRigi->velocity()) : 0;
  // Height catches an object held still, speed catches one dragged low or still rolling. At height
  // 0.2 and speed 0.05 the hand stays away; once the speed falls below 0.01 it returns and the
  // drag gesture starts again. Without a body, height alone decides.
  bool inHand = height >= kLifted || speed >= 0.01f;
  if (isShowFinger && inHand) {
    StopShowFinger();
  } else if (!isShowFinger && !inHand) {
    SetGroupState(FingerGroup, true);
    isShowFinger = true;
    startGesture(dragGesture());
  }
}

void UItoturial::showMask() {
  if (!MaskImage) return;
  MaskImage->gameObject().SetActive(true);
  // Created on first use and kept, so later lessons reuse the same material.
  if (!MaskMaterial) MaskImage->material = MaskMaterial = std::make_shared<Material>("UI/Spotlight", "TutorialMask");
}

void UItoturial::UpdateMaskCircle() {
  if (!MaskMaterial || !SelectTra) return;
  glm::vec2 c = uiPointOfWorld(SelectTra->position()) + glm::vec2(8, 0);
  MaskMaterial->SetVector("_Center", {c, 0, 0});
  MaskMaterial->SetFloat("_Silder", kObjectHole);
}

// For a button in the interface, whose position must not go through the world camera as
// UpdateMaskCircle would send it.
void UItoturial::UpdateMaskCircleUI() {
  if (!MaskMaterial || !SelectTra) return;
  MaskMaterial->SetVector("_Center", {uiPointOfElement(*SelectTra), 0, 0});
  MaskMaterial->SetFloat("_Silder", kButtonHole);
}

glm::vec2 UItoturial::MaskCenter() const {
  return MaskMaterial ? glm::vec2(MaskMaterial->GetVector("_Center")) : glm::vec2(0);
}

float UItoturial::MaskSize() const { return MaskMaterial ? MaskMaterial->GetFloat("_Silder") : 0; }

glm::vec2 UItoturial::HandPoint() const { return FingerTra ? FingerTra->anchoredPosition() : glm::vec2(0); }

void UItoturial::showBubble(float anchorY, const std::string& text) {
  // Equal minimum and maximum anchors pin the bubble to one point: the middle of the width, at the
  // given fraction of the height.
  if (TipsRectTra) TipsRectTra->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
  SetGroupState(TipsGroup, true);
  if (TipsLabel) TipsLabel->ShowText(text);
}

// Gestures.

void UItoturial::showHandPose(bool first) {
  SetAlpha(Finger1, first);
  SetAlpha(Finger2, !first);
}

void UItoturial::placeHand(glm::vec2 at) {
  if (!FingerTra) return;
  // A tween still running from the last drag would overwrite the new position on its next step.
  Tweens::Kill(FingerTra);
  FingerTra->SetAnchoredPosition(at);
}

void UItoturial::startGesture(Routine routine) {
  // Two gestures at once would fight over the hand's position and pose, so the old one ends first.
  if (gesture_) StopCoroutine(gesture_);
  gesture_ = StartCoroutine(std::move(routine));
}

glm::vec2 UItoturial::targetPoint() const {
  // The same 0.1 shift as in UpdateDirFlag, so the hand starts where the arrow is measured from.
  if (target_) return uiPointOfWorld(target_->transform().position() + glm::vec3(0.1f, 0, 0));
  return SelectTra ? uiPointOfElement(*SelectTra) : glm::vec2(0);
}

Routine UItoturial::tapGesture() {
  // The flag is read once per 0.7 second cycle, so clearing it alone would let the current cycle
  // run on; StopShowFinger stops the coroutine as well. The target is read again each time round,
  // so the hand follows a moving object.
  while (isShowFinger) {
    placeHand(targetPoint());
    showHandPose(true);
    co_await WaitForSeconds(0.2f);
    showHandPose(false);
    co_await WaitForSeconds(0.5f);
  }
}

Routine UItoturial::tapButtonGesture() {
  while (isShowFinger) {
    placeHand(SelectTra ? uiPointOfElement(*SelectTra) : glm::vec2(0));
    showHandPose(true);
    co_await WaitForSeconds(0.2f);
    showHandPose(false);
    co_await WaitForSeconds(0.5f);
  }
}

Routine UItoturial::dragGesture() {
  while (isShowFinger) {
    placeHand(targetPoint());
    showHandPose(true);
    co_await WaitForSeconds(0.2f);
    showHandPose(false);
    co_await WaitForSeconds(0.2f);
    if (FingerTra) ui::UITweens::AnchorPos(*FingerTra, glm::vec2(EndPos), 1.0f);
    // Waits 0.2 seconds longer than the slide takes, so the hand rests at the box before it jumps
    // back. A full cycle lasts 1.6 seconds.
    co_await WaitForSeconds(1.2f);
  }
}

// Conversions into the overlay's own layout units (origin at its centre).

glm::vec2 UItoturial::uiPointOfScreen(glm::vec2 screen) const {
  glm::vec2 local{0};
  // Measured against the overlay's own rectangle, so the result suits elements anchored at its
  // centre, whatever the screen resolution.
  ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(ui::RectTransform::Of(gameObject()), screen, nullptr, local);
  return local;
}

glm::vec2 UItoturial::uiPointOfWorld(glm::vec3 world) const {
  Camera* camera = Camera::main();
  // Without a main camera the world x and y pass as screen coordinates, which spares the callers a
  // check.
  return uiPointOfScreen(camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world));
}

glm::vec2 UItoturial::uiPointOfElement(const Transform& element) const {
  return uiPointOfScreen(ui::RectTransformUtility::WorldToScreenPoint(nullptr, element.position()));
}
