#pragma once
#include <string>
#include <vector>

#include "game/core/GameDefine.h"
#include "game/core/Singleton.h"

class ItemBase;
class AnimationTool;

// The 7-slot collection box at the near edge of the field: keeps kinds together, removes
// three of a kind, decides the end of a level, and carries out TakeBack and Tips.
class ItemContainer : public SingletonComponent<ItemContainer> {
 public:
  std::vector<ItemBase*> CurItemList;
  std::vector<glm::vec3> pointList;
  float ContainerWidth = 5;
  int MaxCount = 7;
  std::vector<ItemBase*> NewItemList;
  std::vector<ItemBase*> MatchList;
  float CurYRatio = 0.3f;
  float Yratio = 0.3f;
  float MinYratio = 0.3f;
  float MatchAnimaTime = 0.15f;
  float MatchScaleTime = 0.1f;
  float StopTime = 0.1f;
  bool IsFinish = false;
  std::string CurBgID;
  GameObject* ConTainerObj = nullptr;
  AnimationTool* ContainerAnima = nullptr;
  float ViewMinY = 0.1f;

  void Start() override;
  void OnDestroy() override;

  bool CheckItem(ItemBase* CurItem, const glm::vec3& force, const glm::vec3& MousePos, float maxz);
  bool CheckClickItem(ItemBase* CurItem);
  void SaveContainItem(ItemBase* CurItem);
  void AddItem(ItemBase* newitem, int index);

  glm::vec3 GetPoint(int index);
  glm::vec3 GetInsertPos(ItemBase* newitem);
  int IsContainItem(const ItemBase* curb) const;
  bool CanTips() const;
  bool CheckSameThree() const;

  bool TakeBack();
  bool Tips(GameDefine::OnDelegateIntEvent tipback);
  std::vector<ItemBase*> GetBonusTimesList(bool isbuff, bool IsAllClear);

  void UpdateTheme();
  void UpdateThemeConTainer(const std::string& id);
  void SetZPos(float z, float yr, float minyr);
  void ShowMatchAnima();

  void GameStart();
  void OnGameResume();
  void OnGameFinish();

  // Where a new object of this kind goes: just after the last one of its kind, else the end.
  static int InsertIndex(const std::vector<ItemBase*>& box, const ItemBase* newitem);

 private:
  void PointInit();
  void accept(ItemBase* item);
  void layOut(float movetime);
  Routine CheckUpdate();
  void CheckFinish();
  Routine winAfterDelay();
  bool full() const { return int(CurItemList.size()) >= MaxCount; }
  int startHandler_ = 0, resumeHandler_ = 0;
};
