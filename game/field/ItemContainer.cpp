/*
 * Keeps the row of collected objects, groups them by kind, removes threes and decides when the
 * game is won or lost. Objects handed over by drag, tap or tip go through accept into NewItemList,
 * and a CheckUpdate routine for each one inserts it into CurItemList, waits for the move and looks
 * for a match. CheckFinish then judges the row, with IsFinish keeping a result from being given
 * twice. The lists hold plain pointers to field objects, so GameStart empties them before a new
 * game.
 */
#include "game/field/ItemContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "game/field/AnimationTool.h"
#include "engine/render/Camera.h"
#include "game/data/DataManager.h"
#include "game/field/GameController.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/core/ThemeEvents.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemManager.h"
#include "game/field/ParticlesManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"
#include "game/platform/AudioManager.h"

namespace {

// Kind means the same ItemData pointer, not equal contents; a null object matches nothing.
bool sameKind(const ItemBase* a, const ItemBase* b) { return a && b && a->CurData == b->CurData; }

}  // namespace

void ItemContainer::Start() {
  startHandler_ = GameEvents::GameStartEvent.Add([this] { GameStart(); }, this);
  resumeHandler_ = GameEvents::GameResumeEvent.Add([this] { OnGameResume(); }, this);
  ThemeEvents::ThemeChanged.Add([this](const std::string& id) { UpdateThemeConTainer(id); }, this);
  PointInit();
  UpdateTheme();
}

void ItemContainer::OnDestroy() {
  GameEvents::GameStartEvent.RemoveAll(this);
  GameEvents::GameResumeEvent.RemoveAll(this);
  ThemeEvents::ThemeChanged.RemoveAll(this);
}

// Spreads MaxCount slots evenly over ContainerWidth around the box: 7 slots on a width of 6 would
// lie 1 apart, from -3 to 3. The divisor requires at least two slots. The points are world
// positions, so they must be rebuilt whenever the box moves.
void ItemContainer::PointInit() {
  pointList.clear();
  glm::vec3 box = transform().position();
  for (int i = 0; i < MaxCount; ++i)
    pointList.push_back({box.x - ContainerWidth / 2 + float(i) * ContainerWidth / float(MaxCount - 1), 0.38f, box.z});
}

// Indices outside the row land on the nearest end slot, so an insert position just past a full row
// still gives a point.
glm::vec3 ItemContainer::GetPoint(int index) {
  if (pointList.empty()) PointInit();
  return pointList[std::clamp(index, 0, int(pointList.size()) - 1)];
}

// Returns the place right after the last object of the same kind, or the end of the row if there
// is none. For A, A, B a new A gets index 2 and a new C gets index 3. This keeps kinds side by
// side, which the neighbour tests in CanTips, CheckSameThree and Tips rely on.
int ItemContainer::InsertIndex(const std::vector<ItemBase*>& box, const ItemBase* newitem) {
  int index = 0;
  bool seenKind = false;
  for (int i = 0; i < int(box.size()); ++i) {
    bool same = sameKind(box[i], newitem);
    if (same) seenKind = true;
    if (same || !seenKind) index = i + 1;
  }
  return index;
}

glm::vec3 ItemContainer::GetInsertPos(ItemBase* newitem) { return GetPoint(InsertIndex(CurItemList, newitem)); }

int ItemContainer::IsContainItem(const ItemBase* curb) const {
  auto it = std::find(CurItemList.begin(), CurItemList.end(), curb);
  return it == CurItemList.end() ? -1 : int(it - CurItemList.begin());
}

// With a single free slot only a kind that already has two in the box can still make three; with
// two or more free slots this answers true without looking.
bool ItemContainer::CanTips() const {
  int free = MaxCount - int(CurItemList.size());
  if (free <= 0) return false;
  if (free >= 2) return true;
  for (size_t i = 0; i + 1 < CurItemList.size(); ++i)
    if (sameKind(CurItemList[i], CurItemList[i + 1])) return true;
  return false;
}

bool ItemContainer::CheckSameThree() const {
  for (size_t i = 0; i + 2 < CurItemList.size(); ++i)
    if (sameKind(CurItemList[i], CurItemList[i + 1]) && sameKind(CurItemList[i], CurItemList[i + 2])) return true;
  return false;
}

