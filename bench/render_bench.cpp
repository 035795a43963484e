// Frame time and draw calls of a heap of 300 objects of 100 kinds, rendered offscreen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GLContext.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

std::shared_ptr<MeshData> kind(int k) {
  glm::vec4 color(0.3f + 0.07f * float(k % 10), 0.9f - 0.08f * float(k % 7), 0.4f + 0.05f * float(k % 11), 1);
  float s = 0.7f + 0.003f * float(k);
  switch (k % 5) {
    case 0: return Primitives::RoundedBox(glm::vec3(s * 0.8f), s * 0.12f, color);
    case 1: return Primitives::Sphere(s * 0.5f, color, 18 + k % 6);
    case 2: return Primitives::Cylinder(s * 0.35f, s, color, 20 + k % 4);
    case 3: return Primitives::Cone(s * 0.45f, s, color, 20 + k % 4);
    default: return Primitives::Torus(s * 0.3f, s * 0.14f, color, 20 + k % 6);
  }
}

struct HeapScene {
  std::vector<GameObject*> items;
  std::shared_ptr<Material> itemMaterial = std::make_shared<Material>("Lit", "Item");

  explicit HeapScene(bool instancing) {
    Engine::Reset();
    Screen::width = kWidth;
    Screen::height = kHeight;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    Camera* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8.6f;
    camera->nearClipPlane = 5;
    camera->farClipPlane = 70;
    cam->transform().SetEulerAngles({56, 0, 0});
    cam->transform().SetPosition(glm::vec3(0, 0, -1.6f) - cam->transform().forward() * 30.0f);
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({55, 25, 0});
    auto floorMaterial = std::make_shared<Material>("Lit", "Floor");
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshFilter>(Primitives::RoundedBox({8, 0.6f, 15}, 0.2f));
    floor->AddComponent<MeshRenderer>(floorMaterial);
    floor->transform().SetPosition({0, -0.3f, 0});

    itemMaterial->enableInstancing = instancing;
    std::vector<std::shared_ptr<MeshData>> kinds;
    for (int k = 0; k < 100; ++k) kinds.push_back(kind(k));
    for (int i = 0; i < 300; ++i) {
      GameObject* go = GameObject::Create("Item");
      go->AddComponent<MeshFilter>(kinds[size_t(i % 100)]);
      go->AddComponent<MeshRenderer>(itemMaterial);
      go->transform().SetPosition({float(i % 9) * 0.75f - 3, 0.4f + float(i / 90) * 0.7f, float(i / 9 % 10) * 1.2f - 5.5f});
      go->transform().SetEulerAngles({float(i * 37 % 360), float(i * 73 % 360), 0});
      items.push_back(go);
    }
  }
  ~HeapScene() { Engine::Reset(); }
};

std::unique_ptr<GLContext>& context() {
  static std::unique_ptr<GLContext> c = [] {
    GLContext::Options o;
    o.width = kWidth;
    o.height = kHeight;
    return GLContext::Create(o);
  }();
  return c;
}

// Render settings of the quality tiers: 0 no anti-aliasing and no shadows (Low), 1 low shadows
// without cascades (Medium), 2 medium shadows with 2 cascades and 4x anti-aliasing (High).
RenderSettings tier(int t) {
  RenderSettings s;
  s.antiAliasing = t == 2 ? 4 : 0;
  s.shadows = t == 0 ? ShadowQuality::Off : t == 1 ? ShadowQuality::Low : ShadowQuality::Medium;
  s.shadowCascades = t == 2 ? 2 : 0;
  return s;
}

// state.range(0): instancing on; range(1): objects moving every frame (the heap falling);
// range(2): quality tier as above.
void BM_HeapFrame(benchmark::State& state) {
  if (!context()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  RenderSettings::Current() = tier(int(state.range(2)));
  HeapScene scene(state.range(0) != 0);
  bool moving = state.range(1) != 0;
  Renderer renderer;
  int frame = 0;
  for (auto _ : state) {
    if (moving)
      for (GameObject* go : scene.items) go->transform().Translate({0, std::sin(float(frame) * 0.1f) * 0.01f, 0}, true);
    renderer.Render({kWidth, kHeight});
    gl::Finish();
    ++frame;
  }
  const FrameStats& s = renderer.stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["shadow_calls"] = s.shadowDrawCalls;
  state.counters["triangles"] = s.triangles;
  state.counters["cpu_ms"] = s.cpuMilliseconds;
}

BENCHMARK(BM_HeapFrame)
    ->ArgNames({"instancing", "moving", "tier"})
    ->Args({1, 0, 2})
    ->Args({1, 1, 2})
    ->Args({0, 0, 2})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Args({1, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
