/*
 * Builds the playing field of a level, keeps it supplied with objects and puts lost ones back.
 * CreateLevel or CreateChallengeLevel clears the field and fixes the number of kinds, then
 * StartAnima picks the kinds, spawns three hidden objects of each and hands over to one of two
 * drop routines, which end by raising LevelPrepared. Level 1 skips this path, uses fixed places
 * and raises GameStartEvent itself. EnableList holds the live objects, including those in the box,
 * and DisableList is the pool that spawn draws from first, so code that retires an object has to
 * move it between the two. During play, Update runs the position checks.
 */
#include "game/field/ItemManager.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerTargets.h"
#include "game/data/DataManager.h"
#include "game/field/AnimationTool.h"
#include "game/field/BuffMagnet.h"
#include "game/field/GameController.h"
#include "game/core/ThemeEvents.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/field/ItemBase.h"
#include "game/field/FieldLayers.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemReach.h"
#include "game/field/SceneController.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/QualityManager.h"

bool ItemManager::clickEnter() const { return GameSettingManager::IsClickEnterFlag(); }

void ItemManager::Awake() {
  bool instancing = int(QualityManager::CurrentQuality()) > 199;
  for (auto& m : ItemMaterials)
    if (m) m->enableInstancing = instancing;
}

void ItemManager::Start() {
  // A camera that is already assigned is kept; the main camera is only the fallback.
  if (!MainCamera) MainCamera = Camera::main();
  // Handlers are registered with this object as their key, which is what lets OnDestroy remove
  // them all. One left behind would call into a destroyed manager.
  GameEvents::GameStartEvent.Add([this] { IsPlaying = true; }, this);
  GameEvents::GameFinishedEvent.Add([this](bool, bool) { IsPlaying = false; }, this);
  ThemeEvents::ThemeChanged.Add([this](const std::string& id) { UpdateThemeBall(id); }, this);
  // The theme event reports later changes only, so the stored theme is applied once here.
  UpdateThemeBall(PrefsManager::GetCurTheme());
}

void ItemManager::OnDestroy() {
  GameEvents::GameStartEvent.RemoveAll(this);
  GameEvents::GameFinishedEvent.RemoveAll(this);
  ThemeEvents::ThemeChanged.RemoveAll(this);
}

void ItemManager::Update() {
  if (!IsPlaying) return;
  CheckTime += Time::deltaTime;
  if (CheckTime >= DeltaCheckTime) {
    // Subtracting the interval instead of zeroing keeps the overshoot: with 5 s, a timer at 5.02
    // restarts from 0.02, so checks do not drift.
    CheckTime -= DeltaCheckTime;
    CheckAllItemPos();
  }
}

void ItemManager::CreateLevel(LevelData* CurLevel) {
  CurLevelData = CurLevel;
  // Exactly one kind of level data is kept at a time; ShowMagnet relies on this, since it does
  // nothing when CurLevelData is null.
  CurChallengeLevelData = nullptr;
  ClearItems();
  GameSettingManager* test = GameSettingManager::Instance();
  bool tutorial = LevelState::Current().CurLevel == 1;
  // Level 1 and a missing level record both report a time of 0.
  FieldEvents::LevelTimeSet.Invoke(tutorial || !CurLevelData ? 0 : CurLevelData->GetLevelTime());
  if (!tutorial) {
    // A non-zero TestTypeNum overrides the level's own kind count, and no level record means no
    // kinds and an empty field.
    CurItemsNum = test && test->TestTypeNum != 0 ? test->TestTypeNum : CurLevelData ? CurLevelData->GetAllTypes() : 0;
    StartCoroutine(StartAnima());
    return;
  }
  // Has to be set before TutorialGenerate, because spawnTriples loops up to CurItemsNum.
  CurItemsNum = int(GameDefine::ToturialResID.size());
  TutorialGenerate();
  if (PrefsManager::GetTutorial() == 0) FieldEvents::FirstLessonDue.Invoke();
}

void ItemManager::CreateChallengeLevel(DailyChallengeData* CurChaLevel) {
  CurLevelData = nullptr;
  CurChallengeLevelData = CurChaLevel;
  ClearItems();
  if (CurChaLevel) FieldEvents::ChallengeSet.Invoke(*CurChaLevel);
  GameSettingManager* test = GameSettingManager::Instance();
  CurItemsNum = test && test->IsTestChallenge ? test->AllTypes : CurChaLevel ? CurChaLevel->GetAllTypes() : 0;
  StartCoroutine(StartAnima());
}

