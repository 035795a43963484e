/*
 * Renders models through the engine's GL renderer, using one camera and one light that live as
 * long as the renderer object. Each picture sets up the global render settings, the light and the
 * camera, spawns temporary objects for the model, renders, reads the pixels back and destroys
 * those objects. The icon view is orthographic over a transparent background; the in-play view is
 * a perspective one with a floor and shadows. The factory brings up SDL video and the context
 * first and hands both to the object, which takes them down in its destructor.
 */
#include <SDL2/SDL.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLContext.h"
#include "tools/iconbake/IconRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// llvmpipe keeps a few allocations of its shader compiler for the life of the process.
struct DriverAllocations {
  // Leak tracking is off for allocations made on this thread while the object lives, so its scope
  // should stay as small as the driver calls. The destructor restores it on each way out of the
  // scope.
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
};
#else
struct DriverAllocations {};
#endif

namespace {

const glm::vec4 kPlayFloor{0.80f, 0.74f, 0.66f, 1};

std::vector<std::shared_ptr<Material>> MaterialsOf(const ModelAsset& model) {
  std::vector<std::shared_ptr<Material>> out;
  for (const ModelMaterial& m : model.materials) {
    auto material = std::make_shared<Material>("Lit", m.name);
    material->color = m.color;
    out.push_back(material);
  }
  // A model without materials still gets one, left at the colour Material starts with.
  if (out.empty()) out.push_back(std::make_shared<Material>("Lit", "Item"));
  return out;
}

GameObject* Spawn(const std::string& name, std::shared_ptr<MeshData> mesh, std::vector<std::shared_ptr<Material>> materials) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<MeshFilter>(std::move(mesh));
  go->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
  return go;
}

// Light from the upper left, in front of the model.
glm::quat LightFacing(glm::vec3 direction) { return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)); }

