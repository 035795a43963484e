/*
 * Runs one pointer interaction at a time, with SelectItem as the held object shared by both play
 * styles. Update sends each playable frame to tapFrame or dragFrame; both pick through castPick
 * and on release ask the ItemContainer whether the object enters, then report the answer through
 * released. When play stops or is locked, Update drops whatever is still held. Start measures the
 * camera angle and ground depth first, because InitBorderValue at game start and GetViewZ during a
 * drag compute from them.
 */
#include "game/field/GameController.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/field/FieldLayers.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/GameSettingManager.h"

namespace {
constexpr float kPickDistance = 50;
}

// A fuller field carries the held object higher, in steps: 120 objects give 1.6, 121 to 167 give
// 1.8, 168 and more give 2.0. Without an ItemManager the count is 0.
float GameController::SelectHeight() const {
  int n = ItemManager::Instance() ? ItemManager::Instance()->GetItemNums() : 0;
  return n <= 120 ? 1.6f : n <= 167 ? 1.8f : 2.0f;
}

float GameController::ortho() const { return MainCam ? MainCam->orthographicSize : 6.f; }

void GameController::Start() {
  GameEvents::GameStartEvent.Add([this] { OnGameStarted(); }, this);
  GameEvents::GamePauseEvent.Add([this] { OnGamePause(); }, this);
  GameEvents::GameResumeEvent.Add([this] { OnGameResume(); }, this);
  GameEvents::GameFinishedEvent.Add([this](bool w, bool f) { OnGameFinished(w, f); }, this);
  IsGamePlaying = false;
  if (!MainCam) MainCam = Camera::main();
  if (MainCam) {
    float x = MainCam->transform().eulerAngles().x;
    // Angles above 180 are folded to their negative twin before the sign is dropped: 300 becomes
    // -60 and is stored as 60.
    CameraAngleX = std::abs(x > 180 ? x - 360 : x);
    // Depth of the ground in the camera's own space, the base from which GetViewZ measures.
    if (Ground) DefaultViewZ = MainCam->transform().InverseTransformPoint(Ground->transform().position()).z;
  }
  SelectMask = Layers::Bit(FieldLayers::Item);
  // A mask set beforehand is kept. The ClickSelect layer belongs in it because a lifted object
  // moves to that layer, and the ray must go on hitting it while the finger rests there.
  if (ClickSelectMask == 0) ClickSelectMask = Layers::Bit(FieldLayers::Item) | Layers::Bit(FieldLayers::ClickSelect);
}

void GameController::OnDestroy() {
  GameEvents::GameStartEvent.RemoveAll(this);
  GameEvents::GamePauseEvent.RemoveAll(this);
  GameEvents::GameResumeEvent.RemoveAll(this);
  GameEvents::GameFinishedEvent.RemoveAll(this);
}

void GameController::OnGameStarted() {
  IsPause = false;
  IsGamePlaying = true;
  mCanDragFlag = true;
  isDragging = false;
  InitBorderValue();
  int level = LevelState::Current().CurLevel;
  ToturialFlag = level == 1 && PrefsManager::GetTutorial() == 0;
  ToolToturialFlag = level == 2;
  if (ToolToturialFlag && !PrefsManager::GetToolTutorial("Tips")) FieldEvents::PropLessonDue.Invoke(TutorialType::toolTips);
}

// The flag stays true only while the take-back lesson is the one returned. With take-back shown
// and shake not, the result is toolShake and the flag turns false, so released asks for no further
// lesson until the next game start.
TutorialType GameController::NextPropLesson(bool takeBackShown, bool shakeShown, bool timeFreezeShown,
                                            bool& lessonsGoOn) {
  lessonsGoOn = !takeBackShown;
  if (!takeBackShown) return TutorialType::toolTakeBack;
  if (!shakeShown) return TutorialType::toolShake;
  if (!timeFreezeShown) return TutorialType::toolTimeFreeze;
  return TutorialType::None;
}

// ToturialFlag is fixed at game start; reading the saved value again ends the lesson reports as
// soon as the tutorial is written as done.
bool GameController::firstLessonRuns() const { return ToturialFlag && PrefsManager::GetTutorial() == 0; }

void GameController::lessonTaken(ItemBase* item) {
  if (firstLessonRuns()) FieldEvents::LessonTargetTaken.Invoke(item);
}

