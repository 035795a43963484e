#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/ui/ScreenCamera.h"

namespace ui {

class RectTransform;

// Conversions between screen points, world points and points in a UI element's rectangle.
// A null camera is the UI camera (world units are screen pixels).
namespace RectTransformUtility {

glm::vec2 WorldToScreenPoint(const ScreenCamera* camera, const glm::vec3& world);
Ray ScreenPointToRay(const ScreenCamera* camera, glm::vec2 screen);

// The point of the element's plane under a screen point, in the element's local
// coordinates (origin at its pivot). False when the plane is seen edge-on or behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const ScreenCamera* camera,
                                        glm::vec2& local);
// The same point in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const ScreenCamera* camera,
                                        glm::vec3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const ScreenCamera* camera = nullptr);

}  // namespace RectTransformUtility
}  // namespace ui