void ItemManager::ClearItems() {
  // The reach history holds pointers to objects that may come back from the pool in the next
  // level, so it must not carry over.
  OutOfReach.clear();
  NoReachChecks = 0;
  for (ItemBase* item : EnableList) {
    item->SetDisable();
    // The pool may hold an object only once; a duplicate would let GetDisableItem hand the same
    // object out twice.
    if (std::find(DisableList.begin(), DisableList.end(), item) == DisableList.end()) DisableList.push_back(item);
  }
  EnableList.clear();
}

// Takes the object out of the pool, so the caller must put it into EnableList or it is lost to
// both lists. Objects that never received a kind are skipped, and null means that none of this
// kind is waiting.
ItemBase* ItemManager::GetDisableItem(const std::string& ID) {
  for (auto it = DisableList.begin(); it != DisableList.end(); ++it)
    if ((*it)->CurData && (*it)->CurData->ID == ID) {
      ItemBase* item = *it;
      DisableList.erase(it);
      return item;
    }
  return nullptr;
}

// Retires an object from the live list to the pool. It does not hide the object, so a caller can
// still animate it and has to deactivate it afterwards, as ClearBuffMagnetList does.
void ItemManager::reviveItems(ItemBase* matchitem) {
  if (std::find(DisableList.begin(), DisableList.end(), matchitem) == DisableList.end()) DisableList.push_back(matchitem);
  std::erase(EnableList, matchitem);
}

int ItemManager::GetItemNums() const {
  int inBox = ItemContainer::Instance() ? int(ItemContainer::Instance()->CurItemList.size()) : 0;
  // Objects in the box are still in EnableList, so they are subtracted: 30 live objects with 4 in
  // the box leave 26 on the field.
  return int(EnableList.size()) - inBox;
}

// Picks the highest object, not a random one. The search starts at height 0, so an object at or
// below that is never chosen, and the result can be null.
ItemBase* ItemManager::GetRandomItem() const {
  ItemBase* best = nullptr;
  float bestY = 0;
  for (ItemBase* item : EnableList) {
    float y = item->transform().position().y;
    if (y > bestY) {
      bestY = y;
      best = item;
    }
  }
  return best;
}

// The needed object always comes first and counts towards num. A negative num means no limit, and
// oldlist may be null. Kinds are compared by record pointer, not by ID.
std::vector<ItemBase*> ItemManager::GetMatchItem(ItemBase* need, const std::vector<ItemBase*>* oldlist, int num) const {
  std::vector<ItemBase*> list{need};
  for (ItemBase* item : EnableList) {
    if (num >= 0 && int(list.size()) >= num) break;
    if (item == need || item->CurData != need->CurData) continue;
    if (oldlist && std::find(oldlist->begin(), oldlist->end(), item) != oldlist->end()) continue;
    list.push_back(item);
  }
  return list;
}

std::vector<ItemBase*> ItemManager::GetMatchItem(const ItemData* need) const {
  std::vector<ItemBase*> list;
  for (ItemBase* item : EnableList)
    if (item->CurData == need && list.size() < 3) list.push_back(item);
  return list;
}

// Starts from the highest object not in oldlist and adds others of its kind up to three. The
// result is shorter when too few are left, and empty when nothing eligible lies above height 0.
std::vector<ItemBase*> ItemManager::GetRandomMatchList(const std::vector<ItemBase*>& oldlist) const {
  ItemBase* top = nullptr;
  float bestY = 0;
  for (ItemBase* item : EnableList) {
    if (std::find(oldlist.begin(), oldlist.end(), item) != oldlist.end()) continue;
    float y = item->transform().position().y;
    if (y > bestY) {
      bestY = y;
      top = item;
    }
  }
  return top ? GetMatchItem(top, &oldlist, 3) : std::vector<ItemBase*>{};
}

// Objects of the kind already in curlist come first and the field fills up the rest: with one in
// curlist, at most two are added. The limit of three applies only to those added from the field.
std::vector<ItemBase*> ItemManager::GetThreeMatchItem(const std::vector<ItemBase*>& curlist, ItemBase* needBase) const {
  std::vector<ItemBase*> list;
  for (ItemBase* item : curlist)
    if (item->CurData == needBase->CurData) list.push_back(item);
  for (ItemBase* item : EnableList) {
    if (list.size() >= 3) break;
    if (item->CurData == needBase->CurData && std::find(curlist.begin(), curlist.end(), item) == curlist.end())
      list.push_back(item);
  }
  return list;
}

