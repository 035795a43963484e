#pragma once
#include <string>
#include <vector>

#include "engine/ui/Layout.h"

// Layout pieces the pop-up screens share.
namespace LayoutParts {

// Body text on the light pop-up panel.
inline constexpr glm::vec4 kBrown{0.5f, 0.32f, 0.18f, 1};

// A label with the brown outline, centred, filling its parent.
ui::layout::Node Caption(std::string name, std::string text, float size);
// The same with the localised text of `key`.
ui::layout::Node LocalCaption(std::string name, std::string key, std::string text, float size);
// The video mark at the left of a video button.
ui::layout::Node VideoIcon(std::string name, float x, float size);
// A video button filling its own group (hidden unless `shown`), `content` over the button.
ui::layout::Node VideoButton(std::string group, std::string button, std::string sprite, bool shown,
                             std::vector<ui::layout::Node> content);

}  // namespace LayoutParts
