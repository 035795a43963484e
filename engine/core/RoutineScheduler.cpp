/*
 * Runs coroutines in steps: each entry holds a stack of suspended frames, and advance() resumes
 * the innermost until it stops at a wait that isn't another routine. Suspend() records what a
 * frame waits for, and the three Resume passes pick the entries whose wait has come due. Stopping
 * just marks an entry dead, because a routine may stop itself while it runs. depth_ counts the
 * starts and passes under way, and the stop calls sweep at once when it is zero.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
uint64_t g_serial = 1;  // stamps each wait so a pass never resumes what it just suspended
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("Routine failed with an unknown exception");
  }
  wait = {};
}

// Doesn't run the child itself: it leaves the handle in the parent's wait, where advance() finds
// it as soon as resume() returns. After Release() the entry's stack is what keeps track of the
// child's frame.
void Routine::await_suspend(Handle parent) {
  parent.promise().wait = {};
  parent.promise().wait.kind = RoutineWait::Kind::Child;
  parent.promise().wait.child = Release();
}

namespace routine_detail {
void Suspend(Routine::Handle h, RoutineWait::Kind kind, double amount, std::function<bool()> pred) {
  RoutineWait& w = h.promise().wait;
  w.kind = kind;
  w.frame = Time::frameCount;
  w.serial = g_serial;
  w.predicate = std::move(pred);
  w.child = {};
  if (kind == RoutineWait::Kind::Seconds) w.until = Time::time + amount;
  if (kind == RoutineWait::Kind::RealSeconds) w.until = Time::realtimeSinceStartup + amount;
}
}  // namespace routine_detail

RoutineScheduler& RoutineScheduler::Get() {
  static RoutineScheduler s;
  return s;
}

RoutineHandle RoutineScheduler::Start(Component* owner, GameObject* object, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto e = std::make_unique<Entry>(Entry{nextId_++, owner, object, {h}});
  // The entry lives on the heap, so this reference holds even if the routine starts others and
  // entries_ grows.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  // Copied before advance(), since a routine that finishes at once may be swept before this
  // returns.
  RoutineHandle handle{ref.id};
  ++depth_;
  advance(ref);
  --depth_;
  if (depth_ == 0) sweep();
  return handle;
}

void RoutineScheduler::advance(Entry& e) {
  while (!e.dead && !e.stack.empty()) {
    Routine::Handle h = e.stack.back();
    h.promise().wait = {};
    h.resume();
    RoutineWait& w = h.promise().wait;
    if (!h.done() && w.kind == RoutineWait::Kind::Child) {
      // Pushed even if the entry was stopped during resume(), so that sweep() also destroys the
      // child's frame.
      e.stack.push_back(Routine::Handle::from_address(w.child.address()));
      w.child = {};
      continue;  // the awaited routine starts at once
    }
    if (e.dead) return;
    if (h.done()) {
      h.destroy();
      e.stack.pop_back();
      if (e.stack.empty()) {
        e.dead = true;
        return;
      }
      continue;  // the awaiting routine goes on at once
    }
    if (w.kind == RoutineWait::Kind::None) {  // failed with an exception
      e.dead = true;
      return;
    }
    return;
  }
}

void RoutineScheduler::resumeWhere(bool (*ready)(const RoutineWait&, uint64_t)) {
  // A wait made during this pass gets this same serial and fails the less-than test. If g_serial
  // goes from 4 to 5, a wait stamped 5 has to sit until pass 6.
  uint64_t passSerial = ++g_serial;
  ++depth_;
  size_t count = entries_.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.dead || e.stack.empty() || held(e)) continue;
    if (ready(e.stack.back().promise().wait, passSerial)) advance(e);
  }
  --depth_;
  if (depth_ == 0) sweep();
}

bool RoutineScheduler::held(Entry& e) {
  if (e.object && e.object->pausedInHierarchy()) {
    if (e.pausedAt < 0) {
      e.pausedAt = Time::time;
      e.pausedAtReal = Time::realtimeSinceStartup;
    }
    return true;
  }
  if (e.pausedAt >= 0) {
    RoutineWait& w = e.stack.back().promise().wait;
    // Due at 10, found paused at 8 and running again at 13: the wait moves to 15, with the same 2
    // seconds left.
    if (w.kind == RoutineWait::Kind::Seconds) w.until += Time::time - e.pausedAt;
    if (w.kind == RoutineWait::Kind::RealSeconds) w.until += Time::realtimeSinceStartup - e.pausedAtReal;
    e.pausedAt = e.pausedAtReal = -1;
  }
  return false;
}

void RoutineScheduler::ResumeFrame() {
  resumeWhere([](const RoutineWait& w, uint64_t serial) {
    // The frame test holds a wait over to a later frame, so even a wait of 0 seconds lasts until
    // the next one.
    if (w.serial >= serial || w.frame >= Time::frameCount) return false;
    switch (w.kind) {
      case RoutineWait::Kind::NextFrame: return true;
      case RoutineWait::Kind::Seconds: return Time::time >= w.until;
      case RoutineWait::Kind::RealSeconds: return Time::realtimeSinceStartup >= w.until;
      // An empty predicate keeps Until waiting until it is stopped, but lets While go on in the
      // next frame.
      case RoutineWait::Kind::Until: return w.predicate && w.predicate();
      case RoutineWait::Kind::While: return !w.predicate || !w.predicate();
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  resumeWhere([](const RoutineWait& w, uint64_t serial) {
    return w.kind == RoutineWait::Kind::EndOfFrame && w.serial < serial;
  });
}

void RoutineScheduler::ResumeFixedUpdate() {
  resumeWhere([](const RoutineWait& w, uint64_t serial) {
    return w.kind == RoutineWait::Kind::FixedUpdate && w.serial < serial;
  });
}

void RoutineScheduler::kill(Entry& e) { e.dead = true; }

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) kill(*e);
  if (depth_ == 0) sweep();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) kill(*e);
  if (depth_ == 0) sweep();
}

void RoutineScheduler::StopAllOwnedBy(const GameObject* object) {
  for (auto& e : entries_)
    if (e->object == object) kill(*e);
  if (depth_ == 0) sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (auto& e : entries_)
    if (e->id == handle.id) return !e->dead;
  return false;
}

size_t RoutineScheduler::Count() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

void RoutineScheduler::sweep() {
  // Frames are destroyed only here, never while one of them is running.
  std::vector<std::unique_ptr<Entry>> doomed;
  // Partitioning keeps the dead entries whole for the move below, and the stable form keeps the
  // living in start order.
  auto mid = std::stable_partition(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; });
  // Taken out of entries_ first, because destroying a frame runs its locals' destructors, and
  // those may call the scheduler.
  std::move(mid, entries_.end(), std::back_inserter(doomed));
  entries_.erase(mid, entries_.end());
  for (auto& e : doomed)
    for (auto it = e->stack.rbegin(); it != e->stack.rend(); ++it) it->destroy();
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e->dead = true;
  sweep();
}