class GpuIconRenderer : public IconRenderer {
 public:
  GpuIconRenderer(std::unique_ptr<GLContext> context, int ownedVideo)
      : context_(std::move(context)), renderer_(std::make_unique<Renderer>()), ownedVideo_(ownedVideo) {
    cameraObject_ = GameObject::Create("Icon Camera");
    camera_ = cameraObject_->AddComponent<Camera>();
    lightObject_ = GameObject::Create("Icon Light");
    light_ = lightObject_->AddComponent<Light>();
  }
  // The teardown runs against the order of construction: scene objects, renderer, context, video.
  // The explicit resets matter because members are otherwise destroyed after this body, which
  // would put SDL_QuitSubSystem ahead of the renderer and the context.
  ~GpuIconRenderer() override {
    GameObject::DestroyImmediate(cameraObject_);
    GameObject::DestroyImmediate(lightObject_);
    renderer_.reset();
    context_.reset();
    if (ownedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  const char* name() const override { return "GL renderer"; }

  Image DrawIcon(const ModelAsset& model, const IconFraming& framing, int pixels) override {
    // These settings are shared and the other drawing method changes them, so both methods set
    // them in full before a picture. That keeps the result independent of the order of calls.
    RenderSettings::Current().antiAliasing = 4;
    AmbientLight::sky = {0.66f, 0.68f, 0.74f};
    AmbientLight::ground = {0.46f, 0.43f, 0.43f};
    light_->intensity = 0.62f;
    light_->shadows = false;
    lightObject_->transform().SetRotation(LightFacing({0.5f, -0.8f, 0.6f}));

    // An orthographic view does not shrink with distance, so the camera can stand well back.
    // halfExtent covers width and height only, and the distance leaves room for depth: a
    // halfExtent of 0.5 gives 14 units, with the far plane at 28 and the model's centre halfway.
    float distance = framing.halfExtent * 8 + 10;
    camera_->orthographic = true;
    camera_->orthographicSize = framing.halfExtent;
    camera_->nearClipPlane = 0.01f;
    camera_->farClipPlane = distance * 2;
    // Zero alpha as well as zero colour leaves the pixels around the model transparent.
    camera_->backgroundColor = glm::vec4(0);
    cameraObject_->transform().SetPositionAndRotation({0, 0, -distance}, glm::quat(1, 0, 0, 0));

    GameObject* item = Spawn("Icon Model", std::make_shared<MeshData>(model.mesh), MaterialsOf(model));
    item->transform().SetPositionAndRotation(framing.position, framing.rotation);
    Image picture = draw(pixels);
    // The model must be gone before the next picture, or it would be rendered along with the next
    // one.
    GameObject::DestroyImmediate(item);
    return picture;
  }

  Image DrawInPlay(const ModelAsset& model, int pixels) override {
    RenderSettings::Current().antiAliasing = 4;
    AmbientLight::sky = {0.50f, 0.53f, 0.60f};
    AmbientLight::ground = {0.36f, 0.32f, 0.32f};
    light_->intensity = 0.62f;
    light_->shadows = true;
    lightObject_->transform().SetRotation(LightFacing({0.3f, -1.0f, 0.45f}));

    glm::vec3 lo = model.mesh.boundsMin, hi = model.mesh.boundsMax;
    glm::vec3 center = (lo + hi) * 0.5f;
    float radius = glm::length(hi - lo) * 0.5f + 1e-3f;
    float pitch = glm::radians(50.0f);
    // 13 degrees is half the field of view set below. For a radius of 1 this gives 4.33 + 1 =
    // 5.33, so the bounding sphere fits in the view with some space around it, between the near
    // plane at 0.53 and the far plane at 21.3.
    float distance = radius / std::tan(glm::radians(13.0f)) + radius;
    // The eye sits 50 degrees above the horizontal on the -z side, looking back at the centre.
    glm::vec3 eye = center + distance * glm::vec3(0, std::sin(pitch), -std::cos(pitch));
    camera_->orthographic = false;
    camera_->fieldOfView = 26;
    camera_->nearClipPlane = distance * 0.1f;
    camera_->farClipPlane = distance * 4;
    camera_->backgroundColor = kPlayFloor;
    cameraObject_->transform().SetPositionAndRotation(eye, glm::quatLookAtLH(glm::normalize(center - eye), {0, 1, 0}));

    GameObject* item = Spawn("Play Model", std::make_shared<MeshData>(model.mesh), MaterialsOf(model));
    item->transform().SetRotation(glm::angleAxis(glm::radians(-32.0f), glm::vec3(0, 1, 0)));
    auto floorMaterial = std::make_shared<Material>("Lit", "Floor");
    floorMaterial->color = kPlayFloor;
    GameObject* floor = Spawn("Play Floor", Primitives::Plane(radius * 8, radius * 8), {floorMaterial});
    // Turning the model about y leaves its lowest point at lo.y. The small gap keeps a flat
    // underside from sharing a plane with the floor.
    floor->transform().SetPosition({center.x, lo.y - 0.002f, center.z});
    Image picture = draw(pixels);
    GameObject::DestroyImmediate(item);
    GameObject::DestroyImmediate(floor);
    return picture;
  }

 private:
  Image draw(int pixels) {
    Screen::width = Screen::height = pixels;
    DriverAllocations driver;
    renderer_->Render({pixels, pixels});
    return renderer_->ReadScreen({pixels, pixels});
  }

  // Declared before renderer_ because members are initialised in this order, and the Renderer is
  // to be built with the context already there.
  std::unique_ptr<GLContext> context_;
  std::unique_ptr<Renderer> renderer_;
  int ownedVideo_;
  GameObject *cameraObject_ = nullptr, *lightObject_ = nullptr;
  Camera* camera_ = nullptr;
  Light* light_ = nullptr;
};

}  // namespace

std::unique_ptr<IconRenderer> MakeGpuIconRenderer(int maxPixels) {
  // The icons need a framebuffer that keeps alpha; the video system must be up to ask for it.
  bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // SDL applies this attribute to windows created afterwards, so it has to precede
  // GLContext::Create.
  if (video) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  GLContext::Options options;
  options.title = "Icon bake";
  options.width = options.height = maxPixels;
  auto context = GLContext::Create(options);
  if (!context) {
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL counts its subsystem starts, so the flag passed on makes the destructor give back just the
  // start made here.
  return std::make_unique<GpuIconRenderer>(std::move(context), video);
}
