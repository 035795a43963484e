/*
 * Builds the game's items, containers and gift box in code and registers the builders under prefab
 * paths. The builders draw on one cache of meshes, materials and colliders, so copies of a model
 * share them. RegisterGamePrefabs needs the item and theme lists to be there when it runs, since a
 * null list leaves its prefabs unregistered. AddEffect stands apart and turns effect parameters
 * into a particle system.
 */
#include "game/scene/GamePrefabs.h"

#include <map>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/assets/EffectFile.h"
#include "engine/assets/ModelAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/DataManager.h"
#include "game/field/AnimationTool.h"
#include "game/field/ItemBase.h"
#include "game/rooms/ShopItemsLayout.h"
#include "game/screens/framework/FakeStages.h"
#include "game/screens/framework/RewardBoxes.h"

namespace {

// A model's mesh and materials, shared by every object made from it.
struct SharedModel {
  std::shared_ptr<MeshData> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  // Used for items only; containers and the gift box get no collider.
  std::shared_ptr<const ColliderData> collider;
};

// Returns null when the model can't be loaded, and caches nothing then, so the next call tries
// again. `instanced` counts only on the first successful call for a path, because later calls get
// the materials already made.
const SharedModel* sharedModel(const std::string& path, bool instanced) {
  static std::map<std::string, SharedModel> cache;
  if (auto it = cache.find(path); it != cache.end()) return &it->second;
  const ModelAsset* model = Resources::Load<ModelAsset>(path);
  if (!model) return nullptr;
  SharedModel shared;
  shared.mesh = std::make_shared<MeshData>(model->mesh);
  shared.collider = std::make_shared<const ColliderData>(model->collider);
  for (const ModelMaterial& m : model->materials) {
    auto material = std::make_shared<Material>("Lit", m.name);
    material->color = m.color;
    material->enableInstancing = instanced;
    shared.materials.push_back(material);
  }
  // A model without materials still gets one, so that its renderer has something to draw with.
  if (shared.materials.empty()) shared.materials.push_back(std::make_shared<Material>("Lit", "Item"));
  // A map does not move its elements when others are added, and nothing is erased here, so the
  // pointer stays valid. buildGiftBox relies on this: it holds the body while the lid is being
  // added.
  return &cache.emplace(path, std::move(shared)).first->second;
}

GameObject* withModel(GameObject* go, const SharedModel& model) {
  go->AddComponent<MeshFilter>(model.mesh);
  go->AddComponent<MeshRenderer>()->SetSharedMaterials(model.materials);
  return go;
}

// Items are the one kind built with instancing on and with a collider and rigid body. The model is
// fetched before the object is created, so a missing model leaves no half-built object behind.
GameObject* buildItem(const std::string& resName, Transform* parent) {
  const SharedModel* model = sharedModel("Models/Items/" + resName, true);
  if (!model) return nullptr;
  GameObject* go = withModel(GameObject::Create(resName, parent), *model);
  go->AddComponent<CompoundCollider>()->SetData(model->collider);
  go->AddComponent<Rigidbody>();
  go->AddComponent<ItemBase>();
  return go;
}

// One clip shared by all containers: a squash to 92% height and 106% width at 0.1 s, then back. It
// starts and ends at scale 1, so a container is left at its own size.
std::shared_ptr<const AnimationClip> matchIdleClip() {
  static auto clip = [] {
    auto c = std::make_shared<AnimationClip>();
    c->name = "MatchIdle";
    c->length = 0.3f;
    TransformCurve scale;
    scale.property = TransformCurve::Property::Scale;
    scale.keys = {{0, glm::vec3(1)}, {0.1f, glm::vec3(1.06f, 0.92f, 1.06f)}, {0.3f, glm::vec3(1)}};
    c->curves.push_back(scale);
    return c;
  }();
  return clip;
}

GameObject* buildContainer(const std::string& style, Transform* parent) {
  const SharedModel* model = sharedModel("Models/Container/" + style, false);
  if (!model) return nullptr;
  GameObject* go = withModel(GameObject::Create(style, parent), *model);
  go->AddComponent<Animation>()->AddClip(matchIdleClip());
  go->AddComponent<AnimationTool>();
  return go;
}

// An empty path drives the object that carries the Animation; "Lid" drives its child of that name.
TransformCurve Curve(const char* path, TransformCurve::Property property, std::vector<TransformCurve::Key> keys) {
  TransformCurve curve;
  curve.path = path;
  curve.property = property;
  curve.keys = std::move(keys);
  return curve;
}

// The gift box idles with a little hop and sway; opening, it squashes, the lid springs off
// and turns away, and the box grows as the light comes out.
std::vector<std::shared_ptr<const AnimationClip>> giftClips() {
  using P = TransformCurve::Property;
  static const std::vector<std::shared_ptr<const AnimationClip>> clips = [] {
    // The first and last keys of each curve agree, so the loop repeats without a jump: the sway
    // goes from -8 to 8 degrees and back to -8 in 1.6 s.
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    idle->length = 1.6f;
    idle->wrapMode = WrapMode::Loop;
    idle->curves = {
        Curve("", P::Scale, {{0, glm::vec3(1)}, {0.2f, {1.06f, 0.92f, 1.06f}}, {0.45f, {0.96f, 1.06f, 0.96f}},
                             {0.7f, glm::vec3(1)}, {1.6f, glm::vec3(1)}}),
        Curve("", P::Rotation, {{0, {0, -8, 0}}, {0.8f, {0, 8, 0}}, {1.6f, {0, -8, 0}}}),
        Curve("Lid", P::Position, {{0, {0, 0.8f, 0}}, {0.4f, {0, 0.86f, 0}}, {0.7f, {0, 0.8f, 0}}, {1.6f, {0, 0.8f, 0}}}),
        Curve("Lid", P::Rotation, {{0, glm::vec3(0)}, {1.6f, glm::vec3(0)}}),
    };
    // Drives the same four curves as the idle clip. The constant zero rotation is needed too:
    // without it the box would keep whatever sway angle the idle clip had left.
    auto open = std::make_shared<AnimationClip>();
    open->name = "OpenBox";
    open->length = 1.0f;
    open->curves = {
        Curve("", P::Scale, {{0, glm::vec3(1)}, {0.25f, {1.15f, 0.8f, 1.15f}}, {0.4f, {0.92f, 1.12f, 0.92f}},
                             {0.55f, glm::vec3(1)}, {1.0f, glm::vec3(1.1f)}}),
        Curve("", P::Rotation, {{0, glm::vec3(0)}, {1.0f, glm::vec3(0)}}),
        Curve("Lid", P::Position, {{0, {0, 0.8f, 0}}, {0.3f, {0, 0.78f, 0}}, {0.6f, {0.3f, 1.9f, 0.2f}}, {1.0f, {0.9f, 2.6f, 0.4f}}}),
        Curve("Lid", P::Rotation, {{0, glm::vec3(0)}, {0.3f, glm::vec3(0)}, {0.6f, {-40, 30, 35}}, {1.0f, {-80, 60, 70}}}),
    };
    // The middle event comes at 0.45 s, while the lid is in flight between its keys at 0.3 and 0.6
    // s; the last one falls on the clip's end.
    open->events = {{0.45f, "OnMidPlay"}, {1.0f, "OnFinishPlay"}};
    return std::vector<std::shared_ptr<const AnimationClip>>{idle, open};
  }();
  return clips;
}

GameObject* buildGiftBox(Transform* parent) {
  const SharedModel* body = sharedModel("Models/Other/GiftBody", false);
  const SharedModel* lid = sharedModel("Models/Other/GiftLid", false);
  // Both parts are checked before anything is created, so a missing one gives null and no stray
  // object.
  if (!body || !lid) {
    Log::Warning("Gift box models missing");
    return nullptr;
  }
  // The root sizes the box for the preview stage; the gift inside it moves.
  GameObject* root = GameObject::Create("ExtraBox", parent);
  root->transform().SetLocalScale(0.6f);
  GameObject* gift = GameObject::Create("Gift", root);
  gift->transform().SetLocalPosition({0, -0.65f, 0});
  withModel(GameObject::Create("Body", gift), *body);
  // The name must match the path in the clips, and the height of 0.8 is the one both clips start
  // from, so the lid doesn't jump when either begins.
  withModel(GameObject::Create("Lid", gift), *lid)->transform().SetLocalPosition({0, 0.8f, 0});
  // The animation sits on the inner gift, not the root: the clips write absolute scales around 1
  // and would overwrite the root's 0.6.
  auto* animation = gift->AddComponent<Animation>();
  for (const auto& clip : giftClips()) animation->AddClip(clip);
  gift->AddComponent<AnimationTool>();
  return root;
}

}  // namespace

