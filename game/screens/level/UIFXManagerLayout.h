#pragma once
#include <string>
#include <vector>

#include "engine/ui/LayoutNode.h"
#include "game/screens/framework/UIParticleFx.h"

// The effects layer over every screen: the pooled flying star and coin, the frozen-clock icon,
// and the places of its particle bursts, each with its look.
ui::layout::Node UIFXManagerLayout();

struct UIFXBurst {
  std::string path;  // element under the layer
  UIParticleFx::Settings settings;
};
// Stars where a match flies off, confetti on a clear, coins, sparkles where an object lands in
// the box, and a pop where a tap lifts one.
const std::vector<UIFXBurst>& UIFXBursts();
