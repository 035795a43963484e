/*
 * Builds the boot scene and the game scene in code, object by object. Register gives the scene
 * system one builder for each; the game builder makes the field first, then the screens, and runs
 * OnBuilt last. BuildGameScene follows the order its parts depend on: data and stored theme, layer
 * names and prefabs, managers, camera, field, box, item manager, ball, magnet and effects. Pieces
 * whose look follows the theme are gathered in one FieldThemeLook along the way, so its Apply must
 * wait until the ball has been added. A level asked for through StartLevelWhenReady waits in a
 * file-level variable until the scene is built.
 */
#include "game/scene/GameScene.h"

#include <glm/trigonometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/assets/ModelAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/BasicRoutineHandler.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/scene/GameInit.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelEnd.h"
#include "game/field/AnimationTool.h"
#include "game/field/BuffMagnet.h"
#include "game/field/CameraController.h"
#include "game/field/EdgeEffectDepthNormal.h"
#include "game/field/FieldLayers.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/ParticlesManager.h"
#include "game/field/SceneController.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/AudioManager.h"
#include "game/platform/CalendarTool.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/QualityManager.h"
#include "game/scene/FieldTheme.h"
#include "game/scene/FieldThemeLook.h"
#include "game/meta/ThemeRules.h"
#include "game/scene/GamePrefabs.h"
#include "game/meta/MissionManager.h"
#include "game/scene/GameSceneLayout.h"
#include "game/scene/GameUI.h"
#include "game/scene/SnapshotOptions.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/framework/UILoadingLayout.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/menu/UIMenu.h"

namespace {

// Zero means no direct start: BuildGameScene makes the starter only for a value above 0. The value
// stays after use, so a second build of the game scene starts the level again.
int g_directLevel = 0;

// Starts a level straight away (--level): once the loading bar has handed over to the
// menu, as the menu's Play would; without screens, as soon as the field is up.
class DirectLevelStart : public Component {
 public:
  int level = 1;
  // Polls each frame, since the screens become ready some time after the scene is built. The frame
  // that gets past the first check does the whole start and removes the object.
  void Update() override {
    UIManager* screens = UIManager::Instance();
    if (screens && !screens->AfterShowInit) return;
    // With no screens there is no menu to leave, so the fitting and the drop point are switched
    // here, before the level puts objects on the field.
    if (!screens) {
      if (SceneController* fit = SceneController::Instance()) fit->ChangeScreen();
      if (ItemManager* field = ItemManager::Instance()) field->ChangeGeneratePoint();
    }
    if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
    if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
    if (GameManager* flow = GameManager::Instance()) flow->CreateLevel(level, false);
    // Ends the polling; without this the next Update would create the level again.
    GameObject::Destroy(&gameObject());
  }
};

// Takes both pointers by value and moves them in, so a caller can keep its own copy and give one
// material to many objects. The position is relative to the parent.
GameObject* meshObject(const std::string& name, std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material,
                       const glm::vec3& localPosition, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<MeshFilter>(std::move(mesh));
  go->AddComponent<MeshRenderer>(std::move(material));
  go->transform().SetLocalPosition(localPosition);
  return go;
}

// The rounding is 0.4 of the shortest side, which keeps it under half of every side: a side wall
// 0.5 thick and 1.4 high gets 0.2. The collider is the plain box of the full size, corners
// included.
GameObject* solid(const std::string& name, glm::vec3 size, const glm::vec4& color, std::shared_ptr<Material> material,
                  const glm::vec3& localPosition, Transform* parent) {
  GameObject* go = meshObject(name, Primitives::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.4f, color),
                              std::move(material), localPosition, parent);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

// Draws a baked model on the object, one material per slot of the model.
MeshRenderer* showModel(GameObject* go, const ModelAsset& model) {
  // The mesh is copied out of the asset, so the object has mesh data of its own and a change to it
  // leaves the loaded model as it was.
  go->AddComponent<MeshFilter>(std::make_shared<MeshData>(model.mesh));
  auto* r = go->AddComponent<MeshRenderer>();
  std::vector<std::shared_ptr<Material>> materials;
  for (const ModelMaterial& m : model.materials) {
    // The material keeps the slot's name from the model. themeMaterials finds the ball's materials
    // by that name, so it must pass through unchanged.
    auto material = std::make_shared<Material>("Lit", m.name);
    material->color = m.color;
    materials.push_back(material);
  }
  // A model that lists no materials leaves the renderer as it was made, instead of giving it an
  // empty list.
  if (!materials.empty()) r->SetSharedMaterials(materials);
  return r;
}

Camera* buildCamera(const GameSceneLayout& l) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = l.cameraOrthoSize;
  cam->nearClipPlane = 5;
  cam->farClipPlane = 70;
  cam->backgroundColor = l.backgroundColor;
  go->transform().SetEulerAngles({l.cameraPitch, 0, 0});
  // Backing off from viewCentre along the view direction keeps that floor point in the middle of
  // the screen at any pitch. With pitch 55 and distance 30 the camera stands about 24.6 above the
  // floor at z about -16.5. The view is orthographic, so the distance does not change the size of
  // things; it only has to keep the field between the clip planes at 5 and 70.
  go->transform().SetPosition(l.viewCentre - go->transform().forward() * l.cameraDistance);
  go->AddComponent<CameraController>();
  // The edge picture costs a second pass over the field and a full-screen filter: weak tiers go without.
  if (int(QualityManager::CurrentQuality()) >= int(Quality::Medium)) go->AddComponent<EdgeEffectDepthNormal>();

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>()->shadowDistance = 45;
  sun->transform().SetEulerAngles(l.lightEuler);
  return cam;
}

