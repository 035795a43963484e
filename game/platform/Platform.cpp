/*
 * Passes the game's requests to the native activity by method name and brings its messages back
 * into the game. Requests go through call when no answer is needed and through callFor when one
 * is, with a fallback value for a missing or unusable answer. Messages are posted to the engine
 * and reach HandleMessage on the Platform component, which informs listeners, missions and
 * analytics. SetActivity must run before requests can have an effect, and Update drives the
 * activity and ends the loading cover.
 */
#include "game/platform/Platform.h"

#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/core/MissionEvents.h"
#include "game/persist/PrefsManager.h"

namespace {

// Set in Awake and cleared in OnDestroy; it does not own the component.
Platform* g_instance = nullptr;
std::shared_ptr<Activity> g_activity;
std::string g_languageOverride;

NativeValue call(const std::string& method, std::vector<NativeValue> args = {}) {
  if (!g_activity) return {};
  return g_activity->Call(method, args);
}

template <class T>
T callFor(const std::string& method, T fallback) {
  // Without an activity the fallback is returned silently; the warning below is for an activity
  // that answered with another type.
  if (!g_activity) return fallback;
  NativeValue v = g_activity->Call(method, {});
  if (const T* value = std::get_if<T>(&v)) return *value;
  // A 64-bit question also accepts a 32-bit answer, which widens without loss.
  if constexpr (std::is_same_v<T, int64_t>)
    if (const int32_t* narrow = std::get_if<int32_t>(&v)) return *narrow;
  Log::Warning("Platform: " + method + " gave no usable answer");
  return fallback;
}

void vibrate(const char* method) {
  // IsVibrate starts false and is read from the stored setting when the loading cover ends, so no
  // vibration is sent before then unless other code sets it.
  if (Platform::IsVibrate) call(method);
}

// File time: 100-nanosecond ticks since 1601-01-01, from the local clock.
int64_t localFileTime() {
  // The subtraction fits a clock that counts seconds from 0001-01-01; the factor 10000000 then
  // turns seconds into 100-nanosecond ticks.
  constexpr int64_t kDaysFrom0001To1601 = 584388;
  return (Clock::LocalSeconds() - kDaysFrom0001To1601 * 86400) * 10000000;
}

}  // namespace

void Platform::SetActivity(std::shared_ptr<Activity> activity) {
  g_activity = std::move(activity);
  if (!g_activity) return;
  g_activity->sendMessage = [](const std::string& method, const std::string& argument) {
    // The strings are captured by value because the posted function runs after this call has
    // returned. The receiver is looked up at delivery, so a message is dropped if no object named
    // "Platform" with this component exists then.
    Engine::Post([method, argument] {
      if (GameObject* host = GameObject::Find("Platform"))
        if (Platform* p = host->GetComponent<Platform>()) p->HandleMessage(method, argument);
    });
  };
}

Activity* Platform::currentActivity() { return g_activity.get(); }

Platform* Platform::Instance() {
  if (g_instance) return g_instance;
  // Covers a component that is in the scene but has not run Awake yet. Only when there is none is
  // a host created, and its name must stay "Platform" for messages to find it.
  if (Platform* found = Scene::Current().FindObjectOfType<Platform>(true)) return found;
  GameObject* host = GameObject::Create("Platform");
  host->DontDestroyOnLoad();
  return host->AddComponent<Platform>();
}

void Platform::Awake() {
  // The first instance wins. A later one destroys its whole game object and returns before the
  // preferences are initialised a second time.
  if (g_instance && g_instance != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  g_instance = this;
  transform().root()->gameObject().DontDestroyOnLoad();
  Init();
  PrefsManager::InitFirst();
}

void Platform::Init() {
  // The activity is chosen by the app before the game starts; nothing to look up here.
}

void Platform::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the pointer to the real instance.
  if (g_instance == this) g_instance = nullptr;
}

