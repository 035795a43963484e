#pragma once
#include <vector>

struct MissionData;
struct MissionProgressData;

// The missions screen's decisions: the order of the rows and the mission-progress bar.
struct MissionRules {
  enum class Phase { Claimable, InProgress, Finished };
  static Phase PhaseOf(MissionData& mission);

  // Claimable missions first, then those in progress, then the finished ones; table order
  // within each group.
  static std::vector<MissionData*> SortMission(const std::vector<MissionData*>& missions);

  // The bar over the progress table (ascending Target) for a total of claimed phases: the
  // threshold record (the first above the total, else the last), the bar's value (capped at
  // the record's Target) and whether the box on the bar still shows. No record: an empty
  // table.
  struct Bar {
    MissionProgressData* record = nullptr;
    int value = 0, target = 0;
    bool boxShown = false;
  };
  static Bar TargetBar(int claimedTotal, std::vector<MissionProgressData>& table);
};
