#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/core/TutorialType.h"

struct DailyChallengeData;
class ItemBase;

// What the play field tells the rest of the game. The field raises these; the HUD, the
// effects, the missions, the tutorial and the game flow subscribe.
struct FieldEvents {
  // The field is set up for a level: the countdown in seconds (0: none) it hands the HUD.
  static inline Event<int> LevelTimeSet;
  // A challenge level is set up; its record decides the HUD's challenge line.
  static inline Event<const DailyChallengeData&> ChallengeSet;
  // The drop is over and the level can begin (the game flow applies the boosters).
  static inline Event<> LevelPrepared;
  // Three of a kind left the box, at this point of the field, once their animation ended.
  static inline Event<glm::vec3> Matched;
  // Three of a kind (ItemData::mType) count as matched for the missions: they left the box,
  // the magnet took them, or the bonus time chose them to blow up.
  static inline Event<int> KindMatched;
  // A bomb of the bonus time blew up here.
  static inline Event<glm::vec3> BombExploded;
  // The box holds six objects and no prop can help: the take-back hint.
  static inline Event<> BoxNearlyFull;
  // Field and box are empty (before the win, or before the star challenge's clear-all).
  static inline Event<> FieldCleared;
  // A star challenge's field is cleared: its clear-all step runs instead of the win.
  static inline Event<> StarChallengeCleared;

  // The lessons. Level 1 is laid out for a player who has not had its lesson: it starts.
  static inline Event<> FirstLessonDue;
  // During the level-1 lesson the player took the object it points at...
  static inline Event<ItemBase*> LessonTargetTaken;
  // ...and let go of it; true when it went into the box.
  static inline Event<bool> LessonTargetReleased;
  // On level 2 the next prop lesson is due (at the start, or after an object entered the box).
  static inline Event<TutorialType> PropLessonDue;
};