// The radius grows with the count: 20 gives 1, 21 and 77 give 2, and 78 gives 3.
int ItemManager::GetShakeRadius(int CurNum) { return CurNum <= 20 ? 1 : CurNum <= 77 ? 2 : 3; }

void ItemManager::UseShakeTool() {
  if (GameController* input = GameController::Instance()) input->BrokeCurSelect();
  ItemContainer* box = ItemContainer::Instance();
  // Objects in the box are left out, so a shake does not disturb their slots.
  std::vector<ItemBase*> loose;
  for (ItemBase* item : EnableList)
    if (!box || box->IsContainItem(item) < 0) loose.push_back(item);
  for (size_t i = 0; i < loose.size(); ++i) {
    ItemBase* item = loose[i];
    if (clickEnter()) {
      glm::vec3 up{0, 1, 0}, right = transform().right(), forward = transform().forward();
      item->AddForce(up * Random::Range(5.f, 7.f) + right * Random::Range(-1.f, 1.f) + forward * Random::Range(-1.f, 1.f));
    } else if (GeneratePoint) {
      // An earlier move still running on this object would compete with the new one, so it is
      // stopped first.
      Tweens::Kill(&item->transform());
      // The radius depends on the position in the list, so the first 21 objects gather close to
      // the drop point and later ones spread wider, all held inside the walls.
      glm::vec3 target = insideField(GeneratePoint->position() + Random::onUnitSphere() * float(GetShakeRadius(int(i))));
      Tweens::Move(item->transform(), target, 0.5f);
    }
  }
}

void ItemManager::ShowMagnet() {
  if (CurMagnet && CurLevelData) CurMagnet->ShowMagnet(CurLevelData->MagnetNum);
}

void ItemManager::UseBuffMagnet(int num, const std::vector<Transform*>& points, float animatime) {
  MagnetList.clear();
  std::vector<int> positions;
  for (int i = 0; i < CurItemsNum && i < int(SelectItems.size()); ++i) positions.push_back(i);
  // Shuffling positions rather than drawing random numbers means that no kind is picked twice.
  Shuffle(positions);
  for (int k = 0; k < num && k < int(positions.size()); ++k) {
    const ItemData* kind = SelectItems[positions[k]];
    for (ItemBase* item : GetMatchItem(kind)) MagnetList.push_back(item);
    if (kind) FieldEvents::KindMatched.Invoke(kind->mType);
  }
  // Retiring waits until the whole list is collected, because GetMatchItem searches EnableList and
  // reviveItems removes from it.
  for (size_t j = 0; j < MagnetList.size(); ++j) {
    ItemBase* item = MagnetList[j];
    reviveItems(item);
    item->SetMatchSelect();
    // Objects share the points in turn: with 3 points, the objects at 0, 3 and 6 go to the first
    // one.
    if (!points.empty()) item->SetnewParent(points[j % points.size()]);
    item->MagnetMove(animatime);
  }
}

// Ends what UseBuffMagnet began. The objects are already in the pool, so they only need their
// usual parent back and to be hidden; the list itself is emptied by the next magnet.
void ItemManager::ClearBuffMagnetList() {
  for (ItemBase* item : MagnetList) {
    item->SetnewParent(&transform());
    item->gameObject().SetActive(false);
  }
}

void ItemManager::ChangeGeneratePoint() {
  if (!MainCamera || !GeneratePoint) return;
  // Only screens taller than 16:9 move the drop point; others keep its present place.
  if (float(Screen::height) / float(Screen::width) <= 16.f / 9.f) return;
  float ortho = MainCamera->orthographicSize;
  float pitch = std::abs(MainCamera->transform().localEulerAngles().x);
  // Euler angles can be reported as 330 for a tilt of -30, so this folds them back to 30.
  if (pitch > 180) pitch = 360 - pitch;
  glm::vec3 forward = GeneratePoint->forward();
  // Moves the point along its own forward axis as the view grows: a size of 8 at a pitch of 30
  // degrees gives (8 - 6) / 0.5 = 4 units, and a size of 6 gives none.
  GeneratePoint->SetLocalPosition(glm::vec3(0, 4, 5.5f) + forward * ((ortho - 6) / std::sin(glm::radians(pitch))));
}

