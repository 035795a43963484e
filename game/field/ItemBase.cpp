/*
 * Carries one play object through its states by switching its body, layer, scale and tweens
 * together. The input calls Select or ClickSelect and ends with a DisSelect variant or a hand-over
 * to the box, which then moves the object with SortMoveAnima and MatchAnima. The timed flights in
 * takeBackRoutine and tipsRoutine go through the same Select step first. State changes kill the
 * running tweens before adding their own, so the order inside each method matters. A bomb is a
 * second ItemBase that stands in for this one through BoomObj.
 */
#include "game/field/ItemBase.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/FieldEvents.h"
#include "game/data/ItemData.h"
#include "game/field/FieldLayers.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/ParticlesManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/GameSettingManager.h"

namespace {

bool clickEnter() { return GameSettingManager::IsClickEnterFlag(); }

float scaleRatio(const ItemData* d) { return d ? float(d->ScaleRatio) / 100.f : 1.f; }

}  // namespace

// ScaleRatio is a percentage: 80 gives 0.8 in drag style and 0.88 in tap style, and missing data
// counts as 100.
glm::vec3 ItemBase::ItemScale() const { return glm::vec3(scaleRatio(CurData) * (clickEnter() ? 1.1f : 1.f)); }

glm::vec3 ItemBase::ItemSelectScale() const {
  int size = CurData ? CurData->mSize : 1;
  float g = clickEnter() ? (size == 1 ? 1.3f : 1.2f) : (size < 3 ? 1.5f : 1.3f);
  return glm::vec3(scaleRatio(CurData) * g);
}

Rigidbody* ItemBase::rigidbody() {
  // A removed body lingers until the end of the frame; never cache it again.
  if (!curRigi && !bodyRemoved_) curRigi = gameObject().GetComponent<Rigidbody>();
  return curRigi;
}

MeshRenderer* ItemBase::renderer() {
  if (!CurMeshRender) CurMeshRender = gameObject().GetComponentInChildren<MeshRenderer>(true);
  return CurMeshRender;
}

void ItemBase::Start() { rigidbody(); }

// Body and renderer are redirected to the copy's own parts. The running match sequence, the bomb
// and the pending callback belong to the source object, so the copy starts without them.
void ItemBase::OnCloned(const CloneMap& map) {
  curRigi = map.Remap(curRigi);
  CurMeshRender = map.Remap(CurMeshRender);
  Matchsq.reset();
  BoomObj = nullptr;
  DisableBack = nullptr;
}

void ItemBase::killTweens() { Tweens::Kill(&transform()); }

// The layer changes even when the body is gone, so picking by layer still follows the state.
void ItemBase::setBody(bool gravity, bool kinematic, int layer) {
  gameObject().SetLayerRecursively(layer);
  if (Rigidbody* body = rigidbody()) {
    body->SetUseGravity(gravity);
    body->SetIsKinematic(kinematic);
  }
}

void ItemBase::InitData(ItemData* data) {
  CurData = data;
  InitRigi();
  if (clickEnter()) RemoveOutLineMat();
  // Activated last, once data, body and layer are in their field state.
  gameObject().SetActive(true);
}

void ItemBase::InitRigi() { setBody(true, false, FieldLayers::Item); }

// Makes a copy for display only. From here on rigidbody() returns null, and the body steps of the
// other methods are skipped.
void ItemBase::DisRigi(ItemData* data) {
  CurData = data;
  if (Rigidbody* body = rigidbody()) GameObject::Destroy(body);
  curRigi = nullptr;
  bodyRemoved_ = true;
}

void ItemBase::DoShow() {
  killTweens();
  transform().SetLocalScale(0.01f);
  // A UIScaleRatio of 0 means unset and shows the object at full size; 150 would show it at 1.5.
  float s = CurData && CurData->UIScaleRatio != 0 ? float(CurData->UIScaleRatio) / 100.f : 1.f;
  Tweens::Scale(transform(), s, 0.2f);
}