// Floor, walls and the two far-wall colliders, under the field fitting.
// A floor or wall piece whose colours follow the theme.
GameObject* themedSolid(FieldThemeLook* look, const std::string& name, glm::vec3 size, bool wall, const FieldColors& colors,
                        std::shared_ptr<Material> material, const glm::vec3& localPosition, Transform* parent) {
  GameObject* go = solid(name, size, wall ? colors.wall : colors.floor, std::move(material), localPosition, parent);
  go->GetComponent<MeshRenderer>()->scenery = true;
  // The colour goes into the mesh and not into the material, which several pieces share. The look
  // therefore gets the mesh filter together with the size and kind, which say how the piece was
  // made.
  look->pieces.push_back({go->GetComponent<MeshFilter>(), size, wall});
  return go;
}

// Makes the floor, the side walls and the far wall under the SceneController and fills in that
// component's colliders and lid point. The near wall is not among them: BuildGameScene hangs it
// under the box. Returns the "Ground" point, which goes to the GameController at the end.
GameObject* buildField(const GameSceneLayout& l, const FieldColors& colors, FieldThemeLook* look) {
  auto material = std::make_shared<Material>("Lit", "Field");
  GameObject* root = GameObject::Create("SceneController");
  auto* fit = root->AddComponent<SceneController>();
  Transform* t = &root->transform();
  float w = l.fieldHalfWidth, th = l.wallThickness, h = l.wallHeight;
  // From -7.6 to 5.6 the depth is 13.2 and the middle lies at z -1.
  float depth = l.fieldFar - l.fieldNear, midZ = (l.fieldFar + l.fieldNear) / 2;
  // The floor is 1 thick and centred at y -0.5, which puts its top face at y 0, the level the
  // walls stand on. The extra two wall thicknesses carry it under the near and far ends, 14.2 in
  // all.
  GameObject* floor = themedSolid(look, "Floor", {l.floorWidth, 1, depth + 2 * th}, false, colors, material, {0, -0.5f, midZ}, t);
  // Nothing lies below the floor for it to shade; as a caster it would only fill the shadow map.
  floor->GetComponent<MeshRenderer>()->castShadows = false;
  // The walls seen are low; their colliders reach up to wallColliderHeight.
  auto tallWall = [&](GameObject* wall) {
    auto* col = wall->GetComponent<BoxCollider>();
    glm::vec3 size = col->size();
    col->SetSize({size.x, l.wallColliderHeight, size.z});
    // The collider grows upwards only. The wall's centre is at y 0.7, and raising the collider's
    // centre by (12 - 1.4) / 2 = 5.3 puts it at y 6, so a height of 12 reaches from the floor at 0
    // to 12.
    col->SetCenter({0, (l.wallColliderHeight - h) / 2, 0});
    return col;
  };
  // Each side wall is centred half a thickness outside the field's half-width, so that its inner
  // face is the field's edge: the centre at -3.125 gives faces at -2.875 and -3.375.
  tallWall(themedSolid(look, "LeftBorder", {th, h, depth}, true, colors, material, {-w - th / 2, h / 2, midZ}, t));
  tallWall(themedSolid(look, "RightBorder", {th, h, depth}, true, colors, material, {w + th / 2, h / 2, midZ}, t));
  GameObject* top = themedSolid(look, "TopBorder", {l.floorWidth, h, th}, true, colors, material, {0, h / 2, l.fieldFar + th / 2}, t);
  fit->OldTopCol = tallWall(top);
  // The tap style's far-wall collider (switched on with the drop grid); it travels with the far
  // wall. The drag style's is tall too, since a release high on the screen throws objects back.
  GameObject* tall = GameObject::Create("NewTopCol", &top->transform());
  auto* tallCol = tall->AddComponent<BoxCollider>();
  tallCol->SetSize({l.floorWidth, l.wallColliderHeight, th});
  // The parent is the far wall, whose centre is already at half the wall's height, so this needs
  // the same rise of 5.3 as the tall walls to start at the floor.
  tall->transform().SetLocalPosition({0, (l.wallColliderHeight - h) / 2, 0});
  // Starts off while OldTopCol is on, so just one of the two far-wall colliders acts at first.
  tallCol->SetEnabled(false);
  fit->NewTopCol = tallCol;
  // A lid over the far part keeps tossed objects on the field.
  GameObject* top2 = GameObject::Create("TopPoint", t);
  top2->transform().SetLocalPosition(l.topPoint);
  fit->TopPoint = &top2->transform();
  floor->SetTag("Ground");
  // The input measures the floor's depth from the camera here: a point of the floor's top
  // face on the camera's axis, so that carried objects ride at the carry height.
  GameObject* surface = GameObject::Create("Ground", t);
  surface->transform().SetLocalPosition({l.viewCentre.x, 0, l.viewCentre.z});
  return surface;
}

