#include "game/screens/framework/FakeStages.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/screens/framework/FakePlayerItem.h"

namespace {

// The stage camera looks down at the anchors from the front and above, as the field's camera
// looks at the heap, so the models take the scene's sun on the sides it sees. The background
// is transparent: the preview lies over the screen's own picture.
constexpr float kCameraPitch = 30;  // degrees below the horizon

Camera* addCamera(GameObject* root, float distance, float fieldOfView) {
  GameObject* go = GameObject::Create("Camera", root);
  float pitch = glm::radians(kCameraPitch);
  go->transform().SetLocalEulerAngles({kCameraPitch, 0, 0});
  go->transform().SetLocalPosition({0, distance * std::sin(pitch), -distance * std::cos(pitch)});
  auto* camera = go->AddComponent<Camera>();
  camera->fieldOfView = fieldOfView;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = distance * 3;
  camera->cullingMask = Layers::Bit(FakePlayerItem::Layer);
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 0};
  camera->depth = -10;
  return camera;
}

Transform* addAnchor(GameObject* root, const char* name, glm::vec3 position) {
  GameObject* go = GameObject::Create(name, root);
  go->transform().SetLocalPosition(position);
  return &go->transform();
}

FakePlayerItem* buildStage(const char* name, Transform* parent) {
  Layers::SetName(FakePlayerItem::Layer, "FakeShow");
  GameObject* root = GameObject::Create(name, parent);
  root->SetLayer(FakePlayerItem::Layer);
  return root->AddComponent<FakePlayerItem>();
}

GameObject* buildBoxStage(Transform* parent) {
  FakePlayerItem* stage = buildStage("FakeObjRoot", parent);
  GameObject* root = &stage->gameObject();
  stage->objCam = addCamera(root, 3, 30);
  stage->ExtraBox = addAnchor(root, "ExtraBox", {0, 0, 0});
  stage->StarBox = addAnchor(root, "StarBox", {0, 0, 0});
  return root;
}

GameObject* buildItemsStage(Transform* parent) {
  FakePlayerItem* stage = buildStage("FakeItemsObjRoot", parent);
  GameObject* root = &stage->gameObject();
  stage->objCam = addCamera(root, 6.2f, 30);  // room for six kinds side by side
  // Two rows of three, the first row on top, read left to right.
  constexpr int kColumns = 3, kRows = 2;
  constexpr float kSpacing = 1.0f;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      std::string name = "Item" + std::to_string(row * kColumns + column);
      glm::vec3 at{(column - (kColumns - 1) / 2.f) * kSpacing, ((kRows - 1) / 2.f - row) * kSpacing, 0};
      stage->ItemList.push_back(addAnchor(root, name.c_str(), at));
    }
  return root;
}

}  // namespace

void RegisterFakeStages() {
  Resources::RegisterPrefab("Prefabs/Other/FakeObjRoot", buildBoxStage);
  Resources::RegisterPrefab("Prefabs/Other/FakeItemsObjRoot", buildItemsStage);
}
