/*
 * Keeps a registry of enabled canvases and fits the root ones to the screen. OnEnable and
 * OnDisable maintain the registry in enabling order; RootCanvases filters and sorts a copy of it.
 * Awake already fits the rectangle, so it has a size before the first UI step.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace ui {
namespace {

std::vector<Canvas*>& enabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}
uint64_t nextSerial = 1;

}  // namespace

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0) return 1;
  // On a 1440x1280 screen with a 720x1280 reference the ratios are 2 and 1: a match of 0 gives 2,
  // 1 gives 1, and 0.5 gives 2^0.5, about 1.41. With expand the result is 1.
  float logWidth = std::log2(float(Screen::width) / referenceResolution.x);
  float logHeight = std::log2(float(Screen::height) / referenceResolution.y);
  if (expand) return std::exp2(std::min(logWidth, logHeight));
  float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  float scale = scaleFactor();
  glm::vec2 screen{float(Screen::width), float(Screen::height)};
  RectTransform& r = rectTransform();
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r.SetPivot({0.5f, 0.5f});
  // Size times scale covers the screen: 1440x1280 at scale 2 makes a layout of 720x640 units.
  r.SetSizeDelta(screen / scale);
  Transform& t = transform();
  if (t.localScale() != glm::vec3(scale)) t.SetLocalScale(scale);
  if (glm::vec2(t.localPosition()) != screen / 2.f) t.SetLocalPosition({screen / 2.f, 0});
  if (t.localRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

bool Canvas::isRootCanvas() const {
  // A disabled Canvas above counts too, so the one below it does not become a root.
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (p->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Awake() {
  // Set here and not in OnEnable, so switching a canvas off and on keeps its place among equal
  // orders.
  serial_ = nextSerial++;
  InstallUISystem();
  FitToScreen();
}

void Canvas::OnEnable() {
  enabledCanvases().push_back(this);
}

void Canvas::OnDisable() { std::erase(enabledCanvases(), this); }
// Erasing a pointer that is no longer listed does nothing, so this may follow OnDisable.
void Canvas::OnDestroy() { std::erase(enabledCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : enabledCanvases())
    if (c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial_ < b->serial_;
  });
  return out;
}

void Canvas::ForceUpdateCanvases() { LayoutCanvases(); }

}  // namespace ui
