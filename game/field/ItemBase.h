#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/core/GameDefine.h"

struct ItemData;
class Rigidbody;
class MeshRenderer;

// One object of the play field: a kind, a rigid body, and the state changes and short
// animations the field, the input and the box drive (picked up, dropped, flown into a slot,
// matched, taken back, pulled by the magnet, turned into a bomb).
class ItemBase : public Cloneable<ItemBase> {
 public:
  Rigidbody* curRigi = nullptr;
  ItemData* CurData = nullptr;
  glm::vec3 targetMovePos{0};
  float targetMoveTime = 0;
  GameDefine::OnDelegateIntEvent DisableBack;
  int BackMaxNum = 0;
  std::shared_ptr<Tween> Matchsq;
  glm::vec3 PointPos{0};
  MeshRenderer* CurMeshRender = nullptr;
  ItemBase* BoomObj = nullptr;

  glm::vec3 ItemScale() const;
  glm::vec3 ItemSelectScale() const;

  void Start() override;
  void OnCloned(const CloneMap& map) override;

  void InitData(ItemData* data);
  void InitRigi();
  void DisRigi(ItemData* data);
  void DoShow();

  void AddOutLineMat();
  void RemoveOutLineMat();

  void ClickSelect();
  float GetSelectHeight() const;
  void Select();
  void DisSelect();
  void DisSelectDir();
  void AddForce(const glm::vec3& force);

  void SetMatchSelect();
  void SetClickMatchSelect();
  void SortMoveAnima(const glm::vec3& targetPos, float movetime);
  void MatchAnima(float animatime, const glm::vec3& targetPos, bool IsCenter, float scaletime, float stoptime);
  void SetDisable();

  void TakeBack();
  float GetAutoFlyTime(int posindex, int maxnum);
  void TipsAutoMatch(int posindex, int maxnum, float movetime, GameDefine::OnDelegateIntEvent back);

  void SetnewParent(Transform* parent);
  void MagnetMove(float movetime);

  void ShowFire(const glm::vec3& StartPos);
  void ChangeBoom();
  void ShowBoomFx();
  void BoomFinish();

 private:
  bool bodyRemoved_ = false;  // display copy: DisRigi took the body away
  Rigidbody* rigidbody();
  MeshRenderer* renderer();
  void killTweens();
  void setBody(bool gravity, bool kinematic, int layer);
  Routine takeBackRoutine();
  Routine tipsRoutine();
};
