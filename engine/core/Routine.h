#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

// Routines: functions that wait across frames, written as C++ coroutines.
//
//   Routine Blink(Image* image) {
//     for (int i = 0; i < 3; ++i) {
//       image->SetAlpha(0);
//       co_await WaitForSeconds(0.2f);
//       image->SetAlpha(1);
//       co_await NextFrame();
//     }
//   }
//   component->StartCoroutine(Blink(image));
//
// A routine runs at once until its first wait. It may co_await another Routine, which then
// runs inside it to the end.

struct RoutineWait {
  enum class Kind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Until, While, Child };
  Kind kind = Kind::None;
  double until = 0;
  int64_t frame = 0;
  uint64_t serial = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return bool(handle_); }

  // Awaiting a routine runs it as part of the awaiting one.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Identifies a started routine; empty when it could not be started.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace routine_detail {
void Suspend(Routine::Handle h, RoutineWait::Kind kind, double amount = 0, std::function<bool()> pred = {});
}

template <RoutineWait::Kind K>
struct RoutineAwaiter {
  double amount = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { routine_detail::Suspend(h, K, amount, std::move(predicate)); }
  void await_resume() const noexcept {}
};

inline auto NextFrame() { return RoutineAwaiter<RoutineWait::Kind::NextFrame>{}; }
inline auto WaitForSeconds(float seconds) { return RoutineAwaiter<RoutineWait::Kind::Seconds>{seconds, {}}; }
inline auto WaitForSecondsRealtime(float seconds) {
  return RoutineAwaiter<RoutineWait::Kind::RealSeconds>{seconds, {}};
}
inline auto WaitForEndOfFrame() { return RoutineAwaiter<RoutineWait::Kind::EndOfFrame>{}; }
inline auto WaitForFixedUpdate() { return RoutineAwaiter<RoutineWait::Kind::FixedUpdate>{}; }
inline auto WaitUntil(std::function<bool()> condition) {
  return RoutineAwaiter<RoutineWait::Kind::Until>{0, std::move(condition)};
}
inline auto WaitWhile(std::function<bool()> condition) {
  return RoutineAwaiter<RoutineWait::Kind::While>{0, std::move(condition)};
}
