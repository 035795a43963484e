#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class GameObject;

// Maps objects of an original hierarchy to their copies while a live object is cloned,
// so that components can point their references at the copy.
class CloneMap {
 public:
  void Add(const void* original, void* copy) { map_[original] = copy; }
  // The copy of an object inside the cloned hierarchy, or the object itself when outside it.
  template <class T>
  T* Remap(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

// Phases a component takes part in, found from the overrides it declares.
enum ComponentPhase : uint8_t { kPhaseUpdate = 1, kPhaseFixedUpdate = 2, kPhaseLateUpdate = 4 };

// A piece of behaviour or data attached to a GameObject, with the usual lifecycle:
// Awake once when first active, OnEnable/OnDisable as it becomes (in)active,
// Start before its first Update, Update/FixedUpdate/LateUpdate each frame, OnDestroy at the end.
class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_), phases_(other.phases_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Routines run on this component and stop with its object's deactivation or destruction.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Lifecycle, overridden as needed.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Copies for Instantiate of live objects. Components that cannot be copied return none
  // and are left out of the copy (see Cloneable below).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void OnCloned(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;
  bool destroyed_ = false;
  uint8_t phases_ = 0;
  int phaseSlot_[3] = {-1, -1, -1};
};

// Base for components that can be copied member by member when their object is cloned.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

template <class T>
constexpr uint8_t PhasesOf() {
  uint8_t p = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= kPhaseLateUpdate;
  return p;
}