// The ball's materials in theme order: the one named for each theme's box style.
std::vector<std::shared_ptr<Material>> themeMaterials(const MeshRenderer& r) {
  std::vector<std::shared_ptr<Material>> byTheme;
  auto* themes = DataManager::GetThemeDataList();
  if (!themes) return byTheme;
  // A theme whose mContainer is X takes the first material named Ball_X. A theme without a match
  // adds no entry, so positions in the result agree with the theme list only while the model has a
  // material for each theme. Themes that share a style get the same material twice.
  for (const ThemeData& theme : *themes)
    for (const auto& m : r.sharedMaterials())
      if (m && m->name == "Ball_" + theme.mContainer) {
        byTheme.push_back(m);
        break;
      }
  return byTheme;
}

// Builds the ball from two models and gives it a looping idle clip and a clip that opens the lid.
// The parts' names, "Bottom" and "Top", are also the paths the curves use, so a renamed part would
// no longer move.
void buildBall(ItemManager* field, const GameSceneLayout& l, FieldThemeLook* look) {
  GameObject* ball = GameObject::Create("Ball", &field->transform());
  ball->transform().SetLocalPosition(l.ballLocal);
  ball->transform().SetLocalScale(2.2f);
  auto add = [&](const char* name, const char* model) {
    GameObject* part = GameObject::Create(name, &ball->transform());
    if (const ModelAsset* m = Resources::Load<ModelAsset>(model)) {
      MeshRenderer* r = showModel(part, *m);
      if (std::string(name) == "Top") {
        // The two halves report to different owners: the top's renderer and materials go to the
        // item manager, the bottom's to the theme look. A model that fails to load leaves its part
        // empty but still there.
        field->BallRender = r;
        field->BallMats = themeMaterials(*r);
      } else {
        look->ballBottom = r;
        look->ballMats = themeMaterials(*r);
      }
    }
    return part;
  };
  add("Bottom", "Models/Field/BallBottom");
  add("Top", "Models/Field/BallTop");
  auto* anim = ball->AddComponent<Animation>();
  auto idle = std::make_shared<AnimationClip>();
  idle->name = "IdleQiu";
  idle->length = 0.5f;
  idle->wrapMode = WrapMode::Loop;
  TransformCurve bob;
  bob.path = "Bottom";
  bob.property = TransformCurve::Property::Scale;
  // A soft squash: at 0.25 s the bottom is 4% wider and 4% lower, and at 0.5 s it is back at full
  // scale, equal to the first key, so the loop has no jump.
  bob.keys = {{0, glm::vec3(1)}, {0.25f, glm::vec3(1.04f, 0.96f, 1.04f)}, {0.5f, glm::vec3(1)}};
  idle->curves.push_back(bob);
  auto open = std::make_shared<AnimationClip>();
  open->name = "OpenQiu";
  open->length = 0.35f;
  TransformCurve lid;
  lid.path = "Top";
  lid.property = TransformCurve::Property::Rotation;
  lid.keys = {{0, glm::vec3(0)}, {0.35f, glm::vec3(-110, 0, 0)}};
  open->curves.push_back(lid);
  // The event sits on the last key of the lid's turn, so OnFinishPlay is raised when the lid is
  // fully open. Keep this time, the key and the clip's length in step.
  open->events.push_back({0.35f, "OnFinishPlay"});
  anim->AddClip(idle);
  anim->AddClip(open);
  field->BallAnima = ball->AddComponent<AnimationTool>();
  // Hidden once everything is wired; the item manager keeps the pointers it needs to bring it out.
  ball->SetActive(false);
}

