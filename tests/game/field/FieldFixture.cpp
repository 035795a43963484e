/*
 * Runs the real game scene under test control. SetUp wires the game and records its events in
 * order; the test then calls BuildField, which creates the manager, container and camera that the
 * other helpers use. Put adds objects, while Press, Move, Release and StartPlay each send one
 * input or event and step the loop, so the game has had a frame to react when they return.
 * TearDown removes the handlers and the style override.
 */
#include "tests/game/field/FieldFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/scene/GameWiring.h"
#include "game/flow/GameManager.h"
#include "game/data/DataManager.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/platform/GameSettingManager.h"
#include "game/scene/GameScene.h"

void FieldTest::SetUp() {
  WorldTest::SetUp();
  GameWiring::Wire();  // as the game does at start: the level table follows the play style
  Screen::width = 720;
  Screen::height = 1280;
  GameEvents::GameStartEvent.Add([this] { events.push_back("start"); }, this);
  GameEvents::GamePauseEvent.Add([this] { events.push_back("pause"); }, this);
  GameEvents::GameResumeEvent.Add([this] { events.push_back("resume"); }, this);
  GameEvents::GameFinishedEvent.Add(
      [this](bool win, bool full) {
        // The size is taken before "finish" is added, so it is the index of that entry: after a
        // lone "start" it is 1.
        finishes.push_back({win, full, int(events.size())});
        events.push_back("finish");
      },
      this);
}

void FieldTest::TearDown() {
  // The handlers capture this fixture and are registered under its address, so they have to go
  // before it is destroyed.
  GameEvents::GameStartEvent.RemoveAll(this);
  GameEvents::GamePauseEvent.RemoveAll(this);
  GameEvents::GameResumeEvent.RemoveAll(this);
  GameEvents::GameFinishedEvent.RemoveAll(this);
  WorldTest::TearDown();
  // The override and the loaded tables outlive the fixture; left in place, they would carry this
  // play style into the next test.
  GameSettingManager::StyleOverride.reset();
  DataManager::Unload();
}

void FieldTest::BuildField(bool tapStyle) {
  GameSettingManager::StyleOverride = tapStyle;
  DataManager::Unload();  // the level table follows the play style
  GameScene::BuildGameScene();
  Step();
  SceneController::Instance()->ChangeScreen();
  ItemManager::Instance()->ChangeGeneratePoint();
}

// An unknown kind, a missing template and a failed copy all end in the same failure and a null
// result. ADD_FAILURE does not stop the test, so the caller goes on with that null.
ItemBase* FieldTest::Put(const std::string& kindId, glm::vec3 position) {
  ItemManager* field = ItemManager::Instance();
  ItemData* kind = DataManager::GetItemDataById(kindId);
  const Prefab* prefab = kind ? Resources::Load<Prefab>(field->ResPath + kind->ResName) : nullptr;
  GameObject* made = prefab ? Instantiate(prefab, &field->transform()) : nullptr;
  if (!made) {
    ADD_FAILURE() << "no object of kind " << kindId;
    return nullptr;
  }
  auto* item = made->GetComponent<ItemBase>();
  item->transform().SetPosition(position);
  item->transform().SetLocalScale(kind->GetScale());
  field->EnableList.push_back(item);
  item->InitData(kind);
  return item;
}

// Returns fewer IDs when the catalogue is shorter than the count.
std::vector<std::string> FieldTest::Kinds(int count) {
  std::vector<std::string> ids;
  for (const ItemData& kind : *DataManager::GetItemDataList()) {
    if (int(ids.size()) == count) break;
    ids.push_back(kind.ID);
  }
  return ids;
}

glm::vec2 FieldTest::ScreenPointOf(glm::vec3 world) const {
  glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

glm::vec2 FieldTest::ScreenPointOf(const ItemBase* item) const { return ScreenPointOf(item->transform().position()); }

void FieldTest::Press(glm::vec2 p) {
  Input::PointerDown(p);
  Step();
}

void FieldTest::Move(glm::vec2 p) {
  Input::PointerMove(p);
  Step();
}

void FieldTest::Release(glm::vec2 p) {
  Input::PointerUp(p);
  Step();
}

void FieldTest::StartPlay() {
  GameEvents::GameStartEvent.Invoke();
  Step();
}

// One ID per object in the box's own order, so a kind held twice appears twice.
std::vector<std::string> FieldTest::BoxKinds() const {
  std::vector<std::string> ids;
  for (ItemBase* item : ItemContainer::Instance()->CurItemList) ids.push_back(item->CurData->ID);
  return ids;
}
