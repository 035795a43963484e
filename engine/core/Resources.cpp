/*
 * Loads resources by type and path into a cache, and builds objects from prefabs or by copying
 * live ones. LoadErased looks in the cache first, then among the reads started by PreloadErased,
 * and only then runs the loader itself. A worker returns its value through a future, and it enters
 * the cache when LoadErased collects it. Copying a live object goes in passes: the tree, the
 * components, the OnCloned calls, then activity.
 */
#include "engine/core/Resources.h"

#include <future>
#include <map>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Resources {
namespace {

struct Registry {
  std::unordered_map<std::type_index, AnyLoader> loaders;
  std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> cache;
  std::unordered_map<std::type_index, std::unordered_map<std::string, std::future<std::shared_ptr<void>>>> reading;
  std::map<std::string, std::shared_ptr<Prefab>> prefabs;
};

std::shared_ptr<TextAsset> loadText(const std::string& path) {
  auto file = Files::FindAsset(path, {".csv", ".txt", ".json", ".bytes", ""});
  if (!file) return nullptr;
  auto text = Files::ReadText(*file);
  if (!text) return nullptr;
  return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
}

// Turns a std::exception from a loader into a logged null, so a failed read looks the same to
// LoadErased whether it ran on a worker or on the calling thread.
std::shared_ptr<void> runLoader(const AnyLoader& loader, const std::string& path) {
  try {
    return loader(path);
  } catch (const std::exception& e) {
    Log::Error("Resources: loading " + path + " failed: " + e.what());
  }
  return nullptr;
}

Registry& registry() {
  static Registry r = [] {
    Registry reg;
    reg.loaders[typeid(TextAsset)] = [](const std::string& p) { return std::shared_ptr<void>(loadText(p)); };
    reg.loaders[typeid(Prefab)] = [](const std::string&) { return std::shared_ptr<void>(); };
    return reg;
  }();
  return r;
}

}  // namespace

void RegisterLoaderErased(std::type_index type, AnyLoader loader) {
  registry().loaders[type] = std::move(loader);
  // Destroying a future from std::async waits for its task, so this blocks until reads of the type
  // are over. With the cache emptied too, nothing made by the old loader is served again.
  registry().reading.erase(type);
  registry().cache[type].clear();
}

std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path) {
  Registry& r = registry();
  if (type == typeid(Prefab)) {
    auto it = r.prefabs.find(path);
    return it == r.prefabs.end() ? nullptr : std::shared_ptr<void>(it->second);
  }
  // References to unordered_map elements survive insertions, so this one stays usable if the
  // loader loads further resources.
  auto& cache = r.cache[type];
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<void> value;
  auto& reading = r.reading[type];
  if (auto it = reading.find(path); it != reading.end()) {
    // Waits if the worker is still busy. A future gives its value once, so the entry is removed
    // and the cache takes over.
    value = it->second.get();
    reading.erase(it);
  } else {
    auto loader = r.loaders.find(type);
    if (loader == r.loaders.end()) return nullptr;
    value = runLoader(loader->second, path);
  }
  // Failures are not cached: a path that gave null runs the loader again on the next call.
  if (value) cache[path] = value;
  return value;
}

void PreloadErased(std::type_index type, const std::string& path, std::function<void(void*)> prepare) {
  Registry& r = registry();
  auto loader = r.loaders.find(type);
  if (type == typeid(Prefab) || loader == r.loaders.end() || r.cache[type].count(path) || r.reading[type].count(path))
    return;
  try {
    // The loader, path and prepare are captured by value, so the task does not depend on the
    // registry entry or the caller's arguments staying alive.
    r.reading[type][path] = std::async(std::launch::async, [load = loader->second, path, prepare] {
      std::shared_ptr<void> value = runLoader(load, path);
      if (value && prepare) prepare(value.get());
      return value;
    });
  } catch (const std::system_error& e) {
    // LoadErased would call get on any entry it finds here, which needs a running or finished read
    // behind it; with no entry it falls back to the loader.
    r.reading[type].erase(path);
    Log::Warning("Resources: no thread to read " + path + " ahead (" + e.what() + "); it is read when first needed");
  }
}

void RegisterPrefab(const std::string& path, std::function<GameObject*(Transform* parent)> build) {
  registry().prefabs[path] = std::make_shared<Prefab>(Prefab{path, std::move(build)});
}

bool HasPrefab(const std::string& path) { return registry().prefabs.count(path) > 0; }

// Paths come out sorted, as the map is ordered; an empty prefix matches all of them.
std::vector<std::string> PrefabPaths(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& [path, p] : registry().prefabs)
    if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
  return out;
}

void UnloadAll() {
  registry().reading.clear();  // waits for each read
  // A raw pointer from Load dangles after this unless a shared_ptr, such as one from LoadShared,
  // still holds the value.
  registry().cache.clear();
}

}  // namespace Resources

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
  if (!prefab || !prefab->build) return nullptr;
  GameObject* o = prefab->build(parent);
  // A builder may leave its object under another parent or none, so the requested one is set here.
  if (o && parent && o->transform().parent() != parent) o->transform().SetParent(parent, false);
  return o;
}

namespace {

// Copies objects and transforms, parents before children, and records each old and new pair.
// Components are left to the caller, which needs the whole tree first.
GameObject* cloneTree(const GameObject& src, Transform* parent, CloneMap& map,
                      std::vector<std::pair<GameObject*, const GameObject*>>& pairs) {
  GameObject* copy = GameObject::Create(src.name(), parent);
  copy->SetActive(false);  // components wake once the whole copy exists
  copy->SetLayer(src.layer());
  copy->SetTag(src.tag());
  const Transform& st = src.transform();
  copy->transform().SetLocalPosition(st.localPosition());
  copy->transform().SetLocalRotation(st.localRotation());
  copy->transform().SetLocalScale(st.localScale());
  map.Add(&src, copy);
  map.Add(&src.transform(), &copy->transform());
  pairs.push_back({copy, &src});
  for (Transform* child : st.children()) cloneTree(child->gameObject(), &copy->transform(), map, pairs);
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  CloneMap map;
  std::vector<std::pair<GameObject*, const GameObject*>> pairs;
  GameObject* root = cloneTree(*original, parent, map, pairs);
  std::vector<Component*> made;
  for (auto& [copy, src] : pairs) {
    for (auto& c : src->components()) {
      if (c->IsDestroyed()) continue;
      auto clone = c->Clone();
      // A component whose Clone gives null is left out of the copy.
      if (!clone) continue;
      map.Add(c.get(), clone.get());
      made.push_back(clone.get());
      copy->attach(std::move(clone));  // inactive for now: no Awake yet
    }
  }
  // Runs once every clone is in the map, so a component can also look up copies that come later in
  // the tree.
  for (Component* c : made) c->OnCloned(map);
  // Restore activity from the leaves up, then the root, so Awake sees a complete copy.
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
    if (it->first != root) it->first->SetActive(it->second->activeSelf());
  // The inactive root has kept its descendants asleep while their own flags were set; this call
  // wakes the tree from the top down. If the original's own flag is off, the copy stays asleep.
  root->SetActive(original->activeSelf());
  return root;
}
