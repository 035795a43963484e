#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// A scene-load request in progress, as returned by Scene::LoadSceneAsync.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// The live world: every GameObject, the per-phase component lists and the scene loader.
// There is one current scene; tests get a fresh one from Engine::Reset.
class Scene {
 public:
  Scene();
  ~Scene();
  static Scene& Current();

  GameObject* CreateObject(std::string name, Transform* parent);
  void Destroy(GameObject* object, float delay);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  GameObject* Find(std::string_view nameOrPath) const;
  const std::vector<Transform*>& roots() const { return roots_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy_))
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  size_t objectCount() const { return objects_.size(); }

  // Scenes are built by code, registered by index.
  using SceneBuilder = std::function<void()>;
  static void RegisterScene(int index, std::string name, SceneBuilder build);
  void LoadScene(int index);  // takes effect at the end of the frame
  // Builds the scene asked for now rather than at the end of the frame: a window does it
  // before its first frame, so that the first picture shows the first scene.
  void LoadPendingScene();
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  int activeSceneIndex() const { return activeIndex_; }
  std::string activeSceneName() const;

  // The engine loop's phases.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void EndOfFrame();  // delayed and pending destroys, scene loads
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  void registerComponent(Component* c);
  void unregisterComponent(Component* c);
  void destroyNow(GameObject* object);
  void runPhase(int phase, void (Component::*method)());
  void compact();
  void performSceneLoad(int index);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> phaseLists_[3];
  std::vector<Component*> pendingStart_;
  bool listsDirty_ = false;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::multimap<float, GameObject*> delayedDestroy_;
  int activeIndex_ = -1;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  bool quitting_ = false;
};