void ItemManager::SetZPos(float z) {
  glm::vec3 p = transform().position();
  transform().SetPosition({p.x, p.y, z});
}

void ItemManager::UpdateThemeBall(const std::string& id) {
  if (!BallRender || BallMats.empty()) return;
  // Theme ids count from 1, so "3" selects index 2. An id that is not a number reads as 0 and is
  // clamped to the first material; ids past the end use the last.
  int index = std::clamp(std::atoi(id.c_str()) - 1, 0, int(BallMats.size()) - 1);
  BallRender->SetSharedMaterial(BallMats[index]);
}

glm::vec3 ItemManager::insideField(glm::vec3 p) const {
  SceneController* fit = SceneController::Instance();
  return fit ? fit->GetFieldArea().Clamp(p, SceneController::DropMargin) : p;
}

// Needs GeneratePoint, which both callers check before they get here.
void ItemManager::dropAgain(ItemBase* item) {
  item->transform().SetPosition(insideField(GeneratePoint->position() + Random::onUnitSphere()));
  item->DisSelectDir();
}

bool ItemManager::OffTheFloor(const ItemBase& item) const {
  SceneController* fit = SceneController::Instance();
  const GameObject& object = item.gameObject();
  // Without a scene controller, or for an object that is hidden or on another layer, the question
  // does not apply and the answer is no.
  if (!fit || !object.activeInHierarchy() || object.layer() != FieldLayers::Item) return false;
  // A body resting on the floor can press into a wall by a hair, never with its centre.
  constexpr float kPressIn = 0.05f;
  return !fit->GetFieldArea().Contains(item.transform().position(), -kPressIn);
}

void ItemManager::CheckAllItemPos() {
  // Only while a level is being played, not during the drop, a pause or after the end.
  GameController* input = GameController::Instance();
  if (input && (input->IsPause || !input->IsGamePlaying)) return;
  if (!MainCamera || !GeneratePoint) return;
  float minY = ItemContainer::Instance() ? ItemContainer::Instance()->ViewMinY : 0;
  ItemContainer* box = ItemContainer::Instance();
  for (ItemBase* item : EnableList) {
    if (box && box->IsContainItem(item) >= 0) continue;
    glm::vec3 world = item->transform().position();
    glm::vec3 v = MainCamera->WorldToViewportPoint(world);
    // Viewport coordinates run from 0 to 1 across the screen; the lower limit is raised to the
    // box's line so that nothing stays hidden behind it.
    if (v.x > 1 || v.x < 0 || world.y < -5 || v.y > 1 || v.y < minY || OffTheFloor(*item)) dropAgain(item);
  }
  RescueUnreachable();
}

void ItemManager::RescueUnreachable() {
  if (!MainCamera || !GeneratePoint) return;
  ItemContainer* box = ItemContainer::Instance();
  std::set<ItemBase*> outside;
  std::vector<ItemBase*> unreachable;
  bool anyInReach = false;
  const ui::PointerTargets screen = ui::PointerTargets::Gather();
  for (ItemBase* item : EnableList) {
    if (box && box->IsContainItem(item) >= 0) continue;
    ItemReach::Reach reach = ItemReach::Check(*item, *MainCamera, screen).reach;
    // Such objects count neither as reachable nor as lost, so they cannot reset or advance the
    // counter below.
    if (reach == ItemReach::Reach::NotLoose) continue;
    if (reach == ItemReach::Reach::Touchable) {
      anyInReach = true;
      continue;
    }
    unreachable.push_back(item);
    if (reach == ItemReach::Reach::Outside) outside.insert(item);
  }
  // With three unreachable objects and none touchable, the count goes 0, 1, 2 over two checks, and
  // at 2 all three drop again. A single touchable object, or no unreachable one, sets it back to
  // 0.
  NoReachChecks = !anyInReach && !unreachable.empty() ? NoReachChecks + 1 : 0;
  std::vector<ItemBase*> rescued;
  for (ItemBase* item : unreachable)
    if (NoReachChecks >= 2 || (outside.count(item) && OutOfReach.count(item))) rescued.push_back(item);
  // Replaced only after the loop above, which compares this check's outside set with the previous
  // one.
  OutOfReach = std::move(outside);
  if (rescued.empty()) return;
  if (NoReachChecks >= 2) NoReachChecks = 0;
  Log::Info("ItemManager: " + std::to_string(rescued.size()) + " of " + std::to_string(unreachable.size()) +
            " objects out of reach drop again");
  for (ItemBase* item : rescued) {
    // A rescued object starts afresh and has to be found outside in two more checks before this
    // rule moves it again.
    OutOfReach.erase(item);
    dropAgain(item);
  }
}

