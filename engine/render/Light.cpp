#include "engine/render/Light.h"

#include <algorithm>

namespace {

std::vector<Light*>& registry() {
  // Never destroyed: the scene outlives static destructors and still unregisters at exit.
  static auto* lights = new std::vector<Light*>;
  return *lights;
}

}  // namespace

Light* Light::main() { return registry().empty() ? nullptr : registry().front(); }

void Light::OnEnable() { registry().push_back(this); }

void Light::OnDisable() { std::erase(registry(), this); }
