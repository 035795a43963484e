// The choice of a level's object kinds: theme and store kinds first, then kinds new at this
// level, then pools of unlocked kinds by size (split by the level's colours), with a limit on
// look-alike kinds and, from level 21, rotating object packages.
#include <algorithm>

#include "game/core/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/core/LevelState.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/GameSettingManager.h"

namespace {

// Can be null, so each use in this file tests the pointer before reading a test setting.
GameSettingManager* settings() { return GameSettingManager::Instance(); }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int currentLevel() { return LevelState::Current().CurLevel; }

// Takes a random entry out of the pool, so the same pool entry is not drawn twice. The pool must
// not be empty, and the index is valid only because Range leaves out its upper bound.
template <class T>
T* drawFrom(std::vector<T*>& pool) {
  int index = Random::Range(0, int(pool.size()));
  T* picked = pool[index];
  pool.erase(pool.begin() + index);
  return picked;
}

}  // namespace

// Every run of ten levels shares a package, and the numbers cycle from 1 to ItemPackageMaxNum. The
// start level and the nine after it give 1; 25 levels past the start gives 2 % ItemPackageMaxNum +
// 1, which is 3 when there are more than two packages. Below the start level the result is -2.
int ItemManager::PackageNumber(int level) {
  if (level < GameDefine::PackageStartLevel) return -2;
  return (level - GameDefine::PackageStartLevel) / 10 % GameDefine::ItemPackageMaxNum + 1;
}

// Admits a kind unless it is one look-alike too many. SameIdList holds the partner IDs named by
// kinds already admitted, so the test runs one way: after A naming B is admitted, B counts as a
// match when it is offered. With sameNum 0 B is refused; with 1 it gets in and uses up the limit.
bool ItemManager::admitSame(ItemData* newitem, int sameNum) {
  // A kind that names no partner gets in without touching either list.
  if (newitem->mSameID.empty()) {
    SelectItems.push_back(newitem);
    return true;
  }
  if (std::find(SameIdList.begin(), SameIdList.end(), newitem->ID) != SameIdList.end()) {
    if (int(MatchSameIdList.size()) >= sameNum) return false;
    SelectItems.push_back(newitem);
    MatchSameIdList.push_back(newitem->ID);
    return true;
  }
  SelectItems.push_back(newitem);
  SameIdList.push_back(newitem->mSameID);
  return true;
}

// Without level data the limit is 0, which refuses every kind that matches an earlier one.
bool ItemManager::CheckSameAdd(ItemData* newitem) {
  return admitSame(newitem, CurLevelData ? CurLevelData->SameNum : 0);
}

bool ItemManager::CheckChaSameAdd(ItemData* newitem) {
  return admitSame(newitem, CurChallengeLevelData ? CurChallengeLevelData->SameNum : 0);
}

// Repeats the size pattern until it has num entries: pattern 1, 2, 3 with num 5 gives 1, 2, 3, 1,
// 2. Test settings take precedence over level data, and that over challenge data. An empty pattern
// or a num of 0 or less gives an empty list.
std::vector<int> ItemManager::GetSizeList(int num) const {
  std::vector<int> pattern;
  GameSettingManager* test = settings();
  if (test && (test->IsTestColorAndSize || test->IsTestChallenge)) pattern = test->GetSizes();
  else if (CurLevelData) pattern = CurLevelData->GetSizes();
  else if (CurChallengeLevelData) pattern = CurChallengeLevelData->GetSizes();
  std::vector<int> sizes;
  if (pattern.empty()) return sizes;
  for (int i = 0; i < num; ++i) sizes.push_back(pattern[size_t(i) % pattern.size()]);
  return sizes;
}

// An unknown colour ID gives an empty list. classify then finds no kind new at this level and
// files every pooled kind under other colours.
std::vector<int> ItemManager::GetColorList() const {
  GameSettingManager* test = settings();
  if (test && (test->IsTestColorAndSize || test->IsTestChallenge)) return test->GetColor();
  std::string id = CurLevelData ? CurLevelData->GetRandomColorId()
                   : CurChallengeLevelData ? CurChallengeLevelData->GetRandomColorId() : std::string();
  ColorData* colour = DataManager::GetColorDataById(id);
  return colour ? colour->GetColor() : std::vector<int>{};
}

