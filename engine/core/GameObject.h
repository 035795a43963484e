#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Scene;

// A named thing in the scene: a Transform, a layer, an active flag and components.
// Created and destroyed through the Scene (GameObject::Create / Destroy).
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  static GameObject* Create(std::string name, Transform* parent = nullptr);
  static GameObject* Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent ? &parent->transform() : nullptr);
  }
  // Destroys at the end of the frame (children too); delay in seconds of scaled time.
  static void Destroy(GameObject* object, float delay = 0);
  static void Destroy(Component* component);
  static void DestroyImmediate(GameObject* object);
  // First active object with this name, or the object at a path of names from a root.
  static GameObject* Find(std::string_view nameOrPath);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);
  static uint64_t LayerChanges();  // counts layer changes of all objects; lets caches notice them
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyPending_; }

  // A paused object and everything below it stand still: no updates, routines owned there
  // stay at their wait (a wait for seconds keeps what it had left) and tweens owned there
  // hold. Activity and state are untouched, so unpausing goes on exactly where it stopped.
  bool pausedSelf() const { return pausedSelf_; }
  bool pausedInHierarchy() const;
  void SetPaused(bool paused);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->phases_ = PhasesOf<T>();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Survives scene loads (root objects only; a child goes with its root).
  void DontDestroyOnLoad() { dontDestroyOnLoad_ = true; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  // Adds an already built component (copies made by Instantiate, for example).
  void attach(std::unique_ptr<Component> component);

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene* scene, std::string name);
  void hierarchyActivityChanged(bool wasActive);
  void propagateActivity(bool active);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().collect<T>(out, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool pausedSelf_ = false;
  bool dontDestroyOnLoad_ = false;
  size_t sceneIndex_ = 0;
};