void ItemContainer::accept(ItemBase* item) {
  NewItemList.push_back(item);
  // Each queued object gets its own routine, and each routine takes one object from the front, so
  // several can be under way at once.
  StartCoroutine(CheckUpdate());
  Platform::Vibrate();
}

// Decides by how low on the screen the pointer was released. A drag that stayed within 2 units in
// front of the box's z is judged by MinYratio, a longer one by Yratio. A refused object falls back
// with the throw, after DisSelect has cleared its velocity.
bool ItemContainer::CheckItem(ItemBase* CurItem, const glm::vec3& force, const glm::vec3& MousePos, float maxz) {
  if (full()) {
    CurItem->DisSelect();
    CurItem->AddForce(force);
    Platform::VibrateTwice();
    return false;
  }
  CurYRatio = maxz - transform().position().z < 2 ? MinYratio : Yratio;
  if (MousePos.y / float(Screen::height) <= CurYRatio) {
    CurItem->SetMatchSelect();
    accept(CurItem);
    return true;
  }
  CurItem->DisSelect();
  CurItem->AddForce(force);
  return false;
}

bool ItemContainer::CheckClickItem(ItemBase* CurItem) {
  if (full()) {
    CurItem->DisSelect();
    return false;
  }
  CurItem->SetClickMatchSelect();
  accept(CurItem);
  return true;
}

void ItemContainer::SaveContainItem(ItemBase* CurItem) {
  if (full()) {
    CurItem->DisSelect();
    return;
  }
  CurItem->SetMatchSelect();
  accept(CurItem);
}

// Puts an object straight into its slot, without flight, queue or match check. The index sets the
// position alone; the list entry goes at the end, so callers should add in slot order.
void ItemContainer::AddItem(ItemBase* newitem, int index) {
  if (newitem->CurData) newitem->transform().SetLocalEulerAngles(newitem->CurData->GetRot());
  newitem->transform().SetPosition(GetPoint(index) + (newitem->CurData ? newitem->CurData->GetPos() : glm::vec3(0)));
  newitem->SetMatchSelect();
  CurItemList.push_back(newitem);
}

void ItemContainer::layOut(float movetime) {
  for (size_t i = 0; i < CurItemList.size(); ++i) CurItemList[i]->SortMoveAnima(GetPoint(int(i)), movetime);
}

Routine ItemContainer::CheckUpdate() {
  if (NewItemList.empty()) co_return;
  ItemBase* item = NewItemList.front();
  NewItemList.erase(NewItemList.begin());
  CurItemList.insert(CurItemList.begin() + InsertIndex(CurItemList, item), item);
  float movetime = GameSettingManager::IsClickEnterFlag() ? 0.3f : 0.5f;
  layOut(movetime);
  co_await WaitForSeconds(movetime);

  // Counts the new object's kind up to and including the object itself. Same-kind objects that
  // came later stand behind it and are left to their own routines. Adding A to A, A, B gives A, A,
  // A, B, and the count reaches 3 at the third place.
  MatchList.clear();
  for (ItemBase* other : CurItemList) {
    if (sameKind(other, item) && MatchList.size() < 3) MatchList.push_back(other);
    if (other == item) break;
  }
  if (MatchList.size() < 3) {
    CheckFinish();
    co_return;
  }
  std::vector<ItemBase*> three = MatchList;
  // Sorted from left to right in hundredths of a unit, so that tiny differences do not count; the
  // middle one's position becomes the meeting point.
  std::sort(three.begin(), three.end(), [](ItemBase* a, ItemBase* b) {
    return std::lround(a->transform().position().x * 100) < std::lround(b->transform().position().x * 100);
  });
  glm::vec3 center = three[1]->transform().position();
  glm::vec3 effectPoint = three[1]->PointPos;
  int kind = three[1]->CurData ? three[1]->CurData->mType : 0;
  for (ItemBase* m : three) {
    m->MatchAnima(MatchAnimaTime, center, false, MatchScaleTime, StopTime);
    // Taken out of the row before the animation ends, so objects arriving meanwhile neither match
    // them nor line up behind them.
    std::erase(CurItemList, m);
  }
  if (ParticlesManager* fx = ParticlesManager::Instance()) fx->ShowMatchFx(effectPoint);
  ShowMatchAnima();
  Platform::VibrateMid();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMatchSound();
  // As long as the sequence built in MatchAnima, so the match is announced when the three have
  // vanished. Place and kind were copied beforehand and do not depend on those objects any more.
  co_await WaitForSeconds(MatchAnimaTime + MatchScaleTime + StopTime);
  FieldEvents::Matched.Invoke(effectPoint);
  FieldEvents::KindMatched.Invoke(kind);
  co_await WaitForSeconds(0.2f);
  // Closes the gap the three left behind.
  layOut(0.3f);
  CheckFinish();
}