// Offers theme kinds, then bought shop kinds. The limits count offers, not admissions: a refused
// or unknown kind is not replaced by the next one. The wanted number of kinds is not known here,
// so the callers compare the count afterwards.
void ItemManager::offerThemeAndShop(bool challenge, bool allShopKinds) {
  auto offer = [&](const std::string& id) {
    if (ItemData* kind = DataManager::GetItemDataById(id)) challenge ? CheckChaSameAdd(kind) : CheckSameAdd(kind);
  };
  if (ThemeData* theme = DataManager::GetThemeDataById(PrefsManager::GetCurTheme())) {
    std::vector<std::string> kinds = theme->GetResList();
    Shuffle(kinds);
    for (size_t i = 0; i < kinds.size() && i < size_t(GameDefine::ThemeSelectNum); ++i) offer(kinds[i]);
  }
  std::vector<std::string> bought;
  if (auto* shop = DataManager::GetShopDataList())
    for (const ShopData& entry : *shop)
      if (PrefsManager::GetShopItemState(entry.ID) == 1) bought.push_back(entry.ResID);
  if (allShopKinds) {
    for (const std::string& id : bought) offer(id);
    return;
  }
  // Shuffled before the cut so that the choice varies when more than ShopSelectNum kinds are
  // bought.
  Shuffle(bought);
  for (size_t i = 0; i < bought.size() && i < size_t(GameDefine::ShopSelectNum); ++i) offer(bought[i]);
}

// Keeps out of the pools what offerThemeAndShop handles: all shop kinds and the current theme's
// kinds. Kinds of another theme pass only while that theme's state is 1.
bool ItemManager::poolRule(const ItemData& item) const {
  if (!item.ShopID.empty()) return false;
  if (!item.mThemeID.empty() &&
      (item.mThemeID == PrefsManager::GetCurTheme() || PrefsManager::GetThemeState(item.mThemeID) != 1))
    return false;
  return true;
}

// Rebuilds the pools from the whole kind list; they hold pointers into the data manager's list,
// not copies. sizeOnly ignores colour, and challengeStar asks only for the minimum level before
// poolRule and the colour split.
void ItemManager::classify(int level, const std::vector<int>& colours, bool sizeOnly, bool challengeStar) {
  int package = PackageNumber(level);
  AllItems.clear();
  if (auto* list = DataManager::GetItemDataList())
    for (ItemData& item : *list) AllItems.push_back(&item);
  SizeDic.clear();
  OtherColorSizeDic.clear();
  NewLevelItemsList.clear();
  for (ItemData* item : AllItems) {
    if (sizeOnly) {
      if ((level >= item->mMinLevel || item->mItemPackage == package) && poolRule(*item)) SizeDic[item->mSize].push_back(item);
      continue;
    }
    if (challengeStar) {
      if (level < item->mMinLevel) continue;
    } else if (level <= item->mMaxLevel) {
      if (level >= item->mMinLevel && contains(colours, item->mColor)) {
        NewLevelItemsList.push_back(item);
        continue;
      }
      if (item->mItemPackage != package) continue;
    }
    if (!poolRule(*item)) continue;
    (contains(colours, item->mColor) ? SizeDic : OtherColorSizeDic)[item->mSize].push_back(item);
  }
}

// The draw removes the kind even when it is then refused, so loops that call this run out of kinds
// rather than spin.
bool ItemManager::offerFrom(std::vector<ItemData*>& pool, bool challenge) {
  ItemData* kind = drawFrom(pool);
  return challenge ? CheckChaSameAdd(kind) : CheckSameAdd(kind);
}