void Platform::Update() {
  // Unscaled time keeps the activity running at normal speed when game time is slowed or paused.
  if (g_activity) g_activity->Tick(Time::unscaledDeltaTime);
  if (IsHaveshowFakeLoadingover) return;
  ++timecount;
  // The cover stays for at least eleven updates and until the activity reports no time left.
  // Without an activity the answer is -1, so the eleventh update ends it. The static flag set
  // below makes this happen once per run.
  if (GetTimeLeft() <= 0 && timecount >= 11) {
    IsHaveshowFakeLoadingover = true;
    HideFakeLoading();
    IsVibrate = PrefsManager::GetVibrateState() == 1;
  }
}

int64_t Platform::GetTimeLeft() { return callFor<int64_t>("internalGetTimeLeft", -1); }
void Platform::HideFakeLoading() { call("internalHideFakeLoading"); }
bool Platform::IsVideoAdsReady() { return callFor<bool>("internalIsVideoAdsReady", false); }
void Platform::ShowVideoAds() { call("internalShowVideoAds"); }
bool Platform::IsShowInterstitialAdsReady() { return callFor<bool>("internalShowInterstitialAdsReady", false); }
void Platform::ShowAdsInterstitial() { call("internalShowAdsInterstitial"); }
void Platform::ShowFeatureView() { call("internalShowAdsBanner"); }
void Platform::HideFeatureView() { call("internalHideAdsBanner"); }

void Platform::CreateBilling() {
  std::string joined;
  // Two products "a" and "b" are sent as the single string "a#b"; an empty list sends an empty
  // string.
  for (size_t i = 0; i < coinSkus.size(); ++i) joined += (i ? "#" : "") + coinSkus[i];
  call("internalCreateBilling", {joined});
}

void Platform::Billing(const std::string& skuid) { call("internalBilling", {skuid}); }
bool Platform::IsAdsFree() { return callFor<bool>("internalIsAdsFree", false); }
void Platform::SetAdsFree() { call("setAdsFree", {true}); }
void Platform::Rating() { call("internalRating"); }

void Platform::SetPushLocalizationCode(const std::string& code) {
  if (!code.empty()) call("SetLocalizationSettings", {code});
}

void Platform::FlurryLogEvent(const std::string& eventName) { call("flurryLogEvent", {eventName}); }
void Platform::FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value) {
  call("flurryLogEventMap", {title, name, value});
}
void Platform::AFADViewTrackEvent(const std::string& adName) { call("AFADViewTrackEvent", {adName}); }
std::string Platform::GetPhoneModel() { return callFor<std::string>("getModel", ""); }
int64_t Platform::GetPhoneMemory() { return callFor<int64_t>("getPhoneMemory", 400); }
int Platform::GetAPILevel() { return callFor<int32_t>("getAPILevel", 20); }

void Platform::ShareImage(const std::string& imagePath, const std::string& text, int extraData) {
  call("shareImage", {imagePath, text, int32_t(extraData)});
}
void Platform::ToastLong(const std::string& s) { call("showToastLong", {s}); }
void Platform::ToastShort(const std::string& s) { call("showToastShort", {s}); }
void Platform::SetNotificationStatus(bool on) { call("setNotificationStatus", {on}); }
bool Platform::IsNotificationOn() { return callFor<bool>("isNotificationOn", true); }
bool Platform::FlurryTypeIsB() { return callFor<bool>("GetFlurryTypeIsB", false); }
void Platform::SetNotificationAlarm(bool isNextDay, int info, int randomTime) {
  // The casts choose the 32-bit integer form of NativeValue.
  call("setNotificationAlarm", {isNextDay, int32_t(info), int32_t(randomTime)});
}
void Platform::ClearNotification() { call("ClearNotification"); }
void Platform::Vibrate() { vibrate("Vibrate"); }
void Platform::VibrateBig() { vibrate("VibrateBig"); }
void Platform::VibrateMid() { vibrate("VibrateMid"); }
void Platform::VibrateTwice() { vibrate("VibrateTwice"); }

