#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// A plain value crossing the bridge to the native activity.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;

// The phone side of the game: adverts, billing, notifications, vibration, analytics...
// Platform calls it by method name with plain arguments; it answers with a typed value and
// sends messages back (method name + one string) through `sendMessage`, which Platform sets.
// A phone build implements this over the Java bridge; the desktop build has DesktopActivity.
class Activity {
 public:
  virtual ~Activity() = default;
  virtual NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) = 0;
  // Advanced once per frame by unscaled real time (adverts counting down, readiness).
  virtual void Tick(float /*realSeconds*/) {}

  std::function<void(const std::string& method, const std::string& argument)> sendMessage;
};
