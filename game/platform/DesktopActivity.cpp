/*
 * Plays the phone's part with timers. Call answers questions at once and starts adverts, Tick
 * counts down the waits and the running advert, and Close or Skip ends it through finishShowing,
 * which sends the result back as a message. An advert's outcome is therefore never Call's return
 * value, and it is lost if sendMessage is unset. The showing_ state lets only one advert run at a
 * time.
 */
#include "game/platform/DesktopActivity.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  // The unsigned type matters: bytes of 0x80 and above would be negative as signed chars and be
  // escaped as control characters. As it is, UTF-8 text passes through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  return out + "\"";
}

long long physicalMemoryMegabytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  // MemTotal opens /proc/meminfo, so the first pair read matches; 16384000 kB gives 16000. If the
  // file can't be read, the answer is 4096.
  while (in >> key >> kb)
    if (key == "MemTotal:") return kb / 1024;
  return 4096;
}

const std::string kVideoType = "desktop";

}  // namespace

std::string NativeValueToJson(const NativeValue& v) {
  struct Visit {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(const std::string& s) const { return jsonString(s); }
  };
  return std::visit(Visit{}, v);
}

// The waits are read from settings_, which works because the header declares it before them. Both
// start full, so no advert is ready at launch unless its delay is zero.
DesktopActivity::DesktopActivity(Settings settings)
    : settings_(std::move(settings)),
      videoWait_(settings_.videoReadyDelay),
      interstitialWait_(settings_.interstitialReadyDelay) {}

DesktopActivity::Settings DesktopActivity::Instant(const std::string& logPath) {
  Settings s;
  s.videoReadyDelay = s.videoDuration = s.interstitialReadyDelay = s.interstitialDuration = 0;
  s.closeByItself = true;
  s.logPath = logPath;
  return s;
}

// Opens and closes the file for each line, so every entry is handed over before the game goes on.
// A file that can't be opened just loses the entry.
void DesktopActivity::logCall(const std::string& method, const std::vector<NativeValue>& args) const {
  if (settings_.logPath.empty()) return;
  std::string line = "{\"time\":" + std::to_string(Clock::LocalSeconds()) + ",\"call\":" + jsonString(method) + ",\"args\":[";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + NativeValueToJson(args[i]);
  line += "]}\n";
  FILE* f = std::fopen(settings_.logPath.c_str(), "a");
  // The size is checked before writing, so a log can pass the limit by its last line. The file is
  // closed before it is rotated, then opened again under the same name.
  if (f && std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) >= settings_.logLimit) {
    std::fclose(f);
    Files::RotateIfLarger(settings_.logPath, uintmax_t(settings_.logLimit));
    f = std::fopen(settings_.logPath.c_str(), "a");
  }
  if (!f) return;
  std::fputs(line.c_str(), f);
  std::fclose(f);
}

void DesktopActivity::send(const std::string& method, const std::string& argument) {
  if (sendMessage) sendMessage(method, argument);
}

NativeValue DesktopActivity::Call(const std::string& method, const std::vector<NativeValue>& args) {
  // A missing argument or one of another type reads as empty text.
  auto text = [&](size_t i) {
    return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i]) : std::string();
  };
  // Questions are answered above logCall, which keeps frequent polling out of the log.
  if (method == "internalGetTimeLeft") return int64_t(0);
  if (method == "internalIsVideoAdsReady") return showing_ == Showing::None && videoWait_ <= 0;
  if (method == "internalShowInterstitialAdsReady") return showing_ == Showing::None && interstitialWait_ <= 0;
  if (method == "internalIsAdsFree" || method == "GetFlurryTypeIsB") return false;
  if (method == "isNotificationOn") return notificationsOn_;
  if (method == "getModel") return std::string("Desktop");
  if (method == "getPhoneMemory") return int64_t(physicalMemoryMegabytes());
  if (method == "getAPILevel") return int32_t(30);

  logCall(method, args);
  // An advert asked for while another shows or before its wait is over is logged but starts
  // nothing, and no callback follows.
  if (method == "internalShowVideoAds" && showing_ == Showing::None && videoWait_ <= 0) {
    showing_ = Showing::Video;
    left_ = settings_.videoDuration;
    // The wait is refilled at the start but Tick leaves it alone while an advert shows, so the
    // default 4 s run from the close.
    videoWait_ = settings_.videoReadyDelay;
    readyAnnounced_ = false;
  } else if (method == "internalShowAdsInterstitial" && showing_ == Showing::None && interstitialWait_ <= 0) {
    showing_ = Showing::Interstitial;
    left_ = settings_.interstitialDuration;
    interstitialWait_ = settings_.interstitialReadyDelay;
    Engine::SetFocus(false);  // a full-screen advert takes the focus, as on the phone
  } else if (method == "internalShowAdsBanner") {
    banner_ = true;
  } else if (method == "internalHideAdsBanner") {
    banner_ = false;
  } else if (method == "setNotificationStatus" && !args.empty() && std::holds_alternative<bool>(args[0])) {
    notificationsOn_ = std::get<bool>(args[0]);
  } else if (method == "showToastLong" || method == "showToastShort") {
    toast_ = text(0);
    toastLeft_ = method == "showToastLong" ? 3.5f : 2.f;
  } else if (method == "Vibrate" || method == "VibrateMid" || method == "VibrateBig" || method == "VibrateTwice") {
    onVibrate.Invoke(method == "VibrateBig" ? 1.f : method == "VibrateMid" ? 0.6f : 0.35f);
  }
  return {};
}

void DesktopActivity::Tick(float dt) {
  // The subtraction happens only while time is left, so the text is cleared once, when the count
  // crosses zero.
  if (toastLeft_ > 0 && (toastLeft_ -= dt) <= 0) toast_.clear();
  if (showing_ == Showing::None) {
    videoWait_ -= dt;
    interstitialWait_ -= dt;
    // The flag limits the message to one per wait; starting a video arms it again.
    if (videoWait_ <= 0 && !readyAnnounced_) {
      readyAnnounced_ = true;
      send("VideoAdsReadyCallBack", "");
    }
    return;
  }
  left_ -= dt;
  if (left_ <= 0 && settings_.closeByItself) Close();
}

// Works before the countdown ends. Leaving a video early reports a skip, while an interstitial has
// no reward to lose and reports a normal close.
void DesktopActivity::Skip() {
  if (showing_ == Showing::Video) finishShowing(false);
  else if (showing_ == Showing::Interstitial) finishShowing(true);
}

void DesktopActivity::Close() {
  if (CanClose()) finishShowing(true);
}

void DesktopActivity::finishShowing(bool watched) {
  Showing was = showing_;
  // Cleared before the message goes out, so a handler that asks for the next advert is not refused
  // because this one still counts as showing.
  showing_ = Showing::None;
  left_ = 0;
  if (was == Showing::Video) {
    logCall(watched ? "VideoAdsClosedCallBack" : "VideoAdsSkipCallBack", {kVideoType});
    send(watched ? "VideoAdsClosedCallBack" : "VideoAdsSkipCallBack", kVideoType);
  } else {
    logCall("InterstitialAdCallBack", {std::string("closed")});
    send("InterstitialAdCallBack", "closed");
    Engine::SetFocus(true);
  }
}
