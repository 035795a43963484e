#pragma once

// Holds the whole play field still while the game is paused: the objects and the box with
// their updates, routines and tweens, the field effects, the magnet, the input and the
// physics. Thawing goes on exactly where the field stopped.
struct FieldFreeze {
  static void Set(bool frozen);
  static bool IsFrozen();
};
