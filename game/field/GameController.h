#pragma once
#include "engine/physics/Physics.h"
#include "game/core/Singleton.h"
#include "game/core/TutorialType.h"

class ItemBase;
class Camera;

// Turns the pointer into play: picks the object under the finger, carries or lifts it, and on
// release hands it to the box or drops it back. Drag style or tap style by the play style.
class GameController : public SingletonComponent<GameController> {
 public:
  bool IsGamePlaying = false;
  GameObject* Ground = nullptr;
  float DefaultViewZ = 0;
  Camera* MainCam = nullptr;
  ItemBase* SelectItem = nullptr;
  float MaxZPos = 0;
  uint32_t SelectMask = 0;
  uint32_t ClickSelectMask = 0;
  float CameraAngleX = 0;
  bool isDragging = false;
  float DragTime = 0;
  glm::vec3 StartDragPos{0, 100, 0};
  RaycastHit hit;
  glm::vec3 LastMousePos{0, -1, 0};
  glm::vec3 deltaMousePos{0};
  float MaxForce = 12;
  glm::vec3 MousePos{0};
  float TopLimitRatio = 0.86f;
  float BottomLimitRatio = 0.2f;
  float LRLimitDis = 0.2f;
  float newWidth = 0;
  glm::vec3 curScreenSpace{0};
  glm::vec3 curScreenToWorldPos{0};
  bool mCanDragFlag = true;
  float StopDragTime = 0;
  bool IsPause = false;
  bool ToturialFlag = false;
  bool ToolToturialFlag = false;
  // The one object the level-1 lesson lets the player take (set by the lesson), or none.
  ItemBase* LessonTarget = nullptr;

  bool CanDragFlag() const { return mCanDragFlag; }
  float SelectHeight() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnGameStarted();
  void OnGamePause();
  void OnGameResume();
  void OnGameFinished(bool IsWin, bool IsContainerFull);
  void InitBorderValue();
  void SetPauseState(bool istrue) { IsPause = istrue; }
  void SetStopDragTime();
  void BrokeSelect();
  void BrokeCurSelect();
  glm::vec3 CalLimitMousePos(glm::vec3 pos) const;
  float GetViewZ(float MouseY) const;
  bool IsLessonTarget(const ItemBase* item) const { return LessonTarget && item == LessonTarget; }

  // The prop lesson due after an object entered the box on level 2, by the lesson flags
  // already written; `lessonsGoOn` turns false once no lesson can follow this one.
  static TutorialType NextPropLesson(bool takeBackShown, bool shakeShown, bool timeFreezeShown, bool& lessonsGoOn);

 private:
  void dragFrame();
  void tapFrame();
  void DisSelectObj();
  void resetDrag();
  bool castPick(uint32_t mask, ItemBase*& picked);
  bool firstLessonRuns() const;
  void lessonTaken(ItemBase* item);
  void released(bool entered);
  float ortho() const;
};
