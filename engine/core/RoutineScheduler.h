#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

class Component;
class GameObject;

// Runs every started routine at its wait point in the frame:
// next-frame, seconds and until/while waits after the updates, end-of-frame waits at the end,
// fixed-update waits after each physics step.
class RoutineScheduler {
 public:
  static RoutineScheduler& Get();

  RoutineHandle Start(Component* owner, GameObject* object, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Component* owner);
  void StopAllOwnedBy(const GameObject* object);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  void ResumeFrame();
  void ResumeEndOfFrame();
  void ResumeFixedUpdate();
  void Clear();

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    const GameObject* object;
    std::vector<Routine::Handle> stack;  // outermost first; the last one is running
    bool dead = false;
    double pausedAt = -1, pausedAtReal = -1;  // when its object was found paused
  };
  // True while the entry's object is paused; on the way out its timed wait is moved on by
  // the time it stood still.
  static bool held(Entry& e);
  void advance(Entry& e);
  void resumeWhere(bool (*ready)(const RoutineWait&, uint64_t serial));
  void sweep();
  void kill(Entry& e);

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  uint64_t serial_ = 1;
  int depth_ = 0;
};
