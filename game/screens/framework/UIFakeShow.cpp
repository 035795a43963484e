/*
 * Shows 3D models inside a UI picture by placing them on a stage and displaying the stage's render
 * texture. Each showing first returns the current models to the pool, then selects a stage, then
 * takes models from the pool or instantiates them. shown_ holds what is on display, pool_ what
 * waits for reuse, and templateOf_ the path each model came from. Object kinds go through
 * placeKind, which also prepares their pose and pop-up, while boxes and other models are placed at
 * rest.
 */
#include "game/screens/framework/UIFakeShow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/field/ItemBase.h"
#include "game/screens/framework/FakePlayerItem.h"

namespace {
constexpr const char* kBoxStage = "Prefabs/Other/FakeObjRoot";
constexpr const char* kItemsStage = "Prefabs/Other/FakeItemsObjRoot";
constexpr float kShowSpacing = 0.15f;  // seconds between the theme's kinds popping up
}  // namespace

void UIFakeShow::InitView(int w, int h) {
  initStage(kBoxStage, w, h);
  if (ModelPic) ModelPic->color = {1, 1, 1, 1};
}

void UIFakeShow::InitItemsView(int w, int h) { initStage(kItemsStage, w, h); }

void UIFakeShow::initStage(const char* path, int w, int h) {
  // The reference points into the map, so assigning to stage below also stores it. After a failed
  // load the entry stays null and the next call tries again.
  FakePlayerItem*& stage = stages_[path];
  if (!stage) {
    GameObject* root = Instantiate(Resources::Load<Prefab>(path));
    stage = root ? root->GetComponent<FakePlayerItem>() : nullptr;
    if (!stage) {
      Log::Error(std::string("Model preview: no stage ") + path);
      if (root) GameObject::Destroy(root);
      return;
    }
  }
  // The previous stage is switched off but stays in stages_ for later use.
  if (curFakeObjRoot && curFakeObjRoot != stage) curFakeObjRoot->DisableFakeObjRoot();
  curFakeObjRoot = stage;
  SetPos(kStageY);
  stage->CreateModelPic(w, h);
  stage->EnableFakeObjRoot();

  if (!ModelPic) ModelPic = gameObject().GetComponent<ui::RawImage>();
  if (!RectTra) RectTra = &ui::RectTransform::Of(gameObject());
  RectTra->SetSizeDelta({float(w), float(h)});
  if (ModelPic) {
    // DisableFake sets this id to 0, so it is written on each call even when the stage is
    // unchanged.
    ModelPic->renderTextureId = stage->ModelPic ? stage->ModelPic->id() : 0;
    ModelPic->SetEnabled(true);
  }
}

void UIFakeShow::SetPos(float y) {
  if (curFakeObjRoot) curFakeObjRoot->transform().SetPosition({0, y, 0});
}

void UIFakeShow::DisableFake() {
  HideModels();
  if (curFakeObjRoot) curFakeObjRoot->DisableFakeObjRoot();
  if (ModelPic) {
    ModelPic->renderTextureId = 0;
    ModelPic->texture.reset();
  }
}

ItemBase* UIFakeShow::ShowKind(const std::string& itemId, int w, int h) {
  // This comes before InitView because HideModels parents the old models to curFakeObjRoot, which
  // InitView may replace.
  HideModels();
  InitView(w, h);
  if (!curFakeObjRoot) return nullptr;
  return placeKind(itemId, curFakeObjRoot->StarBox, 0);
}

std::vector<ItemBase*> UIFakeShow::ShowThemeKinds(const std::string& themeId, int w, int h) {
  HideModels();
  InitItemsView(w, h);
  std::vector<ItemBase*> shown;
  ThemeData* theme = DataManager::GetThemeDataById(themeId);
  if (!theme) Log::Warning("Model preview: no theme " + themeId);
  if (!theme || !curFakeObjRoot) return shown;
  const std::vector<std::string>& kinds = theme->GetResList();
  // With a spacing of 0.15 s, kinds 0, 1 and 2 pop up after 0, 0.15 and 0.3 s.
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Past the last anchor the model stays on the stage's root: still off-screen.
    Transform* anchor = curFakeObjRoot->GetItemPoint(int(i));
    if (!anchor) anchor = &curFakeObjRoot->transform();
    // Kinds that fail are left out, so the result can be shorter than the list and its indexes
    // need not match.
    if (ItemBase* item = placeKind(kinds[i], anchor, kShowSpacing * float(i))) shown.push_back(item);
  }
  return shown;
}

