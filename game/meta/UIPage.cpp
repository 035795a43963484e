/*
 * Fills the store grid and runs the random unlock. ShowInfo collects the indices of unowned cells
 * in curRandomList; ShowRandom draws one, stores it as owned and lets randomRun animate towards
 * it, and finish updates the cell and calls back.
 */
#include "game/meta/UIPage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/meta/StoreRules.h"
#include "game/meta/UIPageItem.h"

int UIPage::random(int n) const { return RandomRange ? RandomRange(n) : Random::Range(0, n); }

void UIPage::ShowInfo(const std::vector<const ShopData*>& list) {
  CurDataList = list;
  curRandomList.clear();
  for (size_t i = 0; i < ItemList.size(); ++i) {
    bool used = i < list.size();
    ItemList[i]->gameObject().SetActive(used);
    if (!used) continue;
    ItemList[i]->InitInfo(*list[i]);
    if (!ItemList[i]->IsOwned()) curRandomList.push_back(int(i));
  }
}

void UIPage::ShowRandom(std::function<void()> callback) {
  RandomBackFun = std::move(callback);
  // With nothing left to unlock, the callback is stored but not called.
  if (curRandomList.empty()) return;
  if (curRandomList.size() == 1) {
    int target = curRandomList.front();
    ItemList[size_t(target)]->SetUnlockState();
    ItemList[size_t(target)]->ShowUnlockSelectState();
    finish(target);
    return;
  }
  int target = curRandomList[size_t(random(int(curRandomList.size())))];
  // Stored before the run: quitting in the middle keeps the item.
  ItemList[size_t(target)]->SetUnlockState();
  run_ = StartCoroutine(randomRun(target));
}

Routine UIPage::randomRun(int target) {
  // The last entry of the run gets the closing pulse instead of a held highlight. A run of four
  // cells takes 0.15 s per cell, 0.6 s in all.
  std::vector<int> run = StoreRules::HighlightRun(curRandomList, target, [this](int n) { return random(n); });
  ItemList[size_t(run[0])]->ShowSelectState(true);
  co_await WaitForSeconds(0.15f);
  for (size_t i = 1; i < run.size(); ++i) {
    ItemList[size_t(run[i - 1])]->ShowSelectState(false);
    if (i + 1 < run.size()) ItemList[size_t(run[i])]->ShowSelectState(true);
    else ItemList[size_t(run[i])]->ShowUnlockSelectState();
    co_await WaitForSeconds(0.15f);
  }
  // Cleared before finish, so IsRunning is already false when the callback runs.
  run_ = {};
  finish(target);
}

void UIPage::finish(int target) {
  ItemList[size_t(target)]->UnlockItem();
  std::erase(curRandomList, target);
  if (RandomBackFun) RandomBackFun();
}