// Leaves exactly two materials, the first of the current ones and the outline. An object that
// already has an outline material is left as it is, so repeated lifts do not stack them.
void ItemBase::AddOutLineMat() {
  MeshRenderer* r = renderer();
  if (!r || r->sharedMaterials().empty()) return;
  for (auto& m : r->sharedMaterials())
    if (m && m->name.find("ItemOutline") != std::string::npos) return;
  ItemManager* manager = ItemManager::Instance();
  if (!manager || !manager->OutLineMats) return;
  r->SetSharedMaterials({r->sharedMaterials().front(), manager->OutLineMats});
}

void ItemBase::RemoveOutLineMat() {
  MeshRenderer* r = renderer();
  if (r && r->sharedMaterials().size() > 1) r->SetSharedMaterials({r->sharedMaterials().front()});
}

// The tap lift is a tween to a fixed height, so the body is made kinematic to keep physics from
// working against it. An object without data is not lifted and keeps its layer.
void ItemBase::ClickSelect() {
  if (!CurData) return;
  if (Rigidbody* body = rigidbody()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetDrag(0);
    body->SetVelocity(glm::vec3(0));
  }
  killTweens();
  Tweens::Scale(transform(), ItemSelectScale(), 0.4f).SetEase(Ease::OutCubic);
  AddOutLineMat();
  glm::vec3 p = transform().localPosition();
  Tweens::LocalMove(transform(), {p.x, GetSelectHeight(), p.z}, 0.4f);
  gameObject().SetLayerRecursively(FieldLayers::ClickSelect);
}

// Steps by the number of objects: 60 give 0.3, 61 to 99 give 0.6, 100 and more give 0.9.
float ItemBase::GetSelectHeight() const {
  int n = ItemManager::Instance() ? ItemManager::Instance()->GetItemNums() : 0;
  return n < 61 ? 0.3f : n <= 99 ? 0.6f : 0.9f;
}

// Unlike ClickSelect, the body stays dynamic with gravity off while the caller moves the object.
// Tweens are killed here, so a flight must be started after this call.
void ItemBase::Select() {
  if (!CurData) return;
  if (Rigidbody* body = rigidbody()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(false);
    body->SetDrag(0);
    body->SetVelocity(glm::vec3(0));
  }
  killTweens();
  Tweens::Scale(transform(), ItemSelectScale(), 0.4f).SetEase(Ease::OutCubic);
  gameObject().SetLayerRecursively(FieldLayers::SelectItem);
}

// Hands the object back to physics at rest; a throw has to be added after this call, since the
// velocity is zeroed here.
void ItemBase::DisSelect() {
  setBody(true, false, FieldLayers::Item);
  if (Rigidbody* body = rigidbody()) {
    body->SetVelocity(glm::vec3(0));
    body->SetDrag(0);
  }
  killTweens();
  Tweens::Scale(transform(), ItemScale(), 0.4f);
  if (clickEnter()) RemoveOutLineMat();
}

void ItemBase::DisSelectDir() {
  setBody(true, false, FieldLayers::Item);
  if (Rigidbody* body = rigidbody()) body->SetVelocity(glm::vec3(0));
  killTweens();
  // Set directly rather than over 0.4 seconds as in DisSelect.
  transform().SetLocalScale(ItemScale());
}

void ItemBase::AddForce(const glm::vec3& force) {
  if (Rigidbody* body = rigidbody()) body->AddForce(force, ForceMode::Impulse);
}

// Parks the object: a kinematic body holds its slot while tweens move it.
void ItemBase::SetMatchSelect() {
  if (Rigidbody* body = rigidbody()) {
    body->SetIsKinematic(true);
    body->SetVelocity(glm::vec3(0));
  }
  gameObject().SetLayerRecursively(FieldLayers::SelectItem);
}