BuffMagnet* buildMagnet(const GameSceneLayout& l) {
  GameObject* go = GameObject::Create("Magnet");
  go->transform().SetPosition(l.magnetPosition);
  auto* magnet = go->AddComponent<BuffMagnet>();
  if (const ModelAsset* m = Resources::Load<ModelAsset>("Models/Field/Magnet")) {
    showModel(go, *m);
    // Each anchor of the model whose name starts with "Point" becomes a child transform, so the
    // points move along with the magnet.
    for (const ModelAnchor* a : m->AnchorsWithPrefix("Point")) {
      GameObject* p = GameObject::Create(a->name, &go->transform());
      p->transform().SetLocalPosition(a->position);
      magnet->PointTra.push_back(&p->transform());
    }
  }
  // PointTra is never left empty: without the model or its anchors the magnet's own transform
  // serves as the single point.
  if (magnet->PointTra.empty()) magnet->PointTra.push_back(&go->transform());
  GameObject* glow = GameObject::Create("EffectFx", &go->transform());
  magnet->EffectFx = AddEffect(glow, "MagnetFx/MagnetGlow");
  // The glow has a switch of its own, so activating the magnet does not show it by itself.
  glow->SetActive(false);
  go->SetActive(false);
  return magnet;
}

void buildEffects() {
  GameObject* root = GameObject::Create("ParticlesManager");
  auto* fx = root->AddComponent<ParticlesManager>();
  Transform* t = &root->transform();
  // The inner Create makes the group under the manager and the outer one puts the effect's object
  // in it, giving ParticlesManager/FireFx/Fire. The next line and the bomb are nested the same
  // way.
  AddEffect(GameObject::Create("Fire", GameObject::Create("FireFx", t)), "FireFx/Fire");
  AddEffect(GameObject::Create("Boom00", GameObject::Create("BoomFx", t)), "BoomFx/Boom00");
  GameObject* bomb = GameObject::Create("FireItem", GameObject::Create("BoomItem", t));
  if (const ModelAsset* m = Resources::Load<ModelAsset>("Models/Field/Bomb")) {
    showModel(bomb, *m);
    // The bomb's collider shape comes from the model, so without the model the object has a body
    // but no picture or collider.
    bomb->AddComponent<CompoundCollider>()->SetData(m->collider);
  }
  bomb->AddComponent<Rigidbody>();
  bomb->AddComponent<ItemBase>();
  GameObject* match = GameObject::Create("MatchFx", t);
  // Two effects are listed twice on purpose of the list's size: every pass makes a separate host
  // and system, so MatchFxList holds four, the two kinds alternating.
  for (const char* name : {"MatchFx/Match00", "MatchFx/Match01", "MatchFx/Match00", "MatchFx/Match01"}) {
    GameObject* host = GameObject::Create("Match", &match->transform());
    fx->MatchFxList.push_back(AddEffect(host, name));
  }
}