// Reuses a pooled object of the kind before creating one. A template without an ItemBase gets one
// added; null is returned only when instantiation fails.
ItemBase* ItemManager::spawn(ItemData* kind, const Prefab* prefab) {
  ItemBase* item = GetDisableItem(kind->ID);
  if (!item) {
    GameObject* made = Instantiate(prefab, &transform());
    item = made ? made->GetComponent<ItemBase>() : nullptr;
    if (!item && made) item = made->AddComponent<ItemBase>();
  }
  return item;
}

bool ItemManager::kindTemplate(int p, const Prefab*& prefab) const {
  if (p >= int(SelectItems.size())) {
    Log::Warning(std::to_string(CurItemsNum) + ">" + std::to_string(SelectItems.size()));
    return false;
  }
  const std::string& res = SelectItems[p]->ResName;
  prefab = Resources::Load<Prefab>(ResPath + res);
  if (!prefab) Log::Error("error find res:" + ResPath + res);
  return true;
}

void ItemManager::spawnTriples(const std::function<void(ItemBase&, const ItemData&, size_t slot)>& pose, bool hide) {
  for (int p = 0; p < CurItemsNum; ++p) {
    const Prefab* prefab = nullptr;
    if (!kindTemplate(p, prefab)) break;
    // A kind without a template is skipped, but its three slot numbers stay reserved, so later
    // kinds keep their places.
    if (!prefab) continue;
    ItemData* kind = SelectItems[p];
    for (int c = 0; c < 3; ++c) {
      ItemBase* item = spawn(kind, prefab);
      if (!item) continue;
      // Slots run on across kinds: the second object of the third kind gets 3 * 2 + 1 = 7.
      pose(*item, *kind, size_t(3 * p + c));
      EnableList.push_back(item);
      item->InitData(kind);
      if (hide) item->gameObject().SetActive(false);
    }
  }
}

Routine ItemManager::StartAnima() {
  // Must come first, since spawnTriples reads the kinds from SelectItems.
  SelectAndOrderItems();
  spawnTriples(
      [](ItemBase& item, const ItemData& kind, size_t) {
        item.transform().SetLocalEulerAngles(glm::vec3(0));
        item.transform().SetLocalScale(kind.GetScale());
      },
      true);
  co_await WaitForEndOfFrame();
  if (clickEnter()) {
    StartCoroutine(GenerateItems());
    co_return;
  }
  // Without the ball or a drop point there is no opening animation to wait for, so the drop starts
  // at once.
  if (!BallAnima || !GeneratePoint) {
    StartCoroutine(GenerateItemsFromBall());
    co_return;
  }
  Transform& ball = BallAnima->transform();
  glm::vec3 p = ball.localPosition();
  ball.SetLocalPosition({p.x, p.y, 17});
  ball.gameObject().SetActive(true);
  BallAnima->PlayAnima("IdleQiu", true, nullptr);
  Tweens::Kill(&ball);
  Tweens::LocalMove(ball, {p.x, p.y, GeneratePoint->localPosition().z}, 0.5f);
  co_await WaitForSeconds(0.5f);
  // The drop starts from the animation's callback, while the loop below only plays three shake
  // sounds 0.18 s apart.
  BallAnima->PlayAnima("OpenQiu", true, [this] { AnimaFinished(); });
  for (int i = 0; i < 3; ++i) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBallShake();
    co_await WaitForSeconds(0.18f);
  }
}

void ItemManager::AnimaFinished() { StartCoroutine(GenerateItemsFromBall()); }

