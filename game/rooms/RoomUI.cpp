/*
 * Gives both fill rooms static helpers that keep no state of their own and meet an absent effects
 * layer, sprite, backdrop file or shelf component with a fallback, a log line or a null result.
 */
#include "game/rooms/RoomUI.h"

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/AudioManager.h"
#include "game/rooms/ShopItems.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"

glm::vec2 RoomUI::UIPos(const Transform& t) {
  UIFXManager* fx = UIFXManager::Instance();
  // Without the layer, UI and world units are taken as equal, here and in WorldOf, so the distance
  // between two converted points still uses one scale.
  return fx && fx->ParentRect ? fx->GetUIPosByUICamera(t.position()) : glm::vec2(t.position());
}

glm::vec3 RoomUI::WorldOf(glm::vec2 uiPos) {
  UIFXManager* fx = UIFXManager::Instance();
  return fx && fx->ParentRect ? fx->ParentRect->transform().TransformPoint({uiPos, 0}) : glm::vec3(uiPos, 0);
}

void RoomUI::ButtonSound() {
  if (auto* audio = AudioManager::Instance()) audio->PlayButtonSound();
}

std::shared_ptr<const ui::Sprite> RoomUI::Picture(const std::string& name) {
  UIManager* manager = UIManager::Instance();
  auto sprite = manager ? manager->GetGameSprite(name) : nullptr;
  if (!sprite && manager) Log::Warning("Rooms: no picture " + name);
  return sprite;
}

void RoomUI::LoadBackdrop(ui::RawImage* image, const std::string& name) {
  // A texture already set is kept, so reopening a room doesn't read the file again; after a failed
  // load it stays null and the next opening tries once more.
  if (!image || image->texture) return;
  if (auto file = Files::FindAsset("Backgrounds/" + name + ".png"))
    if (auto picture = Image::LoadPng(*file)) image->texture = std::make_shared<::Image>(std::move(*picture));
  if (!image->texture) {
    Log::Warning("Rooms: no backdrop " + name);
    image->color = {0.98f, 0.86f, 0.66f, 1};
  }
}

ShopItems* RoomUI::MakeShelf(const std::string& path, Transform& parent, const std::string& room) {
  GameObject* made = Instantiate(Resources::Load<Prefab>(path), &parent);
  ShopItems* shelf = made ? made->GetComponent<ShopItems>() : nullptr;
  if (!shelf) Log::Error(room + ": no shelf " + path);
  return shelf;
}

void RoomUI::DropShelf(ShopItems*& shelf) {
  // The caller's own pointer is cleared through the reference, so a second call does nothing.
  if (shelf) GameObject::Destroy(&shelf->gameObject());
  shelf = nullptr;
}
