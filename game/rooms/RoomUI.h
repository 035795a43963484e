#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

class ShopItems;
class Transform;
namespace ui {
class RawImage;
struct Sprite;
}  // namespace ui

// What the room screens share: positions on the UI layer, the button sound, the shelf
// pictures, the shelves and the rooms' backdrops.
struct RoomUI {
  // An element's position in UI units on the effects layer (its world position without one).
  static glm::vec2 UIPos(const Transform& t);
  // A UI point back to a world point.
  static glm::vec3 WorldOf(glm::vec2 uiPos);
  static void ButtonSound();
  // A shelf picture (the kind icons) or a room sprite by name; none when there is no such sprite.
  static std::shared_ptr<const ui::Sprite> Picture(const std::string& name);
  // Shows the picture "Backgrounds/<name>.png" on a raw image, a plain colour without it.
  static void LoadBackdrop(ui::RawImage* image, const std::string& name);
  // The shelf prefab at `path`, made under `parent`; none, with an error naming `room`.
  static ShopItems* MakeShelf(const std::string& path, Transform& parent, const std::string& room);
  // Destroys the shelf in play, if there is one.
  static void DropShelf(ShopItems*& shelf);
};
