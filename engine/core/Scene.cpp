/*
 * Owns the game objects and drives their components through the frame. Components register into
 * one list per phase and a start queue; runPhase() passes over those not yet started, so
 * RunStarts() has to come before the phases. Destroy calls and scene loads are queued, and
 * EndOfFrame() carries them out, the load last. destroyNow() is where an object is torn down:
 * deferred, immediate and scene-change destroys all end there.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace {

struct SceneEntry {
  std::string name;
  Scene::SceneBuilder build;
};

// A local static exists from its first use, so scenes can be registered during static
// initialisation.
std::map<int, SceneEntry>& sceneRegistry() {
  static std::map<int, SceneEntry> r;
  return r;
}

Scene*& currentScene() {
  static Scene* s = nullptr;
  return s;
}

int phaseIndex(int phaseBit) { return phaseBit == kPhaseUpdate ? 0 : phaseBit == kPhaseFixedUpdate ? 1 : 2; }

}  // namespace

Scene::Scene() { currentScene() = this; }

Scene::~Scene() {
  // Comes before the pointer is cleared, so callbacks during teardown can still reach this scene
  // through Current().
  DestroyAll();
  if (currentScene() == this) currentScene() = nullptr;
}

Scene& Scene::Current() {
  if (!currentScene()) {
    static Scene fallback;  // first use without an engine: a scene of its own
    currentScene() = &fallback;
  }
  return *currentScene();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* raw = obj.get();
  raw->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(obj));
  // Listed as a root first, because SetParent() takes the object out of the list it is in.
  roots_.push_back(&raw->transform_);
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

void Scene::registerComponent(Component* c) {
  for (int bit : {kPhaseUpdate, kPhaseFixedUpdate, kPhaseLateUpdate}) {
    if (!(c->phases_ & bit)) continue;
    auto& list = phaseLists_[phaseIndex(bit)];
    c->phaseSlot_[phaseIndex(bit)] = int(list.size());
    list.push_back(c);
  }
  pendingStart_.push_back(c);
}

void Scene::unregisterComponent(Component* c) {
  for (int i = 0; i < 3; ++i) {
    if (c->phaseSlot_[i] >= 0) {
      // Nulled rather than erased: a phase loop may be walking this list by index, and erasing
      // would make it skip a component.
      phaseLists_[i][c->phaseSlot_[i]] = nullptr;
      c->phaseSlot_[i] = -1;
      listsDirty_ = true;
    }
  }
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
}

void Scene::compact() {
  if (!listsDirty_) return;
  for (int i = 0; i < 3; ++i) {
    auto& list = phaseLists_[i];
    std::erase(list, nullptr);
    // With the list [A, null, B], B moves from slot 2 to slot 1 and its stored slot has to follow.
    for (size_t k = 0; k < list.size(); ++k) list[k]->phaseSlot_[i] = int(k);
  }
  std::erase(pendingStart_, nullptr);
  listsDirty_ = false;
}

void Scene::RunStarts() {
  // Components added by a Start are started in the same pass; inactive ones wait.
  std::vector<Component*> waiting;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || c->destroyed_) continue;
    if (!c->isActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  pendingStart_ = std::move(waiting);
}

void Scene::runPhase(int phase, void (Component::*method)()) {
  auto& list = phaseLists_[phaseIndex(phase)];
  // Goes by index, since a method may add components and make the vector reallocate. The checks
  // are made per component, so one disabled by an earlier one is skipped in the same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->gameObject_->pausedInHierarchy())
      (c->*method)();
  }
}

void Scene::RunFixedUpdate() { runPhase(kPhaseFixedUpdate, &Component::FixedUpdate); }
void Scene::RunUpdate() { runPhase(kPhaseUpdate, &Component::Update); }
void Scene::RunLateUpdate() { runPhase(kPhaseLateUpdate, &Component::LateUpdate); }

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyPending_) return;
  if (delay > 0) {
    // Keyed by due time: at time 2 a delay of 3 gives 5. The object isn't marked pending yet, so
    // Find() can still return it until then.
    delayedDestroy_.emplace(Time::time + delay, object);
    return;
  }
  object->destroyPending_ = true;
  pendingDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  pendingComponentDestroy_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object) return;
  object->destroyPending_ = true;
  destroyNow(object);
}

void Scene::destroyNow(GameObject* object) {
  // Children first, so that a child never outlives its parent.
  while (!object->transform_.children_.empty()) destroyNow(&object->transform_.children_.back()->gameObject());
  if (object->activeInHierarchy_) object->propagateActivity(false);
  RoutineScheduler::Get().StopAllOwnedBy(object);
  Tweens::KillOwnedBy(object);
  for (auto& c : object->components_) {
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    unregisterComponent(c.get());
  }
  // siblings() goes by parent_, so the removal comes before parent_ is cleared.
  std::erase(object->transform_.siblings(), &object->transform_);
  object->transform_.parent_ = nullptr;
  Transform::hierarchyChanged();

  // EndOfFrame() loops until this queue is empty, so the entry has to go here; the delayed queue
  // would otherwise keep a pointer to a freed object.
  std::erase(pendingDestroy_, object);
  for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();)
    it = it->second == object ? delayedDestroy_.erase(it) : std::next(it);

  size_t index = object->sceneIndex_;
  // Fills the gap with the last object: removing index 1 of 5 moves the one at 4 to 1. objects_
  // therefore isn't kept in creation order.
  std::swap(objects_[index], objects_.back());
  objects_[index]->sceneIndex_ = index;
  objects_.pop_back();  // frees the object
}

void Scene::EndOfFrame() {
  while (!delayedDestroy_.empty() && delayedDestroy_.begin()->first <= Time::time) {
    GameObject* o = delayedDestroy_.begin()->second;
    delayedDestroy_.erase(delayedDestroy_.begin());
    Destroy(o, 0);
  }
  // Taken out first, so that a component destroyed from a callback below waits for the next call.
  auto components = std::move(pendingComponentDestroy_);
  pendingComponentDestroy_.clear();
  for (Component* c : components) {
    if (c->destroyed_) continue;
    GameObject* owner = c->gameObject_;
    if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      c->OnDisable();
    }
    RoutineScheduler::Get().StopAllOwnedBy(c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    unregisterComponent(c);
    std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
  }
  while (!pendingDestroy_.empty()) destroyNow(pendingDestroy_.back());
  compact();
  LoadPendingScene();
}

void Scene::LoadPendingScene() {
  if (pendingLoad_ < 0) return;
  int index = pendingLoad_;
  // Cleared before the load, so that a request made by the new scene's builder is kept for the
  // next call.
  pendingLoad_ = -1;
  performSceneLoad(index);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    // "/Box/Slot3" and "Box/Slot3" both give the root "Box" and the rest "Slot3". Activity is
    // checked on the root alone, and if the rest isn't found the search goes on with the next root
    // of that name.
    std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* r : roots_)
      if (r->gameObject().name() == rootName && r->gameObject().activeInHierarchy())
        if (Transform* t = slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1)))
          return &t->gameObject();
    return nullptr;
  }
  for (const auto& o : objects_)
    if (o->name_ == nameOrPath && o->activeInHierarchy_ && !o->destroyPending_) return o.get();
  return nullptr;
}

void Scene::RegisterScene(int index, std::string name, SceneBuilder build) {
  sceneRegistry()[index] = {std::move(name), std::move(build)};
}

void Scene::LoadScene(int index) { pendingLoad_ = index; }

std::shared_ptr<AsyncOperation> Scene::LoadSceneAsync(int index) {
  pendingAsync_ = std::make_shared<AsyncOperation>();
  pendingAsync_->progress = 0.9f;
  pendingLoad_ = index;
  return pendingAsync_;
}

std::string Scene::activeSceneName() const {
  auto it = sceneRegistry().find(activeIndex_);
  return it == sceneRegistry().end() ? std::string() : it->second.name;
}

void Scene::performSceneLoad(int index) {
  auto it = sceneRegistry().find(index);
  if (it == sceneRegistry().end()) {
    Log::Error("Scene: no scene with index " + std::to_string(index));
    // Leaves the current scene as it is, since nothing has been destroyed yet.
    return;
  }
  // Collected first because destroyNow() changes roots_. The flag is read on roots alone: a child
  // goes or stays with its root.
  std::vector<GameObject*> doomed;
  for (Transform* r : roots_)
    if (!r->gameObject().dontDestroyOnLoad_) doomed.push_back(&r->gameObject());
  for (GameObject* o : doomed) destroyNow(o);
  compact();
  activeIndex_ = index;
  it->second.build();
  if (pendingAsync_) {
    pendingAsync_->progress = 1;
    pendingAsync_->isDone = true;
    pendingAsync_.reset();
  }
}

void Scene::SendApplicationFocus(bool hasFocus) {
  for (size_t i = 0; i < objects_.size(); ++i)
    for (size_t k = 0; k < objects_[i]->components_.size(); ++k) {
      Component* c = objects_[i]->components_[k].get();
      if (c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
}

void Scene::SendApplicationPause(bool paused) {
  for (size_t i = 0; i < objects_.size(); ++i)
    for (size_t k = 0; k < objects_[i]->components_.size(); ++k) {
      Component* c = objects_[i]->components_[k].get();
      if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Scene::SendApplicationQuit() {
  quitting_ = true;
  // Unlike focus and pause, quitting is told to inactive and disabled components too.
  for (size_t i = 0; i < objects_.size(); ++i)
    for (size_t k = 0; k < objects_[i]->components_.size(); ++k)
      objects_[i]->components_[k]->OnApplicationQuit();
}

// Each destroyNow() takes its object off roots_, so the loop ends once callbacks stop creating new
// ones. Objects marked dontDestroyOnLoad_ go too.
void Scene::DestroyAll() {
  while (!roots_.empty()) destroyNow(&roots_.back()->gameObject());
  objects_.clear();
  for (auto& l : phaseLists_) l.clear();
  pendingStart_.clear();
  pendingDestroy_.clear();
  pendingComponentDestroy_.clear();
  delayedDestroy_.clear();
  listsDirty_ = false;
}
