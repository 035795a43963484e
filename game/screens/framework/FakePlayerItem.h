#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class Camera;
class RenderTexture;
class Transform;

// The off-screen stage of a model preview: a camera that sees only the stage's layer and
// renders it into a texture, and the anchors the screens parent their models to.
class FakePlayerItem : public Cloneable<FakePlayerItem> {
 public:
  static constexpr int Layer = 20;  // seen by the stage camera alone

  Camera* objCam = nullptr;
  std::shared_ptr<RenderTexture> ModelPic;
  Transform* ExtraBox = nullptr;
  Transform* StarBox = nullptr;
  std::vector<Transform*> ItemList;

  // Points the camera at the texture, making it at w x h the first time; later calls keep
  // the first size.
  void CreateModelPic(int w, int h);
  void EnableFakeObjRoot();
  // Switches the stage off and frees the texture's memory (the next showing renders again).
  void DisableFakeObjRoot();
  Transform* GetItemPoint(int i) const;  // none past the last anchor

  // Puts everything parented to the stage on its layer and keeps the other cameras blind
  // to that layer, so the models never show up in the main view.
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void keepOnStage();
};
