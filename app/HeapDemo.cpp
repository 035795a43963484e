/*
 * Builds a demonstration scene from generated meshes: camera and sun, a walled field, a heap of
 * falling bodies, a collection box, one outlined object and a burst of stars. StartDemo checks the
 * name and posts the work to the engine, and one callback then runs the builders in turn over the
 * shared layout. buildHeap makes one mesh per kind and lends the list to buildBox, so heap, box
 * and lifted object share geometry. The quality tier has to be applied before the builders run,
 * since it decides on the edge effect and on instancing.
 */
#include "app/HeapDemo.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <random>

#include "app/HeapDemoLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/platform/QualityManager.h"
#include "game/scene/GameInit.h"

namespace {

// Dark outlines drawn from the depth-and-identity picture, over the whole view.
class DemoEdges : public Component, public ImageEffect {
 public:
  void OnEnable() override {
    if (auto* c = gameObject().GetComponent<Camera>()) {
      // Or-ed in, so modes already set on the camera stay on.
      c->depthTextureMode |= kDepthTextureDepthIds;
      c->AddImageEffect(this);
    }
  }
  // Takes back the bare pointer to this component that OnEnable gave the camera.
  void OnDisable() override {
    if (auto* c = gameObject().GetComponent<Camera>()) {
      c->depthTextureMode = kDepthTextureNone;
      c->RemoveImageEffect(this);
    }
  }
  void OnRenderImage(ImageEffectContext& context) override { context.Blit(material_); }

 private:
  Material material_ = [] {
    Material m("MyShader/EdgeEffectDepthNormal");
    m.SetColor("_EdgeColor", HeapLayout().outlineColor);
    m.SetFloat("_EffectPercentage", 0);
    return m;
  }();
};

// Every dimension is a fraction of the kind's size, so one number scales a whole shape: a Cube of
// size 0.78 gets edges of 0.78 * 0.78 = 0.61, a Ball of size 0.80 a radius of 0.40. addCollider
// repeats these fractions, so a change here has to be made there too.
std::shared_ptr<MeshData> meshOf(const DemoKind& k) {
  float s = k.size;
  switch (k.shape) {
    case DemoShape::Cube: return Primitives::RoundedBox(glm::vec3(s * 0.78f), s * 0.14f, k.color);
    case DemoShape::Ball: return Primitives::Sphere(s * 0.5f, k.color);
    case DemoShape::Can: return Primitives::Cylinder(s * 0.36f, s * 0.9f, k.color);
    case DemoShape::Cone: return Primitives::Cone(s * 0.45f, s * 0.9f, k.color);
    case DemoShape::Capsule: return Primitives::Capsule(s * 0.27f, s, k.color);
    case DemoShape::Donut: return Primitives::Torus(s * 0.32f, s * 0.16f, k.color);
    case DemoShape::Bar: return Primitives::RoundedBox({s, s * 0.34f, s * 0.46f}, s * 0.1f, k.color);
    case DemoShape::Coin: return Primitives::Cylinder(s * 0.5f, s * 0.24f, k.color);
    // Still a full sphere; buildHeap flattens it with a y scale of 0.62.
    case DemoShape::Dome: return Primitives::Sphere(s * 0.5f, k.color, 20);
  }
  // Reached only by a value outside the enum, since every case above returns.
  return Primitives::Sphere(s * 0.5f, k.color);
}

// A collider of the same size as the shape meshOf builds.
void addCollider(GameObject* go, const DemoKind& k, const MeshData& mesh) {
  float s = k.size;
  switch (k.shape) {
    case DemoShape::Cube: go->AddComponent<BoxCollider>()->SetSize(glm::vec3(s * 0.78f)); break;
    case DemoShape::Ball: go->AddComponent<SphereCollider>()->SetRadius(s * 0.5f); break;
    case DemoShape::Bar: go->AddComponent<BoxCollider>()->SetSize({s, s * 0.34f, s * 0.46f}); break;
    case DemoShape::Can:
    case DemoShape::Coin: {
      auto* c = go->AddComponent<CylinderCollider>();
      // Can and Coin differ only in proportions. A Can of size 0.78 gets radius 0.28 and height
      // 0.70, a Coin of size 0.74 gets 0.37 and 0.18.
      c->SetRadius(k.shape == DemoShape::Can ? s * 0.36f : s * 0.5f);
      c->SetHeight(k.shape == DemoShape::Can ? s * 0.9f : s * 0.24f);
      break;
    }
    case DemoShape::Cone: {
      auto* c = go->AddComponent<ConeCollider>();
      c->SetRadius(s * 0.45f);
      c->SetHeight(s * 0.9f);
      break;
    }
    case DemoShape::Capsule: {
      auto* c = go->AddComponent<CapsuleCollider>();
      c->SetRadius(s * 0.27f);
      c->SetHeight(s);
      break;
    }
    case DemoShape::Donut:
    // A torus has a hole and the dome is squashed by an uneven scale, which none of the simple
    // colliders used above describes, so the mesh itself gives the form.
    case DemoShape::Dome: go->AddComponent<MeshCollider>()->SetMesh(mesh); break;
  }
}

// The object stays inactive while its components and position are set, and is switched on once
// complete. The position is local to the parent when there is one. Mesh and material are shared
// pointers, so many objects can use the same ones.
GameObject* addMesh(const std::string& name, std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material,
                    const glm::vec3& position, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  go->AddComponent<MeshFilter>(std::move(mesh));
  go->AddComponent<MeshRenderer>(std::move(material));
  go->transform().SetLocalPosition(position);
  go->SetActive(true);
  return go;
}

// A static box collider over the whole of a box-shaped piece of the field.
GameObject* solid(GameObject* go) {
  // Expects an object that carries a MeshFilter with a mesh, such as addMesh returns.
  const MeshData& mesh = *go->GetComponent<MeshFilter>()->sharedMesh;
  go->AddComponent<BoxCollider>()->SetSize(mesh.boundsMax - mesh.boundsMin);
  return go;
}

// The game's rule: the weak tiers draw objects one by one and without the edge picture.
bool richTier() { return int(QualityManager::CurrentQuality()) >= int(Quality::Medium); }

void buildCameraAndLight(const HeapDemoLayout& l) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = l.cameraOrthoSize;
  camera->nearClipPlane = 5;
  camera->farClipPlane = 70;
  camera->backgroundColor = l.backgroundColor;
  if (richTier()) cam->AddComponent<DemoEdges>();
  cam->transform().SetEulerAngles({l.cameraPitch, 0, 0});
  // Steps back from the target against the viewing direction, so the rotation must be set first.
  // With pitch 56 and distance 30 the camera ends up near (0, 24.9, -17.9), and the target lies 30
  // deep, between the clip planes at 5 and 70.
  cam->transform().SetPosition(l.cameraTarget - cam->transform().forward() * l.cameraDistance);

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>()->shadowDistance = 45;
  sun->transform().SetEulerAngles(l.lightEuler);
}