Routine ItemManager::GenerateItems() {
  SceneController* fit = SceneController::Instance();
  std::vector<glm::vec3> points = fit ? fit->GetGeneratePoint() : std::vector<glm::vec3>{glm::vec3(0, 0, 5)};
  int a = std::min<int>(int(points.size()), 60);
  glm::vec3 mid = fit ? fit->GenerateMidPoint : glm::vec3(0);
  // An empty point list would make the modulo below divide by zero, so the middle point stands in.
  if (a == 0) a = 1, points.push_back(mid);
  // The list holds the three of a kind next to each other; mixing it scatters them over the
  // points. Larger sets keep their order.
  if (int(EnableList.size()) <= a) Shuffle(EnableList);
  bool layered = int(EnableList.size()) > a;
  glm::vec3 up{0, 1, 0}, right = transform().right(), forward = transform().forward();
  for (int i = 0; i < int(EnableList.size()); ++i) {
    ItemBase* item = EnableList[i];
    // Once every point is used, the next layer starts half a unit higher: with 60 points, object
    // 130 goes to point 10 in layer 2, at 2 * 0.5 + 2 = 3 units above it, plus a small random
    // offset.
    glm::vec3 pos = points[i % a] + up * (float(i / a) * 0.5f + 2) + Random::onUnitSphere() * 0.3f;
    item->transform().SetPosition(pos);
    item->transform().SetLocalEulerAngles({Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)});
    item->gameObject().SetActive(true);
    if (layered) {
      // The signs turn the sideways push towards the middle, so stacked objects do not spill
      // outwards: a middle of 0 and a position of 2 give -1.
      float sx = mid.x - pos.x > 0 ? 1.f : -1.f;
      float sz = mid.z - pos.z > 0 ? 1.f : -1.f;
      item->AddForce(-up * 3.f + right * sx * Random::Range(0.f, 0.5f) + forward * sz * Random::Range(0.f, 0.5f));
    }
  }
  co_await WaitForSeconds(1.f);
  FieldEvents::LevelPrepared.Invoke();
}

Routine ItemManager::GenerateItemsFromBall() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBallOpen();
  glm::vec3 drop = GeneratePoint ? GeneratePoint->position() : glm::vec3(0, 4, 5.5f);
  int r = 0;
  for (int i = 0; i < int(EnableList.size()); ++i, ++r) {
    ItemBase* item = EnableList[i];
    item->transform().SetPosition(insideField(drop + Random::onUnitSphere() * float(GetShakeRadius(r))));
    item->gameObject().SetActive(true);
    item->AddForce(glm::vec3(0, -20, 0));
    // Pauses after the first object and then after every 60th following it, so the objects pour
    // out in batches rather than in one frame.
    if (i % 60 == 0) {
      r -= 60;
      co_await WaitForSeconds(0.1f);
    }
  }
  co_await WaitForSeconds(0.5f);
  if (BallAnima) {
    Transform& ball = BallAnima->transform();
    glm::vec3 p = ball.localPosition();
    // LevelPrepared waits until the ball has moved away and is hidden; without a ball it is raised
    // directly.
    Tweens::LocalMove(ball, {p.x, p.y, 17}, 0.5f).OnComplete([this, &ball] {
      ball.gameObject().SetActive(false);
      FieldEvents::LevelPrepared.Invoke();
    });
  } else {
    FieldEvents::LevelPrepared.Invoke();
  }
}

void ItemManager::TutorialGenerate() {
  SelectItems.clear();
  // Unknown ids are dropped, which can leave fewer kinds than CurItemsNum; spawnTriples then stops
  // at the end of the list.
  for (const std::string& id : GameDefine::ToturialResID)
    if (ItemData* kind = DataManager::GetItemDataById(id)) SelectItems.push_back(kind);
  spawnTriples(
      [this](ItemBase& item, const ItemData& kind, size_t slot) {
        item.transform().SetLocalEulerAngles(kind.ID == "45" ? glm::vec3(0, -110, 0) : glm::vec3(0));
        // ScaleRatio is a percentage: 80 gives 0.8, or 0.88 with the extra tenth in click mode.
        item.transform().SetLocalScale(float(kind.ScaleRatio) / 100.f * (clickEnter() ? 1.1f : 1.f));
        // Places are stored relative to this manager and converted to world positions; objects
        // beyond the last place are not moved.
        if (slot < ToturialPoint.size()) item.transform().SetPosition(transform().TransformPoint(ToturialPoint[slot]));
      },
      false);
  // Starts play at once, as there is no drop to wait for; the handler from Start then sets
  // IsPlaying, which enables the checks in Update.
  GameEvents::GameStartEvent.Invoke();
}
