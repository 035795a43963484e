#pragma once
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

// One live scene component per type, registered when created. Instance never creates one.
// A second one replaces the first, which is destroyed, with a "Two Instance" warning.
template <class T>
class SingletonComponent : public Component {
 public:
  static T* Instance() { return static_cast<T*>(instance_); }
  static bool Exists() { return instance_ != nullptr; }

 protected:
  SingletonComponent() { registerSelf(); }
  SingletonComponent(const SingletonComponent& other) : Component(other) { registerSelf(); }
  ~SingletonComponent() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  // Runs in the constructor, before T exists: only the base pointer is kept here.
  void registerSelf() {
    if (instance_) {
      Log::Warning("Two Instance " + TypeName<T>());
      SingletonComponent* old = instance_;
      instance_ = nullptr;
      if (!old->IsDestroyed()) GameObject::Destroy(static_cast<Component*>(old));
    }
    instance_ = this;
  }
  static inline SingletonComponent* instance_ = nullptr;
};

// A component singleton made on demand that survives scene loads (the localization manager).
template <class T>
class SingletonDontDestory : public Component {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (instance_) return instance_;
    if (quitting_) return nullptr;
    T* found = Scene::Current().FindObjectOfType<T>(true);
    if (!found) {
      GameObject* host = GameObject::Create(TypeName<T>());
      found = host->AddComponent<T>();
    }
    found->gameObject().transform().root()->gameObject().DontDestroyOnLoad();
    instance_ = found;
    registered_ = found;
    return instance_;
  }
  static bool ExitInstance() { return instance_ != nullptr; }
  static void ResetQuitting() { quitting_ = false; }

  void OnApplicationQuit() override { quitting_ = true; }

 protected:
  // Compared as the base: by now the T part of this object is gone.
  ~SingletonDontDestory() override {
    if (registered_ != this) return;
    instance_ = nullptr;
    registered_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
  static inline const SingletonDontDestory* registered_ = nullptr;
  static inline bool quitting_ = false;
  static inline std::mutex mutex_;
};

// First one wins: a component made while another is registered destroys its own object.
template <class T>
class SingletonDontDestoryComponent : public Component {
 public:
  static T* Instance() { return instance_; }
  static bool Exists() { return instance_ != nullptr; }
  bool IsInit = false;

  void Awake() override {
    if (instance_ && instance_ != static_cast<T*>(this)) {
      GameObject::Destroy(&gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
    transform().root()->gameObject().DontDestroyOnLoad();
    IsInit = true;
  }

 protected:
  ~SingletonDontDestoryComponent() override {
    if (static_cast<Component*>(instance_) == this) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

// A plain object made on first use; Init runs once.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T* instance = [] {
      T* t = new T();
      t->Init();
      return t;
    }();
    return *instance;
  }
  virtual ~Singleton() = default;

 protected:
  virtual void Init() = 0;
};