void buildField(const HeapDemoLayout& l) {
  auto material = std::make_shared<Material>("Lit", "Field");
  GameObject* field = GameObject::Create("Field");
  float w = l.fieldSize.x, d = l.fieldSize.y, t = l.wallThickness, h = l.wallHeight;
  auto backdrop = Primitives::Plane(80, 80);
  // The colour is chosen per vertex by the sign of z, with z = 0 counting as near; blending
  // between neighbouring vertices makes the gradient.
  for (MeshVertex& v : backdrop->vertices) v.color = v.position.z > 0 ? l.backdropFar : l.backdropNear;
  GameObject* ground = addMesh("Backdrop", backdrop, std::make_shared<Material>("Unlit", "Backdrop"), {0, -3, 0});
  ground->GetComponent<MeshRenderer>()->castShadows = false;
  // The slab reaches under the walls, 8 by 15 for a 7 by 14 field. At 0.6 thick and centred on y =
  // -0.3 its top is at y = 0, the level from which heapPositions measures.
  solid(addMesh("Floor", Primitives::RoundedBox({w + 2 * t, 0.6f, d + 2 * t}, 0.2f, l.floorColor), material,
          {0, -0.3f, 0}, &field->transform()));
  auto side = Primitives::RoundedBox({t, h, d + 2 * t}, t * 0.45f, l.wallColor);
  auto end = Primitives::RoundedBox({w + 2 * t, h, t}, t * 0.45f, l.wallColor);
  // Centred half a thickness outside the field, at x = 3.75 for width 7 and thickness 0.5, so the
  // inner face stands exactly on the field's edge at 3.5. The height h / 2 puts its foot on the
  // floor.
  solid(addMesh("LeftBorder", side, material, {-(w + t) / 2, h / 2, 0}, &field->transform()));
  solid(addMesh("RightBorder", side, material, {(w + t) / 2, h / 2, 0}, &field->transform()));
  solid(addMesh("TopBorder", end, material, {0, h / 2, (d + t) / 2}, &field->transform()));
  // The wall nearest the camera is half as high, 0.6 instead of 1.2, so its centre drops to a
  // quarter of h to keep it standing on the floor.
  solid(addMesh("BottomBorder", Primitives::RoundedBox({w + 2 * t, h * 0.5f, t}, t * 0.45f, l.wallColor), material,
          {0, h * 0.25f, -(d + t) / 2}, &field->transform()));
}

