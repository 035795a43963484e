#pragma once
#include <string>

#include "engine/ui/LayoutNode.h"

// One theme row (640 x 250): the theme's picture, its name, the line under it (lock or
// unlock level), its six kinds, the lock cover and the selected mark. Elements: "Thumb",
// "TitleLabel", "InfoLabel", "Items/Item0".."Item5", "LockGroup", "SelectGroup".
ui::layout::Node ThemeItemLayout(const std::string& name);

// One cell of the level chooser (100 x 100): "Level", "LockFlag".
ui::layout::Node LevelItemLayout(const std::string& name);