// Fills up to typeNum kinds in three stages, each used only if the one before leaves a gap. The
// result can stay short when the pools run dry.
void ItemManager::fillBySize(const std::vector<int>& sizes, int typeNum, bool challenge) {
  auto enough = [&] { return int(SelectItems.size()) >= typeNum; };
  // By the level's size pattern.
  for (int s : sizes) {
    if (enough()) return;
    // One draw per pattern entry; an empty size or a refused look-alike leaves its slot to the
    // next stage.
    auto it = SizeDic.find(s);
    if (it != SizeDic.end() && !it->second.empty()) offerFrom(it->second, challenge);
  }
  // By size preference 2, 3, 1; refused look-alikes do not count.
  int need = typeNum - int(SelectItems.size());
  // Ends when enough kinds are admitted or when sizes 1 to 3 are all empty, so other colours come
  // in only after the level's own colours are used up.
  for (int admitted = 0; admitted < need;) {
    std::vector<ItemData*>* pool = nullptr;
    for (int s : {2, 3, 1})
      if (auto it = SizeDic.find(s); it != SizeDic.end() && !it->second.empty()) {
        pool = &it->second;
        break;
      }
    if (!pool) break;
    admitted += offerFrom(*pool, challenge);
    if (enough()) return;
  }
  // Other colours, along the size pattern from where the count stands.
  for (int k = typeNum - int(SelectItems.size()); !enough() && k >= 0 && k < int(sizes.size()); ++k) {
    if (OtherColorSizeDic.empty()) return;
    auto it = OtherColorSizeDic.find(sizes[k]);
    if (it != OtherColorSizeDic.end() && !it->second.empty()) offerFrom(it->second, challenge);
  }
}

// The look-alike lists must be cleared together with SelectItems, or kinds from the previous
// selection would count against this one.
void ItemManager::CalSelectItemsBySizeAndColorByLevel(int typeNum) {
  SameIdList.clear();
  MatchSameIdList.clear();
  SelectItems.clear();
  offerThemeAndShop(false, false);
  if (int(SelectItems.size()) >= typeNum) return;
  std::vector<int> colours = GetColorList();
  classify(currentLevel(), colours, false, false);
  // Three to five tries at kinds new at this level, given the exclusive upper bound that drawFrom
  // relies on. A refused kind uses up its try.
  int n = Random::Range(3, 6);
  for (int i = 0; i < n; ++i) {
    if (!NewLevelItemsList.empty()) offerFrom(NewLevelItemsList, false);
    if (int(SelectItems.size()) >= typeNum) return;
  }
  fillBySize(GetSizeList(typeNum - int(SelectItems.size())), typeNum, false);
}

// Selection for large counts: every bought shop kind is offered and colour plays no part.
void ItemManager::CalSelectItemsBySize(int typeNum) {
  SameIdList.clear();
  MatchSameIdList.clear();
  SelectItems.clear();
  offerThemeAndShop(false, true);
  if (int(SelectItems.size()) >= typeNum) return;
  classify(currentLevel(), {}, true, false);
  // Up to 40 draws of size 1 come first, without a look at the count. If they already reach
  // typeNum, the size list below is empty and need is not positive, so nothing more is added.
  for (int pass = 0; pass < 40; ++pass)
    if (auto it = SizeDic.find(1); it != SizeDic.end() && !it->second.empty()) offerFrom(it->second, false);
  std::vector<int> sizes = GetSizeList(typeNum - int(SelectItems.size()));
  for (int s : sizes) {
    if (int(SelectItems.size()) >= typeNum) return;
    auto it = SizeDic.find(s);
    if (it != SizeDic.end() && !it->second.empty()) offerFrom(it->second, false);
  }
  int need = typeNum - int(SelectItems.size());
  for (int pass = 0; pass < need;) {
    std::vector<ItemData*>* pool = nullptr;
    for (int s : {1, 2, 3})
      if (auto it = SizeDic.find(s); it != SizeDic.end() && !it->second.empty()) {
        pool = &it->second;
        break;
      }
    // With no pool left the passes just run out. A refusal still shrinks a pool, so repeating the
    // pass cannot go on forever.
    if (!pool || offerFrom(*pool, false)) ++pass;  // a refused offer does not use up the pass
  }
}

