/*
 * Fills the callback slots through which data, localization and audio reach settings, preferences
 * and the platform, so those modules need not include them. It has to run before anything relies
 * on a hook.
 */
#include "game/core/GameHooks.h"

#include "game/data/DataHooks.h"
#include "game/data/LocalizationManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"

void InstallGameHooks() {
  // Asks for the tier at each call, so data and audio both follow a later change of quality.
  auto worst = [] { return QualityManager::CurrentQuality() == Quality::Worst; };
  DataHooks::IsClickEnterFlag = [] { return GameSettingManager::IsClickEnterFlag(); };
  DataHooks::IsWorstQuality = worst;
  LocalizationManager::GetLanguageHook = [] { return Platform::GetLanguage(); };
  LocalizationManager::StoreLanguageHook = [](int language) { PrefsManager::SetLocalizationData(language); };
  LocalizationManager::PushLocalizationCodeHook = [](const std::string& code) { Platform::SetPushLocalizationCode(code); };
  AudioManager::UseSettings({PrefsManager::GetSoundState, PrefsManager::SetSoundState, PrefsManager::GetMusicState,
                             PrefsManager::SetMusicState, worst});
}
