#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"

class GameObject;
class Transform;

enum class LoopType { Restart, Yoyo, Incremental };

// A value animated over time. Built through the Tweens functions, configured by chaining:
//   Tweens::Move(t, target, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// A killed tween never calls its completion.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
  Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops; loopType_ = type; return *this; }
  Tween& SetUpdate(bool ignoreTimeScale) { unscaled_ = ignoreTimeScale; return *this; }
  Tween& SetTarget(const void* target) { target_ = target; return *this; }
  Tween& SetOwner(const GameObject* owner) { owner_ = owner; return *this; }
  Tween& SetRelative(bool relative = true) { relative_ = relative; return *this; }
  Tween& SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
  Tween& SetId(int id) { id_ = id; return *this; }
  Tween& OnStart(std::function<void()> f) { onStart_ = std::move(f); return *this; }
  Tween& OnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return *this; }
  Tween& OnStepComplete(std::function<void()> f) { onStep_ = std::move(f); return *this; }
  Tween& OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }
  Tween& OnKill(std::function<void()> f) { onKill_ = std::move(f); return *this; }

  void Kill(bool complete = false);
  void Complete();
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  void Restart();

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  const void* target() const { return target_; }
  const GameObject* owner() const { return owner_; }
  int id() const { return id_; }
  std::shared_ptr<Tween> Ref() { return shared_from_this(); }

  // Driven by the manager (or by the sequence that holds it). False once finished or killed.
  bool Advance(float dt);
  bool ignoresTimeScale() const { return unscaled_; }
  bool isNested() const { return nested_; }  // held and driven by a sequence

 protected:
  friend class Sequence;
  explicit Tween(float duration) : duration_(duration) {}
  virtual void Begin() {}                   // capture start values
  virtual void Apply(float /*eased*/) {}    // 0 = start, 1 = end (may overshoot)
  virtual void NextLoop() {}                // incremental loops shift their values
  virtual void OnKilled() {}
  void gotoTime(float t, bool fireCallbacks);  // t without the delay, loops included
  void finish();

  float duration_;
  Ease ease_ = Ease::OutQuad;

 private:
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false, relative_ = false, autoKill_ = true;
  const void* target_ = nullptr;
  const GameObject* owner_ = nullptr;
  int id_ = 0;
  std::function<void()> onStart_, onUpdate_, onStep_, onComplete_, onKill_;

  float elapsed_ = 0;  // delay included
  int completedLoops_ = 0;
  bool begun_ = false, playing_ = true, complete_ = false, killed_ = false;
  bool nested_ = false;

 protected:
  bool relative() const { return relative_; }
};

// A value tween over any type with a lerp (float, vectors; quaternions use slerp).
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
  ValueTween& From(T start) { start_ = start; fixedStart_ = true; return *this; }

 protected:
  void Begin() override {
    if (!fixedStart_ && get_) start_ = get_();
    if (relative()) end_ = start_ + end_;
  }
  void Apply(float e) override { set_(lerp(start_, end_, e)); }
  void NextLoop() override {
    T delta = end_ - start_;
    start_ = end_;
    end_ = end_ + delta;
  }
  static T lerp(const T& a, const T& b, float e) { return a + (b - a) * e; }

 private:
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T start_{}, end_;
  bool fixedStart_ = false;
};

template <>
inline glm::quat ValueTween<glm::quat>::lerp(const glm::quat& a, const glm::quat& b, float e) {
  return glm::slerp(a, b, e);
}

// Tweens placed on a timeline: Append (after the last), Join (with the last), Insert (at a time),
// intervals and callbacks.
class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { ease_ = Ease::Linear; }
  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float at, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 protected:
  void Begin() override;
  void Apply(float eased) override;
  void OnKilled() override;

 private:
  struct Item {
    float start;
    std::shared_ptr<Tween> tween;     // none for a callback
    std::function<void()> callback;
    bool begun = false;
  };
  float place(float at, Tween& tween);
  std::vector<Item> items_;
  float lastStart_ = 0;
  float position_ = 0;  // local time reached so far
};

// A tween whose start and per-frame steps are given as functions.
class CustomTween : public Tween {
 public:
  CustomTween(float duration, std::function<void()> begin, std::function<void(float)> apply)
      : Tween(duration), begin_(std::move(begin)), apply_(std::move(apply)) {}

 protected:
  void Begin() override {
    if (begin_) begin_();
  }
  void Apply(float eased) override { apply_(eased); }

 private:
  std::function<void()> begin_;
  std::function<void(float)> apply_;
};

enum class RotateMode { Fast, FastBeyond360 };

namespace Tweens {

// Generic value tweens (the target is what Kill(target) matches; none by default).
Tween& To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration);
Tween& To(std::function<glm::vec2()> get, std::function<void(const glm::vec2&)> set, glm::vec2 end, float duration);
Tween& To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, glm::vec3 end, float duration);
Tween& To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, glm::vec4 end, float duration);
// A float from one value to another, handed to a setter each frame.
Tween& Float(float from, float to, float duration, std::function<void(float)> set);
// Calls back after a delay; a tween, so it can be killed.
Tween& DelayedCall(float seconds, std::function<void()> callback);

// Transform tweens; their target is the Transform and their owner its GameObject.
Tween& Move(Transform& t, glm::vec3 end, float duration);
Tween& LocalMove(Transform& t, glm::vec3 end, float duration);
Tween& Rotate(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween& LocalRotate(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween& LocalRotateQuaternion(Transform& t, glm::quat end, float duration);
Tween& Scale(Transform& t, glm::vec3 end, float duration);
Tween& Scale(Transform& t, float end, float duration);
// A bounce around the current scale that returns to it (the refusal wiggle uses this).
Tween& PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10);
Tween& ShakeRotation(Transform& t, float duration, glm::vec3 strength, int vibrato = 10);

Sequence& CreateSequence();

// Hands a tween built elsewhere to the manager.
Tween& Add(std::shared_ptr<Tween> tween);

int Kill(const void* target, bool complete = false);
int Complete(const void* target);
void KillOwnedBy(const GameObject* owner);
void KillAll(bool complete = false);
bool IsTweening(const void* target);
size_t ActiveCount();

void Update(float scaledDelta, float unscaledDelta);

}  // namespace Tweens
