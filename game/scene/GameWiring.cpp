/*
 * Fills the link slots declared in the core layer with lambdas that forward to the settings,
 * platform, storage, analytics and flow managers, so lower layers can call upward without
 * including them. Wiring stores only callables; the managers are reached later, when a link is
 * invoked. The unset check is meaningful only after wiring has run.
 */
#include "game/scene/GameWiring.h"


#include "engine/core/Log.h"
#include "game/core/Links.h"
#include "game/flow/GameManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"

namespace {

// Args is deduced from the member's own parameter list, so one helper fits operations with
// different signatures.
template <class... Args>
auto Flow(void (GameManager::*operation)(Args...)) {
  // Captures just the member pointer; the instance is looked up on every call, so wiring may
  // precede the manager's creation. With no instance the call is dropped with a warning.
  return [operation](Args... args) {
    if (GameManager* flow = GameManager::Instance()) (flow->*operation)(args...);
    else Log::Warning("GameWiring: no game flow to start a level");
  };
}

}  // namespace

void GameWiring::Wire() {
  Links::IsClickEnterFlag.Set([] { return GameSettingManager::IsClickEnterFlag(); });
  // Compared at each call, so a later quality change is seen.
  Links::IsWorstQuality.Set([] { return QualityManager::CurrentQuality() == Quality::Worst; });

  Links::GetLanguage.Set([] { return Platform::GetLanguage(); });
  Links::StoreLanguage.Set([](int language) { PrefsManager::SetLocalizationData(language); });
  Links::PushLocalizationCode.Set([](const std::string& code) { Platform::SetPushLocalizationCode(code); });

  Links::ReportPropGot.Set([](const std::string& name) { FlurryManager::GetProps(name); });
  Links::ReportBuffGot.Set([](int index) { FlurryManager::BuffGetFlurry(index); });
  Links::ReportBuffUsed.Set([](int index) { FlurryManager::BuffUseFlurry(index); });
  Links::ReportSegmentFailNum.Set([](int num) { FlurryManager::LevelSegmentFailNum(num); });
  Links::ReportMissionTotal.Set([](int num) { FlurryManager::MissionALL(num); });

  Links::InitLevel.Set(Flow(&GameManager::initLevel));
  Links::CreateLevel.Set(Flow(&GameManager::CreateLevel));
  Links::CreateChallengeLevel.Set(Flow(&GameManager::CreateChallengeLevel));
}

std::vector<std::string> GameWiring::UnsetLinks() { return LinkBase::UnsetNames(); }

void GameWiring::ReportUnset() {
  for (const std::string& name : UnsetLinks()) Log::Error("Link " + name + " is not set");
}
