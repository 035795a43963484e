#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Tween.h"

namespace ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI elements. Each tween's target is the element (so Tweens::Kill(&element) stops
// it) and its owner the element's GameObject (so it ends with the object).
namespace UITweens {

Tween& Fade(CanvasGroup& group, float alpha, float duration);
Tween& Fade(Graphic& graphic, float alpha, float duration);
Tween& Color(Graphic& graphic, glm::vec4 color, float duration);
Tween& Fill(Image& image, float amount, float duration);
Tween& AnchorPos(RectTransform& rect, glm::vec2 position, float duration);
Tween& SizeDelta(RectTransform& rect, glm::vec2 size, float duration);

}  // namespace UITweens
}  // namespace ui
