#pragma once
#include <functional>
#include <vector>

#include "game/core/Singleton.h"

class ParticleSystem;
class ItemBase;

// Pools of field effects and bomb objects, filled once and used in rotation: match bursts,
// fire trails and bomb blasts of bonus time, and the bombs that stand in for objects.
class ParticlesManager : public SingletonComponent<ParticlesManager> {
 public:
  std::vector<ParticleSystem*> MatchFxList;
  int CurMatchFxCounter = 0;
  std::vector<ParticleSystem*> FireFxList;
  int FireFxCounter = 0;
  std::vector<ItemBase*> BoomItemList;
  int BoomCounter = 0;
  std::vector<ParticleSystem*> BoomFxList;
  int BoomFxCounter = 0;

  void Start() override;
  void ShowMatchFx(const glm::vec3& Pos);
  void ShowFireFx(const glm::vec3& StartPos, const glm::vec3& EndPos, std::function<void()> callback);
  ItemBase* GetBoom();
  void ShowBoomFx(const glm::vec3& pos);
  void CheckBonusNum(int MaxNum);
  void HideALLBoom();
  void HideBoomFx();

 private:
  template <class T>
  static void fill(std::vector<T*>& pool, Transform* first, int total);
};
