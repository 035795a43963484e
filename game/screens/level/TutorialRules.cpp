/*
 * Holds the lesson texts in a drag and a tap wording, picks one by lesson index, and decides which
 * lesson flags and props to repair. The functions only return decisions; acting on a lesson or a
 * Repair is left to the caller.
 */
#include "game/screens/level/TutorialRules.h"

#include <algorithm>

#include "game/data/StrDictionary.h"

const std::array<std::string, 5> TutorialRules::Tips{
    "<#00CF00>Drag</color> to place the objects into the box and match <#00CF00>3 objects</color> to pop them.",
    "Can't find the objects to collect?\nTap the <#00CF00>hint button</color> for help.",
    "Did you drag the wrong object? Tap the <#00CF00>redo button</color> to cancel your last move.",
    "Bad placement?\nUse the <#00CF00>shake prop</color> to disorganize items.",
    "There's not much time left?\nUse the <#00CF00>pause-time prop</color> to frozen time.",
};

// Copies entries of Tips, so it must stay defined below it: these arrays are initialised from top
// to bottom.
const std::array<std::string, 5> TutorialRules::NewTips{
    "<#00CF00>Click</color> to place the objects into the box and match <#00CF00>3 objects</color> to pop them.",
    Tips[1],
    "Did you click the wrong object? Tap the <#00CF00>redo button</color> to cancel your last move.",
    Tips[3],
    Tips[4],
};

const std::array<std::string, 5> TutorialRules::NewTipIDs{"100244", "100245", "100246", Tips[3], Tips[4]};

// Lesson 1 names no gesture, so both styles share it. An index outside 0 to 2 is clamped: 7 gives
// text 4 and -1 gives text 3.
std::string TutorialRules::LessonText(int index, bool tapStyle) {
  switch (index) {
    case 0:
      return tapStyle ? StrDictionary::GetDictionaryString(NewTipIDs[0], NewTips[0], {}) : Tips[0];
    case 1:
      return StrDictionary::GetDictionaryString(NewTipIDs[1], Tips[1], {});
    case 2:
      return tapStyle ? StrDictionary::GetDictionaryString(NewTipIDs[2], NewTips[2], {}) : Tips[2];
    default:
      return Tips[size_t(std::clamp(index, 3, 4))];
  }
}

// The table is static, so the returned pointer stays valid after the call; a type without a row
// gives nullptr.
const TutorialRules::PropLesson* TutorialRules::LessonOf(TutorialType type) {
  static const std::array<PropLesson, 4> lessons{{
      {TutorialType::toolTips, 1, 1, "Tips"},
      {TutorialType::toolTakeBack, 0, 2, "TakeBack"},
      {TutorialType::toolTimeFreeze, 2, 4, "Timefreeze"},
      {TutorialType::toolShake, 3, 3, "Shake"},
  }};
  for (const PropLesson& lesson : lessons)
    if (lesson.type == type) return &lesson;
  return nullptr;
}

// The numbers stand for take back, tips, time freeze and shake, so this grants one freeze and one
// shake.
TutorialRules::Repair TutorialRules::ClearAll(bool takeBackShown, bool timeFreezeShown) {
  if (!takeBackShown || timeFreezeShown) return {};
  return {true, 0, 0, 1, 1};
}

// The player's level is not tested here; the caller has to do that.
TutorialRules::Repair TutorialRules::ForceClearAll(bool takeBackShown) {
  if (takeBackShown) return {};
  return {true, 1, 1, 1, 1};
}