ParticleSystem* AddEffect(GameObject* host, const EffectParams& p) {
  auto* fx = host->AddComponent<ParticleSystem>();
  // An active host wakes the system as it is added, before it could be told not to play: the
  // effects wait to be asked, instead of bursting unseen under the loading screen.
  fx->playOnAwake = false;
  fx->Stop();
  fx->duration = p.duration;
  fx->loop = p.loop;
  fx->startLifetime = {p.lifetimeMin, p.lifetimeMax};
  fx->startSpeed = {p.speedMin, p.speedMax};
  // Both ends of the range are the size at time 0, so particles start alike; growth and shrinking
  // are left to the size curve below.
  fx->startSize = {p.SizeAt(0), p.SizeAt(0)};
  fx->startColor = {glm::vec4(1), glm::vec4(1)};
  // Turns an acceleration into a multiple of normal downward gravity: y = -9.81 gives 1, and an
  // upward pull gives a negative value. Only the y part is used.
  fx->gravityModifier = -p.gravity.y / 9.81f;
  fx->simulationSpace = p.worldSpace ? ParticleSpace::World : ParticleSpace::Local;
  fx->maxParticles = p.maxParticles;
  fx->rateOverTime = p.rate;
  for (const auto& b : p.bursts) fx->bursts.push_back({b.time, b.count});
  fx->shape = p.shape == EffectParams::Shape::Cone ? ParticleShape::Cone : ParticleShape::Sphere;
  fx->shapeRadius = p.shapeRadius;
  fx->shapeAngle = p.coneAngle;
  for (const auto& k : p.color) fx->colorOverLifetime.keys.push_back({k.t, k.value});
  // The curve holds factors of the start size, so the sizes are divided by it: with a start of
  // 0.5, a key of 1.0 becomes 2. The 1 avoids a division by zero when the start size is 0.
  float first = p.SizeAt(0) > 0 ? p.SizeAt(0) : 1;
  for (const auto& k : p.size) fx->sizeOverLifetime.keys.push_back({k.t, k.value / first});
  return fx;
}