void GameController::released(bool entered) {
  if (firstLessonRuns()) FieldEvents::LessonTargetReleased.Invoke(entered);
  if (!entered || !ToolToturialFlag) return;
  bool goOn = true;
  TutorialType next = NextPropLesson(PrefsManager::GetToolTutorial("TakeBack"), PrefsManager::GetToolTutorial("Shake"),
                                     PrefsManager::GetToolTutorial("Timefreeze"), goOn);
  ToolToturialFlag = goOn;
  if (next != TutorialType::None) FieldEvents::PropLessonDue.Invoke(next);
}

void GameController::OnGamePause() { IsPause = true; }

void GameController::OnGameResume() {
  IsPause = false;
  IsGamePlaying = true;
  isDragging = false;
}

void GameController::OnGameFinished(bool, bool) { IsGamePlaying = false; }

// Turns distances on the ground into shares of the screen height. The view covers b ground units
// from bottom to top: size 6 at 90 degrees gives b = 12, so the top limit is 1 - 1.8 / 12 = 0.85,
// and a box at z = -4 gives a bottom limit of -3.5 / 12 + 0.5, about 0.21. The angle is held at 1
// degree or more to keep the sine away from zero.
void GameController::InitBorderValue() {
  float o = ortho();
  newWidth = o * float(Screen::width) / float(Screen::height);
  float b = 2 * o / std::sin(glm::radians(std::max(CameraAngleX, 1.f)));
  TopLimitRatio = 1 - 1.8f / b;
  float boxZ = ItemContainer::Instance() ? ItemContainer::Instance()->transform().localPosition().z : 0;
  BottomLimitRatio = (boxZ + 0.5f) / b + 0.5f;
}

// Locks the pointer; Update lifts the lock by itself once more than 3 seconds have passed.
void GameController::SetStopDragTime() {
  StopDragTime = Time::time;
  mCanDragFlag = false;
}

void GameController::resetDrag() {
  // A y of -1 marks that there is no earlier pointer sample, which dragFrame tests before it takes
  // a difference.
  LastMousePos = {0, -1, 0};
  deltaMousePos = glm::vec3(0);
  SelectItem = nullptr;
  isDragging = false;
  StartDragPos = {0, 100, 0};
}

void GameController::BrokeSelect() {
  // Remembered before resetDrag clears SelectItem, so the lesson hears of a release only if
  // something was held.
  bool held = SelectItem != nullptr;
  if (SelectItem) SelectItem->DisSelect();
  resetDrag();
  if (held && firstLessonRuns()) FieldEvents::LessonTargetReleased.Invoke(false);
}

// The immediate form of BrokeSelect: the object gets its field scale at once instead of through a
// tween, and with nothing held the drag state is left untouched.
void GameController::BrokeCurSelect() {
  if (!SelectItem) return;
  SelectItem->DisSelectDir();
  resetDrag();
  if (firstLessonRuns()) FieldEvents::LessonTargetReleased.Invoke(false);
}

// Keeps the pointer inside the playable part of the screen. The side margin converts LRLimitDis
// into pixels: 0.2 at a width of 3.375 on a 720-pixel screen is about 43 pixels. A width of 0
// gives no margin rather than a division by zero.
glm::vec3 GameController::CalLimitMousePos(glm::vec3 pos) const {
  float H = float(Screen::height), W = float(Screen::width);
  float width = SceneController::Instance() ? SceneController::Instance()->GetNewWidth() : newWidth;
  float m = width > 0 ? LRLimitDis / width * W : 0;
  pos.y = std::clamp(pos.y, BottomLimitRatio * H, TopLimitRatio * H);
  pos.x = std::clamp(pos.x, m, W - m);
  return pos;
}

// Finds the view depth at which a point under the pointer floats SelectHeight above the ground. On
// a tilted orthographic camera the ground gets deeper towards the top of the screen by the
// cotangent of the angle: size 6 at 45 degrees adds 6 at the top edge. Going up by a height h
// shortens the ray by h / sin(a).
float GameController::GetViewZ(float MouseY) const {
  float a = glm::radians(std::max(CameraAngleX, 1.f));
  return DefaultViewZ + ortho() * (MouseY / float(Screen::height) - 0.5f) * 2 * std::tan(glm::radians(90.f) - a) -
         SelectHeight() / std::sin(a);
}

// The result tells whether the ray hit anything, which is not the same as finding an object: a hit
// without an ItemBase above it returns true with picked null, so callers test both.
bool GameController::castPick(uint32_t mask, ItemBase*& picked) {
  picked = nullptr;
  if (!MainCam) return false;
  glm::vec2 p = Input::mousePosition();
  Ray ray = MainCam->ScreenPointToRay({p.x, p.y, 0});
  if (!Physics::Raycast(ray, hit, kPickDistance, mask)) return false;
  picked = hit.gameObject ? hit.gameObject->GetComponentInParent<ItemBase>() : nullptr;
  return true;
}

