#pragma once
#include "engine/ui/LayoutNode.h"

// The new-theme screen: the progress phase ("SliderGroup": the theme's emblem, one per theme
// "Pictures/Theme1"..; the bar "curSlider" and "SliderText") and the reveal phase
// ("poppanel": the theme's name, one per theme "Titles/Theme1"..; the preview of its kinds
// "ItemPic"; "CollectBtn").
ui::layout::Node UINewThemeLayout(int themeCount);