void Platform::SetLanguageOverride(const std::string& code) { g_languageOverride = code; }

std::string Platform::GetLanguageCode() {
  if (!g_languageOverride.empty()) return g_languageOverride;
  // The desktop's locale stands in for the phone's: "ja_JP.UTF-8" -> "ja".
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string locale = value;
    // Cuts at the first separator: "zh_CN.UTF-8" gives "zh". "C.UTF-8" gives "C", which is too
    // short, so the next variable is tried, and English is the last resort.
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.size() >= 2 && code.size() <= 3 && code != "C") return code;
  }
  return "en";
}

int64_t Platform::GetServerTime() { return Clock::LocalSeconds(); }

void Platform::TakeScreenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish) {
  StartCoroutine(screenshotRoutine(std::move(onStart), std::move(onFinish)));
}

// The callbacks are taken by value so that the coroutine still owns them after the wait.
Routine Platform::screenshotRoutine(std::function<void()> onStart, std::function<void(const std::string&)> onFinish) {
  if (onStart) onStart();
  // onStart runs before this wait, so changes it makes can still appear in the captured frame.
  co_await WaitForEndOfFrame();
  ToastLong("Wait a moment, we are taking a photo..");
  std::optional<Image> picture = Renderer::CaptureScreen();
  if (!picture) {
    Log::Warning("Platform: no picture to take a screenshot of");
    co_return;
  }
  // Sets the fourth byte of each pixel, its alpha, to 255 so the saved picture is fully opaque.
  for (size_t i = 3; i < picture->pixels.size(); i += 4) picture->pixels[i] = 255;
  std::string path = Files::PersistentDataPath() + "/" + std::to_string(localFileTime()) + ".png";
  // onFinish runs only after a successful save; a failed capture or save never calls it.
  if (picture->SavePng(path) && onFinish) onFinish(path);
}

void Platform::RegisterOnPurchaseListener(OnPurcasePackageSuccess listener, const void* owner) {
  // The owner pointer is the key by which UnRegisterOnPurchaseListener later removes the listener.
  onPurcasePackageSuccess.Add(std::move(listener), owner);
}

void Platform::UnRegisterOnPurchaseListener(const void* owner) { onPurcasePackageSuccess.RemoveAll(owner); }

void Platform::HandleMessage(const std::string& method, const std::string& argument) {
  if (method == "VideoAdsReadyCallBack") {
    if (!OnVideoAdsStateChange.Empty()) OnVideoAdsStateChange.Invoke(true);
  } else if (method == "VideoAdsClosedCallBack") {
    // With no handler set, the mission event and the analytics are left out as well. The handler
    // stays set after the call.
    if (!OnVideoAdsFinished) return;
    OnVideoAdsFinished(true);
    MissionEvents::RewardVideoWatched.Invoke();
    FlurryLogEventMap("VideoAds", "Finish", argument);
    AFADViewTrackEvent("Ads_Video_" + argument);
  } else if (method == "VideoAdsSkipCallBack") {
    if (!OnVideoAdsFinished) return;
    OnVideoAdsFinished(false);
    FlurryLogEventMap("VideoAds", "Skip", argument);
  } else if (method == "OnPurchaseSuccess") {
    if (argument.empty()) return;
    onPurcasePackageSuccess.Invoke(argument);
    // The two lists are matched by index up to the shorter one. With the default flags {false,
    // true}, buying the second product removes the adverts and buying the first does not. Purchase
    // listeners have already run by then.
    for (size_t i = 0; i < coinSkus.size() && i < adsFree.size(); ++i)
      if (coinSkus[i] == argument && adsFree[i]) SetAdsFree();
  } else if (method != "InterstitialAdCallBack" && method != "OnBillSuccessed") {
    // The two names tested above are expected messages that need no action, so they pass without a
    // warning.
    Log::Warning("Platform: unknown message " + method);
  }
}