void GameController::Update() {
  if (!mCanDragFlag && Time::time - StopDragTime > 3) mCanDragFlag = true;
  if (IsGamePlaying && mCanDragFlag && !IsPause) {
    GameSettingManager::IsClickEnterFlag() ? tapFrame() : dragFrame();
  } else if (SelectItem) {
    BrokeSelect();
  }
}

void GameController::dragFrame() {
  if (Input::GetMouseButtonDown(0) && !isDragging && !ui::EventSystem::IsPointerOverUI()) {
    LastMousePos = {0, -1, 0};
    deltaMousePos = glm::vec3(0);
    // An object can still be held here although isDragging is false, for instance after a resume;
    // it is dropped before a new one is picked.
    if (SelectItem) BrokeSelect();
    ItemBase* picked = nullptr;
    if (castPick(SelectMask, picked) && picked && (!ToturialFlag || IsLessonTarget(picked))) {
      SelectItem = picked;
      MaxZPos = picked->transform().position().z;
      if (ToturialFlag) lessonTaken(picked);
      picked->Select();
      isDragging = true;
      glm::vec2 p = Input::mousePosition();
      StartDragPos = {p.x, p.y, 0};
      DragTime = 0;
    }
  }
  if (Input::GetMouseButton(0) && isDragging && SelectItem) {
    DragTime += Time::deltaTime;
    glm::vec2 p = Input::mousePosition();
    MousePos = CalLimitMousePos({p.x, p.y, 0});
    curScreenSpace = {MousePos.x, MousePos.y, GetViewZ(MousePos.y)};
    curScreenToWorldPos = MainCam->ScreenToWorldPoint(curScreenSpace);
    SelectItem->transform().SetPosition(curScreenToWorldPos);
    // The farthest z reached during the drag; CheckItem uses it to choose how high on the screen a
    // release still counts as entering the box.
    MaxZPos = std::max(MaxZPos, curScreenToWorldPos.z);
    if (LastMousePos.y != -1) deltaMousePos = MousePos - LastMousePos;
    LastMousePos = MousePos;
  }
  if (Input::GetMouseButtonUp(0) && isDragging && SelectItem) {
    isDragging = false;
    DisSelectObj();
    DragTime = 0;
  }
}

// Throws the object with the pointer's last movement, screen y becoming world z. The length is
// capped at MaxForce and anything shorter than 1 counts as standing still: a step of (30, 40)
// pixels has length 50 and is scaled by 12 / 50 to (7.2, 9.6).
void GameController::DisSelectObj() {
  glm::vec3 f(deltaMousePos.x, 0, deltaMousePos.y);
  float len = glm::length(f);
  if (len > MaxForce) f *= MaxForce / len;
  if (glm::length(f) < 1) f = glm::vec3(0);
  MaxZPos = std::max(MaxZPos, SelectItem->transform().position().z);
  glm::vec2 p = Input::mousePosition();
  bool entered = false;
  if (ItemContainer* box = ItemContainer::Instance()) entered = box->CheckItem(SelectItem, f, {p.x, p.y, 0}, MaxZPos);
  else SelectItem->DisSelect();
  // Cleared before released runs, so the lesson listeners find no object held.
  SelectItem = nullptr;
  released(entered);
  LastMousePos = {0, -1, 0};
  deltaMousePos = glm::vec3(0);
}

// Picks on every frame the button is down, not just on the press, so a finger can slide from one
// object to the next; leaving them all drops the last one.
void GameController::tapFrame() {
  if (Input::GetMouseButton(0) && !ui::EventSystem::IsPointerOverUI()) {
    ItemBase* picked = nullptr;
    if (castPick(ClickSelectMask, picked)) {
      // Still on the same object: lifting it again would restart its tweens.
      if (SelectItem && picked == SelectItem) return;
      if (SelectItem) BrokeSelect();
      if (picked && ToturialFlag && !IsLessonTarget(picked)) picked = nullptr;
      SelectItem = picked;
      if (!SelectItem) return;
      if (ToturialFlag) lessonTaken(SelectItem);
      SelectItem->ClickSelect();
    } else if (SelectItem) {
      BrokeSelect();
    }
  }
  if (Input::GetMouseButtonUp(0) && SelectItem) {
    bool entered = false;
    if (ItemContainer* box = ItemContainer::Instance()) entered = box->CheckClickItem(SelectItem);
    else SelectItem->DisSelect();
    SelectItem = nullptr;
    released(entered);
  }
}