// The collection box: a tray with seven wells, some already holding objects.
void buildBox(const HeapDemoLayout& l, const std::vector<std::shared_ptr<MeshData>>& meshes,
              const std::shared_ptr<Material>& itemMaterial) {
  auto material = std::make_shared<Material>("Lit", "Box");
  GameObject* box = GameObject::Create("ItemContainer");
  box->transform().SetPosition(l.boxPosition);
  // Distance between neighbouring slot centres. The wells are 0.1 narrower, which leaves a rim
  // between them, and the tray comes to 0.98 * 7 + 0.35 = 7.21 wide.
  const float slot = 0.98f;
  addMesh("Tray", Primitives::RoundedBox({slot * 7 + 0.35f, 0.4f, slot + 0.35f}, 0.18f, l.boxColor), material,
          {0, 0, 0}, &box->transform());
  auto well = Primitives::RoundedBox({slot - 0.1f, 0.1f, slot - 0.1f}, 0.05f, l.slotColor);
  // Indices into the kinds, one for each of the first four slots; the layout must have at least 31
  // kinds. The repeated 4 puts two of a kind side by side.
  const int held[] = {4, 4, 17, 30};
  for (int i = 0; i < 7; ++i) {
    // Slot 3 is the middle, so the centres run from -2.94 to 2.94.
    glm::vec3 at{(i - 3) * slot, 0.18f, 0};
    addMesh("Slot" + std::to_string(i), well, material, at, &box->transform());
    if (i < 4) {
      // Gets neither collider nor rigidbody, so it stays where it is put.
      GameObject* item = addMesh("BoxItem", meshes[size_t(held[i])], itemMaterial, at + glm::vec3(0, 0.45f, 0),
                                 &box->transform());
      item->transform().SetLocalScale(0.9f);
    }
  }
}

// Drops spheres of the objects' sizes one after another onto the floor and what lies there
// already: spots for a heap without overlaps, densest in the middle, from which physics
// lets the objects fall and settle.
std::vector<glm::vec3> heapPositions(const std::vector<float>& radii, glm::vec2 field, std::mt19937& random) {
  // The mean of two uniform draws leans towards the middle; draws past the walls are drawn again.
  std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
  // Returns a coordinate that keeps a sphere of radius r inside the walls. For extent 7 the raw
  // draw spans -5.25 to 5.25 and is kept within 3.5 - r. The radius must be well below half the
  // extent, or no draw would pass and the loop would not end.
  auto across = [&](float extent, float r) {
    for (;;) {
      float v = (unit(random) + unit(random)) * extent * 0.75f;
      if (std::abs(v) <= extent / 2 - r) return v;
    }
  };
  std::vector<glm::vec3> placed;
  for (float r : radii) {
    float x = across(field.x, r);
    // Only 80% of the depth is used: 11.2 of 14, leaving 1.4 free at either end.
    float z = across(field.y * 0.8f, r);
    float y = r;
    for (size_t j = 0; j < placed.size(); ++j) {
      // Centres may come a little closer than touching: two radii of 0.4 give a reach of 0.736
      // instead of 0.8. radii[j] belongs to placed[j], because spots are added in the order of the
      // radii.
      float reach = (r + radii[j]) * 0.92f;
      float dx = x - placed[j].x, dz = z - placed[j].z;
      float flat = dx * dx + dz * dz;
      // Pythagoras gives the height at which the new sphere rests on sphere j. With reach 0.736
      // and 0.5 sideways that is 0.54 above the other centre. Taking the highest such value over
      // all earlier spheres keeps clear of each of them.
      if (flat < reach * reach) y = std::max(y, placed[j].y + std::sqrt(reach * reach - flat));
    }
    placed.push_back({x, y, z});
  }
  return placed;
}

