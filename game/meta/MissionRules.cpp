/*
 * Decides the row order and the progress bar of the missions screen without storing anything. Each
 * mission is sorted by its phase, which comes from MissionManager's checks on stored progress, and
 * the bar is worked out from the total and the table it is given.
 */
#include "game/meta/MissionRules.h"

#include <algorithm>

#include "game/data/MissionData.h"
#include "game/data/MissionProgressData.h"
#include "game/meta/MissionManager.h"

MissionRules::Phase MissionRules::PhaseOf(MissionData& mission) {
  // Finished is tested first, because a completeness check alone would report a finished mission
  // as merely in progress.
  if (MissionManager::CheckMissionIsFinish(mission)) return Phase::Finished;
  return MissionManager::CheckMissionIsComplete(mission) ? Phase::Claimable : Phase::InProgress;
}

std::vector<MissionData*> MissionRules::SortMission(const std::vector<MissionData*>& missions) {
  std::vector<std::pair<Phase, MissionData*>> phased;
  for (MissionData* mission : missions) phased.emplace_back(PhaseOf(*mission), mission);
  // The comparison relies on the declared order of Phase, so reordering that enum reorders the
  // screen.
  std::stable_sort(phased.begin(), phased.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MissionData*> sorted;
  for (auto& [phase, mission] : phased) sorted.push_back(mission);
  return sorted;
}

// The record points into the caller's table, which must outlive the Bar. With targets 5, 10 and
// 20, a total of 5 picks 10 and shows 5 of 10; a total of 25 picks 20 and shows 20 of 20.
MissionRules::Bar MissionRules::TargetBar(int claimedTotal, std::vector<MissionProgressData>& table) {
  Bar bar;
  if (table.empty()) return bar;
  auto above = std::find_if(table.begin(), table.end(), [&](const MissionProgressData& p) { return p.Target > claimedTotal; });
  bar.record = above != table.end() ? &*above : &table.back();
  bar.target = bar.record->Target;
  bar.value = std::min(claimedTotal, bar.target);
  // The box stays on the bar while its threshold is ahead; past the last one the bar is full
  // and opens nothing more.
  bar.boxShown = bar.target > claimedTotal;
  return bar;
}
