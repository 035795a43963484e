#pragma once
#include <array>
#include <string>

#include "game/core/TutorialType.h"

// The tutorial's decisions: which object of the level-1 layout each step points at, the
// lesson texts by play style, what each prop lesson points at, unlocks and gives, and the
// repair of lesson flags for players already past the lessons.
struct TutorialRules {
  static constexpr int FirstLessonDone = 3;  // the stored step once level 1 has been taught

  // The field object (index into the field's live list) that step 0, 1, 2 points at.
  static int TargetIndex(int step) { return 2 - step; }

  static const std::array<std::string, 5> Tips, NewTips, NewTipIDs;
  // The bubble's text of a lesson: index 0 level 1, 1 tips, 2 take back, 3 shake, 4 time freeze.
  static std::string LessonText(int index, bool tapStyle);

  struct PropLesson {
    TutorialType type;
    int button;        // the HUD's prop index
    int textIndex;     // into the lesson texts
    const char* flag;  // the lesson flag, which also unlocks the button
  };
  // The lesson of a prop lesson type, or none.
  static const PropLesson* LessonOf(TutorialType type);

  // The repair at start-up and after a won level 2, by the stored flags and level.
  struct Repair {
    bool setAll = false;
    int takeBack = 0, tips = 0, timeFreeze = 0, shake = 0;  // props given
  };
  // ClearAllTutorial: the take-back lesson was seen but the end of it never ran.
  static Repair ClearAll(bool takeBackShown, bool timeFreezeShown);
  // ForceClearAllTutorial: a player past level 2 who never had the take-back lesson.
  static Repair ForceClearAll(bool takeBackShown);
};