// Has no stage for new kinds, and takes its look-alike limit from the challenge data.
void ItemManager::CalSelectItmesByChallengeStar(int typeNum) {
  SameIdList.clear();
  MatchSameIdList.clear();
  SelectItems.clear();
  offerThemeAndShop(true, false);
  if (int(SelectItems.size()) >= typeNum) return;
  classify(currentLevel(), GetColorList(), false, true);
  fillBySize(GetSizeList(typeNum - int(SelectItems.size())), typeNum, true);
}

// Unlike the other selections, this fills SelectItems with one entry per object, not per kind: two
// kept kinds with 3 and 6 copies give nine entries. Pools and look-alike limits are not used.
void ItemManager::CalSelectItmesByChallengeClear(int /*typeNum*/) {
  SameIdList.clear();
  MatchSameIdList.clear();
  SelectItems.clear();
  if (!CurChallengeLevelData) return;
  GameSettingManager* test = settings();
  bool testing = test && test->IsTestChallenge;
  std::vector<std::string> items = testing ? test->GetItems() : CurChallengeLevelData->GetItems();
  int level = PrefsManager::GetCurLevel();
  std::vector<ItemData*> kept;
  for (const std::string& id : items) {
    // Only kinds that pass the checks count towards MaxType, so a locked kind makes room for a
    // later one in the list.
    if (int(kept.size()) >= CurChallengeLevelData->MaxType) break;
    ItemData* kind = DataManager::GetItemDataById(id);
    if (!kind) continue;
    bool shopOk = kind->ShopID.empty() || PrefsManager::GetShopItemState(kind->ShopID) != 0;
    bool themeOk = kind->mThemeID.empty() || PrefsManager::GetThemeState(kind->mThemeID) != 0;
    if (shopOk && themeOk && level >= kind->mMinLevel) kept.push_back(kind);
  }
  // The copies can depend on how many kinds were kept, so they are computed only after the filter
  // has finished.
  int m = int(kept.size());
  for (int i = 0; i < m; ++i) {
    int copies = testing ? test->GetOneTypeNum(i) : CurChallengeLevelData->GetOneTypeNum(i, m);
    for (int c = 0; c < copies; ++c) SelectItems.push_back(kept[i]);
  }
}

// Picks the selection by game mode, then orders the result. Up to 95 kinds go by colour and level,
// more go by size alone.
void ItemManager::SelectAndOrderItems() {
  using Mode = GameDefine::GameMode;
  Mode mode = LevelState::Current().CurGameMode;
  GameSettingManager* test = settings();
  int sortFlag = 0;
  bool alwaysShuffle = false;
  if (mode == Mode::ChallengeClear || mode == Mode::ChallengeMidClear) {
    CalSelectItmesByChallengeClear(CurItemsNum);
    // The copies of a kind stand side by side in this mode, so the list is shuffled whatever the
    // sort flag says.
    alwaysShuffle = true;
  } else if (mode == Mode::ChallengeStar) {
    CalSelectItmesByChallengeStar(CurItemsNum);
    sortFlag = test && test->IsTestChallenge ? test->IsSortFlag : CurChallengeLevelData ? CurChallengeLevelData->SortFlag : 0;
  } else {
    if (CurItemsNum <= 95) CalSelectItemsBySizeAndColorByLevel(CurItemsNum);
    else CalSelectItemsBySize(CurItemsNum);
    sortFlag = test && test->IsTestColorAndSize ? test->IsSortFlag : CurLevelData ? CurLevelData->SortFlag : 0;
  }
  // Flag 1 puts small sizes first; the order within one size is unspecified, since std::sort is
  // not stable.
  if (!alwaysShuffle && sortFlag == 1)
    std::sort(SelectItems.begin(), SelectItems.end(), [](ItemData* a, ItemData* b) { return a->mSize < b->mSize; });
  else
    Shuffle(SelectItems);
}
