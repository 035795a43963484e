/*
 * Pauses or resumes the field's singletons, the current magnet and the physics world one after
 * another, passing over those that do not exist. IsFrozen reads the state back from the
 * ItemManager's object alone, so without an ItemManager it reports false even after Set(true).
 */
#include "game/field/FieldFreeze.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/field/BuffMagnet.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/ParticlesManager.h"

namespace {

template <class T>
void Hold(T* part, bool frozen) {
  if (part) part->gameObject().SetPaused(frozen);
}
}  // namespace

void FieldFreeze::Set(bool frozen) {
  ItemManager* field = ItemManager::Instance();
  Hold(field, frozen);
  if (field) Hold(field->CurMagnet, frozen);
  Hold(ItemContainer::Instance(), frozen);
  Hold(ParticlesManager::Instance(), frozen);
  Hold(GameController::Instance(), frozen);
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->SetPaused(frozen);
}

bool FieldFreeze::IsFrozen() {
  ItemManager* field = ItemManager::Instance();
  return field && field->gameObject().pausedSelf();
}
