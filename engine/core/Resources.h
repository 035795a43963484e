#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

class GameObject;
class Transform;

// A template for GameObjects, built by code and registered under a resource path.
struct Prefab {
  std::string path;
  std::function<GameObject*(Transform* parent)> build;
};

// Text or bytes shipped under the asset folders ("Data/ItemData" -> assets/Data/ItemData.csv).
struct TextAsset {
  std::string path;
  std::string text;
};

// Loads resources by path, once each. A path that does not exist gives none (never throws).
namespace Resources {

using AnyLoader = std::function<std::shared_ptr<void>(const std::string& path)>;
void RegisterLoaderErased(std::type_index type, AnyLoader loader);
std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);

template <class T>
void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
  RegisterLoaderErased(typeid(T), [loader](const std::string& p) { return std::shared_ptr<void>(loader(p)); });
}

template <class T>
T* Load(const std::string& path) {
  return static_cast<T*>(LoadErased(typeid(T), path).get());
}

template <class T>
std::shared_ptr<T> LoadShared(const std::string& path) {
  return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
}

// Starts reading a resource on a worker thread, then runs `prepare` on it there (a picture's
// mip maps, say); the first Load of it waits for that work and takes its result. Only for
// loaders that read and decode files (pictures, atlases) and touch nothing else: no objects,
// no GL, no other resources. What they log is logged as it happens.
void PreloadErased(std::type_index type, const std::string& path, std::function<void(void*)> prepare);

template <class T>
void Preload(const std::string& path, std::function<void(T&)> prepare = {}) {
  std::function<void(void*)> erased;
  if (prepare) erased = [prepare](void* value) { prepare(*static_cast<T*>(value)); };
  PreloadErased(typeid(T), path, std::move(erased));
}

void RegisterPrefab(const std::string& path, std::function<GameObject*(Transform* parent)> build);
bool HasPrefab(const std::string& path);
std::vector<std::string> PrefabPaths(const std::string& prefix = "");

// Forgets every cached resource, once the reads under way are over (prefab registrations stay).
void UnloadAll();

}  // namespace Resources

// Makes a new object from a prefab, or a copy of a live object with its children and
// copyable components. None in, none out.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
