/*
 * Hands lookup and lifetime over to the scene and keeps each object's layer, pause and activity
 * state. Activity flows downward: SetActive changes the object's own flag,
 * hierarchyActivityChanged combines it with the parent's state, and propagateActivity carries the
 * result through components and children. Flags on each component record whether Awake and
 * OnEnable were delivered, so both attach and a later activation can deliver them without
 * repeating one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

// Takes a paused object out of g_pausedObjects; left counted, it would cost pausedInHierarchy its
// shortcut for good.
GameObject::~GameObject() { SetPaused(false); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Scene::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object, float delay) {
  if (object) object->scene_->Destroy(object, delay);
}

void GameObject::Destroy(Component* component) {
  if (component) component->gameObject().scene_->Destroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (object) object->scene_->DestroyImmediate(object);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Scene::Current().Find(nameOrPath); }

namespace {
uint64_t g_layerChanges = 0;
}

void GameObject::SetLayer(int layer) {
  int clamped = layer < 0 ? 0 : layer > 31 ? 31 : layer;
  // Counted after clamping, so going from 31 to 40, which clamps to 31, does not disturb caches.
  if (clamped != layer_) ++g_layerChanges;
  layer_ = clamped;
}

uint64_t GameObject::LayerChanges() { return g_layerChanges; }

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* c : transform_.children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->registerComponent(c);
  // On an inactive object the component stays asleep until propagateActivity first activates it.
  if (!activeInHierarchy_) return;
  c->awoken_ = true;
  c->Awake();
  // Awake may have disabled or destroyed the component, switched the object off, or toggled it so
  // that OnEnable already came, so all of this is tested afresh.
  if (c->enabled_ && !c->destroyed_ && activeInHierarchy_ && !c->enableDelivered_) {
    c->enableDelivered_ = true;
    c->OnEnable();
  }
}

namespace {
int g_pausedObjects = 0;  // while none is paused, nothing needs to look up the hierarchy
}

bool GameObject::pausedInHierarchy() const {
  if (g_pausedObjects == 0) return false;
  for (const Transform* t = &transform_; t; t = t->parent())
    if (t->gameObject().pausedSelf_) return true;
  return false;
}

void GameObject::SetPaused(bool paused) {
  // Each object counts at most once in g_pausedObjects, because a repeated call with the same
  // value stops here.
  if (pausedSelf_ == paused) return;
  pausedSelf_ = paused;
  g_pausedObjects += paused ? 1 : -1;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  hierarchyActivityChanged(wasActive);
}

void GameObject::hierarchyActivityChanged(bool wasActive) {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now != wasActive || now != activeInHierarchy_) propagateActivity(now);
}

void GameObject::propagateActivity(bool active) {
  activeInHierarchy_ = active;
  // Indexed, with the size read again each time, because Awake, OnEnable and OnDisable may attach
  // components and so move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (active) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->enableDelivered_ && activeInHierarchy_) {
        c->enableDelivered_ = true;
        c->OnEnable();
      }
    } else if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      c->OnDisable();
    }
  }
  if (!active) RoutineScheduler::Get().StopAllOwnedBy(this);
  for (size_t i = 0; i < transform_.children_.size(); ++i) {
    GameObject& child = transform_.children_[i]->gameObject();
    // Reads the member, not the parameter, since a callback above may have changed it. A child
    // whose own flag is off stays inactive under an active parent, so its subtree is not visited.
    bool childActive = child.activeSelf_ && activeInHierarchy_;
    if (childActive != child.activeInHierarchy_) child.propagateActivity(childActive);
  }
}
