#pragma once
#include <string>

#include "engine/ui/LayoutNode.h"

// Pieces the room screens' layouts share.
namespace RoomLayouts {

// The top bar: the pause button on the left and the room's title.
ui::layout::Node TopBar(std::string titleKey, std::string title);
// A room's title ribbon.
ui::layout::Node Title(std::string key, std::string text, float width);
// The red band that marks the loss line.
ui::layout::Node DangerBand(std::string name);

}  // namespace RoomLayouts
