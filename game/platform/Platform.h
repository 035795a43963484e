#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/platform/Activity.h"

// The one place where the game talks to its native activity: adverts, billing, notifications,
// vibration, toasts, sharing, rating, device facts and analytics. Calls go by method name;
// answers come back as messages to the object named "Platform", delivered between frames.
// Without an activity every call returns its fallback and nothing is sent.
class Platform : public Component {
 public:
  using OnPurcasePackageSuccess = std::function<void(const std::string& productId)>;
  using OnFullSCreenExitClosedListener = std::function<void()>;
  using Void_Bool_Delegate = std::function<void(bool)>;

  static inline std::vector<std::string> coinSkus;
  static inline std::vector<bool> adsFree{false, true};
  Event<const std::string&> onPurcasePackageSuccess;
  OnFullSCreenExitClosedListener onFullSCreenExitClosed;
  static inline bool IsHaveshowFakeLoadingover = false;
  int timecount = 0;
  static inline bool IsVibrate = false;
  static inline Void_Bool_Delegate OnVideoAdsFinished;
  static inline Event<bool> OnVideoAdsStateChange;

  // The activity behind the bridge; none means no native side. Set before the game starts.
  static void SetActivity(std::shared_ptr<Activity> activity);
  static Activity* currentActivity();

  static Platform* Instance();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Init();

  // Calls into the activity.
  static int64_t GetTimeLeft();
  static void HideFakeLoading();
  static bool IsVideoAdsReady();
  static void ShowVideoAds();
  static bool IsShowInterstitialAdsReady();
  static void ShowAdsInterstitial();
  static void ShowFeatureView();
  static void HideFeatureView();
  static void CreateBilling();
  static void Billing(const std::string& skuid);
  static bool IsAdsFree();
  static void SetAdsFree();
  static void Rating();
  static void SetPushLocalizationCode(const std::string& code);
  static void FlurryLogEvent(const std::string& eventName);
  static void FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value);
  static void AFADViewTrackEvent(const std::string& adName);
  static std::string GetPhoneModel();
  static int64_t GetPhoneMemory();
  static int GetAPILevel();
  static void ShareImage(const std::string& imagePath, const std::string& text, int extraData);
  static void ToastLong(const std::string& toastString);
  static void ToastShort(const std::string& toastString);
  static void SetNotificationStatus(bool isNotificationOn);
  static bool IsNotificationOn();
  static bool FlurryTypeIsB();
  static void SetNotificationAlarm(bool isNextDay, int info, int randomTime);
  static void ClearNotification();
  static void Vibrate();
  static void VibrateBig();
  static void VibrateMid();
  static void VibrateTwice();

  // Calls that need no activity.
  static std::string GetLanguageCode();
  static std::string GetLanguage() { return GetLanguageCode(); }
  static void SetLanguageOverride(const std::string& code);  // the --lang option
  static int64_t GetServerTime();
  void TakeScreenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish);
  void RegisterOnPurchaseListener(OnPurcasePackageSuccess listener, const void* owner);
  void UnRegisterOnPurchaseListener(const void* owner);

  // A message from the activity, by method name.
  void HandleMessage(const std::string& method, const std::string& argument);

 private:
  Routine screenshotRoutine(std::function<void()> onStart, std::function<void(const std::string&)> onFinish);
};
