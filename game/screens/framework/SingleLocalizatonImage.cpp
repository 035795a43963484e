/*
 * Chooses a sprite name by language number and an atlas by AtlasIndex, then puts that sprite on
 * the image. When the image, the name, the atlas or the sprite is missing, the picture already
 * there stays.
 */
#include "game/screens/framework/SingleLocalizatonImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/LocalizationManager.h"
#include "game/screens/framework/UIManager.h"

void SingleLocalizatonImage::show() {
  if (!curimage) curimage = gameObject().GetComponent<ui::Image>();
  // The cast turns a negative language number into a huge one, so the single range check below
  // covers both ends.
  size_t language = size_t(LocalizationManager::Localization);
  if (!curimage || language >= ImageNames.size() || ImageNames[language].empty()) return;
  // Through the screen manager once there is one; the boot scene's loading screen comes first.
  UIManager* manager = UIManager::Instance();
  // Used only while there is no screen manager. This chain and the one below must map each index
  // to the same atlas; in both, the last branch takes GameAtlas and any unknown number.
  const char* resource = AtlasIndex == MainAtlas      ? "Atlas/Match"
                         : AtlasIndex == ThemeAtlas   ? "Atlas/Theme"
                         : AtlasIndex == LoadingAtlas ? "Atlas/Loading"
                                                      : "Atlas/GameRoom";
  const ui::SpriteAtlas* atlas = !manager                      ? Resources::Load<ui::SpriteAtlas>(resource)
                                 : AtlasIndex == MainAtlas    ? manager->MainAtlas()
                                 : AtlasIndex == ThemeAtlas   ? manager->ThemeAtlas()
                                 : AtlasIndex == LoadingAtlas ? manager->LoadingAtlas()
                                                              : manager->GameAtlas();
  const std::string& name = ImageNames[language];
  if (!atlas || !atlas->HasSprite(name)) {
    Log::Warning("SingleLocalizatonImage: no sprite " + name + " for " + gameObject().name());
    return;
  }
  curimage->sprite = atlas->GetSprite(name);
  // Comes after the sprite is set, because the native size is that of the current sprite.
  if (IsResetSize) curimage->SetNativeSize();
}