// A row that is neither empty nor full goes on, with a warning when one slot is left and no pair
// could fill it. An empty row wins only if the field is empty too. A full row loses unless three
// of a kind are still waiting for their routine.
void ItemContainer::CheckFinish() {
  if (IsFinish) return;
  if (!CurItemList.empty() && !full()) {
    if (int(CurItemList.size()) == MaxCount - 1 && !CanTips())
      FieldEvents::BoxNearlyFull.Invoke();
    return;
  }
  if (CurItemList.empty()) {
    ItemManager* field = ItemManager::Instance();
    if (field && field->GetItemNums() > 0) return;
    // Set before the events go out, so a check triggered by them or by another routine returns at
    // once.
    IsFinish = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClearSound();
    FieldEvents::FieldCleared.Invoke();
    GameEvents::GamePauseEvent.Invoke();
    StartCoroutine(winAfterDelay());
    return;
  }
  if (CheckSameThree()) return;
  IsFinish = true;
  GameEvents::GamePauseEvent.Invoke();
  GameEvents::GameFinishedEvent.Invoke(false, true);
}

Routine ItemContainer::winAfterDelay() {
  co_await WaitForSeconds(1.f);
  bool starChallenge = LevelState::Current().CurGameMode == GameDefine::GameMode::ChallengeStar;
  // In the star challenge a listener, if there is one, takes over the ending; otherwise the normal
  // win is announced.
  if (starChallenge && !FieldEvents::StarChallengeCleared.Empty()) FieldEvents::StarChallengeCleared.Invoke();
  else GameEvents::GameFinishedEvent.Invoke(true, false);
}

// Returns the last object of the row, which need not be the latest to enter, as a new object may
// have been inserted further left. Refused while the pointer is locked.
bool ItemContainer::TakeBack() {
  if (CurItemList.empty()) return false;
  if (GameController* input = GameController::Instance(); input && !input->CanDragFlag()) return false;
  ItemBase* last = CurItemList.back();
  CurItemList.pop_back();
  last->TakeBack();
  return true;
}

bool ItemContainer::Tips(GameDefine::OnDelegateIntEvent tipback) {
  if (full()) return false;
  int free = MaxCount - int(CurItemList.size());
  ItemBase* need = nullptr;
  // One free slot can only finish a pair; with more room the first object in the box sets the
  // kind, or a random one from the field if the box is empty.
  if (free == 1) {
    for (size_t i = 0; i + 1 < CurItemList.size() && !need; ++i)
      if (sameKind(CurItemList[i], CurItemList[i + 1])) need = CurItemList[i];
  } else {
    need = !CurItemList.empty() ? CurItemList.front() : ItemManager::Instance() ? ItemManager::Instance()->GetRandomItem() : nullptr;
  }
  if (!need || !ItemManager::Instance()) return false;
  std::vector<ItemBase*> all = ItemManager::Instance()->GetMatchItem(need, nullptr, -1);
  if (all.size() <= 2) return false;
  int inBox = 0;
  std::erase_if(all, [&](ItemBase* b) {
    bool in = IsContainItem(b) >= 0;
    inBox += in;
    return in;
  });
  // Sends just what is missing to three: with one in the box and three more outside, min(2, 3) = 2
  // objects fly.
  int count = std::min<int>(3 - inBox, int(all.size()));
  if (count <= 0) return false;
  std::vector<ItemBase*> flyers(all.begin(), all.begin() + count);
  float t = 0;
  // The longest of the single times is used for all, so the group arrives together. Each flyer
  // gets the callback and reports for itself.
  for (int j = 0; j < count; ++j) t = std::max(t, flyers[j]->GetAutoFlyTime(j, count));
  for (int j = 0; j < count; ++j) flyers[j]->TipsAutoMatch(j, count, t, tipback);
  return true;
}

