#pragma once
#include <functional>
#include <string>

#include "engine/ui/FindChild.h"

class Transform;
namespace ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace ui

// What a screen's bind step does: finds its parts by their path below the screen's root
// (inside `folder` when one is given, e.g. "PopGroup/") and binds its buttons. A part that
// is not there is none, with an error in the log.
class ScreenBinder {
 public:
  explicit ScreenBinder(GameObject& root, std::string folder = "") : root_(root), folder_(std::move(folder)) {}

  template <class T>
  T* Find(const std::string& path) const {
    return ui::FindChild<T>(root_, folder_ + path);
  }
  GameObject* Object(const std::string& path) const;
  Transform* At(const std::string& path) const;
  ui::CanvasGroup* Group(const std::string& path) const;
  ui::Text* Text(const std::string& path) const;
  // A bar the player reads but cannot drag.
  ui::Slider* Bar(const std::string& path) const;
  // The element at `path`, whose tap now calls `click`.
  GameObject* Button(const std::string& path, std::function<void()> click) const;
  GameObject* Button(const std::string& path, std::function<void(GameObject*)> click) const;
  // The greyed video button shown while no video is ready: a tap only refuses.
  GameObject* GreyedVideoButton(const std::string& path) const;

 private:
  GameObject& root_;
  std::string folder_;
};
