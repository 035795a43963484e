#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class FakePlayerItem;
class GameObject;
class ItemBase;
class Transform;
namespace ui {
class RawImage;
class RectTransform;
}  // namespace ui

// A picture element that shows a live 3D model: the models stand on an off-screen stage
// whose camera renders them into the texture this element displays. Stages are made on
// first use and kept; the models it shows are kept inactive on the stage once hidden and
// reused by the next showing of the same template.
class UIFakeShow : public Cloneable<UIFakeShow> {
 public:
  static constexpr float kStageY = -1000;

  ui::RectTransform* RectTra = nullptr;
  ui::RawImage* ModelPic = nullptr;
  FakePlayerItem* curFakeObjRoot = nullptr;
  float TurnSpeed = 0;  // degrees per second the shown models turn about the upright axis

  // Prepares a w x h preview on the single-model stage, or on the stage of object anchors.
  void InitView(int w, int h);
  void InitItemsView(int w, int h);
  void SetPos(float y);
  void DisableFake();  // stage off, texture cleared, shown models back in the pool

  // One object kind on the single-model stage; none (and an empty preview) when the kind
  // or its template is missing.
  ItemBase* ShowKind(const std::string& itemId, int w, int h);
  // A theme's kinds, one per anchor of the items stage, popping up one after another.
  std::vector<ItemBase*> ShowThemeKinds(const std::string& themeId, int w, int h);
  // A box model "Prefabs/Container/<style>" on the extra-box anchor.
  GameObject* ShowBox(const std::string& style, int w, int h);
  // Any model template on the extra-box anchor, at rest; none when the template is missing.
  GameObject* ShowModel(const std::string& path, int w, int h);
  void HideModels();
  const std::vector<GameObject*>& ShownModels() const { return shown_; }

  void Update() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void initStage(const char* path, int w, int h);
  GameObject* takeModel(const std::string& path, Transform* anchor);
  ItemBase* placeKind(const std::string& itemId, Transform* anchor, float showDelay);
  Routine showLater(ItemBase* item, float delay);

  std::map<std::string, FakePlayerItem*> stages_;
  std::vector<GameObject*> shown_;
  std::multimap<std::string, GameObject*> pool_;
  std::map<GameObject*, std::string> templateOf_;
};