void buildManagers() {
  GameObject* game = GameObject::Create("GameManager");
  game->AddComponent<GameManager>();
  game->AddComponent<AdPacing>();
  game->AddComponent<LevelEnd>();
  game->AddComponent<GameSettingManager>()->TestTypeNum = 0;
  game->AddComponent<BasicRoutineHandler>();
  game->AddComponent<CalendarTool>();
  game->AddComponent<MissionManager>();
  GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}

}  // namespace

// Only stores the number, so it has to be called before the game scene is built. Zero or less asks
// for nothing.
void GameScene::StartLevelWhenReady(int level) { g_directLevel = level; }

void GameScene::BuildGameScene() {
  const GameSceneLayout& l = GameLayout();
  // Data comes first: the ball's materials are picked from the theme list further down.
  DataManager::InitData();
  // The check is given a test that tells whether a box style has a model that loads. It runs
  // before the field colours and the current theme are read below, so both see its outcome.
  ThemeRules::CheckStoredTheme([](const std::string& style) {
    return Resources::Load<ModelAsset>("Models/Container/" + style) != nullptr;
  });
  FieldLayers::RegisterNames();
  RegisterGamePrefabs();
  buildManagers();
  buildCamera(l);
  // Without colours for the current theme, the layout's floor and wall colours are used.
  FieldColors colors = CurrentFieldColors().value_or(FieldColors{l.floorColor, l.wallColor});
  auto* look = GameObject::Create("FieldThemeLook")->AddComponent<FieldThemeLook>();
  GameObject* ground = buildField(l, colors, look);

  GameObject* boxObject = GameObject::Create("ItemContainer");
  // Only x and z are taken from the layout; the box object itself stands at floor level, y 0.
  boxObject->transform().SetPosition({l.boxPosition.x, 0, l.boxPosition.z});
  boxObject->AddComponent<ItemContainer>();
  // The near wall keeps the heap off the box; it travels with the box when the field is fitted.
  auto wallMaterial = std::make_shared<Material>("Lit", "Field");
  float th = l.wallThickness, h = l.wallHeight;
  // Half as high as the other walls: 0.7, centred at 0.35 to stand on the floor. Its centre lies
  // 1.1 - 0.25 = 0.85 from the box line, so with the box at z -4.7 the inner face is at -3.6. Its
  // collider is not raised as the other walls' are.
  GameObject* nearWall = themedSolid(look, "BottomBorder", {l.floorWidth, h * 0.5f, th}, true, colors, wallMaterial,
                                     {0, h / 4, l.nearWallGap - th / 2}, &boxObject->transform());
  // The fitting needs this wall's transform, and buildField has to have run by now for the
  // SceneController to exist.
  if (SceneController* fit = SceneController::Instance()) fit->BottomBorder = &nearWall->transform();

  GameObject* fieldObject = GameObject::Create("ItemManager");
  auto* field = fieldObject->AddComponent<ItemManager>();
  GameObject* drop = GameObject::Create("GeneratePoint", &fieldObject->transform());
  drop->transform().SetLocalPosition(l.generatePointLocal);
  field->GeneratePoint = &drop->transform();
  field->ToturialPoint = l.tutorialPoints;
  auto outline = std::make_shared<Material>("Outline", "ItemOutline");
  outline->color = l.outlineColor;
  outline->SetFloat("_OutlineWidth", 3);
  field->OutLineMats = outline;
  buildBall(field, l, look);
  // Applied only now, when the floor, all the walls and the ball's bottom half are registered with
  // the look; a piece added later would miss this pass.
  look->Apply(PrefsManager::GetCurTheme());
  field->CurMagnet = buildMagnet(l);
  buildEffects();

  GameObject::Create("GameController")->AddComponent<GameController>()->Ground = ground;
  if (g_directLevel > 0) GameObject::Create("DirectLevelStart")->AddComponent<DirectLevelStart>()->level = g_directLevel;
}

