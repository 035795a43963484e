#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

class ItemBase;
class Camera;
class Material;
class MeshRenderer;
class AnimationTool;
class BuffMagnet;
struct ItemData;
struct LevelData;
struct DailyChallengeData;
struct LevelInfoData;
struct RunningLevel;

// Owns the play field: every object of the running level, the pool of hidden objects per
// kind, the choice of kinds (selection), the drop, the tutorial layout, the rescue of objects
// that left the view, and the field-wide props and boosters (shake, magnet, tips queries).
class ItemManager : public SingletonComponent<ItemManager> {
 public:
  std::string ResPath = "Prefabs/Items/";
  std::vector<std::shared_ptr<Material>> ItemMaterials;
  std::vector<ItemBase*> EnableList;
  std::vector<ItemBase*> DisableList;

  // Selection state.
  std::vector<ItemData*> AllItems;
  std::vector<ItemData*> SelectItems;
  std::vector<std::string> SameIdList;
  std::vector<std::string> MatchSameIdList;
  std::map<int, std::vector<ItemData*>> SizeDic;
  std::map<int, std::vector<ItemData*>> OtherColorSizeDic;
  std::vector<ItemData*> NewLevelItemsList;

  Transform* GeneratePoint = nullptr;
  LevelData* CurLevelData = nullptr;
  DailyChallengeData* CurChallengeLevelData = nullptr;
  Camera* MainCamera = nullptr;
  float CheckTime = 0;
  float DeltaCheckTime = 5;
  std::set<ItemBase*> OutOfReach;  // loose objects outside the touch area at the last check
  int NoReachChecks = 0;           // checks in a row that found no loose object in reach
  bool IsPlaying = false;
  AnimationTool* BallAnima = nullptr;
  int CurItemsNum = 0;
  std::vector<glm::vec3> ToturialPoint;  // level 1's places, under the field manager (it follows the box)
  MeshRenderer* BallRender = nullptr;
  std::vector<std::shared_ptr<Material>> BallMats;
  BuffMagnet* CurMagnet = nullptr;
  std::vector<ItemBase*> MagnetList;
  std::shared_ptr<Material> OutLineMats;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Level creation.
  void CreateLevel(LevelData* CurLevel);
  void CreateChallengeLevel(DailyChallengeData* CurChaLevel);
  void ClearItems();
  ItemBase* GetDisableItem(const std::string& ID);
  void reviveItems(ItemBase* matchitem);
  int GetItemNums() const;

  // Queries for props and bonus time.
  ItemBase* GetRandomItem() const;
  std::vector<ItemBase*> GetMatchItem(ItemBase* need, const std::vector<ItemBase*>* oldlist, int num) const;
  std::vector<ItemBase*> GetMatchItem(const ItemData* need) const;
  std::vector<ItemBase*> GetRandomMatchList(const std::vector<ItemBase*>& oldlist) const;
  std::vector<ItemBase*> GetThreeMatchItem(const std::vector<ItemBase*>& curlist, ItemBase* needBase) const;

  // Props and boosters.
  void UseShakeTool();
  static int GetShakeRadius(int CurNum);
  void ShowMagnet();
  void UseBuffMagnet(int num, const std::vector<Transform*>& points, float animatime);
  void ClearBuffMagnetList();

  void ChangeGeneratePoint();
  void SetZPos(float z);
  void UpdateThemeBall(const std::string& id);
  bool CheckShowSaveData() const { return false; }

  // Level snapshot. The field's part of a running level: its live objects in order (those
  // the box holds marked so) and the box's objects in slot order.
  void CaptureObjects(RunningLevel& level) const;
  // Whether a snapshot record can be rebuilt on this install: complete, every kind known, the
  // box entries within its slots. `why` says what is wrong.
  static bool CanRebuild(const LevelInfoData& snapshot, int boxSlots, std::string& why);
  // Rebuilds the field and the box from DataSaveManager::LevelSaveData and starts play.
  void GenerateSaveItems();
  // Every 5 s of play: a loose object off the view, below the box line, fallen through the
  // floor or off the floor (on a wall's top or beyond a wall) drops again from the drop point.
  void CheckAllItemPos();
  // A loose object whose centre is not over the floor between the walls.
  bool OffTheFloor(const ItemBase& item) const;
  // Loose objects no touch can reach drop again from the drop point: one outside the touch
  // area (off the screen, on a wall top under the HUD) after two checks in a row, and all
  // of them when for two checks in a row no loose object could be reached at all.
  void RescueUnreachable();

  // Selection of the level's kinds.
  bool CheckSameAdd(ItemData* newitem);
  bool CheckChaSameAdd(ItemData* newitem);
  std::vector<int> GetSizeList(int num) const;
  std::vector<int> GetColorList() const;
  void CalSelectItemsBySizeAndColorByLevel(int typeNum);
  void CalSelectItemsBySize(int typeNum);
  void CalSelectItmesByChallengeClear(int typeNum);
  void CalSelectItmesByChallengeStar(int typeNum);
  void SelectAndOrderItems();
  static int PackageNumber(int level);
  template <class T>
  static void Shuffle(std::vector<T>& list);

  // Called when the ball has opened.
  void AnimaFinished();

 private:
  bool admitSame(ItemData* newitem, int sameNum);
  void offerThemeAndShop(bool challenge, bool allShopKinds);
  bool offerFrom(std::vector<ItemData*>& pool, bool challenge);
  void fillBySize(const std::vector<int>& sizes, int typeNum, bool challenge);
  void classify(int level, const std::vector<int>& colours, bool sizeOnly, bool challengeStar);
  bool poolRule(const ItemData& item) const;
  ItemBase* spawn(ItemData* kind, const struct Prefab* prefab);
  // A pooled or new object of a stored kind, at a stored pose; none (logged) without its template.
  ItemBase* spawnSaved(const std::string& kindId);
  // The template of the kind at list position p (none, logged, when it is missing);
  // false, with a warning, when the list is shorter than the level's kind count.
  bool kindTemplate(int p, const struct Prefab*& prefab) const;
  // Three objects of each of the level's kinds into the field, each turned and scaled by
  // `pose` (given its slot, 3 per kind) before it is set up; `hide` keeps them out of sight.
  void spawnTriples(const std::function<void(ItemBase&, const ItemData&, size_t slot)>& pose, bool hide);
  Routine StartAnima();
  Routine GenerateItems();
  Routine GenerateItemsFromBall();
  void TutorialGenerate();
  bool clickEnter() const;
  // The point moved inside the walls, far enough for an object to fall onto the floor.
  glm::vec3 insideField(glm::vec3 p) const;
  // Puts a lost object back above the drop point, falling.
  void dropAgain(ItemBase* item);
};

#include "engine/core/Random.h"

template <class T>
void ItemManager::Shuffle(std::vector<T>& list) {
  for (int k = int(list.size()); k >= 1; --k) {
    int r = Random::Range(0, k);
    std::swap(list[r], list[k - 1]);
  }
}
