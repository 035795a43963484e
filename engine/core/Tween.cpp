/*
 * Runs timed animations and plays groups of them on a shared timeline. The builders make a tween
 * and Add puts it in one static list; Update advances the live entries that no sequence drives.
 * Advance waits out the delay, captures start values once and has gotoTime turn time into an eased
 * fraction for Apply. A sequence moves its children through gotoTime directly, so they bypass
 * Advance and finish. Killing only marks a tween: the list drops it at the end of Update, so a
 * builder's reference stays valid at least until then.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace {

struct Manager {
  std::vector<std::shared_ptr<Tween>> active;  // nested ones too: driven by their sequence, not by Update
};

Manager& manager() {
  static Manager m;
  return m;
}

constexpr float kInfinite = std::numeric_limits<float>::infinity();

}  // namespace

// ---- Tween -------------------------------------------------------------------------------

float Tween::Duration(bool includeLoops) const {
  // Negative loops mean endless and give infinity; 0 loops counts as 1.
  if (!includeLoops) return duration_;
  return loops_ < 0 ? kInfinite : duration_ * float(std::max(loops_, 1));
}

float Tween::Elapsed(bool includeLoops) const {
  float t = std::max(0.f, elapsed_ - delay_);
  // Without loops this is the time within the current pass: 5 s into a 2 s tween gives 1. The
  // zero-duration test keeps fmod from dividing by zero.
  return includeLoops || duration_ <= 0 ? t : std::fmod(t, duration_);
}

// Places the tween at an absolute time rather than stepping it. With duration 2 and 3 loops, t = 5
// gives loop 2 and fraction 0.5, and completedLoops_ catches up to 2 even when one frame skips
// several loops.
void Tween::gotoTime(float t, bool fireCallbacks) {
  int loops = loops_ < 0 ? std::numeric_limits<int>::max() : std::max(loops_, 1);
  if (duration_ <= 0) {
    Apply(1);
    complete_ = true;
    return;
  }
  float full = Duration(true);
  complete_ = t >= full;
  if (complete_) t = full;
  // Capped at the last loop so that the exact end reads as fraction 1 of that loop, not fraction 0
  // of one more. A two-loop yoyo therefore ends on its start value.
  int loop = std::min(int(t / duration_), loops - 1);
  while (completedLoops_ < loop) {
    ++completedLoops_;
    if (loopType_ == LoopType::Incremental) NextLoop();
    if (fireCallbacks && onStep_) onStep_();
  }
  float frac = std::clamp((t - float(loop) * duration_) / duration_, 0.f, 1.f);
  bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Apply(EaseValue(ease_, backwards ? 1 - frac : frac));
}

void Tween::finish() {
  // gotoTime reports a step only when a later loop is entered, so the last loop's step is reported
  // here.
  if (onStep_) onStep_();
  if (onComplete_) onComplete_();
  if (autoKill_ && !killed_) {
    killed_ = true;
    OnKilled();
    if (onKill_) onKill_();
  }
}

// The first frame past the delay keeps its surplus: delay 0.5 and dt 0.6 start the tween at 0.1.
// Paused or completed tweens return true because they are still alive. Callbacks may kill the
// tween, hence the repeated killed_ checks.
bool Tween::Advance(float dt) {
  if (killed_) return false;
  if (!playing_ || complete_) return true;
  elapsed_ += dt;
  if (elapsed_ < delay_) return true;
  if (!begun_) {
    begun_ = true;
    Begin();
    if (onStart_) onStart_();
    if (killed_) return false;
  }
  gotoTime(elapsed_ - delay_, true);
  if (killed_) return false;
  if (onUpdate_) onUpdate_();
  if (complete_ && !killed_) finish();
  return !killed_;
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete();
    // Completing an auto-kill tween has already run the kill callbacks; going on would run them
    // twice. An endless tween can't complete, so it falls through and is just killed.
    if (killed_) return;
  }
  killed_ = true;
  OnKilled();
  if (onKill_) onKill_();
}

void Tween::Complete() {
  if (killed_ || complete_ || loops_ < 0) return;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  elapsed_ = delay_ + Duration(true);
  // Jumps silently over the remaining loops; finish then reports one step and the completion.
  gotoTime(Duration(true), false);
  complete_ = true;
  finish();
}

// The delay runs again, but begun_ stays set, so the start values are not captured afresh and
// onStart_ does not fire a second time.
void Tween::Restart() {
  if (killed_) return;
  elapsed_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  playing_ = true;
  if (begun_) gotoTime(0, false);
}

// ---- Sequence ----------------------------------------------------------------------------

float Sequence::place(float at, Tween& tween) {
  tween.nested_ = true;
  items_.push_back({at, tween.Ref(), nullptr});
  float end = at + tween.delay_ + tween.Duration(true);
  if (std::isfinite(end)) duration_ = std::max(duration_, end);
  return at;
}

Sequence& Sequence::Append(Tween& tween) {
  lastStart_ = place(duration_, tween);
  return *this;
}
Sequence& Sequence::Join(Tween& tween) {
  place(lastStart_, tween);
  return *this;
}
Sequence& Sequence::Insert(float at, Tween& tween) {
  // A later Join lines up with this inserted tween, while Append still goes to the end of the
  // whole sequence.
  lastStart_ = place(at, tween);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += seconds;
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  for (Item& i : items_) i.start += seconds;
  duration_ += seconds;
  // Shifted along with the items so that a following Join still meets its partner.
  lastStart_ += seconds;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  items_.push_back({duration_, nullptr, std::move(callback)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  items_.push_back({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Sequence::Begin() { position_ = 0; }

void Sequence::Apply(float eased) {
  float local = eased * duration_;
  if (local < position_) {  // a new loop: callbacks fire again, children rewind
    for (Item& i : items_) i.begun = false;
  }
  position_ = local;
  for (size_t k = 0; k < items_.size(); ++k) {
    Item& item = items_[k];
    if (local < item.start && !(item.start == 0 && local == 0)) {
      if (item.tween && item.begun && item.tween->IsActive()) item.tween->gotoTime(0, false);
      continue;
    }
    if (!item.tween) {
      if (!item.begun) {
        item.begun = true;
        if (item.callback) item.callback();
      }
      continue;
    }
    Tween& t = *item.tween;
    if (!t.IsActive()) continue;
    // Local time 3 with start 2 and delay 0.5 puts the child at 0.5; a negative result means its
    // delay is still running.
    float childTime = local - item.start - t.delay_;
    if (childTime < 0) continue;
    if (!t.begun_) {
      t.begun_ = true;
      t.Begin();
      if (t.onStart_) t.onStart_();
    }
    item.begun = true;
    bool wasComplete = t.complete_;
    // Clamped so that a child past its end keeps applying its final value. The comparison with
    // wasComplete makes its completion fire only on the frame that reaches the end.
    t.gotoTime(std::min(childTime, t.Duration(true)), true);
    if (t.onUpdate_) t.onUpdate_();
    if (t.complete_ && !wasComplete && t.onComplete_) t.onComplete_();
  }
}

void Sequence::OnKilled() {
  // Children sit in the manager's list too, and Update neither drives nor drops a live nested
  // tween, so they have to die with their sequence.
  for (Item& i : items_)
    if (i.tween) i.tween->Kill();
}

// ---- The manager and the builders ---------------------------------------------------------

namespace Tweens {

Tween& Add(std::shared_ptr<Tween> tween) {
  Tween& ref = *tween;
  manager().active.push_back(std::move(tween));
  return ref;
}

// The start value is read through get in Begin, when the tween first plays after its delay, not
// when it is built.
template <class T>
static Tween& makeValue(std::function<T()> get, std::function<void(const T&)> set, T end, float d) {
  return Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, d));
}

Tween& To(std::function<float()> g, std::function<void(const float&)> s, float e, float d) { return makeValue(g, s, e, d); }
Tween& To(std::function<glm::vec2()> g, std::function<void(const glm::vec2&)> s, glm::vec2 e, float d) { return makeValue(g, s, e, d); }
Tween& To(std::function<glm::vec3()> g, std::function<void(const glm::vec3&)> s, glm::vec3 e, float d) { return makeValue(g, s, e, d); }
Tween& To(std::function<glm::vec4()> g, std::function<void(const glm::vec4&)> s, glm::vec4 e, float d) { return makeValue(g, s, e, d); }

Tween& Float(float from, float to, float duration, std::function<void(float)> set) {
  auto t = std::make_shared<ValueTween<float>>(nullptr, [set](const float& v) { set(v); }, to, duration);
  // The fixed start keeps Begin from needing the getter, which is null here.
  t->From(from);
  return Add(t);
}

// The wait is the tween's duration, so 0 seconds calls back on the first Update that advances it.
// Another OnComplete on the result would replace the callback.
Tween& DelayedCall(float seconds, std::function<void()> callback) {
  return Float(0, 1, seconds, [](float) {}).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

// Target and owner let Kill and KillOwnedBy find the tween, and the owner's pause halts it. The
// transform builders capture t by reference, so t must outlive the tween's last step.
static Tween& onTransform(Tween& tw, Transform& t) { return tw.SetTarget(&t).SetOwner(&t.gameObject()); }

Tween& Move(Transform& t, glm::vec3 end, float d) {
  return onTransform(To([&t] { return t.position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); }, end, d), t);
}
Tween& LocalMove(Transform& t, glm::vec3 end, float d) {
  return onTransform(To([&t] { return t.localPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); }, end, d), t);
}

// Moves each target angle by whole turns to within 180 degrees of the start: from 350 to 10 the
// difference -340 becomes 20, so the target is 370.
static glm::vec3 nearestEuler(glm::vec3 from, glm::vec3 to) {
  for (int i = 0; i < 3; ++i) {
    float diff = std::fmod(to[i] - from[i], 360.f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    to[i] = from[i] + diff;
  }
  return to;
}

static Tween& rotate(Transform& t, glm::vec3 end, float d, RotateMode mode, bool local) {
  auto get = [&t, local] { return local ? t.localEulerAngles() : t.eulerAngles(); };
  auto set = [&t, local](const glm::vec3& e) { local ? t.SetLocalEulerAngles(e) : t.SetEulerAngles(e); };
  // Shared by both lambdas: begin fills in the start and end angles, apply reads them every frame.
  // FastBeyond360 keeps the end as given, so 0 to 720 makes two full turns.
  auto span = std::make_shared<std::pair<glm::vec3, glm::vec3>>();
  auto begin = [span, get, end, mode] {
    span->first = get();
    span->second = mode == RotateMode::Fast ? nearestEuler(span->first, end) : end;
  };
  auto apply = [span, set](float e) { set(span->first + (span->second - span->first) * e); };
  return onTransform(Add(std::make_shared<CustomTween>(d, begin, apply)), t);
}

Tween& Rotate(Transform& t, glm::vec3 end, float d, RotateMode mode) { return rotate(t, end, d, mode, false); }
Tween& LocalRotate(Transform& t, glm::vec3 end, float d, RotateMode mode) { return rotate(t, end, d, mode, true); }

Tween& LocalRotateQuaternion(Transform& t, glm::quat end, float d) {
  auto tw = std::make_shared<ValueTween<glm::quat>>([&t] { return t.localRotation(); },
                                                    [&t](const glm::quat& q) { t.SetLocalRotation(q); }, end, d);
  return onTransform(Add(tw), t);
}

Tween& Scale(Transform& t, glm::vec3 end, float d) {
  return onTransform(To([&t] { return t.localScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, end, d), t);
}
Tween& Scale(Transform& t, float end, float d) { return Scale(t, glm::vec3(end), d); }

Tween& PunchScale(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
  auto base = std::make_shared<glm::vec3>();
  auto apply = [&t, base, punch, vibrato, elasticity](float e) {
    // Counts half waves: vibrato 10 with elasticity 0.5 gives 5. The factor (1 - e) fades the
    // swing, so the scale lands on base at e = 1.
    float swings = std::max(1.f, float(vibrato) * std::clamp(elasticity, 0.1f, 1.f));
    t.SetLocalScale(*base + punch * std::sin(e * swings * 3.14159265f) * (1 - e));
  };
  Tween& tw = Add(std::make_shared<CustomTween>(d, [&t, base] { *base = t.localScale(); }, apply));
  return onTransform(tw.SetEase(Ease::Linear), t);
}

Tween& ShakePosition(Transform& t, float d, float strength, int vibrato) {
  struct State { glm::vec3 base{0}, offset{0}; int step = -1; };
  auto s = std::make_shared<State>();
  auto apply = [&t, s, strength, vibrato](float e) {
    // Picks a new random offset vibrato * 2 times over the tween: with vibrato 10, e = 0.37 is
    // step 7. Starting at -1 makes the first frame draw one too.
    int step = int(e * float(vibrato * 2));
    if (step != s->step) {
      s->step = step;
      s->offset = Random::insideUnitSphere() * strength;
    }
    t.SetLocalPosition(s->base + s->offset * (1 - e));
  };
  Tween& tw = Add(std::make_shared<CustomTween>(d, [&t, s] { s->base = t.localPosition(); }, apply));
  return onTransform(tw.SetEase(Ease::Linear), t);
}

Tween& ShakeRotation(Transform& t, float d, glm::vec3 strength, int vibrato) {
  auto base = std::make_shared<glm::quat>();
  auto apply = [&t, base, strength, vibrato](float e) {
    float wave = std::sin(e * float(vibrato) * 3.14159265f) * (1 - e);
    // Multiplying on the right turns the wobble about the object's own axes.
    t.SetLocalRotation(*base * EulerToQuat(strength * wave));
  };
  Tween& tw = Add(std::make_shared<CustomTween>(d, [&t, base] { *base = t.localRotation(); }, apply));
  return onTransform(tw.SetEase(Ease::Linear), t);
}

Sequence& CreateSequence() {
  auto s = std::make_shared<Sequence>();
  Sequence& ref = *s;
  Add(std::move(s));
  return ref;
}

// The matching tweens, held, so that callbacks may add or kill tweens while they are handled.
static std::vector<std::shared_ptr<Tween>> activeWhere(const std::function<bool(const Tween&)>& match) {
  std::vector<std::shared_ptr<Tween>> found;
  for (auto& t : manager().active)
    if (t->IsActive() && match(*t)) found.push_back(t);
  return found;
}

static int killWhere(const std::function<bool(const Tween&)>& match, bool complete) {
  int n = 0;
  for (auto& t : activeWhere(match))
    if (t->IsActive()) {  // a sequence killed before may have taken it along
      // A nested tween stops where it stands, even with complete set.
      t->Kill(complete && !t->isNested());
      ++n;
    }
  return n;
}

int Kill(const void* target, bool complete) {
  // Tweens without a target hold null, so a null argument would match all of them.
  if (!target) return 0;
  return killWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

int Complete(const void* target) {
  int n = 0;
  for (auto& t : activeWhere([target](const Tween& t) { return t.target() == target && !t.isNested(); }))
    if (t->IsActive()) {
      t->Complete();
      ++n;
    }
  return n;
}

void KillOwnedBy(const GameObject* owner) {
  if (owner) killWhere([owner](const Tween& t) { return t.owner() == owner; }, false);
}

void KillAll(bool complete) { killWhere([](const Tween&) { return true; }, complete); }

// Also true for paused, nested or completed tweens, as long as they are not killed.
bool IsTweening(const void* target) {
  for (auto& t : manager().active)
    if (t->IsActive() && t->target() == target) return true;
  return false;
}

size_t ActiveCount() {
  return size_t(std::count_if(manager().active.begin(), manager().active.end(),
                              [](auto& t) { return t->IsActive(); }));
}

void Update(float scaledDelta, float unscaledDelta) {
  Manager& m = manager();
  size_t count = m.active.size();  // tweens made during the pass start next frame
  for (size_t i = 0; i < count; ++i) {
    // The copy keeps the tween alive and the index stays usable when a callback adds tweens and
    // the vector reallocates.
    std::shared_ptr<Tween> t = m.active[i];
    if (!t->IsActive() || t->isNested()) continue;
    // Only the top-level tween's owner is asked; a sequence does not check its children's owners.
    if (t->owner() && t->owner()->pausedInHierarchy()) continue;
    t->Advance(t->ignoresTimeScale() ? unscaledDelta : scaledDelta);
  }
  std::erase_if(m.active, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

}  // namespace Tweens