void buildHeap(const HeapDemoLayout& l) {
  auto itemMaterial = std::make_shared<Material>("Lit", "Item");
  itemMaterial->enableInstancing = richTier();
  std::vector<std::shared_ptr<MeshData>> meshes;
  // Kept in the order of l.kinds, so one index serves for kind and mesh.
  for (const DemoKind& k : l.kinds) meshes.push_back(meshOf(k));

  // A fixed seed repeats the same heap on each run of a build. Shuffle, positions and rotations
  // draw from this one generator in turn, so an extra draw anywhere changes all that follow.
  std::mt19937 random(7);
  std::vector<int> kindOf;
  // Three in a row share a kind before the shuffle: objects 0 to 2 are kind 0, 3 to 5 kind 1. 300
  // objects over 100 kinds give exactly three of each; a count not divisible by 3 leaves one kind
  // incomplete.
  for (int i = 0; i < l.objectCount; ++i) kindOf.push_back(i / 3 % int(l.kinds.size()));
  std::shuffle(kindOf.begin(), kindOf.end(), random);
  std::vector<float> radii;
  for (int k : kindOf) radii.push_back(l.kinds[size_t(k)].size * 0.5f);
  std::vector<glm::vec3> positions = heapPositions(radii, l.fieldSize, random);

  std::uniform_real_distribution<float> angle(0, 360), tilt(-35, 35);
  GameObject* root = GameObject::Create("Items");
  for (size_t i = 0; i < positions.size(); ++i) {
    const DemoKind& kind = l.kinds[size_t(kindOf[i])];
    const auto& mesh = meshes[size_t(kindOf[i])];
    // The extra 30% of the height pulls the heap apart vertically, giving upper objects more room
    // at first. A spot at y = 2 starts at 2 + 0.4 + 0.6 = 3.0.
    glm::vec3 start = positions[i] + glm::vec3(0, l.dropHeight + positions[i].y * 0.3f, 0);
    GameObject* item = addMesh("Item" + std::to_string(i), mesh, itemMaterial, start, &root->transform());
    item->SetLayer(9);
    // Braces evaluate from left to right, which fixes the order of the three draws.
    glm::vec3 euler{tilt(random), angle(random), tilt(random)};
    if (kind.shape == DemoShape::Dome) item->transform().SetLocalScale({1, 0.62f, 1});
    item->transform().SetLocalEulerAngles(euler);
    addCollider(item, kind, *mesh);
    item->AddComponent<Rigidbody>();
  }
  buildBox(l, meshes, itemMaterial);

  auto outline = std::make_shared<Material>("Outline", "ItemOutline");
  outline->color = l.liftedOutlineColor;
  outline->SetFloat("_OutlineWidth", l.outlineWidth);
  // Uses kind 12, so the layout needs at least 13 kinds. Without collider and rigidbody it hangs
  // at its given position.
  GameObject* lifted = addMesh("Lifted", meshes[12], itemMaterial, l.liftedPosition);
  lifted->GetComponent<MeshRenderer>()->SetSharedMaterials({itemMaterial, outline});
  lifted->transform().SetLocalScale(l.liftedScale);
  lifted->transform().SetLocalEulerAngles({15, 30, 0});
}

// A burst of soft stars rising and falling where a match has just been made.
void buildSparkle(const HeapDemoLayout& l) {
  GameObject* go = GameObject::Create("MatchStars");
  go->SetActive(false);
  // The layout's x of 1.96 is the centre of slot 5 in buildBox: (5 - 3) * 0.98.
  go->transform().SetPosition(l.sparklePosition);
  // Turns the object's forward axis from level to straight up.
  go->transform().SetEulerAngles({-90, 0, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->duration = 1.2f;
  // No steady stream: all 40 particles come from the single burst at time 0.
  ps->rateOverTime = 0;
  ps->bursts = {{0, 40}};
  ps->startLifetime = {0.8f, 1.3f};
  ps->startSpeed = {2.5f, 5};
  ps->startSize = {0.25f, 0.5f};
  ps->startColor = {{1, 0.72f, 0.18f, 1}, {1, 0.92f, 0.45f, 1}};
  ps->gravityModifier = 0.6f;
  ps->shapeAngle = 35;
  ps->shapeRadius = 0.4f;
  ps->simulationSpace = ParticleSpace::World;
  // A star of start size 0.5 appears at 0.2, reaches 0.5 after a fifth of its life and shrinks to
  // 0.1. The colour keys hold it opaque until 70% of its life, then fade it out.
  ps->sizeOverLifetime.keys = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}};
  ps->colorOverLifetime.keys = {{0, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
  ps->randomSeed = 11;
  go->SetActive(true);
}

}  // namespace

// True means that the name was accepted and the building queued, not that the scene already
// exists.
bool StartDemo(const std::string& name) {
  if (name != "heap") {
    Log::Error("Unknown demo " + name + " (there is: heap)");
    return false;
  }
  // Built on the first frame, once the window's renderer is known: the tier depends on it.
  Engine::Post([] {
    // Comes before the builders because richTier() reads the current quality in
    // buildCameraAndLight and again in buildHeap.
    GameInit::ApplyQuality();
    const HeapDemoLayout& l = HeapLayout();
    buildCameraAndLight(l);
    buildField(l);
    buildHeap(l);
    buildSparkle(l);
    Log::Info("Demo heap: " + std::to_string(l.objectCount) + " objects of " + std::to_string(l.kinds.size()) +
              " kinds, quality " + QualityManager::TierName(QualityManager::CurrentQuality()));
  });
  return true;
}