// Collects objects without duplicates. All-clear takes the box and then the field, with no
// KindMatched events. Otherwise, unless isbuff is set, the groups of the objects in the box come
// first, and random groups follow until the target is reached or none is left. Each group added
// raises KindMatched.
std::vector<ItemBase*> ItemContainer::GetBonusTimesList(bool isbuff, bool IsAllClear) {
  std::vector<ItemBase*> list;
  ItemManager* field = ItemManager::Instance();
  if (!field) return list;
  auto contains = [&](ItemBase* b) { return std::find(list.begin(), list.end(), b) != list.end(); };
  auto appendGroup = [&](const std::vector<ItemBase*>& group) {
    if (group.empty()) return false;
    for (ItemBase* b : group)
      if (!contains(b)) list.push_back(b);
    if (group.front()->CurData) FieldEvents::KindMatched.Invoke(group.front()->CurData->mType);
    return true;
  };
  if (IsAllClear) {
    list = CurItemList;
    for (ItemBase* b : field->EnableList)
      if (!contains(b)) list.push_back(b);
    return list;
  }
  if (!isbuff)
    for (ItemBase* b : CurItemList)
      if (!contains(b)) appendGroup(field->GetThreeMatchItem(CurItemList, b));
  const LevelData* level = LevelState::Current().CurLevelData;
  // Counted in objects, three to a group: a BonusTimeNum of 2 gives 6; without a buff or level
  // data it is 9.
  size_t target = isbuff && level
                      ? size_t(level->BonusTimeNum * 3)
                      : 9;
  while (list.size() < target)
    if (!appendGroup(field->GetRandomMatchList(list))) break;
  return list;
}

void ItemContainer::UpdateTheme() { UpdateThemeConTainer(PrefsManager::GetCurTheme()); }

void ItemContainer::UpdateThemeConTainer(const std::string& id) {
  // A repeated theme event for the box already shown does not rebuild it.
  if (!CurBgID.empty() && CurBgID == id) return;
  CurBgID = id;
  if (ConTainerObj) GameObject::Destroy(ConTainerObj);
  ConTainerObj = nullptr;
  ThemeData* theme = DataManager::GetThemeDataById(id);
  if (!theme) return;
  const Prefab* prefab = nullptr;
  // The light variant is tried only when effects are off, and the full prefab stands in if it does
  // not exist.
  if (!QualityManager::WillShowFx()) prefab = Resources::Load<Prefab>("Prefabs/Container/" + theme->mContainer + "_low");
  if (!prefab) prefab = Resources::Load<Prefab>("Prefabs/Container/" + theme->mContainer);
  ConTainerObj = Instantiate(prefab, &transform());
  if (!ConTainerObj) return;
  ConTainerObj->transform().SetLocalPosition(glm::vec3(0));
  ConTainerObj->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  ContainerAnima = ConTainerObj->GetComponent<AnimationTool>();
}

void ItemContainer::SetZPos(float z, float yr, float minyr) {
  glm::vec3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, z});
  // The slots follow the box's world position and would otherwise stay at the old depth.
  PointInit();
  Yratio = yr;
  MinYratio = minyr;
  if (ItemManager* field = ItemManager::Instance()) field->SetZPos(transform().position().z);
  // Viewport height of a point 0.7 behind the box centre along its forward axis.
  if (Camera* cam = Camera::main()) ViewMinY = cam->WorldToViewportPoint(transform().position() - transform().forward() * 0.7f).y;
}

void ItemContainer::ShowMatchAnima() {
  if (ContainerAnima) ContainerAnima->PlayAnima("MatchIdle", true, nullptr);
}

// Stops the routines of the last game as well, so that one still waiting cannot act on the emptied
// row.
void ItemContainer::GameStart() {
  IsFinish = false;
  CurItemList.clear();
  NewItemList.clear();
  MatchList.clear();
  StopAllCoroutines();
}

// CheckFinish may have closed the round; a resumed game must be able to end again.
void ItemContainer::OnGameResume() { IsFinish = false; }

void ItemContainer::OnGameFinish() {
  IsFinish = true;
  StopAllCoroutines();
}