namespace {

// The boot scene shows the loading picture and bar from its first frame; the loader fills the
// bar and the game scene's loading screen, built from the same layout, carries on from there.
void buildBoot() {
  GameObject* root = GameObject::Create("BootUI");
  ui::RectTransform::Of(*root);
  root->AddComponent<ui::Canvas>()->expand = true;
  // No screen manager yet to find sprites through: the loading screen's come from its own small
  // atlas, so that the first frame need not wait for the main one.
  ui::layout::Style& style = ui::layout::CurrentStyle();
  // The style is shared by all layouts. Its sprite lookup is replaced just for the one Build below
  // and put back right after, or later screens would search the loading atlas.
  auto managersLookup = style.sprite;
  const ui::SpriteAtlas* atlas = Resources::Load<ui::SpriteAtlas>("Atlas/Loading");
  // Gives a null sprite when the atlas did not load or lacks the name, so the layout is still
  // built without its pictures.
  style.sprite = [atlas](std::string_view name) {
    return atlas && atlas->HasSprite(name) ? atlas->GetSprite(name) : std::shared_ptr<const ui::Sprite>();
  };
  GameObject* loading = UILoadingLayout().Build(root);
  style.sprite = managersLookup;
  if (auto* group = loading->GetComponent<ui::CanvasGroup>()) group->alpha = 1;
  auto* init = GameObject::Create("GameInit")->AddComponent<GameInit>();
  // The path starts at the loading root and has to match the node names in the loading layout.
  init->slider = ui::FindChild<ui::Image>(*loading, "Bar/Fill");
}

}  // namespace

void GameScene::PreloadPictures() {
  // Mips are built as part of the preload, which spares the scene that work when it asks for the
  // atlas. The boot scene loads the first of these by the same path.
  for (const char* atlas : {"Atlas/Loading", "Atlas/Match", "Atlas/Theme", "Atlas/GameRoom"})
    Resources::Preload<ui::SpriteAtlas>(atlas, [](ui::SpriteAtlas& a) { a.BuildMips(); });
  // Only the background of the theme now stored is read ahead.
  Resources::Preload<Image>(UIBG::PicturePath(PrefsManager::GetCurTheme()), [](Image& i) { i.BuildMips(); });
}

void GameScene::Register() {
  Scene::RegisterScene(kBoot, "Boot", buildBoot);
  Scene::RegisterScene(kGame, "Game", [] {
    // The screens need the field's managers, so the field is built first. OnBuilt comes last and
    // may be left unset.
    BuildGameScene();
    GameUI::Build();
    SnapshotOptions::Attach();
    if (OnBuilt) OnBuilt();
  });
}