ParticleSystem* AddEffect(GameObject* host, const char* effectName) {
  std::optional<EffectParams> params = EffectFile::Load(effectName);
  if (!params) {
    Log::Warning(std::string("Effect missing: ") + effectName);
    // The caller gets a bare system instead of null, so it can use the result without a check.
    return host->AddComponent<ParticleSystem>();
  }
  return AddEffect(host, *params);
}

// Registering stores the builders without loading item, container or gift box models; these load
// when a builder first runs, so a missing one shows up only then.
void RegisterGamePrefabs() {
  RegisterFakeStages();
  ShopItemsLayout::Register();
  RegisterRewardBoxes();
  Resources::RegisterPrefab("Prefabs/Other/ExtraBox", buildGiftBox);
  if (auto* kinds = DataManager::GetItemDataList())
    for (const ItemData& kind : *kinds) {
      // Copied into the lambda, because the builder is kept after this loop has ended.
      std::string res = kind.ResName;
      Resources::RegisterPrefab("Prefabs/Items/" + res, [res](Transform* parent) { return buildItem(res, parent); });
    }
  // Each theme gives two prefabs, the plain style and the one with "_low" added, each with a model
  // file of its own name.
  if (auto* themes = DataManager::GetThemeDataList())
    for (const ThemeData& theme : *themes)
      for (const std::string& style : {theme.mContainer, theme.mContainer + "_low"})
        Resources::RegisterPrefab("Prefabs/Container/" + style,
                                  [style](Transform* parent) { return buildContainer(style, parent); });
}
