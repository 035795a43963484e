#pragma once

// The lesson running in a level: a prop lesson of the tutorial, or a booster lesson of the
// level start screen. None while no lesson runs.
enum class TutorialType : int {
  None = 0,
  toolTips = 1,
  toolTakeBack = 2,
  toolTimeFreeze = 3,
  toolShake = 4,
  BuffMagnet = 5,
  BuffTime = 6,
  BuffBonus = 7,
};