void ItemBase::SetClickMatchSelect() {
  if (Rigidbody* body = rigidbody()) {
    body->SetIsKinematic(true);
    body->SetVelocity(glm::vec3(0));
  }
  gameObject().SetLayerRecursively(FieldLayers::ClickMatch);
  RemoveOutLineMat();
}

void ItemBase::SortMoveAnima(const glm::vec3& targetPos, float movetime) {
  // The bare slot position, without the kind's display offset; the box later places the match
  // effect there.
  PointPos = targetPos;
  killTweens();
  glm::vec3 offset = CurData ? CurData->GetPos() : glm::vec3(0);
  glm::vec3 rot = CurData ? CurData->GetRot() : glm::vec3(0);
  Tweens::Move(transform(), targetPos + offset, movetime);
  Tweens::LocalRotate(transform(), rot, movetime);
  Tweens::Scale(transform(), glm::vec3(1), movetime);
}

// Flies to the meeting point, swells, waits and then disappears. The sequence lasts animatime +
// scaletime + stoptime, the same sum CheckUpdate waits for before it announces the match.
void ItemBase::MatchAnima(float animatime, const glm::vec3& targetPos, bool /*IsCenter*/, float scaletime, float stoptime) {
  if (ItemManager* manager = ItemManager::Instance()) manager->reviveItems(this);
  killTweens();
  Sequence& s = Tweens::CreateSequence();
  // The transform is the key that killTweens uses.
  s.SetTarget(&transform()).SetOwner(&gameObject());
  s.Append(Tweens::Move(transform(), targetPos, animatime));
  s.Append(Tweens::Scale(transform(), ItemSelectScale(), scaletime));
  s.AppendInterval(stoptime);
  s.AppendCallback([this] { SetDisable(); });
  Matchsq = s.Ref();
}

void ItemBase::SetDisable() {
  gameObject().SetActive(false);
  if (DisableBack) {
    // Moved out and cleared before the call, so the callback runs once and may itself set a new
    // one.
    auto back = std::move(DisableBack);
    DisableBack = nullptr;
    back(BackMaxNum);
  }
}

void ItemBase::TakeBack() {
  StopAllCoroutines();
  StartCoroutine(takeBackRoutine());
}

// Raises the object out of the box, carries it to a random depth between 2 and 4 and lets it fall,
// about 0.6 seconds in all. The position is read again after the first wait because the second
// move starts from there.
Routine ItemBase::takeBackRoutine() {
  Select();
  glm::vec3 p = transform().position();
  float height = GameController::Instance() ? GameController::Instance()->SelectHeight() : 1.6f;
  Tweens::Move(transform(), {p.x, height, p.z}, 0.3f);
  co_await WaitForSeconds(0.3f);
  p = transform().position();
  Tweens::Move(transform(), {p.x, p.y, Random::Range(2.f, 4.f)}, 0.3f);
  co_await WaitForSeconds(0.3f);
  DisSelect();
}

// Besides returning the time it stores the landing point in targetMovePos. Three flyers land at
// -1.6, 0 and 1.6 from the box centre, two at -0.8 and 0.8, a single one at the centre. The time
// is 0.05 per unit of ground distance, held between 0.2 and 0.5: 8 units take 0.4 seconds.
float ItemBase::GetAutoFlyTime(int posindex, int maxnum) {
  ItemContainer* box = ItemContainer::Instance();
  float height = GameController::Instance() ? GameController::Instance()->SelectHeight() : 1.6f;
  glm::vec3 dest = box ? box->transform().position() : glm::vec3(0);
  dest.y = height + 1;
  if (maxnum == 3) dest.x += float(2 * posindex - 2) * 0.8f;
  if (maxnum == 2) dest.x += float(2 * posindex - 1) * 0.8f;
  targetMovePos = dest;
  glm::vec3 from = transform().position();
  float distance = glm::length(glm::vec2(from.x - dest.x, from.z - dest.z));
  return std::clamp(distance * 0.05f, 0.2f, 0.5f);
}

