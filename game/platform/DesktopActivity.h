#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/platform/Activity.h"

// The desktop stand-in for the phone activity. Rewarded videos become ready a few seconds
// after start and after each showing; showing one covers the screen with a stand-in advert
// (a countdown, a skip button, a close button at the end) that answers with the real callback
// messages. Interstitials work alike. Notifications, analytics, tracking, rating, sharing and
// toasts are written as JSON lines to a log file.
class DesktopActivity : public Activity {
 public:
  struct Settings {
    float videoReadyDelay = 4;     // seconds until a rewarded video is ready (again)
    float videoDuration = 5;       // seconds the stand-in video plays before it can be closed
    float interstitialReadyDelay = 4;
    float interstitialDuration = 3;
    bool closeByItself = false;    // the advert closes when its countdown ends (no click needed)
    std::string logPath;           // JSON lines; empty: no log
    long logLimit = 1 << 20;       // bytes; a longer log becomes logPath + ".1" and a new one begins
  };
  enum class Showing { None, Video, Interstitial };

  explicit DesktopActivity(Settings settings);
  // Readiness and durations of zero, closing by itself: for tests and bots.
  static Settings Instant(const std::string& logPath = "");

  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) override;
  void Tick(float realSeconds) override;

  // The stand-in advert, as the overlay draws it and the player answers it.
  Showing showing() const { return showing_; }
  float secondsLeft() const { return left_; }
  bool CanClose() const { return showing_ != Showing::None && left_ <= 0; }
  void Skip();   // the player leaves a video early: no reward
  void Close();  // the player closes the advert at the end
  bool bannerVisible() const { return banner_; }
  const std::string& toast() const { return toast_; }
  float toastSecondsLeft() const { return toastLeft_; }

  Event<float> onVibrate;  // strength 0-1: the window shakes the camera

 private:
  void finishShowing(bool watched);
  void logCall(const std::string& method, const std::vector<NativeValue>& args) const;
  void send(const std::string& method, const std::string& argument);

  Settings settings_;
  float videoWait_, interstitialWait_;
  Showing showing_ = Showing::None;
  float left_ = 0;
  bool readyAnnounced_ = false;
  bool banner_ = false;
  bool notificationsOn_ = true;
  std::string toast_;
  float toastLeft_ = 0;
};

std::string NativeValueToJson(const NativeValue& v);