GameObject* UIFakeShow::ShowBox(const std::string& style, int w, int h) {
  return ShowModel("Prefabs/Container/" + style, w, h);
}

GameObject* UIFakeShow::ShowModel(const std::string& path, int w, int h) {
  HideModels();
  InitView(w, h);
  if (!curFakeObjRoot) return nullptr;
  GameObject* model = takeModel(path, curFakeObjRoot->ExtraBox);
  if (model) {
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalEulerAngles({0, 0, 0});
  }
  return model;
}

ItemBase* UIFakeShow::placeKind(const std::string& itemId, Transform* anchor, float showDelay) {
  ItemData* kind = DataManager::GetItemDataById(itemId);
  if (!kind) {
    Log::Warning("Model preview: no object kind " + itemId);
    return nullptr;
  }
  GameObject* model = takeModel("Prefabs/Items/" + kind->ResName, anchor);
  ItemBase* item = model ? model->GetComponent<ItemBase>() : nullptr;
  if (!item) return nullptr;
  // From here on pooled and new models are treated alike, so a reused model gets its pose and
  // scale set afresh.
  item->DisRigi(kind);
  for (Collider* c : model->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
  model->transform().SetLocalPosition(kind->GetUIPos());
  model->transform().SetLocalEulerAngles(kind->GetUIRot());
  // Almost zero, so the model is not seen at full size while a delayed DoShow is still waiting.
  model->transform().SetLocalScale(0.001f);
  if (showDelay <= 0)
    item->DoShow();
  else
    StartCoroutine(showLater(item, showDelay));
  return item;
}

Routine UIFakeShow::showLater(ItemBase* item, float delay) {
  co_await WaitForSeconds(delay);
  // The model may have been hidden during the wait. HideModels empties shown_, so a model no
  // longer found there is not popped up.
  if (std::find(shown_.begin(), shown_.end(), &item->gameObject()) != shown_.end()) item->DoShow();
}

GameObject* UIFakeShow::takeModel(const std::string& path, Transform* anchor) {
  GameObject* model = nullptr;
  // Several models of one path can be pooled at once, for example after a theme that lists a kind
  // twice. One of them is taken and only its entry is erased.
  if (auto pooled = pool_.find(path); pooled != pool_.end()) {
    model = pooled->second;
    pool_.erase(pooled);
    model->transform().SetParent(anchor, false);
  } else {
    model = Instantiate(Resources::Load<Prefab>(path), anchor);
    if (!model) {
      Log::Warning("Model preview: no template " + path);
      return nullptr;
    }
    // Recorded once at creation and kept while the model moves between shown_ and pool_;
    // HideModels needs it for the pool key.
    templateOf_[model] = path;
  }
  model->SetActive(true);
  model->SetLayerRecursively(FakePlayerItem::Layer);
  shown_.push_back(model);
  return model;
}

void UIFakeShow::HideModels() {
  for (GameObject* model : shown_) {
    model->SetActive(false);
    // Takes the model off its anchor, so hidden models do not pile up there.
    if (curFakeObjRoot) model->transform().SetParent(&curFakeObjRoot->transform(), false);
    pool_.emplace(templateOf_[model], model);
  }
  shown_.clear();
}

void UIFakeShow::Update() {
  if (TurnSpeed == 0) return;
  // Scaled by the frame time: at a TurnSpeed of 90 a full turn takes 4 s at any frame rate.
  for (GameObject* model : shown_) model->transform().Rotate({0, TurnSpeed * Time::deltaTime, 0}, true);
}

void UIFakeShow::OnCloned(const CloneMap&) {
  // A copy makes its own stages on first use.
  curFakeObjRoot = nullptr;
  // The containers are only emptied and nothing is destroyed, because the stages and models in
  // them belong to the original.
  stages_.clear();
  shown_.clear();
  pool_.clear();
  templateOf_.clear();
}
