/*
 * Keeps fixed sets of effects and bombs and hands them out in turn, so showing one creates no
 * objects. Start fills three pools by copying an original found under this object, and
 * CheckBonusNum can enlarge them. Each pool has a counter that wraps at its size, so a pool that
 * is too small hands out an entry still in use.
 */
#include "game/field/ParticlesManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "game/field/ItemBase.h"
#include "game/platform/EngineVersionUtil.h"

template <class T>
void ParticlesManager::fill(std::vector<T*>& pool, Transform* first, int total) {
  // A pool that already has entries is left alone.
  if (!pool.empty() || !first) return;
  T* original = first->gameObject().GetComponentInChildren<T>(true);
  if (!original) return;
  pool.push_back(original);
  EngineVersionUtil::SetActiveRecursive(&original->gameObject(), false);
  while (int(pool.size()) < total) {
    GameObject* copy = Instantiate(&original->gameObject(), original->transform().parent());
    if (!copy) break;
    copy->SetActive(false);
    if (T* c = copy->GetComponent<T>()) pool.push_back(c);
  }
}

void ParticlesManager::Start() {
  fill(FireFxList, transform().Find("FireFx/Fire"), 10);
  fill(BoomItemList, transform().Find("BoomItem/FireItem"), 12);
  fill(BoomFxList, transform().Find("BoomFx/Boom00"), 12);
}

void ParticlesManager::ShowMatchFx(const glm::vec3& Pos) {
  // Also covers an empty list, which would otherwise make the modulo below divide by zero.
  if (CurMatchFxCounter >= int(MatchFxList.size())) return;
  ParticleSystem* fx = MatchFxList[CurMatchFxCounter];
  fx->transform().SetPosition(Pos);
  fx->gameObject().SetActive(true);
  fx->Clear();
  fx->Play();
  CurMatchFxCounter = (CurMatchFxCounter + 1) % int(MatchFxList.size());
}

void ParticlesManager::ShowFireFx(const glm::vec3& StartPos, const glm::vec3& EndPos, std::function<void()> callback) {
  if (FireFxList.empty()) {
    // The callback still runs without an effect, so whatever the caller hangs on it goes ahead.
    if (callback) callback();
    return;
  }
  ParticleSystem* fx = FireFxList[FireFxCounter];
  FireFxCounter = (FireFxCounter + 1) % int(FireFxList.size());
  Transform& t = fx->transform();
  // The entry may still be flying from an earlier turn; its old tween would pull it away from the
  // new path.
  Tweens::Kill(&t);
  fx->Clear();
  t.SetPosition(StartPos);
  glm::vec3 back = StartPos - EndPos;
  // Turns the effect's x axis to point back along the flight. A path of almost no length is
  // skipped, as it has no direction to normalise.
  if (glm::length(back) > 1e-4f) t.SetRotation(glm::rotation(glm::vec3(1, 0, 0), glm::normalize(back)));
  fx->gameObject().SetActive(true);
  fx->Play();
  // A tenth of a second per unit, at most one second: 4 units take 0.4, and 10 or more take 1.
  float time = std::min(glm::distance(StartPos, EndPos) * 0.1f, 1.f);
  Tweens::Move(t, EndPos, time).SetEase(Ease::OutSine).OnComplete([fx, callback] {
    fx->Clear();
    fx->gameObject().SetActive(false);
    if (callback) callback();
  });
}

// Does not switch the bomb on or place it. With 12 bombs the 13th call returns the first again.
ItemBase* ParticlesManager::GetBoom() {
  if (BoomItemList.empty()) return nullptr;
  ItemBase* boom = BoomItemList[BoomCounter];
  BoomCounter = (BoomCounter + 1) % int(BoomItemList.size());
  return boom;
}

void ParticlesManager::ShowBoomFx(const glm::vec3& pos) {
  if (BoomFxList.empty()) return;
  ParticleSystem* fx = BoomFxList[BoomFxCounter];
  BoomFxCounter = (BoomFxCounter + 1) % int(BoomFxList.size());
  fx->transform().SetPosition(pos);
  fx->Clear();
  fx->gameObject().SetActive(true);
  fx->Play();
}

// Adds hidden copies at the end and never shrinks the pool, so the rotation counters stay valid:
// 12 entries with MaxNum 30 gain 18.
template <class T>
static void grow(std::vector<T*>& pool, int MaxNum) {
  if (pool.empty()) return;
  T* first = pool.front();
  while (int(pool.size()) < MaxNum) {
    GameObject* copy = Instantiate(&first->gameObject(), first->transform().parent());
    if (!copy) return;
    copy->SetActive(false);
    T* c = copy->GetComponent<T>();
    if (!c) return;
    pool.push_back(c);
  }
}

void ParticlesManager::CheckBonusNum(int MaxNum) {
  grow(FireFxList, MaxNum);
  grow(BoomItemList, MaxNum);
  grow(BoomFxList, MaxNum);
}

void ParticlesManager::HideALLBoom() {
  for (ItemBase* b : BoomItemList) b->gameObject().SetActive(false);
}

void ParticlesManager::HideBoomFx() {
  for (ParticleSystem* fx : BoomFxList) {
    fx->Clear();
    fx->gameObject().SetActive(false);
  }
}
