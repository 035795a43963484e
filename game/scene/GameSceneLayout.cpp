/*
 * Holds the one shared layout, made from the header's defaults on first use.
 */
#include "game/scene/GameSceneLayout.h"

const GameSceneLayout& GameLayout() {
  static const GameSceneLayout layout;
  return layout;
}
