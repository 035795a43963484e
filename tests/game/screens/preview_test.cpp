/*
 * Checks the preview that shows game models inside a canvas picture. The models stand on a stage
 * far below the field, where a camera of the stage's own films them into a texture that the
 * picture displays. The tests count draw items per camera to see that the stage stays out of other
 * views, and compare pointers to see that models, stage and texture are reused after hiding.
 * Changes to the scene are followed by Step where a frame has to run before the result can be
 * read.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCollection.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/data/DataManager.h"
#include "game/field/ItemBase.h"
#include "game/scene/GamePrefabs.h"
#include "game/screens/framework/FakePlayerItem.h"
#include "game/screens/framework/UIFakeShow.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

class PreviewTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterGamePrefabs();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    mainCamera = cameraObject->AddComponent<Camera>();
    GameObject* element = GameObject::Create("Model", canvasObject);
    ui::RectTransform::Of(*element);
    picture = element->AddComponent<ui::RawImage>();
    preview = element->AddComponent<UIFakeShow>();
  }
  // The item data is unloaded after the base tear-down, because shown models refer to it through
  // CurData.
  void TearDown() override {
    ScreenTest::TearDown();
    DataManager::Unload();
  }

  // The draw items of a camera that stand on the stage, far below the field.
  static int StageItems(const Camera& camera) {
    int count = 0;
    // Collecting with the camera's own culling mask gives just what that camera would draw, so the
    // same scene can yield different counts for two cameras.
    for (const DrawItem& item : CollectDrawItems(camera.cullingMask).items)
      if (item.model[3].y < UIFakeShow::kStageY / 2) ++count;
    return count;
  }
  std::string KindId(size_t i) const { return (*DataManager::GetItemDataList())[i].ID; }

  Camera* mainCamera = nullptr;
  ui::RawImage* picture = nullptr;
  UIFakeShow* preview = nullptr;
};

TEST_F(PreviewTest, StageModelsAreDrawnByTheStageCameraOnly) {
  ASSERT_NE(preview->ShowKind(KindId(0), 320, 320), nullptr);
  Step();
  FakePlayerItem* stage = preview->curFakeObjRoot;
  ASSERT_NE(stage, nullptr);
  EXPECT_GT(StageItems(*stage->objCam), 0);
  EXPECT_EQ(StageItems(*mainCamera), 0) << "the main view must not draw the stage";
  EXPECT_NEAR(stage->transform().position().y, UIFakeShow::kStageY, 1e-3);
  EXPECT_EQ(stage->objCam->targetTexture, stage->ModelPic);

  // A camera made after the stage is kept blind to it as well.
  auto* late = GameObject::Create("Late Camera")->AddComponent<Camera>();
  // A frame has to run after the camera is made, so that its mask can be brought up to date before
  // the count.
  Step();
  EXPECT_EQ(StageItems(*late), 0);
}

TEST_F(PreviewTest, ShowsTheAskedKindInThePictureAndTurnsIt) {
  std::string id = KindId(3);
  // Degrees a second, which the angle checked below depends on.
  preview->TurnSpeed = 90;
  ItemBase* item = preview->ShowKind(id, 320, 320);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->CurData, nullptr);
  EXPECT_EQ(item->CurData->ID, id);
  EXPECT_EQ(item->transform().parent(), preview->curFakeObjRoot->StarBox);
  EXPECT_EQ(picture->renderTextureId, preview->curFakeObjRoot->ModelPic->id());
  EXPECT_EQ(ui::RectTransform::Of(picture->gameObject()).sizeDelta(), glm::vec2(320, 320));
  EXPECT_EQ(preview->curFakeObjRoot->ModelPic->width(), 320);

  glm::quat before = item->transform().rotation();
  Step(30);  // half a second: a quarter turn about the upright axis
  // The new rotation times the inverse of the old one leaves only the turn made in between,
  // whatever pose the model started in.
  glm::quat turn = item->transform().rotation() * glm::inverse(before);
  // 90 degrees a second for half a second makes 45; the 3 degrees of slack cover a frame or two
  // more or less.
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45, 3);
  glm::vec3 axis = glm::axis(turn);
  // The axis may point up or down depending on the direction of the turn, so only its size along y
  // is checked.
  EXPECT_NEAR(std::abs(axis.y), 1, 1e-3);
  EXPECT_EQ(item->gameObject().GetComponent<Rigidbody>(), nullptr) << "a shown model has no physics";
}

TEST_F(PreviewTest, MissingTemplateLogsAndShowsNothing) {
  // An unknown box and an unknown kind end the same way: a null result and a warning that names
  // what was asked for, with no model left behind.
  EXPECT_EQ(preview->ShowBox("NoSuchBox", 512, 512), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Container/NoSuchBox", Log::Level::Warning));
  EXPECT_EQ(preview->ShowKind("no-such-kind", 512, 512), nullptr);
  EXPECT_TRUE(log.Contains("no-such-kind", Log::Level::Warning));
  Step();
  EXPECT_TRUE(preview->ShownModels().empty());
  // The stage itself is still made; it just has nothing on it to draw.
  ASSERT_NE(preview->curFakeObjRoot, nullptr);
  EXPECT_EQ(StageItems(*preview->curFakeObjRoot->objCam), 0);
}

TEST_F(PreviewTest, HiddenModelsAndTheStageAreReusedByTheNextShowing) {
  ItemBase* first = preview->ShowKind(KindId(0), 512, 512);
  ASSERT_NE(first, nullptr);
  FakePlayerItem* stage = preview->curFakeObjRoot;
  // Kept from the first showing, so that the later checks can tell the same texture from a new one
  // of equal size.
  auto texture = stage->ModelPic;
  Step();

  preview->DisableFake();
  EXPECT_FALSE(stage->gameObject().activeSelf());
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(picture->renderTextureId, 0u);
  EXPECT_EQ(texture->releaseCount(), 1u) << "the texture's memory goes with the preview";
  Step();

  // Asks for 720 after a first showing at 512, so that reuse and the requested size pull in
  // different directions.
  ItemBase* again = preview->ShowKind(KindId(0), 720, 720);
  EXPECT_EQ(again, first) << "the same kind comes back from the pool";
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
  EXPECT_EQ(preview->curFakeObjRoot, stage);
  EXPECT_EQ(stage->ModelPic, texture);
  EXPECT_EQ(texture->width(), 512) << "the texture keeps its first size";
  EXPECT_EQ(picture->renderTextureId, texture->id());

  // A hidden model can only serve its own kind, so this one has to be a different object, and it
  // replaces the first instead of standing beside it.
  ItemBase* other = preview->ShowKind(KindId(1), 512, 512);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  EXPECT_EQ(other->CurData->ID, KindId(1));
  EXPECT_FALSE(first->gameObject().activeSelf()) << "the previous model went back to the pool";
  EXPECT_EQ(preview->ShownModels().size(), 1u);
}

TEST_F(PreviewTest, ThemeKindsStandOnTheAnchorsInOrderAndPopUpOneAfterAnother) {
  const ThemeData& theme = DataManager::GetThemeDataList()->front();
  std::vector<ItemBase*> items = preview->ShowThemeKinds(theme.ID, 720, 720);
  // The cast is there because GetResList cannot be called on a const theme.
  const std::vector<std::string>& kinds = const_cast<ThemeData&>(theme).GetResList();
  ASSERT_EQ(items.size(), kinds.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->CurData->ID, kinds[i]);
    // Model i stands on anchor i, so the order of the theme's list is also the order on the stage.
    EXPECT_EQ(items[i]->transform().parent(), preview->curFakeObjRoot->GetItemPoint(int(i)));
  }
  Step(2);
  // Two frames in, the last model is still near zero size; after 90 more all of them must have
  // reached full size.
  EXPECT_LT(items.back()->transform().localScale().x, 0.1f) << "the last kind has not popped up yet";
  Step(90);
  // The final size differs by kind, so it is read from each model's own data.
  for (ItemBase* item : items)
    EXPECT_NEAR(item->transform().localScale().x, item->CurData->GetUIScale(), 1e-3);
  EXPECT_GT(StageItems(*preview->curFakeObjRoot->objCam), 0);
  EXPECT_EQ(StageItems(*mainCamera), 0);
}

TEST_F(PreviewTest, ItemPointPastTheLastAnchorIsNone) {
  // Sets up the stage without any models, which is enough to ask for its anchors.
  preview->InitItemsView(720, 720);
  FakePlayerItem* stage = preview->curFakeObjRoot;
  ASSERT_NE(stage, nullptr);
  int count = int(stage->ItemList.size());
  ASSERT_GT(count, 0);
  EXPECT_EQ(stage->GetItemPoint(count - 1), stage->ItemList.back());
  // Anchors count from 0, so count is one past the end; it and -1 must give null rather than read
  // outside the list.
  EXPECT_EQ(stage->GetItemPoint(count), nullptr);
  EXPECT_EQ(stage->GetItemPoint(-1), nullptr);
}

}  // namespace
