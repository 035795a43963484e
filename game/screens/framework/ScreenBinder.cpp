/*
 * Turns paths below a screen's root into pointers and tap handlers. The folder is simply joined in
 * front of each path, so it must bring its own closing slash. A part that is not found comes back
 * as null, and the helpers pass that null on without touching it, so a caller checks before use.
 */
#include "game/screens/framework/ScreenBinder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/RewardVideo.h"

GameObject* ScreenBinder::Object(const std::string& path) const { return ui::FindChildObject(root_, folder_ + path); }

Transform* ScreenBinder::At(const std::string& path) const {
  GameObject* o = Object(path);
  return o ? &o->transform() : nullptr;
}

ui::CanvasGroup* ScreenBinder::Group(const std::string& path) const { return Find<ui::CanvasGroup>(path); }

ui::Text* ScreenBinder::Text(const std::string& path) const { return Find<ui::Text>(path); }

ui::Slider* ScreenBinder::Bar(const std::string& path) const {
  auto* bar = Find<ui::Slider>(path);
  if (bar) bar->interactable = false;
  return bar;
}

GameObject* ScreenBinder::Button(const std::string& path, std::function<void()> click) const {
  // The lambda takes a GameObject*, which selects the other overload; without that parameter the
  // call would come back to this one.
  return Button(path, [click = std::move(click)](GameObject*) { click(); });
}

GameObject* ScreenBinder::Button(const std::string& path, std::function<void(GameObject*)> click) const {
  GameObject* o = Object(path);
  // Assigned, not added: binding the same element again replaces its earlier handler.
  if (o) EventTriggerListener::Get(o)->onClick = std::move(click);
  return o;
}

GameObject* ScreenBinder::GreyedVideoButton(const std::string& path) const {
  return Button(path, [](GameObject* button) { RewardVideo::Refuse(button); });
}
