#include "game/core/GameHooks.h"

#include "game/data/LocalizationManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Platform.h"

void InstallGameHooks() {
  LocalizationManager::GetLanguageHook = [] { return Platform::GetLanguage(); };
  LocalizationManager::StoreLanguageHook = [](int language) { PrefsManager::SetLocalizationData(language); };
  LocalizationManager::PushLocalizationCodeHook = [](const std::string& code) { Platform::SetPushLocalizationCode(code); };
  AudioManager::UseSettings({PrefsManager::GetSoundState, PrefsManager::SetSoundState, PrefsManager::GetMusicState,
                             PrefsManager::SetMusicState, [] { return false; }});
}