// The callback is kept until SetDisable hides the object after its match, and gets maxnum as its
// argument. The time comes from the caller so that a group can share one.
void ItemBase::TipsAutoMatch(int posindex, int maxnum, float movetime, GameDefine::OnDelegateIntEvent back) {
  DisableBack = std::move(back);
  BackMaxNum = maxnum;
  targetMoveTime = movetime;
  GetAutoFlyTime(posindex, maxnum);
  StopAllCoroutines();
  StartCoroutine(tipsRoutine());
}

Routine ItemBase::tipsRoutine() {
  Select();
  glm::vec3 p = transform().position();
  Tweens::Move(transform(), {p.x, targetMovePos.y, p.z}, 0.25f);
  co_await WaitForSeconds(0.25f);
  Tweens::Move(transform(), targetMovePos, targetMoveTime).SetEase(Ease::Linear);
  Tweens::LocalRotate(transform(), CurData ? CurData->GetRot() : glm::vec3(0), targetMoveTime);
  co_await WaitForSeconds(targetMoveTime);
  // Joins the box like a dragged object, and is dropped back if the box has filled up during the
  // flight.
  if (ItemContainer* box = ItemContainer::Instance()) box->SaveContainItem(this);
}

void ItemBase::SetnewParent(Transform* parent) { transform().SetParent(parent, true); }

// Local zero is the parent's origin, so the object flies to whatever SetnewParent attached it to.
void ItemBase::MagnetMove(float movetime) {
  killTweens();
  Tweens::LocalMove(transform(), glm::vec3(0), movetime);
}

void ItemBase::ShowFire(const glm::vec3& StartPos) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayLightSound();
  // The swap to a bomb waits for the effect's callback instead of happening at once.
  if (ParticlesManager* fx = ParticlesManager::Instance())
    fx->ShowFireFx(StartPos, transform().position(), [this] { ChangeBoom(); });
}

void ItemBase::ChangeBoom() {
  ParticlesManager* fx = ParticlesManager::Instance();
  if (!fx) return;
  BoomObj = fx->GetBoom();
  if (ItemManager* manager = ItemManager::Instance()) manager->reviveItems(this);
  gameObject().SetActive(false);
  if (!BoomObj) return;
  // An object in the box is replaced by a parked bomb at its slot; one on the field by a bomb
  // under physics at the same place.
  int slot = ItemContainer::Instance() ? ItemContainer::Instance()->IsContainItem(this) : -1;
  if (slot >= 0) {
    BoomObj->transform().SetPosition(ItemContainer::Instance()->GetPoint(slot));
    BoomObj->SetMatchSelect();
  } else {
    BoomObj->transform().SetPosition(transform().position());
    BoomObj->InitRigi();
  }
  BoomObj->transform().SetLocalScale(1.f);
  BoomObj->transform().SetLocalEulerAngles({60, 0, 0});
  BoomObj->gameObject().SetActive(true);
}

// Swells the bomb for 0.2 seconds, then BoomFinish hides it; without a bomb nothing happens.
void ItemBase::ShowBoomFx() {
  if (!BoomObj) return;
  BoomObj->gameObject().SetActive(true);
  Tweens::Kill(&BoomObj->transform());
  Tweens::Scale(BoomObj->transform(), 1.5f, 0.2f).OnComplete([this] { BoomFinish(); });
}

void ItemBase::BoomFinish() {
  if (!BoomObj) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBoomSound();
  BoomObj->gameObject().SetActive(false);
  glm::vec3 at = BoomObj->transform().position();
  if (ParticlesManager* fx = ParticlesManager::Instance()) fx->ShowBoomFx(at);
  FieldEvents::BombExploded.Invoke(at);
  // Forgotten after the blast, so another BoomFinish or ShowBoomFx does nothing until ChangeBoom
  // fetches a new bomb.
  BoomObj = nullptr;
}
