/*
 * Ties a stage camera to its render texture and enforces the layer rule that hides the stage from
 * other cameras. The rule is applied on enabling and again in each LateUpdate, which catches
 * models and cameras added in between.
 */
#include "game/screens/framework/FakePlayerItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/platform/EngineVersionUtil.h"
#include "game/platform/QualityManager.h"

void FakePlayerItem::CreateModelPic(int w, int h) {
  if (!objCam) return;
  objCam->targetTexture = nullptr;
  // The WillShowFx choice is fixed here along with the size; a later change does not reach an
  // existing texture.
  if (!ModelPic) ModelPic = std::make_shared<RenderTexture>(w, h, 24, QualityManager::WillShowFx() ? 4 : 1);
  objCam->targetTexture = ModelPic;
  objCam->ResetAspect();
}

void FakePlayerItem::EnableFakeObjRoot() {
  EngineVersionUtil::SetActiveRecursive(&gameObject(), true);
  keepOnStage();
}

void FakePlayerItem::DisableFakeObjRoot() {
  EngineVersionUtil::SetActiveRecursive(&gameObject(), false);
  if (ModelPic) ModelPic->Release();
}

Transform* FakePlayerItem::GetItemPoint(int i) const {
  return i >= 0 && i < int(ItemList.size()) ? ItemList[size_t(i)] : nullptr;
}

void FakePlayerItem::LateUpdate() { keepOnStage(); }

void FakePlayerItem::keepOnStage() {
  gameObject().SetLayerRecursively(Layer);
  // Clears just the stage's bit, leaving the rest of each camera's mask as it was.
  for (Camera* camera : Camera::allCameras())
    if (camera != objCam) camera->cullingMask &= ~Layers::Bit(Layer);
}

void FakePlayerItem::OnCloned(const CloneMap& map) {
  objCam = map.Remap(objCam);
  ExtraBox = map.Remap(ExtraBox);
  StarBox = map.Remap(StarBox);
  for (Transform*& anchor : ItemList) anchor = map.Remap(anchor);
  // Dropped so that the clone makes its own texture instead of rendering into the original's.
  ModelPic.reset();
}
